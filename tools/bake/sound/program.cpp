/*
 * Starts a child process, waits for it, and returns its output or throws. The output goes to a
 * file rather than a pipe, so the parent can simply wait and read it afterwards. The file's name
 * is fixed, so the next run in the same folder overwrites it.
 */
#include "bake/sound/program.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "bake/files.h"
#include "bake/text.h"

namespace sb::bake {

std::string runProgram(std::vector<std::string> command, const std::filesystem::path& folder, const Location& where) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::filesystem::path log = folder / "printed.txt";
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   S_IRUSR | S_IWUSR);
  // Standard output must already point at the log here, so that error messages land in the same
  // file.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // Returns the error number itself instead of setting errno.
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) {
    throw SourceError(where, fmt::format("cannot run {}: {}", command[0], std::generic_category().message(error)));
  }

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Read even after a failure, since the error quotes it.
  std::string printed = readFile(log);
  if (!succeeded) throw SourceError(where, fmt::format("{} failed: {}", command[0], trimmed(printed)));
  return printed;
}

}  // namespace sb::bake
