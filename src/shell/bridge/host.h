#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sb {

/// The phone's side, as the game sees it: the static methods of the app's service class, called by name. A method
/// that is missing is skipped. What the phone has to say comes back through `nativeCallbacks()`.
///
/// `SDKManager` makes every call. `ask` is used for getBannerHeight, getLanguage and getSDPictures, an argument is
/// passed to onApp and onDownApp, and all other methods take and give nothing.
class Host {
 public:
  /// The installed host or, until there is one, a host that has no methods.
  static Host& getInstance();
  /// The host is not owned: it must live until it is replaced, which null does too.
  static void install(Host* host);

  virtual ~Host() = default;

  virtual void call(std::string_view method) = 0;
  virtual void call(std::string_view method, std::string_view argument) = 0;
  /// Calls a method that answers a text; nothing when it cannot be called.
  virtual std::optional<std::string> ask(std::string_view method) = 0;
};

}  // namespace sb
