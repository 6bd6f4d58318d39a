/*
 * Parses the command line, then bakes the sources, draws a contact sheet, or does both in that
 * order. Exceptions and bake errors end in a failing exit status, with the messages on stderr.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "bake/art/contact_sheet.h"
#include "bake/baker.h"

namespace {

constexpr size_t kJobsPerProgressLine = 200;

void showProgress(size_t done, size_t total) {
  // With 450 jobs this prints at 200 and 400, and the summary line tells the end.
  if (done % kJobsPerProgressLine != 0) return;
  fmt::print("bake: {} of {}\n", done, total);
  // Output into a pipe is buffered, so progress would otherwise arrive late.
  std::fflush(stdout);
}

bool bakeAndReport(const sb::bake::Options& options) {
  const sb::bake::Report report = sb::bake::bakeAssets(options);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  fmt::print("bake: {} written, {} unchanged, {} removed, {} errors\n", report.written, report.unchanged,
             report.removed, report.errors.size());
  return report.errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
  // hardware_concurrency may return 0, which would start no worker at all.
  sb::bake::Options options{.threads = std::max(1u, std::thread::hardware_concurrency()), .progress = showProgress};
  std::filesystem::path sheet;
  std::vector<std::string> patterns;

  CLI::App app("Turns the sources of the game's pictures, scenes, particles, sounds and words into its resources.");
  auto* assets = app.add_option("--assets", options.assets, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "The folder of resources")->required();
  app.add_option("--only", options.only, "Bake only the sources whose path holds this text")->needs(assets);
  app.add_option("-j,--jobs", options.threads, "How many files to make at once")->check(CLI::PositiveNumber);
  app.add_option("--cache", options.cache, "A folder of results to share between builds")->envname("BAKE_CACHE");
  auto* sheetOption = app.add_option("--sheet", sheet, "Write a contact sheet to this PNG file");
  // Each of the two needs the other, so patterns without a sheet and a sheet without patterns are
  // refused.
  sheetOption->needs(app.add_option("patterns", patterns, "The pictures of the contact sheet")->needs(sheetOption));
  CLI11_PARSE(app, argc, argv);

  try {
    if (options.assets.empty() && sheet.empty()) throw std::runtime_error("give --assets, --sheet or both");
    // Baking comes first because the sheet is given the output folder, and a failed bake stops
    // before it.
    if (!options.assets.empty() && !bakeAndReport(options)) return EXIT_FAILURE;
    if (!sheet.empty()) sb::bake::writeContactSheet(options.out, patterns, sheet);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
