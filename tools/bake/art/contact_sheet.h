#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sb::bake {

// Lays out the baked pictures whose resource paths match the shell patterns, each over its name and size, and saves
// that as `file`. A pattern that matches nothing is an error.
void writeContactSheet(const std::filesystem::path& resources, const std::vector<std::string>& patterns,
                       const std::filesystem::path& file);

}  // namespace sb::bake
