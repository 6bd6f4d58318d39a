/*
 * Keeps one line of hash and path for each baked file, read at the start and written back by save.
 */
#include "bake/manifest.h"

#include <fstream>

#include "bake/files.h"

namespace sb::bake {
namespace {

constexpr const char* kFileName = ".baked";

}  // namespace

Manifest::Manifest(std::filesystem::path out) : out_(std::move(out)) {
  std::ifstream in(out_ / kFileName);
  // The path takes the rest of the line, so it may hold spaces. With no file the map stays empty.
  for (std::string hash, output; in >> hash >> std::ws && std::getline(in, output);) hashes_[output] = hash;
}

bool Manifest::isCurrent(const std::string& output, const std::string& hash) const {
  const auto entry = hashes_.find(output);
  // A file deleted by hand counts as outdated although its hash matches.
  return entry != hashes_.end() && entry->second == hash && exists(out_ / output);
}

size_t Manifest::removeAllBut(const std::set<std::string>& wanted) {
  return std::erase_if(hashes_, [&](const auto& entry) {
    if (wanted.contains(entry.first)) return false;
    std::filesystem::remove(out_ / entry.first);
    return true;
  });
}

void Manifest::save() const {
  std::string text;
  for (const auto& [output, hash] : hashes_) text.append(hash).append(" ").append(output).append("\n");
  writeFile(out_ / kFileName, text);
}

}  // namespace sb::bake
