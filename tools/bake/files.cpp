/*
 * Reads, replaces and lists files for the baker, and reports a file it cannot open or write as an
 * exception.
 */
#include "bake/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sb::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The thread id keeps two threads that write the same file apart, and staying in the same folder
  // lets the rename replace the target in one step.
  const fs::path partial = fmt::format("{}.{}.partial", file.string(), gettid());
  std::ofstream out(partial, std::ios::binary);
  out << content;
  // Closing flushes the rest, so the check below also sees a late write error before the old file
  // is replaced.
  out.close();
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  fs::rename(partial, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const bool hidden = entry.path().filename().native().starts_with('.');
    if (entry.is_regular_file() && !hidden && entry.path().native().ends_with(ending)) files.push_back(entry.path());
  }
  // Directory order is unspecified, and the order of jobs follows from this.
  std::ranges::sort(files);
  return files;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error(fmt::format("cannot make {}", pattern));
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is dropped.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace sb::bake
