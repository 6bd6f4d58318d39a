#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// JNI's own string functions speak a modified UTF-8 that mangles emoji and must never see invalid bytes, so these
// leave the conversion to java.lang.String.

namespace sb {

/// Empty for null.
std::string toUtf8(JNIEnv& java, jstring text);

/// A new local reference.
jstring toJava(JNIEnv& java, std::string_view utf8);

}  // namespace sb
