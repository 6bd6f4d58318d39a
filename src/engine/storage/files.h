#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Finds resources by the short paths that the game names, and knows the one folder in which the game may write.
// The host sets both folders before the game starts.
class Files {
 public:
  static Files& getInstance();

  void setResourceRoot(std::filesystem::path folder);
  // A folder below the resource root. Lookups try the root itself, then these in the order they were added.
  void addSearchPath(std::string_view folder);

  void setWritableFolder(std::filesystem::path folder);
  const std::filesystem::path& writableFolder() const { return writableFolder_; }
  // The absolute path of a file in the writable folder, fit for `find`, `read` and `write`.
  std::string writablePath(std::string_view name) const;

  // Where a resource is. An absolute path stands for itself.
  std::optional<std::filesystem::path> find(std::string_view path) const;
  bool exists(std::string_view path) const { return find(path).has_value(); }
  // The bytes of a resource. Recording its absence is up to the caller, who knows whether it had to be there.
  std::optional<std::string> read(std::string_view path) const;

  // Replaces a file, making its folder if need be. However the process ends, the path holds either the old bytes or
  // the new ones. False, with a line in the log, when nothing was written.
  static bool write(const std::filesystem::path& path, std::string_view bytes);

 private:
  Files() = default;

  std::filesystem::path resourceRoot_;
  std::vector<std::string> searchPaths_{""};
  std::filesystem::path writableFolder_;
};

}  // namespace sb
