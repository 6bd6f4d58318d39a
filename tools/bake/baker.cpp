/*
 * Runs the jobs of a plan whose results are out of date and keeps the manifest in step with the
 * output folder. Jobs are hashed by recipe, those that the manifest shows as current drop out, and
 * the rest run in parallel, each taking its result from the cache or making it. Workers share the
 * manifest and the report, and change them only under one mutex.
 */
#include "bake/baker.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <mutex>

#include "bake/files.h"
#include "bake/manifest.h"
#include "bake/parallel.h"
#include "bake/plan.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

// Raise this when the same recipe is to give another result, so that nothing older is kept.
constexpr int kEdition = 1;

struct Task {
  const Job* job = nullptr;
  std::string hash;
};

std::string hashOf(const std::string& recipe) {
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_MD5, recipe.data(), static_cast<gssize>(recipe.size())), g_free);
  // Raising the edition changes each hash, so neither old manifest entries nor old cache files
  // match.
  return fmt::format("{}-{}", digest.get(), kEdition);
}

std::string resultOf(const Task& task, const fs::path& cache) {
  const Job& job = *task.job;
  if (!job.run) return job.recipe;
  const std::string name = task.hash + fs::path(job.outputs.front()).extension().string();
  if (!cache.empty() && exists(cache / name)) return readFile(cache / name);

  const TemporaryFolder folder;
  job.run(job.recipe, folder.path() / name);
  std::string result = readFile(folder.path() / name);
  // Stored only once the job has succeeded, so a failed one leaves nothing in the cache.
  if (!cache.empty()) writeFile(cache / name, result);
  return result;
}

// Returns the error, or nothing.
std::string perform(const Task& task, const Options& options) {
  // An exception that left a worker thread would end the program, so failures become text here.
  try {
    const std::string result = resultOf(task, options.cache);
    for (const std::string& output : task.job->outputs) writeFile(options.out / output, result);
    return {};
  } catch (const SourceError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return fmt::format("{}: {}", task.job->source.text(), error.what());
  }
}

std::vector<Task> outdatedTasks(const std::vector<Job>& jobs, const Manifest& manifest, size_t threads) {
  std::vector<Task> tasks(jobs.size());
  inParallel(jobs.size(), threads, [&](size_t index) { tasks[index] = {&jobs[index], hashOf(jobs[index].recipe)}; });
  std::erase_if(tasks, [&](const Task& task) {
    // One stale output is enough to redo the job, and a job that lost all its outputs to earlier
    // claims drops out.
    return std::ranges::all_of(task.job->outputs,
                               [&](const auto& path) { return manifest.isCurrent(path, task.hash); });
  });
  return tasks;
}

}  // namespace

Report bakeAssets(const Options& options) {
  const Plan plan = makePlan(options.assets, options.only, options.threads);
  std::set<std::string> wanted;
  for (const Job& job : plan.jobs) wanted.insert(job.outputs.begin(), job.outputs.end());

  // Starts at all outputs and loses those of each task, so after a failure they count as neither
  // written nor unchanged.
  Report report{.unchanged = wanted.size(), .errors = plan.errors};
  Manifest manifest(options.out);
  // A partial plan would make the files of unread or faulty sources look unwanted.
  if (options.only.empty() && plan.errors.empty()) report.removed = manifest.removeAllBut(wanted);

  // Saved before the work too: if the run is cut short, no file stands under the hash of what it replaced.
  const std::vector<Task> tasks = outdatedTasks(plan.jobs, manifest, options.threads);
  for (const Task& task : tasks) {
    for (const std::string& output : task.job->outputs) manifest.markUnknown(output);
    report.unchanged -= task.job->outputs.size();
  }
  manifest.save();

  std::mutex mutex;
  size_t done = 0;
  inParallel(tasks.size(), options.threads, [&](size_t index) {
    const Task& task = tasks[index];
    const std::string error = perform(task, options);
    const std::scoped_lock lock(mutex);
    if (error.empty()) {
      for (const std::string& output : task.job->outputs) manifest.record(output, task.hash);
      report.written += task.job->outputs.size();
    } else {
      report.errors.insert(error);
    }
    if (options.progress) options.progress(++done, tasks.size());
  });
  // Outputs of failed jobs are still marked unknown, so the next run tries them again.
  manifest.save();
  return report;
}

}  // namespace sb::bake
