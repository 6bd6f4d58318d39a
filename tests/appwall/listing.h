#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace sb {

/// One app of an answer. `extra` comes first, so its members win over the usual ones.
inline std::string entry(std::string_view name, std::string_view extra = "") {
  return fmt::format(R"({{{1}"app_name":"{0}","app_link":"https://x.example/?package={0}","app_image":"@/icon",)"
                     R"("ac_image1":"","ac_image2":""}})",
                     name, extra);
}

inline std::string listing(const std::vector<std::string>& entries) {
  return fmt::format(R"({{"data":{{"apps":[{}]}}}})", fmt::join(entries, ","));
}

/// Apps named "app0", "app1" and so on.
inline std::string listingOf(int count, std::string_view extra = "") {
  std::vector<std::string> entries;
  for (int number = 0; number < count; ++number) entries.push_back(entry(fmt::format("app{}", number), extra));
  return listing(entries);
}

}  // namespace sb
