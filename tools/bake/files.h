#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sb::bake {

std::string readFile(const std::filesystem::path& file);

// Makes the folders on the way, and replaces the file in one step so that no reader sees half of it.
void writeFile(const std::filesystem::path& file, std::string_view content);

// The files at any depth below `folder` that have this ending (any, if it is empty), in order of their paths.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view ending = {});

// An empty folder that goes away with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sb::bake
