#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace sb {

// Writes the text and a line break to the log, which is the standard error stream.
void writeLogLine(std::string_view text);

// Logs one line: logLine("http fail: {}", error). The format is checked when compiling, so outside text can only
// ever be an argument.
template <typename... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
  writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sb
