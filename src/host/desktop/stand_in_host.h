#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/common/runtime.h"
#include "host/desktop/options.h"
#include "host/desktop/overlay.h"
#include "host/desktop/stand_in_service.h"
#include "shell/bridge/host.h"

namespace sb {

/// Stands in for the phone's side on a desktop. There are no ads: the splash closes by itself and a rewarded video is
/// a short card, so every lock can be opened. A page is a notice; no link is ever opened. Like a phone, it never calls
/// back from inside a call.
class StandInHost : public Host {
 public:
  StandInHost(Options options, std::function<void()> quit);

  /// What to launch the game with.
  Runtime::Setup setup() const;
  /// Sends what a phone reports unasked: that a video is ready, and the installed apps.
  void onLaunched();

  void call(std::string_view method) override;
  void call(std::string_view method, std::string_view argument) override;
  std::optional<std::string> ask(std::string_view method) override;

 private:
  /// The phone's side has its own texts in two languages, and the game says which to use.
  struct Words {
    std::string_view english;
    std::string_view chinese;
  };

  std::string_view pick(const Words& words) const { return chinese_ ? words.chinese : words.english; }
  Overlay& overlay();
  void reportSoon(std::string className, std::string method);
  void showBanner();
  void playVideo();
  void showPage(std::string_view method);
  std::string chooseNewPhoto();

  Options options_;
  std::function<void()> quit_;
  /// Only when the options name no web service.
  std::optional<StandInService> service_;
  Weak<Overlay> overlay_;
  bool chinese_ = false;
  std::filesystem::path photo_;
};

}  // namespace sb
