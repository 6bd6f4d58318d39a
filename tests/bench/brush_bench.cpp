// What a brush step costs over a move of 300 points, on a canvas as large as the gown's. The budget is 1 ms.

#include <benchmark/benchmark.h>

#include "support/noise_picture.h"
#include "support/temporary_folder.h"
#include "toolkit/brush/draw_manager.h"

namespace sb {
namespace {

constexpr int kWidth = 695;
constexpr int kHeight = 780;

/// The painter keeps every picture that it is given for good, as the game's few are; so every run paints the same
/// two, or the screens measured after the brush would carry the pictures of all its runs.
struct Pictures {
  TemporaryFolder folder;
  std::string init = writeNoisePicture(folder / "init.png", kWidth, kHeight);
  std::string paint = writeNoisePicture(folder / "paint.png", kWidth, kHeight);
};

// Every third step also refreshes the sprite's texture, and that is part of the time.
void BrushStep(benchmark::State& state, DRAWTYPE type, int radius, Vec2 move) {
  static const Pictures pictures;
  const std::string& init = pictures.init;
  const std::string& paint = pictures.paint;
  const auto sprite = make<Sprite>(init);
  DrawManager& painter = *DrawManager::getInstance();
  painter.getInitImageIcon(init);
  painter.getDrawImageIcon(paint);

  Vec2 point = move / 2.0f;
  painter.onDrawBegan(point);
  for ([[maybe_unused]] auto step : state) {
    point = -point;
    painter.drawImage(sprite, point, init, paint, type, radius);
  }
}

BENCHMARK_CAPTURE(BrushStep, copy_across, DRAWTYPE::Copy, 30, Vec2(288, 84))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, copy_upward, DRAWTYPE::Copy, 30, Vec2(84, 288))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, cover_across, DRAWTYPE::Cover, 50, Vec2(288, 84))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, cover_upward, DRAWTYPE::Cover, 50, Vec2(84, 288))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb
