#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sb::bake {

// A place in a source. Line 0 stands for the whole file.
struct Location {
  std::filesystem::path file;
  int line = 0;

  std::string text() const { return line > 0 ? file.string() + ":" + std::to_string(line) : file.string(); }
};

// A fault in a source, which reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& where, const std::string& message)
      : std::runtime_error(where.text() + ": " + message), file_(where.file) {}

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// A resource that a source names, and that some job therefore has to make.
struct Reference {
  std::string path;
  Location where;
};

// The making of one file. The baker runs it, on any thread, only if no file was made from the same recipe before,
// and copies the result to each of the outputs.
struct Job {
  Location source = {};
  // Resource paths, such as "sound/click.mp3".
  std::vector<std::string> outputs = {};
  // Everything that the result depends on.
  std::string recipe = {};
  // Writes the result to `file`, which ends like the outputs and lies in an empty folder that the job may also use
  // for files in between. Throws on failure. If absent, the recipe itself is the result.
  std::function<void(const std::string& recipe, const std::filesystem::path& file)> run = {};
  std::vector<Reference> references = {};
  // What others may refer to inside the result, each as "path#name".
  std::vector<std::string> parts = {};
};

}  // namespace sb::bake
