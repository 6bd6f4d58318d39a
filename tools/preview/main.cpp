/*
 * Renders scene and particle files at chosen moments and saves the frames as one PNG. The command
 * line fills one struct of options, from which preview settles the times, the grid and a single
 * view for all files. It then films the files in turn onto a shared strip, each in a new scene
 * that the director steps frame by frame. A thrown error or a missing resource makes the exit
 * status a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/core/missing.h"
#include "engine/core/random.h"
#include "engine/director.h"
#include "engine/loader/scene_file.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"
#include "preview/film_strip.h"

namespace sb {
namespace {

constexpr Rect kViewRoundOrigin{-300, -300, 300, 300};
constexpr Color kDay{246, 226, 236};
constexpr Color kNight{58, 52, 112};
constexpr int kMostColumns = 6;

// The defaults hold wherever the command line is silent. main requires `files`, which the calls of
// files.front() rely on.
struct Options {
  std::vector<std::string> files;
  std::filesystem::path resources = SB_RESOURCES_DIR;
  std::filesystem::path out;
  std::vector<double> times;
  Playback playback;
  std::vector<std::string> shown;
  std::vector<float> view;
  std::string backdrop;
  bool night = false;
  float scale = 1;
  std::pair<float, float> velocity{0, 0};
};

bool isParticleFile(const std::string& file) {
  return file.ends_with(".plist");
}

Ref<Node> loadSubject(const std::string& file, const Options& options) {
  const Ref<Node> subject = isParticleFile(file) ? Ref<Node>(make<ParticleSystem>(file)) : loadScene(file);
  if (!subject) throw std::runtime_error(fmt::format("cannot load {}", file));
  // Only a scene file has a timeline to play.
  if (!isParticleFile(file)) subject->run(timeline(file, options.playback));
  // Multiplies the scale that the subject already has, rather than replacing it.
  subject->setScale(subject->getScale() * options.scale);
  // A move of one second, repeated without end, makes the velocity a steady one in points a
  // second.
  subject->run(repeatForever(moveBy(1, {options.velocity.first, options.velocity.second})));
  subject->forEachBackToFront([&](Node& node) {
    // A name that matches no node is passed over without an error.
    if (std::ranges::count(options.shown, node.getName()) > 0) node.setVisible(true);
  });
  return subject;
}

Rect viewOf(const Options& options) {
  if (!options.view.empty()) {
    const std::vector<float>& box = options.view;
    if (box.size() != 4 || box[2] < 1 || box[3] < 1) throw std::runtime_error("a view is left,bottom,width,height");
    // Width and height become the right and top edges: -50,20,200,100 gives -50, 20, 150 and 120.
    return {box[0], box[1], box[0] + box[2], box[1] + box[3]};
  }
  // Loads the first file just to measure it, before any step has run; the other files are drawn
  // with the same view. An empty box gives way to the 600 by 600 one round the origin.
  const Rect box = loadSubject(options.files.front(), options)->getBoundingBox();
  return box.isEmpty() ? kViewRoundOrigin : box;
}

void film(const std::string& file, const Options& options, Rect view, FilmStrip& strip) {
  Director& director = *Director::getInstance();
  // Seeded anew for each file, so that its random numbers do not depend on the files filmed before
  // it.
  seedRandom(1);
  const auto scene = make<Node>();
  if (!options.backdrop.empty()) scene->addChild(make<Sprite>(options.backdrop))->setPosition(view.center());
  scene->addChild(loadSubject(file, options));
  director.runScene(scene);

  long frame = 0;
  for (const double time : options.times) {
    // `frame` carries over from one time to the next, so the times must ascend. At 1/60 s a frame,
    // 0.1 s is frame 6 and 0.25 s is frame 15, nine steps later. Time 0 is shot without a step.
    for (; frame < std::lround(time / director.getFrameInterval()); ++frame) director.step();
    strip.shoot(*scene, fmt::format("{}  {} s", std::filesystem::path(file).stem().string(), time));
  }
  director.runScene(nullptr);
  releaseKeptObjects();
}

// False if a resource was missing; the engine has logged which.
bool preview(Options options) {
  Files& files = Files::getInstance();
  files.setResourceRoot(options.resources);
  for (const char* folder : {"common", "sound", "particle"}) files.addSearchPath(folder);
  if (options.times.empty()) {
    // The first file picks the default times for all of them.
    options.times =
        isParticleFile(options.files.front()) ? std::vector{0.1, 0.25, 0.5, 0.8, 1.4, 2.5} : std::vector{0.0};
  }
  // film can only step forward.
  std::ranges::sort(options.times);

  const int shots = static_cast<int>(options.files.size() * options.times.size());
  // With several times, each file starts a row of its own as long as the times fit into 6 columns;
  // with a single time, the files stand side by side. Thus 2 files at 6 times make 2 rows of 6,
  // and 8 files at one time make a row of 6 and a row of 2.
  const int columns = std::min(options.times.size() > 1 ? static_cast<int>(options.times.size()) : shots, kMostColumns);
  const Rect view = viewOf(options);
  FilmStrip strip(view, columns, (shots + columns - 1) / columns, options.night ? kNight : kDay);
  for (const std::string& file : options.files) film(file, options, view, strip);
  // Written before the check for missing resources, so the picture is there even when the result
  // is false.
  if (!strip.toImage().savePng(options.out)) throw std::runtime_error("cannot write " + options.out.string());
  return takeMissing().empty();
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  sb::Options options;
  CLI::App app("Draws scene files and particle files, as the game would, onto a film strip.");
  app.add_option("files", options.files, "Resource paths, ending in .csb or .plist")->required();
  app.add_option("--out", options.out, "The PNG file to write")->required();
  app.add_option("--resources", options.resources, "The baked resources")->check(CLI::ExistingDirectory);
  // A list is one argument, so that it does not swallow the files that follow it.
  const auto addList = [&app](const char* name, auto& list, const char* help) {
    app.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
  };
  addList("--times", options.times, "Seconds, parted by commas");
  addList("--show", options.shown, "Names of hidden nodes to show, parted by commas");
  addList("--view", options.view, "The part to draw: left,bottom,width,height");
  app.add_option("--play", options.playback.range, "A range of the timeline, in place of all of it");
  app.add_flag("--loop", options.playback.loop, "Loop the timeline");
  app.add_option("--backdrop", options.backdrop, "A picture to put behind it");
  app.add_flag("--night", options.night, "A dark ground in place of the pastel one");
  app.add_option("--scale", options.scale, "Scale it, as the game may");
  app.add_option("--move", options.velocity, "Move it by x,y points a second")->delimiter(',');
  // Returns from main on a bad command line, and also after printing the help.
  CLI11_PARSE(app, argc, argv);

  try {
    return sb::preview(std::move(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
