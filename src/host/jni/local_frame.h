#pragma once

#include <jni.h>

namespace sb {

/// Releases the local references made during its life. One frame of the game may call Java any number of times.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& java) : java_(java) { java_.PushLocalFrame(kCapacity); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { java_.PopLocalFrame(nullptr); }

 private:
  static constexpr int kCapacity = 16;

  JNIEnv& java_;
};

}  // namespace sb
