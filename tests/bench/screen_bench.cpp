// What each screen costs while the scripted player plays it, at 680x1210.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "player/player.h"

namespace sb {
namespace {

/// The unit is sampled before the play and after every few of its frames. A frame is measured against the samples
/// taken within this many frames of it.
constexpr int kFirstSamplesOfTheUnit = 50;
constexpr int kFramesPerSampleOfTheUnit = 8;
constexpr int kReachOfTheUnit = 64;

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One to a process, so the benchmarks share it.
Game& game() {
  static Game game;
  return game;
}

double median(std::vector<double> values) {
  return Game::FrameStats{.milliseconds = std::move(values)}.percentile(50);
}

/// Frame times are given in units, to be comparable between machines: one blended picture over the whole window. The
/// machine may be shared, and its load change while a screen is played, so the unit is measured all along, and each
/// frame is divided by the unit of its own stretch of the play.
class Unit {
 public:
  Unit() : size_(game().options().size), veil_(static_cast<int>(size_.width), static_cast<int>(size_.height)) {
    std::ranges::fill(veil_.bytes(), 128);
    texture_ = make<Texture>(veil_);
  }

  /// After that many frames of the play.
  void sample(int frame) {
    Renderer& renderer = Renderer::getInstance();
    samples_.push_back({frame, millisecondsOf([&] {
                          renderer.beginFrame(Viewport(size_, veil_.width(), veil_.height()));
                          renderer.draw(*texture_, Rect::of(size_), {});
                          renderer.finish();
                        })});
  }

  double milliseconds() const { return median(samplesNear(0, std::numeric_limits<int>::max())); }

  /// Each frame's time in the unit of its stretch.
  Game::FrameStats measure(const Game::FrameStats& frames) const {
    Game::FrameStats units{.mostDrawCalls = frames.mostDrawCalls};
    for (int frame = 0; frame < std::ssize(frames.milliseconds); ++frame) {
      units.milliseconds.push_back(frames.milliseconds[frame] / median(samplesNear(frame, kReachOfTheUnit)));
    }
    return units;
  }

 private:
  struct Sample {
    int frame;
    double milliseconds;
  };

  std::vector<double> samplesNear(int frame, int reach) const {
    std::vector<double> near;
    for (const Sample& sample : samples_) {
      if (std::abs(sample.frame - frame) <= reach) near.push_back(sample.milliseconds);
    }
    return near;
  }

  Size size_;
  Image veil_;
  Ref<Texture> texture_;
  std::vector<Sample> samples_;
};

void launch(benchmark::State& state) {
  for (auto _ : state) game().draw();
}

/// The machine may be shared, and a frame may be slowed by another's work; a frame that is played again is not slowed
/// the same way. So each screen is played this many times, and each frame counts at its fastest.
constexpr int kPlays = 3;

struct Play {
  double buildMilliseconds;
  /// Of the play itself, the building of the screen left out.
  Game::FrameStats frames;
};

// `onPlay` hears when the screen is built and its play begins.
Play play(
    benchmark::State& state, bool draw, const std::function<void()>& onPlay = [] {}) {
  game().setDrawEveryFrame(draw);
  game().takeFrameStats();
  game().open(static_cast<int>(state.range(0)));
  const double build = game().takeFrameStats().percentile(100);
  onPlay();
  try {
    Player(game()).play();
  } catch (const Stuck& stuck) {
    state.SkipWithError(stuck.what());
  }
  return {build, game().takeFrameStats()};
}

void logic(benchmark::State& state) {
  for (auto _ : state) state.counters["p99_ms"] = play(state, false).frames.percentile(99);
}

/// Each frame at the least that it cost over the plays.
Game::FrameStats fastestOf(const std::vector<Game::FrameStats>& plays) {
  Game::FrameStats fastest = plays.front();
  for (const Game::FrameStats& other : plays) {
    fastest.mostDrawCalls = std::max(fastest.mostDrawCalls, other.mostDrawCalls);
    fastest.milliseconds.resize(std::min(fastest.milliseconds.size(), other.milliseconds.size()));
    std::ranges::transform(fastest.milliseconds, other.milliseconds, fastest.milliseconds.begin(),
                           [](double a, double b) { return std::min(a, b); });
  }
  return fastest;
}

void frames(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<Game::FrameStats> plays;
    // The first play builds the screen from its files; the others may find its pictures ready.
    double build = 0;
    double unitMilliseconds = 0;
    for (int round = 0; round < kPlays; ++round) {
      Unit unit;
      // Counted from the start of the play, so that the building of the screen is not sampled.
      std::optional<int> frame;
      game().setBetweenFrames([&] {
        if (frame && ++*frame % kFramesPerSampleOfTheUnit == 0) unit.sample(*frame);
      });
      const Play played = play(state, true, [&] {
        for (int sample = 0; sample < kFirstSamplesOfTheUnit; ++sample) unit.sample(0);
        frame = 0;
      });
      game().setBetweenFrames({});
      if (round == 0) build = played.buildMilliseconds;
      plays.push_back(unit.measure(played.frames));
      // The slowest of the plays' units, to show how far the machine's load moved it.
      unitMilliseconds = std::max(unitMilliseconds, unit.milliseconds());
    }
    const Game::FrameStats units = fastestOf(plays);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["build_ms"] = build;
    state.counters["unit_ms"] = unitMilliseconds;
    state.counters["p50_units"] = units.percentile(50);
    state.counters["p99_units"] = units.percentile(99);
    state.counters["draw_calls"] = units.mostDrawCalls;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  }
}

void onEveryScreen(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(1, 4)->DenseRange(6, 14)->ArgName("scene")->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(logic)->Apply(onEveryScreen);
BENCHMARK(frames)->Apply(onEveryScreen);

}  // namespace
}  // namespace sb
