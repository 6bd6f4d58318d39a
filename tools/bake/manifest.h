#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace sb::bake {

// The record, kept in the output folder, of which files the baker put there and from which recipes.
class Manifest {
 public:
  explicit Manifest(std::filesystem::path out);

  bool isCurrent(const std::string& output, const std::string& hash) const;
  void record(const std::string& output, const std::string& hash) { hashes_[output] = hash; }
  void markUnknown(const std::string& output) { record(output, "?"); }
  // Deletes the recorded files that are not `wanted`, and says how many.
  size_t removeAllBut(const std::set<std::string>& wanted);
  void save() const;

 private:
  std::filesystem::path out_;
  std::map<std::string, std::string> hashes_;
};

}  // namespace sb::bake
