/*
 * Turns the timeline of a scene file into an action. The tracks and the chosen frame range are
 * read once, when the action is made; the nodes are looked up by track id when it starts on a
 * root. While it runs, progress from 0 to 1 is mapped to a frame of the range, and each track with
 * a node applies its value for that frame.
 */
#include <fmt/core.h>

#include "engine/action/actions.h"
#include "engine/action/timed_step.h"
#include "engine/core/missing.h"
#include "engine/loader/scene_file.h"
#include "engine/loader/scene_xml.h"
#include "engine/loader/track.h"

namespace sb {
namespace {

constexpr float kFramesPerSecond = 60;

// Rounding must not leave the playhead a hair before the key that it is meant to be on.
constexpr float kFrameTolerance = 1e-3f;

struct FrameRange {
  float from = 0;
  float to = 0;
};

/// A track and the node that it moves. An empty id is the file's root: the node that the timeline runs on.
struct BoundTrack {
  Track track;
  std::string id;
  Weak<Node> node = nullptr;
};

// If several nodes share the id, as when a file is nested twice, the back-most one is taken.
Node* findByTrackId(Node& root, const std::string& id) {
  Node* found = nullptr;
  root.forEachBackToFront([&](Node& node) {
    if (!found && node.getTrackId() == id) found = &node;
  });
  return found;
}

class TimelineStep final : public TimedStep<TimelineStep> {
 public:
  // Frames become seconds: a range from 0 to 90 lasts 1.5 seconds at speed 1 and 0.75 at speed 2.
  // The speed must not be zero.
  TimelineStep(std::vector<BoundTrack> tracks, FrameRange range, float speed)
      : TimedStep((range.to - range.from) / kFramesPerSecond / speed), tracks_(std::move(tracks)), range_(range) {}

  void start(Node& root) override {
    for (BoundTrack& bound : tracks_) {
      // A node that is already bound is kept on a later start; one that has gone is searched for
      // again.
      if (!bound.node) bound.node = bound.id.empty() ? &root : findByTrackId(root, bound.id);
    }
  }

  void apply(Node&, float progress) {
    // Halfway through 0 to 60 this gives 30.001, enough to reach a key at 30. The cap keeps the
    // last frame at 60, so the tolerance cannot run past the range.
    const float frame = std::min(blend(range_.from, range_.to, progress) + kFrameTolerance, range_.to);
    for (const BoundTrack& bound : tracks_) {
      if (bound.node) bound.track.apply(*bound.node, frame);
    }
  }

 private:
  std::vector<BoundTrack> tracks_;
  FrameRange range_;
};

// A missing range gives an empty element, whose bounds read as nothing. Without a frames attribute
// the whole timeline has length 0.
std::optional<FrameRange> readRange(pugi::xml_node timeline, const std::string& name) {
  if (name.empty()) return FrameRange{0, scene_xml::number(timeline.attribute("frames")).value_or(0)};
  const pugi::xml_node range = timeline.find_child_by_attribute("range", "name", name.c_str());
  const std::optional<float> from = scene_xml::number(range.attribute("from"));
  const std::optional<float> to = scene_xml::number(range.attribute("to"));
  if (!from || !to) return std::nullopt;
  return FrameRange{*from, *to};
}

std::vector<BoundTrack> readTracks(const std::string& path, pugi::xml_node root) {
  std::vector<BoundTrack> tracks;
  for (const pugi::xml_node element : root.child("timeline").children("track")) {
    const std::string_view target = element.attribute("target").value();
    std::optional<Track> track = Track::read(element);
    if (!track || target.empty()) continue;
    // The root is marked by an empty id instead of its track id, because an instance with an id of
    // its own overwrites that one.
    const bool isRoot = target == root.attribute("id").value();
    tracks.push_back({std::move(*track), isRoot ? "" : scene_xml::trackId(path, target)});
  }
  return tracks;
}

}  // namespace

Action timeline(const std::string& path, const Playback& playback) {
  pugi::xml_document document;
  const pugi::xml_node root = scene_xml::open(path, document);
  if (!root) return delay(0);
  const std::optional<FrameRange> range = readRange(root.child("timeline"), playback.range);
  if (!range) {
    recordMissing(fmt::format("{}#{}", path, playback.range));
    return delay(0);
  }
  Action once(std::make_unique<TimelineStep>(readTracks(path, root), *range, playback.speed));
  // A range shorter than a frame is a pose; looping it would only spin.
  return playback.loop && range->to - range->from >= 1 ? repeatForever(std::move(once)) : once;
}

}  // namespace sb
