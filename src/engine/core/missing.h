#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Notes that a resource is absent or damaged. The game goes on without it; the log and the tests hear of it. Any
// thread may call it.
void recordMissing(std::string_view path);

// The paths recorded since the last call, each once, in the order in which they were first missed.
std::vector<std::string> takeMissing();

}  // namespace sb
