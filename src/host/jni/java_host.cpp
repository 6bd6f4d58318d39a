/*
 * Turns each request into a call of a static Java method with the same name. The three public
 * methods differ only in signature and in the lambda that makes the call; looking up and clearing
 * exceptions is left to `withMethod`. A signature has to fit the JNI call in its lambda.
 */
#include "host/jni/java_host.h"

#include "host/jni/java_strings.h"
#include "host/jni/local_frame.h"

namespace sb {

template <class Call>
void JavaHost::withMethod(std::string_view name, const char* signature, Call call) {
  JNIEnv* java = nullptr;
  // A JNIEnv belongs to one thread, so it is fetched anew each time. On a thread that isn't
  // attached to the VM the request is dropped.
  if (machine_->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return;
  const LocalFrame frame(*java);
  const jclass service = java->FindClass(SB_JAVA_SERVICE_CLASS);
  // A failed class lookup leaves an exception pending, so no method lookup may follow it. The copy
  // of `name` supplies the terminating zero that a view may lack.
  const jmethodID method = service ? java->GetStaticMethodID(service, std::string(name).c_str(), signature) : nullptr;
  if (method) {
    call(*java, service, method);
    if (java->ExceptionCheck()) java->ExceptionDescribe();
  }
  // Also clears what a failed lookup left behind.
  java->ExceptionClear();
}

void JavaHost::call(std::string_view method) {
  withMethod(method, "()V", [](JNIEnv& java, jclass service, jmethodID id) { java.CallStaticVoidMethod(service, id); });
}

void JavaHost::call(std::string_view method, std::string_view argument) {
  withMethod(method, "(Ljava/lang/String;)V", [&](JNIEnv& java, jclass service, jmethodID id) {
    if (const jstring text = toJava(java, argument)) java.CallStaticVoidMethod(service, id, text);
  });
}

std::optional<std::string> JavaHost::ask(std::string_view method) {
  std::optional<std::string> answer;
  withMethod(method, "()Ljava/lang/String;", [&](JNIEnv& java, jclass service, jmethodID id) {
    const auto text = static_cast<jstring>(java.CallStaticObjectMethod(service, id));
    // A method that threw leaves the answer unset, while one that returned null answers an empty
    // string.
    if (!java.ExceptionCheck()) answer = toUtf8(java, text);
  });
  return answer;
}

}  // namespace sb
