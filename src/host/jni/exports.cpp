// Everything that libsomethingblue.so exports: the entry points of the class NativeGame, and the native callbacks.
// docs/embedding.md describes them.

#include <SDL_hints.h>
#include <jni.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/audio/mixer_audio.h"
#include "engine/director.h"
#include "host/common/runtime.h"
#include "host/common/surface_touch.h"
#include "host/jni/java_host.h"
#include "host/jni/java_strings.h"
#include "shell/bridge/native_callbacks.h"

namespace sb {
namespace {

// `host` stands before `runtime` because members are built in this order and the runtime is given
// the host.
struct EmbeddedGame {
  EmbeddedGame(JNIEnv& java, const Runtime::Setup& setup) : host(java), runtime(setup, host) {}

  JavaHost host;
  Runtime runtime;
  Viewport viewport;
};

// Null until the start. Never destroyed, because the process ends on another thread than the game's.
EmbeddedGame* game = nullptr;

// An ad network may report before the surface exists, and does not report twice.
std::vector<std::function<void()>> earlyCallbacks;

// Runs the callback at once when there is a game and queues it otherwise. The lambda copies `text`
// but only the pointers of the two names, so these must be literals. Nothing here is locked, so
// the exports have to be called on one thread.
void deliver(const char* className, const char* method, const std::string& text = {}) {
  const auto callback = [=] { deliverNativeCallback(className, method, text); };
  game ? callback() : earlyCallbacks.push_back(callback);
}

// The try block spans the whole body, because a C++ exception must not pass through JNI into Java.
// A second start ends in the handler too and leaves the running game alone.
void start(JNIEnv& java, const Runtime::Setup& setup) try {
  if (game) throw std::logic_error("the game has been started already");
  // The process and its signals belong to the Java side.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Audio::install(openSoundDevice());
  // `game` is set only after the constructor has succeeded. If that throws, it stays null and the
  // early callbacks stay queued.
  game = new EmbeddedGame(java, setup);
  // Points and pixels are equal at first; `resize` later changes only the pixels.
  game->viewport = Viewport(setup.window, static_cast<int>(setup.window.width), static_cast<int>(setup.window.height));
  // `game` is set by now, so whatever these callbacks set off is delivered directly. The exchange
  // leaves the queue empty.
  for (const auto& callback : std::exchange(earlyCallbacks, {})) callback();
} catch (const std::exception& error) {
  // Only marks the exception; Java raises it once the native method returns.
  java.ThrowNew(java.FindClass("java/lang/IllegalStateException"), error.what());
}

}  // namespace
}  // namespace sb

using namespace sb;

#define SB_JOIN_NAME(package, className, method) Java_##package##_##className##_##method
// This extra step lets SB_JAVA_PACKAGE expand before ## joins the parts; pasted directly, its own
// name would end up in the symbol. A package given as com_example_game yields
// Java_com_example_game_NativeGame_start.
#define SB_NAME(package, className, method) SB_JOIN_NAME(package, className, method)
#define SB_EXPORT(className, method) extern "C" JNIEXPORT void JNICALL SB_NAME(SB_JAVA_PACKAGE, className, method)

SB_EXPORT(NativeGame, start)
(JNIEnv* java, jclass, jstring resources, jstring data, jstring service, jint width, jint height, jint inset) {
  start(*java, {.resources = toUtf8(*java, resources),
                .data = toUtf8(*java, data),
                .window = {static_cast<float>(width), static_cast<float>(height)},
                .inset = inset,
                .service = toUtf8(*java, service)});
}

SB_EXPORT(NativeGame, resize)(JNIEnv*, jclass, jint width, jint height) {
  // Keeps the size in points: a game started at 680 x 1210 and resized to 1360 x 2420 still lays
  // itself out in 680 x 1210.
  if (game) game->viewport = Viewport(game->viewport.points(), width, height);
}

SB_EXPORT(NativeGame, frame)(JNIEnv*, jclass, jdouble seconds) {
  // In the background the director isn't advanced, so the game's time stands still even if Java
  // keeps asking for frames.
  if (!game || game->runtime.isInBackground()) return;
  Director::getInstance()->advance(seconds);
  game->runtime.draw(game->viewport);
}

SB_EXPORT(NativeGame, touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
  constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
  // `phase` is an index into the table, from 0 for Began to 3 for Cancelled, and is checked before
  // the table is read. The position is in surface pixels.
  if (game && phase >= 0 && phase < std::ssize(kPhases)) touchSurface(game->viewport, kPhases[phase], finger, {x, y});
}

SB_EXPORT(NativeGame, back)(JNIEnv*, jclass) {
  if (game) Director::getInstance()->keyReleased(Key::Back);
}

SB_EXPORT(NativeGame, pause)(JNIEnv*, jclass) {
  if (game) game->runtime.setInBackground(true);
}

SB_EXPORT(NativeGame, resume)(JNIEnv*, jclass) {
  if (game) game->runtime.setInBackground(false);
}

// One pair of names makes both the exported symbol and the strings for `deliver`, so the two can't
// drift apart. The `jobject` means that Java declares these as instance methods, while those of
// NativeGame are static.
#define SB_CALLBACK(className, method)             \
  SB_EXPORT(className, method)(JNIEnv*, jobject) { \
    deliver(#className, #method);                  \
  }

SB_CALLBACK(ADRewardVideoManager, onRewardVideoSuccess)
SB_CALLBACK(ADRewardVideoManager, onRewardVideoCloseComplete)
SB_CALLBACK(ADRewardVideoManager, onRewardVideoClose)
SB_CALLBACK(ADRewardVideoManager, onRewardVideoFailed)
SB_CALLBACK(ADRewardVideoManager, removeReward)
SB_CALLBACK(ADInterstialManager, onInterstitialSuccess)
SB_CALLBACK(ADInterstialManager, onInterstitialCloseComplete)
SB_CALLBACK(ADATInterstialManager, onInterstitialSuccess)
SB_CALLBACK(ADATInterstialManager, onInterstitialCloseComplete)
SB_CALLBACK(ADBannerManager, onBannerSuccess)
SB_CALLBACK(ADBannerManager, onBannerClose)
SB_CALLBACK(ADSplashActivity, onSplashClose)

SB_EXPORT(APPListManager, setAppList)(JNIEnv* java, jobject, jstring packages) {
  // Converted right away, as the `jstring` is valid only during this call and the callback may
  // have to wait for the start.
  deliver("APPListManager", "setAppList", toUtf8(*java, packages));
}
