/*
 * Looks up and reads resources through an ordered list of folders, and replaces files by way of a
 * temporary one. Reading starts with find(), so the first folder that has the file wins; write()
 * uses its path as given, with no lookup.
 */
#include "engine/storage/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// The bytes reach the disk before the file is renamed, or a power cut could leave an empty file under the new name.
bool writeThrough(const fs::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // Written as one item, so a result of 1 means all the bytes; an empty item would give 0, hence
  // the separate test.
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Closing comes first in the condition, so that the file is closed even after a failed write.
  return std::fclose(file) == 0 && written;
}

}  // namespace

Files& Files::getInstance() {
  static Files files;
  return files;
}

void Files::setResourceRoot(fs::path folder) {
  resourceRoot_ = std::move(folder);
}

void Files::addSearchPath(std::string_view folder) {
  if (std::ranges::find(searchPaths_, folder) == searchPaths_.end()) searchPaths_.emplace_back(folder);
}

void Files::setWritableFolder(fs::path folder) {
  writableFolder_ = folder.empty() ? std::move(folder) : fs::absolute(folder);
}

std::string Files::writablePath(std::string_view name) const {
  return writableFolder_ / name;
}

std::optional<fs::path> Files::find(std::string_view path) const {
  for (const std::string& folder : searchPaths_) {
    // Joining an absolute path discards what stands before it, which is how such a path stands for
    // itself.
    fs::path candidate = resourceRoot_ / folder / path;
    // With an error code a failed check does not throw; the search moves on to the next folder.
    if (std::error_code error; fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) const {
  const std::optional<fs::path> found = find(path);
  if (!found) return std::nullopt;
  std::error_code error;
  const auto size = fs::file_size(*found, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken fails here, so no partly filled string is
  // returned.
  if (!std::ifstream(*found, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::write(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  // In the same folder, so the rename stays within one file system; the process id keeps two
  // writing processes apart.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
  if (writeThrough(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  logLine("cannot write {}: {}", path.string(), std::strerror(errno));
  fs::remove(temporary, ignored);
  return false;
}

}  // namespace sb
