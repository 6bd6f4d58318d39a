#pragma once

#include <span>
#include <string_view>

namespace sb {

/// A native method of one of the phone's classes, and what the game does when it is called.
struct NativeCallback {
  std::string_view className;
  std::string_view method;
  /// Only setAppList reads the text.
  void (*effect)(std::string_view text);
};

/// All thirteen. They act on the game at once, so a host delivers them on the main thread, after the launch.
std::span<const NativeCallback> nativeCallbacks();

/// Runs the callback of that class and method; false when there is none.
bool deliverNativeCallback(std::string_view className, std::string_view method, std::string_view text = {});

}  // namespace sb
