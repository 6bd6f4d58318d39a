/*
 * Converts between Java strings and UTF-8 by having Java encode to or decode from a byte array,
 * which is then copied across.
 */
#include "host/jni/java_strings.h"

#include "host/jni/local_frame.h"

namespace sb {
namespace {

constexpr char kStringClass[] = "java/lang/String";
constexpr char kEncoding[] = "UTF-8";

}  // namespace

std::string toUtf8(JNIEnv& java, jstring text) {
  if (!text) return {};
  const LocalFrame frame(java);
  const jmethodID getBytes = java.GetMethodID(java.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
  const auto bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, getBytes, java.NewStringUTF(kEncoding)));
  // Comes before any use of `bytes`, which is null after a failure. The exception stays pending
  // for the caller.
  if (java.ExceptionCheck()) return {};
  // Sized by the encoded bytes, not the characters: "é" takes two.
  std::string utf8(java.GetArrayLength(bytes), '\0');
  java.GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

// Uses no LocalFrame, because popping one would release the string being returned. The helper
// references last until the caller's frame ends.
jstring toJava(JNIEnv& java, std::string_view utf8) {
  const auto length = static_cast<jsize>(utf8.size());
  const jbyteArray bytes = java.NewByteArray(length);
  if (!bytes) return nullptr;
  java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
  const jclass stringClass = java.FindClass(kStringClass);
  const jmethodID fromBytes = java.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
  return static_cast<jstring>(java.NewObject(stringClass, fromBytes, bytes, java.NewStringUTF(kEncoding)));
}

}  // namespace sb
