// What each screen costs while the scripted player plays it, at 680x1210.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/render/renderer.h"
#include "player/player.h"

namespace sb {
namespace {

constexpr int kSamplesOfTheUnit = 200;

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

// Frame times are given in units, to be comparable between machines: one blended picture over the whole window.
double measureUnit() {
  const Size size = game().options().size;
  Image veil(static_cast<int>(size.width), static_cast<int>(size.height));
  std::ranges::fill(veil.bytes(), 128);
  const auto texture = make<Texture>(veil);
  Renderer& renderer = Renderer::getInstance();
  Game::FrameStats frames;
  for (int sample = 0; sample < kSamplesOfTheUnit; ++sample) {
    frames.milliseconds.push_back(millisecondsOf([&] {
      renderer.beginFrame(Viewport(size, veil.width(), veil.height()));
      renderer.draw(*texture, Rect::of(size), {});
      renderer.finish();
    }));
  }
  return frames.percentile(50);
}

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
  const double unit = measureUnit();
  const Game::FrameStats stats = play(state, true);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["unit_ms"] = unit;
  state.counters["p50_units"] = stats.percentile(50) / unit;
  state.counters["p99_units"] = stats.percentile(99) / unit;
  state.counters["draw_calls"] = stats.mostDrawCalls;
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void onEveryScreen(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(2, 4)->DenseRange(6, 14)->ArgName("scene")->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(logic)->Apply(onEveryScreen);
BENCHMARK(frames)->Apply(onEveryScreen);

}  // namespace
}  // namespace sb
