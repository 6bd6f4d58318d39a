#include "engine/render/still_runs.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sb {
namespace {

// A run is seen in this many frames in a row before its picture is drawn, so that one that keeps losing pictures, as
// particles that die one by one do, has its picture drawn again at most once in so many frames.
constexpr int kSightings = 10;
// What drawing costs for each window-area, against translucent pictures at 1. Opaque ones over the whole window go
// by the driver's fastest route.
constexpr float kTranslucentCost = 1;
constexpr float kOpaqueCost = 0.4f;
// In window pixels: the side of the squares of which a run's blocks are made. Smaller ones fit the run more closely,
// in more quads.
constexpr int kSquare = 32;
// In window-areas: a run that would save less than this is drawn picture by picture.
constexpr float kLeastSaving = 0.25f;

// Equal keys have equal hashes; keys with equal hashes are compared whole.
std::uint64_t hashOf(const DrawingKey& key) {
  std::uint64_t hash = key.picture * 0x9e3779b97f4a7c15ULL ^ key.tint;
  const Affine& map = key.fractionsToWindow;
  for (const float value : {map.origin.x, map.origin.y, map.xAxis.x, map.yAxis.y}) {
    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3ULL;
  }
  return hash;
}

float areaOf(const Rect& box) {
  return box.isEmpty() ? 0 : box.width() * box.height();
}

// A picture opaque over the whole window leaves the run's picture opaque, whatever lies below it in the run.
bool isOpaque(std::span<const StillRuns::Drawing> run) {
  return std::ranges::any_of(run, &StillRuns::Drawing::hides);
}

float costOf(const StillRuns::Drawing& drawing, const Rect& window) {
  return (drawing.hides ? kOpaqueCost : kTranslucentCost) * areaOf(drawing.bounds.intersection(window));
}

int squaresIn(float pixels) {
  return static_cast<int>(std::ceil(pixels / kSquare));
}

}  // namespace

std::span<const StillRuns::Plan> StillRuns::plan(std::span<const Drawing> frame, const Rect& window) {
  makeRoom(frame.size());
  plans_.clear();
  findKnown(frame);
  takeNew(frame, window);
  // A frame that shares nothing with the last, as one drawn between two to measure something, is passed over once, so
  // that the pictures of the frames around it keep their ages.
  const bool sharesNothing = std::ranges::none_of(ages_, [](int age) { return age > 0; });
  passedOver_ = sharesNothing && !passedOver_ && !last_.empty();
  if (!passedOver_) remember(frame);
  std::ranges::sort(plans_, {}, &Plan::first);
  // All found before any is pointed to, as the list may move while it grows.
  blocks_.clear();
  std::array<std::size_t, kMostRuns + 1> ends{};
  for (std::size_t at = 0; at < plans_.size(); ++at) {
    findBlocks(frame.subspan(plans_[at].first, plans_[at].count), window);
    ends[at + 1] = blocks_.size();
  }
  for (std::size_t at = 0; at < plans_.size(); ++at) {
    plans_[at].blocks = std::span(blocks_).subspan(ends[at], ends[at + 1] - ends[at]);
  }
  return plans_;
}

// Memory is taken in steps of powers of two, as the renderer's own list of the frame's pictures grows, and not for
// exactly as many pictures whenever a frame has more than the last.
void StillRuns::makeRoom(std::size_t pictures) {
  const std::size_t room = std::bit_ceil(pictures);
  last_.reserve(room);
  for (std::vector<DrawingKey>& run : runs_) run.reserve(room);
  for (std::vector<int>* ages : {&ages_, &linkAges_, &lastAges_, &lastLinkAges_}) ages->reserve(room);
  lastHashes_.reserve(room);
  candidates_.reserve(room);
  plans_.reserve(kMostRuns);
  blocks_.reserve(room);
}

void StillRuns::forget() {
  for (std::vector<DrawingKey>& run : runs_) run.clear();
}

std::size_t StillRuns::find(std::span<const DrawingKey> run, std::span<const Drawing> frame) {
  if (run.empty()) return kNowhere;
  const auto found = std::ranges::search(frame, run, {}, &Drawing::key);
  return found.empty() ? kNowhere : static_cast<std::size_t>(found.begin() - frame.begin());
}

// A run that is not seen is kept until another takes its picture: a frame between may show something else.
void StillRuns::findKnown(std::span<const Drawing> frame) {
  for (std::size_t picture = 0; picture < kMostRuns; ++picture) {
    const std::vector<DrawingKey>& run = runs_[picture];
    const std::size_t first = find(run, frame);
    if (first == kNowhere || isTaken(first, run.size())) continue;
    plans_.push_back(
        {.picture = picture, .first = first, .count = run.size(), .hides = isOpaque(frame.subspan(first, run.size()))});
  }
}

void StillRuns::takeNew(std::span<const Drawing> frame, const Rect& window) {
  ages_.assign(frame.size(), 0);
  linkAges_.assign(frame.size(), 0);
  // Pictures are matched in the order of both frames, so each run begins after the last one ended in the last frame.
  for (std::size_t first = 0, from = 0; first < frame.size();) {
    const std::size_t then = placeInLast(frame[first].key, from);
    if (then == kNowhere) {
      ++first;
      continue;
    }
    std::size_t shared = 0;
    while (first + shared < frame.size() && then + shared < last_.size() &&
           frame[first + shared].key == last_[then + shared]) {
      ages_[first + shared] = lastAges_[then + shared] + 1;
      if (shared > 0) linkAges_[first + shared - 1] = lastLinkAges_[then + shared - 1] + 1;
      ++shared;
    }
    from = then + shared;
    first += shared;
  }

  candidates_.clear();
  for (std::size_t first = 0; first < frame.size();) {
    const auto isStill = [&](std::size_t at) { return ages_[at] >= kSightings - 1 && !isTaken(at, 1); };
    std::size_t end = first;
    if (isStill(first)) {
      do ++end;
      while (end < frame.size() && linkAges_[end - 1] >= kSightings - 1 && isStill(end));
    }
    if (end - first > 1) consider(frame.subspan(first, end - first), first, window);
    first = std::max(end, first + 1);
  }
  std::ranges::sort(candidates_, std::ranges::greater(), &Candidate::saving);

  auto candidate = candidates_.begin();
  for (std::size_t picture = 0; picture < kMostRuns && candidate != candidates_.end(); ++picture) {
    if (std::ranges::any_of(plans_, [picture](const Plan& plan) { return plan.picture == picture; })) continue;
    const auto run = frame.subspan(candidate->first, candidate->count);
    runs_[picture].clear();
    for (const Drawing& drawing : run) runs_[picture].push_back(drawing.key);
    plans_.push_back({.picture = picture,
                      .first = candidate->first,
                      .count = candidate->count,
                      .isNew = true,
                      .hides = isOpaque(run)});
    ++candidate;
  }
}

void StillRuns::consider(std::span<const Drawing> run, std::size_t first, const Rect& window) {
  float drawn = 0;
  for (const Drawing& drawing : run) drawn += costOf(drawing, window);
  const std::size_t blocks = blocks_.size();
  const float picture = (isOpaque(run) ? kOpaqueCost : kTranslucentCost) * findBlocks(run, window);
  blocks_.resize(blocks);
  const float saving = drawn - picture;
  if (saving >= kLeastSaving * areaOf(window)) candidates_.push_back({first, run.size(), saving});
}

// Each row of squares is cut into its spans of squares touched, and a span goes on up while the rows above have the
// same span.
float StillRuns::findBlocks(std::span<const Drawing> run, const Rect& window) {
  const int columns = squaresIn(window.width());
  const int rows = squaresIn(window.height());
  touched_.assign(static_cast<std::size_t>(columns) * rows, false);
  for (const Drawing& drawing : run) {
    const Rect box = drawing.bounds.intersection(window);
    if (box.isEmpty()) continue;
    for (int row = static_cast<int>(box.bottom) / kSquare; row < squaresIn(box.top); ++row) {
      for (int column = static_cast<int>(box.left) / kSquare; column < squaresIn(box.right); ++column) {
        touched_[row * columns + column] = true;
      }
    }
  }
  float area = 0;
  open_.clear();
  for (int row = 0; row < rows; ++row) {
    const float bottom = static_cast<float>(row * kSquare);
    const float top = std::min(bottom + kSquare, window.top);
    // The blocks that reach this row, and the spans, are both in order from the left.
    auto below = open_.begin();
    reaching_.clear();
    for (int column = 0; column < columns; ++column) {
      if (!touched_[row * columns + column]) continue;
      const int start = column;
      while (column + 1 < columns && touched_[row * columns + column + 1]) ++column;
      const Rect span{static_cast<float>(start * kSquare), bottom,
                      std::min(static_cast<float>((column + 1) * kSquare), window.right), top};
      area += areaOf(span);
      while (below != open_.end() && blocks_[*below].left < span.left) ++below;
      if (below != open_.end() && blocks_[*below].left == span.left && blocks_[*below].right == span.right) {
        blocks_[*below].top = top;
        reaching_.push_back(*below);
      } else {
        reaching_.push_back(blocks_.size());
        blocks_.push_back(span);
      }
    }
    std::swap(open_, reaching_);
  }
  return area;
}

std::size_t StillRuns::placeInLast(const DrawingKey& key, std::size_t from) const {
  const std::uint64_t hash = hashOf(key);
  for (auto place = std::ranges::lower_bound(lastHashes_, std::pair(hash, from));
       place != lastHashes_.end() && place->first == hash; ++place) {
    if (last_[place->second] == key) return place->second;
  }
  return kNowhere;
}

bool StillRuns::isTaken(std::size_t first, std::size_t count) const {
  return std::ranges::any_of(
      plans_, [&](const Plan& plan) { return first < plan.first + plan.count && plan.first < first + count; });
}

void StillRuns::remember(std::span<const Drawing> frame) {
  last_.clear();
  lastHashes_.clear();
  for (const Drawing& drawing : frame) {
    lastHashes_.emplace_back(hashOf(drawing.key), last_.size());
    last_.push_back(drawing.key);
  }
  std::ranges::sort(lastHashes_);
  std::swap(lastAges_, ages_);
  std::swap(lastLinkAges_, linkAges_);
}

}  // namespace sb
