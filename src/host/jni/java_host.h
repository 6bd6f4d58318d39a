#pragma once

#include <jni.h>

#include "shell/bridge/host.h"

namespace sb {

/// Calls the static methods of the app's service class. Each is looked up when it is called; one that is missing is
/// skipped, and one that throws is logged, so that no Java exception is ever left pending under the game.
class JavaHost : public Host {
 public:
  explicit JavaHost(JNIEnv& java) { java.GetJavaVM(&machine_); }

  void call(std::string_view method) override;
  void call(std::string_view method, std::string_view argument) override;
  std::optional<std::string> ask(std::string_view method) override;

 private:
  template <class Call>
  void withMethod(std::string_view name, const char* signature, Call call);

  JavaVM* machine_ = nullptr;
};

}  // namespace sb
