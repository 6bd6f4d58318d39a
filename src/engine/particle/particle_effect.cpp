/*
 * Builds a ParticleEffect from a property list and works out the values that an emitter draws from
 * it. `effectOf` starts from the struct's defaults, lets the type of each field choose the
 * `convert` that reads it, and checks the limits once all fields are in. A failed check throws
 * std::invalid_argument, which `load` catches, so that a damaged file ends as a recorded path and
 * an empty result.
 */
#include "engine/particle/particle_effect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/missing.h"
#include "engine/core/random.h"
#include "engine/storage/property_list.h"

namespace sb {
namespace {

// Beyond these a file is taken for damaged, rather than given the memory and time that it asks for.
constexpr float kLargestNumber = 10000;
// An emitter plays its head start in steps of a thirtieth of a second while it is constructed, so
// this allows about 900 steps.
constexpr float kLongestHeadStart = 30;
constexpr float kShortestInterval = 0.02f;
constexpr std::size_t kMostParticles = 2000;

void require(bool sound) {
  if (!sound) throw std::invalid_argument("damaged particle file");
}

// A number, or a text of numbers parted by spaces.
std::vector<float> numbersOf(const Value& value) {
  std::vector<float> numbers;
  if (value.isString()) {
    std::istringstream text(value.asString());
    for (float number = 0; text >> number;) numbers.push_back(number);
    // The loop stops at the first failed read, which is expected only at the end of the text. "10,
    // 20" stops at the comma and is refused.
    require(text.eof());
  } else {
    numbers.push_back(value.asFloat(NAN));
  }
  // Callers take the first and last number unchecked, so an empty list must not get past here. NaN
  // is refused too, since it compares false with the limit.
  require(!numbers.empty() && std::ranges::all_of(numbers, [](float n) { return std::abs(n) <= kLargestNumber; }));
  return numbers;
}

Color colorOf(std::string_view text) {
  unsigned rgb = 0;
  // Parsing has to reach the very end, so "#12345g" is refused. "#ff8000" gives 255, 128 and 0, as
  // each cast keeps the low byte.
  require(text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], text.end(), rgb, 16).ptr == text.end());
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

void convert(const Value& value, float& field) {
  field = numbersOf(value).front();
}

void convert(const Value& value, int& field) {
  // Cuts towards zero, so 2.9 becomes 2; the limit in `numbersOf` keeps the cast within range.
  field = static_cast<int>(numbersOf(value).front());
}

void convert(const Value& value, Spread& field) {
  const std::vector<float> ends = numbersOf(value);
  // A single number becomes both ends, which makes the value the same for each particle.
  field = {ends.front(), ends.back()};
}

void convert(const Value& value, Vec2& field) {
  const std::vector<float> pair = numbersOf(value);
  require(pair.size() == 2);
  field = {pair[0], pair[1]};
}

void convert(const Value& value, LifeCurve& field) {
  field.steps = numbersOf(value);
}

void convert(const Value& value, std::optional<Color>& field) {
  field = colorOf(value.asString());
}

void convert(const Value& value, std::vector<Color>& field) {
  field.clear();
  std::istringstream text(value.asString());
  for (std::string word; text >> word;) field.push_back(colorOf(word));
  require(!field.empty());
}

ParticleEffect effectOf(const Value& file) {
  ParticleEffect effect;
  const auto read = [&file](std::string_view key, auto& field) {
    // An absent key leaves the default of the struct in place.
    if (file.contains(key)) convert(file[key], field);
  };
  effect.picture = file["picture"].asString();
  effect.additive = file["blend"].asString() == "add";
  effect.aligned = file["aligned"].asBool();
  if (file["motion"].asString() == "radius") effect.motion = ParticleEffect::Motion::Radius;
  read("cells", effect.cells);
  read("duration", effect.duration);
  read("burst", effect.burst);
  read("interval", effect.interval);
  read("rate", effect.rate);
  read("headStart", effect.headStart);
  read("life", effect.life);
  read("offset", effect.offset);
  read("area", effect.area);
  read("angle", effect.angle);
  read("radius", effect.radius);
  read("speed", effect.speed);
  read("gravity", effect.gravity);
  read("drag", effect.drag);
  read("sway", effect.sway);
  read("endRadius", effect.endRadius);
  read("orbit", effect.orbit);
  read("size", effect.size);
  read("sizeOverLife", effect.sizeOverLife);
  read("opacityOverLife", effect.opacityOverLife);
  read("colors", effect.colors);
  read("endColor", effect.endColor);
  read("rotation", effect.rotation);
  read("spin", effect.spin);
  read("flutter", effect.flutter);

  require(!effect.picture.empty() && effect.cells >= 1 && effect.burst >= 0 && effect.rate >= 0 && effect.drag >= 0);
  // A particle's age is divided by its life, so a life of 0 must not get through.
  require(effect.life.from > 0 && effect.life.to > 0 && effect.headStart <= kLongestHeadStart);
  // An interval of 0 means that the burst is not repeated. `capacity` comes last because it
  // divides by the interval and counts on values that the checks before it have passed.
  require((effect.interval == 0 || effect.interval >= kShortestInterval) && effect.capacity() <= kMostParticles);
  return effect;
}

}  // namespace

float Spread::pick() const {
  return from == to ? from : at(randomBetween(0, 1));
}

float LifeCurve::at(float shareOfLife) const {
  const std::size_t last = steps.size() - 1;
  const float place = shareOfLife * static_cast<float>(last);
  const std::size_t before = std::min(static_cast<std::size_t>(place), last);
  return std::lerp(steps[before], steps[std::min(before + 1, last)], place - static_cast<float>(before));
}

std::optional<ParticleEffect> ParticleEffect::load(std::string_view path) {
  try {
    return effectOf(loadPropertyList(path));
  } catch (const std::invalid_argument&) {
    recordMissing(path);
    return std::nullopt;
  }
}

float ParticleEffect::longestLife() const {
  return std::max(life.from, life.to);
}

std::size_t ParticleEffect::capacity() const {
  // With a life of 1, an interval of 0.4, a burst of 10 and a rate of 5, up to ceil(2.5) + 1 = 4
  // bursts overlap, which makes 40 + 5 + 1 = 46 particles.
  const float bursts = interval > 0 ? std::ceil(longestLife() / interval) + 1 : 1;
  return static_cast<std::size_t>(bursts * static_cast<float>(burst) + std::ceil(rate * longestLife()) + 1);
}

}  // namespace sb
