#pragma once

#include "engine/scene/sprite.h"

namespace sb {

/// A sprite that shows only a share of its picture, counted from one end. It starts full, and a new picture keeps
/// the share.
class ProgressBar : public Sprite {
 public:
  enum class From { Left, Right };

  using Sprite::Sprite;

  float getPercent() const { return percent_; }
  /// Held to 0 to 100.
  void setPercent(float percent);
  From getFrom() const { return from_; }
  void setFrom(From from) { from_ = from; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  static constexpr float kFull = 100;

  float percent_ = kFull;
  From from_ = From::Left;
};

}  // namespace sb
