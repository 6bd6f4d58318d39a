#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace sb::bake {

struct Options {
  std::filesystem::path assets = {};
  std::filesystem::path out = {};
  // A store of results by the hash of their recipes, which several output folders can share. None if empty.
  std::filesystem::path cache = {};
  // If not empty, only the sources whose path holds this are read, and nothing is removed.
  std::string only = {};
  size_t threads = 1;
  // Told after each job that had to be done, by one thread at a time.
  std::function<void(size_t done, size_t total)> progress = {};
};

// Counts of resource files, and the faults as "file:line: message".
struct Report {
  size_t written = 0;
  size_t unchanged = 0;
  size_t removed = 0;
  std::set<std::string> errors;
};

// Brings the output folder up to date with the sources, as far as they are sound.
Report bakeAssets(const Options& options);

}  // namespace sb::bake
