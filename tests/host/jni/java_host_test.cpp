/*
 * Runs the game inside a real JVM and checks both directions of the bridge: Java classes call the
 * game's native entry points, and the game calls a Java service class that notes what it was
 * asked. The fixture makes the JVM in SetUp, so two of these tests cannot share a process. A test
 * starts the game with a resource folder and a temporary data folder, moves it on with frames and
 * touches, then takes the notes and looks for the expected call. Singletons such as ScreenManager
 * are used directly, since Java and the tests share one process.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <functional>
#include <utility>

#include "engine/director.h"
#include "engine/render/image.h"
#include "host/jni/java_strings.h"
#include "player/sight.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/bridge/host.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/language/language_manager.h"
#include "shell/layers/button_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/router/screen_manager.h"
#include "shell/state/data_manager.h"
#include "support/temporary_folder.h"

// Tells the JVM that the library which Java loads is part of this program.
extern "C" JNIEXPORT jint JNI_OnLoad_somethingblue(JavaVM*, void*) {
  // A library linked into the program itself must report at least version 1.8, or the JVM refuses
  // to load it.
  return JNI_VERSION_1_8;
}

// The JVM frees nothing at exit.
extern "C" JNIEXPORT int __lsan_is_turned_off() {
  // LeakSanitizer calls this hook and skips its leak check when the answer is not zero.
  return 1;
}

namespace sb {
namespace {

using testing::HasSubstr;

// A real JVM with the classes of Phone.java. It can be made only once in a process.
class Java : public testing::Test {
 protected:
  explicit Java(std::string classPath = SB_PHONE_JAR) : classPath_("-Djava.class.path=" + std::move(classPath)) {}

  void SetUp() override {
    // The option field is a plain char pointer, hence the cast. The JNI check makes the JVM verify
    // the arguments and references that native code passes to it.
    JavaVMOption options[] = {{classPath_.data()}, {const_cast<char*>("-Xcheck:jni")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* machine = nullptr;
    // A fatal failure in SetUp keeps the test body from running with a null environment.
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments), JNI_OK);
    // The test thread never returns to Java, so no native frame ends to free the local references
    // that findClass and toJava leave behind. The large capacity leaves room for them to pile up.
    java->EnsureLocalCapacity(4096);
    // Loads the library.
    call("NativeGame", "resume");
  }

  // Calls a static void method and tells whether it came back without an exception. The arguments
  // pass through a C variadic call, so their types must fit the signature; a float is widened to
  // double there, which is what JNI expects for an F.
  template <class... Arguments>
  bool tryCall(const std::string& className, const char* method, const char* signature, Arguments... arguments) {
    const jclass type = findClass(className);
    java->CallStaticVoidMethod(type, java->GetStaticMethodID(type, method, signature), arguments...);
    const bool threw = java->ExceptionCheck();
    // ExceptionDescribe prints the exception and also clears it, so later JNI calls are allowed
    // again.
    if (threw) java->ExceptionDescribe();
    return !threw;
  }

  template <class... Arguments>
  void call(const std::string& className, const char* method, const char* signature = "()V", Arguments... arguments) {
    EXPECT_TRUE(tryCall(className, method, signature, arguments...)) << method;
  }

  bool start(std::string_view resources = SB_RESOURCES_DIR) {
    return tryCall("Phone", "start", "(Ljava/lang/String;Ljava/lang/String;)V", toJava(*java, resources),
                   toJava(*java, data.path().native()));
  }

  // Runs frames of 0.1 seconds until the time is used up. Rounding can add one: wait(1) gives
  // eleven frames, because ten subtractions leave about 1.4e-16, which is still above zero.
  void wait(double seconds) {
    for (; seconds > 0; seconds -= 0.1) call("NativeGame", "frame", "(D)V", 0.1);
  }

  /// What the service class has been asked since the last time, a line a call.
  std::string takeCalls() {
    const jclass asked = findClass("Asked");
    const auto calls =
        java->CallStaticObjectMethod(asked, java->GetStaticMethodID(asked, "take", "()Ljava/lang/String;"));
    return java->ExceptionCheck() ? "" : toUtf8(*java, static_cast<jstring>(calls));
  }

  TemporaryFolder data;
  // Belongs to the thread that made the JVM and is not valid on another one.
  JNIEnv* java = nullptr;

 private:
  /// One of the package of the service class.
  jclass findClass(const std::string& name) {
    // Swaps the last part of the slash-separated service name: a/b/Service and Phone give
    // a/b/Phone. With no slash, rfind gives npos, npos + 1 wraps to 0, and the name stands alone.
    const std::string_view service = SB_JAVA_SERVICE_CLASS;
    return java->FindClass((std::string(service.substr(0, service.rfind('/') + 1)) + name).c_str());
  }

  std::string classPath_;
};

// The same, with the service class of FewMethods.java ahead of the whole one on the class path.
class JavaWithFewMethods : public Java {
 protected:
  // The JVM takes a class from the first entry that has it, so the classes found only in the
  // second jar still load.
  JavaWithFewMethods() : Java(SB_FEW_METHODS_JAR ":" SB_PHONE_JAR) {}
};

TEST_F(Java, LaunchesTakesATouchAndGoesThroughTheSplash) {
  // The failed start must leave the game able to start; the successful one must not.
  EXPECT_FALSE(start("/no/such/folder"));
  ASSERT_TRUE(start());
  EXPECT_FALSE(start()) << "a second time";
  EXPECT_EQ(static_cast<int>(LanguageManager::getInstance()->getCurrentLanguage()), 9);
  EXPECT_THAT(takeCalls(), HasSubstr("ChangeLanguage_en"));

  call("NativeGame", "resize", "(II)V", 340, 605);
  wait(1);
  const Vec2 agree = sight::pointOf(*sight::find("agree")) / 2.0f;
  // The window is half the size of the game's own space, so the point is halved. Its y counts from
  // the bottom and that of the touch from the top, hence 605 minus y.
  for (const int phase : {0, 2}) call("NativeGame", "touch", "(IIFF)V", phase, 0, agree.x, 605 - agree.y);

  call("NativeGame", "pause");
  // Frames keep coming during the pause, yet the splash must not be asked for until the game
  // resumes.
  wait(1);
  EXPECT_THAT(takeCalls(), testing::Not(HasSubstr("showSplash")));
  call("NativeGame", "resume");
  wait(1);
  EXPECT_THAT(takeCalls(), HasSubstr("showSplash"));
  call("ADSplashActivity", "onSplashClose");
  wait(2);
  EXPECT_THAT(takeCalls(), HasSubstr("onAllInit"));
}

TEST_F(Java, ShowsABannerAndAVideoThatWasReadyBeforeTheStart) {
  // The video reports itself ready before the game has started, and the click on the locked cloth
  // further down must still find it.
  call("ADRewardVideoManager", "onRewardVideoSuccess");
  ASSERT_TRUE(start());
  ScreenManager::getInstance()->changeScene(CURRENTSCENE::Reserved, false);
  EXPECT_THAT(takeCalls(), HasSubstr("showBanner"));
  call("ADBannerManager", "onBannerSuccess");
  // The layer rises by 96, the height that the service class reports for its banner, and drops
  // back when the banner closes.
  EXPECT_EQ(MainLayer::getInstance()->getY(), 96);
  call("ADBannerManager", "onBannerClose");
  EXPECT_EQ(MainLayer::getInstance()->getY(), 0);

  Node* cloth = MainLayer::getInstance()->addChild(make<Node>());
  cloth->setName("bupi_xuanze");
  cloth->setTag(2);
  RewardVideoManager::getInstance()->onClickNodeLock(cloth);
  EXPECT_THAT(takeCalls(), HasSubstr("showRewardVideo"));
  EXPECT_TRUE(RewardVideoManager::getInstance()->getNodeIsLock(cloth));
  call("ADRewardVideoManager", "onRewardVideoCloseComplete");
  wait(1);
  EXPECT_FALSE(RewardVideoManager::getInstance()->getNodeIsLock(cloth));
}

TEST_F(Java, CarriesTextOfAnyScriptBothWays) {
  ASSERT_TRUE(start());
  // The bouquet takes two UTF-16 units, and modified UTF-8 would write it differently from plain
  // UTF-8. The text is therefore built from UTF-16.
  const std::u16string packages = u"org.café,应用.💐";
  call("APPListManager", "setAppList", "(Ljava/lang/String;)V",
       java->NewString(reinterpret_cast<const jchar*>(packages.data()), packages.size()));
  EXPECT_THAT(DataManager::getInstance()->getAppList(), testing::ElementsAre("org.café", "应用.💐"));

  SDKManager::getInstance()->onApp("花💐\xff", "package", false);
  // The byte \xff is not valid UTF-8 and arrives as the replacement character. The 3 equals the
  // number of code points; counted in UTF-16 units the text would have four.
  EXPECT_THAT(takeCalls(), HasSubstr("onApp 花💐\uFFFD 3\n"));
  EXPECT_EQ(Host::getInstance().ask("getSDPictures"), (data / "照片📷.png").string());
}

TEST_F(Java, WritesThePhotoWhereThePhoneSaysAndThenTellsIt) {
  ASSERT_TRUE(start());
  ScreenManager::getInstance()->changeScene(CURRENTSCENE::FinalShow, false);
  ButtonLayer::getInstance()->onSave(nullptr);
  const Vec2 save = sight::pointOf(*sight::find("photo"));
  for (const int phase : {0, 2}) call("NativeGame", "touch", "(IIFF)V", phase, 0, save.x, 1210 - save.y);
  wait(0.5);
  EXPECT_THAT(takeCalls(), HasSubstr("savePrintScreen"));
  // Loading the file back shows that a readable picture of full height lies at the path the phone
  // named, not just that the phone was told.
  EXPECT_EQ(Image::load((data / "照片📷.png").string()).value().height(), 1210);
}

// Through the game's own callers, so that a name or signature that is wrong on either side finds no method and leaves
// no note.
TEST_F(Java, ReachesEachMethodOfTheServiceClass) {
  ASSERT_TRUE(start());
  ScreenManager::getInstance()->changeScene(CURRENTSCENE::Reserved, false);
  SDKManager& phone = *SDKManager::getInstance();
  const auto setLanguage = [](int language) {
    LanguageManager::getInstance()->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
  };
  const std::pair<const char*, std::function<void()>> methods[] = {
      {"getLanguage", [&] { phone.getLanguage(); }},
      {"ChangeLanguage_cn", [&] { setLanguage(1); }},
      {"ChangeLanguage_en", [&] { setLanguage(2); }},
      {"showSplash", [&] { phone.showSplash(); }},
      {"onAllInit", [&] { phone.onAllInit(); }},
      {"showBanner", [&] { phone.showBanner(); }},
      {"hideBanner", [&] { phone.hideBanner(); }},
      {"getBannerHeight", [&] { EXPECT_EQ(phone.getBannerHeight(), 96); }},
      {"showInterstitial", [&] { phone.showATInterstial(); }},
      {"showATInterstitial",
       [&] {
         // The same call asks for showInterstitial until this callback has come and for
         // showATInterstitial afterwards, so these two rows must keep their order.
         call("ADATInterstialManager", "onInterstitialSuccess");
         phone.showATInterstial();
       }},
      {"showRewardVideo", [&] { phone.showRewardVideo(); }},
      {"showCommon", [&] { phone.showCommon(); }},
      {"onCommon", [&] { phone.onCommon(); }},
      {"onYinSiZhengCe", [&] { phone.onYinSiZhengCe(); }},
      {"onYinSiZhengCeErTong", [&] { phone.onYinSiZhengCeErTong(); }},
      {"ShowZfcmJiSuan", [&] { phone.ShowZfcmJiSuan(); }},
      {"onApp link 4", [&] { phone.onApp("link", "package", false); }},
      {"onDownApp package", [&] { phone.onApp("link", "package", true); }},
      {"getSDPictures", [&] { EXPECT_EQ(phone.getSDPictures(), (data / "照片📷.png").string()); }},
      {"savePrintScreen", [&] { phone.savePrintScreen(); }},
      {"onExit", [&] { phone.onExit(); }},
  };
  for (const auto& [note, reach] : methods) {
    // Drops the notes that earlier rows or the scene change left, so that a match can come only
    // from this row's call.
    takeCalls();
    reach();
    // The newline pins the end of the note. Without it, onYinSiZhengCe would also match
    // onYinSiZhengCeErTong.
    EXPECT_THAT(takeCalls(), HasSubstr(std::string(note) + "\n")) << "no method found";
  }
}

TEST_F(JavaWithFewMethods, GoesOnAfterAMethodThatIsMissingOrThrows) {
  ASSERT_TRUE(start());
  takeCalls();
  SDKManager::getInstance()->ShowZfcmJiSuan();
  SDKManager::getInstance()->onCommon();
  EXPECT_EQ(Host::getInstance().ask("showSplash"), std::nullopt) << "it has another signature";
  EXPECT_FALSE(java->ExceptionCheck());
  Host::getInstance().call("savePrintScreen");
  // The whole text is compared: the three calls before this one left no note, and the bridge still
  // works after them.
  EXPECT_EQ(takeCalls(), "savePrintScreen\n");
}

}  // namespace
}  // namespace sb
