/*
 * Sets up three routes on a loopback server: an empty JSON object for the launch report, the list
 * of apps of one type, and the icon files from the resources. The list is written anew from the
 * table for each request. Its picture links lead back to this same server, which is why the
 * address is handed down to it.
 */
#include "host/desktop/stand_in_service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <string_view>
#include <vector>

namespace sb {
namespace {

constexpr char kJson[] = "application/json";

struct App {
  std::string_view name;
  /// Names its icon and ends its package.
  std::string_view key;
  /// The types of the lists that hold it: 1 on leaving, 2 new, 5 popular.
  std::string_view lists;
  bool recommended = false;
};

// An app's place in the table is its id, so a row put in between shifts the ids after it. The
// texts go into the JSON unescaped and must hold no quotes or backslashes.
constexpr App kCatalogue[] = {
    {"Unicorn Meadow", "unicorn", "21", true},
    {"Kitten Cafe", "kitten", "21"},
    {"Rocket Picnic", "rocket", "2"},
    {"Cupcake Corner", "cupcake", "2", true},
    {"Whale Song", "whale", "2"},
    {"Dino Nursery", "dino", "21"},
    {"Bunny Garden", "bunny", "51", true},
    {"Scoop Shop", "ice_cream", "5"},
    {"Sleepy Owl", "owl", "5"},
    {"Cloud Castle", "castle", "5", true},
    {"Penguin Skates", "penguin", "51"},
    {"Paint Puddle", "paint", "5"},
    {"Fox Trail", "fox", "5"},
    {"Puffing Train", "train", "5", true},
    {"Pearl Lagoon", "shell", "5"},
    {"Busy Bee", "bee", "5"},
    {"Panda Noodles", "panda", "51"},
    {"Balloon Trip", "balloon", "5", true},
    {"Frog Prince", "frog", "5"},
    {"Toadstool Town", "toadstool", "5"},
    {"Tinker Robot", "robot", "5"},
    {"Butterfly Ball", "butterfly", "5"},
};

std::string listOfType(std::string_view type, const std::string& address) {
  std::vector<std::string> entries;
  for (int id = 0; const App& app : kCatalogue) {
    // Counts before the filter, so an app has the same id in each list: "Bunny Garden" is 7 for
    // type 1 and for type 5.
    ++id;
    // Only a single character is a type. Without the length check, an empty type would be found in
    // every row, and "21" would match as if it were one type.
    if (type.size() != 1 || app.lists.find(type) == app.lists.npos) continue;
    entries.push_back(
        fmt::format(R"({{"app_id":{},"app_name":"{}","app_link":"https://apps.example/get?package=example.{}",)"
                    R"("app_image":"{}/icons/{}.png","ac_image1":"","ac_image2":"","is_recommend":{:d}}})",
                    id, app.name, app.key, address, app.key, app.recommended));
  }
  // Doubled braces are literal ones to fmt. Without a match the answer is {"data":{"apps":[]}}.
  return fmt::format(R"({{"data":{{"apps":[{}]}}}})", fmt::join(entries, ","));
}

}  // namespace

StandInService::StandInService(const std::filesystem::path& resources)
    : LoopbackServer([&](httplib::Server& server, const std::string& address) {
        server.Post("/port/api/setIp", [](auto&, httplib::Response& answer) { answer.set_content("{}", kJson); });
        // The address is copied, because the handler runs long after this setup has returned. A
        // request without a type reads as an empty one and gets an empty list.
        server.Get("/port/api/appList", [address](const httplib::Request& request, httplib::Response& answer) {
          answer.set_content(listOfType(request.get_param_value("type"), address), kJson);
        });
        server.set_mount_point("/icons", resources / "desktop/apps");
      }) {}

}  // namespace sb
