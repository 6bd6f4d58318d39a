// What each screen costs while the scripted player plays it, at 680x1210.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/render/renderer.h"
#include "player/player.h"

namespace sb {
namespace {

/// The unit is sampled before the play and after every few of its frames.
constexpr int kFirstSamplesOfTheUnit = 50;
constexpr int kFramesPerSampleOfTheUnit = 8;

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

/// Frame times are given in units, to be comparable between machines: one blended picture over the whole window. The
/// machine may be shared, and its load change while a screen is played, so the unit is measured all along.
class Unit {
 public:
  Unit() : size_(game().options().size), veil_(static_cast<int>(size_.width), static_cast<int>(size_.height)) {
    std::ranges::fill(veil_.bytes(), 128);
    texture_ = make<Texture>(veil_);
  }

  void sample() {
    Renderer& renderer = Renderer::getInstance();
    samples_.milliseconds.push_back(millisecondsOf([&] {
      renderer.beginFrame(Viewport(size_, veil_.width(), veil_.height()));
      renderer.draw(*texture_, Rect::of(size_), {});
      renderer.finish();
    }));
  }

  double milliseconds() const { return samples_.percentile(50); }

 private:
  Size size_;
  Image veil_;
  Ref<Texture> texture_;
  Game::FrameStats samples_;
};

void launch(benchmark::State& state) {
  for (auto _ : state) game().draw();
}

// The first frames hold the building of the screen, the rest its play.
Game::FrameStats play(benchmark::State& state, bool draw) {
  game().setDrawEveryFrame(draw);
  game().takeFrameStats();
  for (auto _ : state) {
    game().open(static_cast<int>(state.range(0)));
    state.counters["build_ms"] = game().takeFrameStats().percentile(100);
    try {
      Player(game()).play();
    } catch (const Stuck& stuck) {
      state.SkipWithError(stuck.what());
    }
  }
  return game().takeFrameStats();
}

void logic(benchmark::State& state) {
  state.counters["p99_ms"] = play(state, false).percentile(99);
}

void frames(benchmark::State& state) {
  Unit unit;
  for (int sample = 0; sample < kFirstSamplesOfTheUnit; ++sample) unit.sample();
  int frame = 0;
  game().setBetweenFrames([&] {
    if (++frame % kFramesPerSampleOfTheUnit == 0) unit.sample();
  });
  const Game::FrameStats stats = play(state, true);
  game().setBetweenFrames({});
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["unit_ms"] = unit.milliseconds();
  state.counters["p50_units"] = stats.percentile(50) / unit.milliseconds();
  state.counters["p99_units"] = stats.percentile(99) / unit.milliseconds();
  state.counters["draw_calls"] = stats.mostDrawCalls;
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void onEveryScreen(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(1, 4)->DenseRange(6, 14)->ArgName("scene")->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(logic)->Apply(onEveryScreen);
BENCHMARK(frames)->Apply(onEveryScreen);

}  // namespace
}  // namespace sb
