/*
 * Finds the sources and turns them into one list of jobs with distinct outputs. Listing gives
 * readers, each for one file or one folder, which then run in parallel and catch their own faults,
 * so one bad source does not stop the other readers. Their plans are joined in the order of the
 * readers, after which double claims are settled and references checked. The sheet library is
 * shared by the picture readers and has to outlive them.
 */
#include "bake/plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bake/art/picture_jobs.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/particle_jobs.h"
#include "bake/scene_job.h"
#include "bake/sound/sound_jobs.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

// Turns one source, or one folder of sources that belong together, into jobs whose outputs have this ending.
struct Reader {
  std::string ending;
  std::function<std::vector<Job>()> read;
};

// Picks the sources whose path, from the name of the assets folder on, holds a text.
struct Selection {
  fs::path assets;
  std::string only;

  // With assets at /work/game, the source /work/game/art/hero.svg is matched as
  // "assets/art/hero.svg", so a text found only in the outer folders selects nothing. An empty
  // text is found in each path.
  bool holds(const fs::path& source) const {
    return ("assets" / source.lexically_relative(assets)).native().find(only) != std::string::npos;
  }
};

Job languageJob(const fs::path& assets, const fs::path& file) {
  // The parsed form is not used again. The recipe is the text as read and, with no run, also the
  // result.
  const XmlSource wellFormed(file, "plist");
  return {.source = {file}, .outputs = {file.lexically_relative(assets)}, .recipe = readFile(file)};
}

std::vector<Reader> readersOf(const Selection& selection, SheetLibrary& sheets) {
  const fs::path& assets = selection.assets;
  std::vector<Reader> readers;
  const auto eachFile = [&](const char* folder, const char* sourceEnding, const char* ending, auto read) {
    for (const fs::path& file : filesBelow(assets / folder, sourceEnding)) {
      if (selection.holds(file)) readers.push_back({ending, [=] { return read(file); }});
    }
  };
  eachFile("art", ".svg", ".png", [&sheets](const fs::path& file) { return pictureJobs(sheets, file); });
  eachFile("scenes", "", ".csb", [](const fs::path& file) { return std::vector{sceneJob(file)}; });
  eachFile("language", "", "", [assets](const fs::path& file) { return std::vector{languageJob(assets, file)}; });
  const auto wholeFolder = [&](const char* name, const char* ending, auto read) {
    const fs::path folder = assets / name;
    const auto isSelected = [&](const fs::path& file) { return selection.holds(file); };
    // One selected file is enough to read the whole folder, since a particle list may take a base
    // from another. planOf drops the jobs of the sources that are not selected.
    if (std::ranges::any_of(filesBelow(folder), isSelected)) readers.push_back({ending, [=] { return read(folder); }});
  };
  wholeFolder("particles", ".plist", particleJobs);
  wholeFolder("sound", ".mp3", soundJobs);
  return readers;
}

void checkOutputs(const Job& job, std::string_view ending) {
  if (job.outputs.empty()) throw SourceError(job.source, "names no resource");
  for (const std::string& output : job.outputs) {
    const fs::path path = output;
    // "a/../b.png" fails as it is not in normal form, while "../b.png" is, and fails by its
    // leading dot. That dot also rules out the manifest's own name, and a line break would split
    // its entry.
    const bool plain = path.is_relative() && path.lexically_normal().native() == output && !output.starts_with('.') &&
                       output.find_first_of("{}\n") == output.npos;
    if (!plain || !output.ends_with(ending)) {
      throw SourceError(job.source, fmt::format("\"{}\" is not a resource path that ends in {}", output, ending));
    }
  }
}

Plan planOf(const Reader& reader, const Selection& selection) {
  try {
    std::vector<Job> jobs = reader.read();
    std::erase_if(jobs, [&](const Job& job) { return !selection.holds(job.source.file); });
    for (const Job& job : jobs) checkOutputs(job, reader.ending);
    return {std::move(jobs), {}};
  } catch (const std::exception& error) {
    return {{}, {error.what()}};
  }
}

// Leaves each path to the first job that claims it, and returns who makes what.
std::map<std::string, Location> settleClaims(Plan& plan) {
  std::map<std::string, Location> makers;
  for (Job& job : plan.jobs) {
    std::erase_if(job.outputs, [&](const std::string& output) {
      const auto [first, isNew] = makers.emplace(output, job.source);
      if (!isNew) {
        plan.errors.insert(
            fmt::format("{}: {} is already made by {}", job.source.text(), output, first->second.text()));
      }
      return !isNew;
    });
    // Kept beside the outputs so that a reference to "path#name" is looked up the same way.
    for (const std::string& part : job.parts) makers.emplace(part, job.source);
  }
  return makers;
}

void checkReferences(Plan& plan, const std::map<std::string, Location>& makers) {
  for (const Job& job : plan.jobs) {
    for (const Reference& reference : job.references) {
      if (makers.contains(reference.path)) continue;
      plan.errors.insert(fmt::format("{}: no source makes {}", reference.where.text(), reference.path));
    }
  }
}

}  // namespace

Plan makePlan(const fs::path& assets, const std::string& only, size_t threads) {
  const Selection selection{assets.lexically_normal(), only};
  SheetLibrary sheets(selection.assets / "art");
  const std::vector<Reader> readers = readersOf(selection, sheets);
  std::vector<Plan> parts(readers.size());
  // Each slot belongs to one reader, so the order, and with it who claims a path first, does not
  // depend on the threads.
  inParallel(readers.size(), threads, [&](size_t index) { parts[index] = planOf(readers[index], selection); });

  Plan plan;
  for (Plan& part : parts) {
    std::ranges::move(part.jobs, std::back_inserter(plan.jobs));
    plan.errors.merge(part.errors);
  }
  // What a faulty source would have made is unknown, and every reference to it would only bury its error.
  const bool knowsEveryOutput = only.empty() && plan.errors.empty();
  // Comes after the decision above, because a double claim adds an error but leaves no output
  // unknown.
  const auto makers = settleClaims(plan);
  if (knowsEveryOutput) checkReferences(plan, makers);
  return plan;
}

}  // namespace sb::bake
