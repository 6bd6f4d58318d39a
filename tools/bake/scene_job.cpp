/*
 * Checks one scene file against tables of allowed elements and attributes, and turns it into a job
 * whose recipe is the scene's markup. With no run set, that markup is also the result. The walk
 * goes from the root through the elements to the timeline, and gathers ids, references to other
 * resources and the named parts that other scenes can play. The first fault throws. Whether the
 * references lead anywhere is not decided here, since that takes the jobs of the other sources.
 */
#include "bake/scene_job.h"

#include <fmt/core.h>

#include <set>

#include "bake/xml_source.h"

namespace sb::bake {
namespace {

using namespace form;

Forms joined(Forms first, const Forms& second) {
  // insert skips names that are there already, so the first table wins.
  first.insert(second.begin(), second.end());
  return first;
}

// These tables are built from top to bottom, and later ones copy earlier ones, so their order
// matters.
const Forms kMoving = {{"at", pair()},
                       {"scale", oneOrTwoNumbers()},
                       {"rotation", number()},
                       {"skew", pair()},
                       {"opacity", numberWithin(0, 255)},
                       {"color", color()},
                       {"z", whole()},
                       {"visible", boolean()}};
const Forms kPicture = {{"picture", pathEndingIn(".png")}};
// A track's key values are held to the same forms as the attributes they animate.
const Forms kTrackProperties = joined(kMoving, kPicture);
const Forms kNode =
    joined(kMoving, {{"name", anyText()}, {"tag", whole()}, {"id", anyText()}, {"anchor", pair()}, {"size", pair()}});
const Forms kRoot = joined(kNode, {{"file", pathEndingIn(".csb")}});

const std::map<std::string, Forms, std::less<>> kElements = {
    {"node", kNode},
    {"sprite", joined(joined(kNode, kPicture), {{"flip", oneOf("x y xy")}, {"blend", oneOf("add")}})},
    {"text", joined(kNode, {{"text", anyText()},
                            {"font-size", number()},
                            {"bold", boolean()},
                            {"align", oneOf("left center right")},
                            {"valign", oneOf("top center bottom")},
                            {"outline", color()},
                            {"outline-width", number()}})},
    {"bar", joined(joined(kNode, kPicture), {{"percent", numberWithin(0, 100)}, {"from", oneOf("left right")}})},
    {"panel", joined(kNode, {{"clip", boolean()}})},
    {"particles", joined(kNode, {{"file", pathEndingIn(".plist")}, {"positions", oneOf("free relative grouped")}})},
    {"instance", joined(kRoot, {{"play", anyText()}})},
};

const Form kEase = oneOf("linear hold sine-in sine-out sine-in-out back-in back-out expo-out");

// Walks one scene file, and notes what it refers to and offers.
class SceneChecker {
 public:
  explicit SceneChecker(const std::filesystem::path& file) : source_(file, "scene") {}

  Job check() && {
    const pugi::xml_node root = source_.root();
    checkAttributes(root, kRoot, {"file"});
    job_.source = source_.locate(root);
    // Set before the walk, which compares with this path and builds part names from it.
    job_.outputs = {root.attribute("file").value()};
    job_.recipe = markup(root);
    checkIdAndChildren(root);
    // Comes after the elements, because tracks look up the ids gathered from them.
    if (const pugi::xml_node timeline = root.child("timeline")) checkTimeline(timeline);
    return std::move(job_);
  }

 private:
  void checkAttributes(pugi::xml_node node, const Forms& forms, std::initializer_list<const char*> required = {}) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      const auto form = forms.find(attribute.name());
      if (form == forms.end()) source_.fail(node, fmt::format("<{}> takes no {}", node.name(), attribute.name()));
      source_.expect(node, attribute.name(), attribute.value(), form->second);
    }
    for (const char* name : required) {
      if (!node.attribute(name)) source_.fail(node, fmt::format("<{}> needs {}", node.name(), name));
    }
  }

  [[noreturn]] void failMisplaced(pugi::xml_node node) const {
    const std::string what = node.type() == pugi::node_element ? fmt::format("<{}>", node.name()) : "loose text";
    source_.fail(node, fmt::format("{} does not belong in <{}>", what, node.parent().name()));
  }

  void referTo(std::string path, pugi::xml_node node) {
    job_.references.push_back({std::move(path), source_.locate(node)});
  }

  void checkIdAndChildren(pugi::xml_node node) {
    const pugi::xml_attribute id = node.attribute("id");
    // The root shares this set with the elements below it, so a track can target it too.
    if (id && !ids_.insert(id.value()).second)
      source_.fail(node, fmt::format("the id \"{}\" is used twice", id.value()));
    for (pugi::xml_node child : node.children()) {
      // Only the root's first timeline is left out. A second one reaches checkElement and is
      // refused.
      if (child != source_.root().child("timeline")) checkElement(child);
    }
  }

  void checkElement(pugi::xml_node node) {
    // Loose text has an empty name and so is not found either.
    const auto element = kElements.find(node.name());
    if (element == kElements.end()) failMisplaced(node);
    const Forms& forms = element->second;
    const std::string file = node.attribute("file").value();
    if (forms.contains("file")) {
      checkAttributes(node, forms, {"file"});
      if (file == job_.outputs.front()) source_.fail(node, "a scene file cannot hold itself");
      referTo(file, node);
    } else {
      checkAttributes(node, forms);
    }
    if (const pugi::xml_attribute picture = node.attribute("picture")) referTo(picture.value(), node);
    // Playing "open" of "ui/door.csb" refers to "ui/door.csb#open", which has to match a part that
    // checkRange or checkTimeline notes.
    if (const pugi::xml_attribute play = node.attribute("play")) referTo(file + "#" + play.value(), node);
    checkIdAndChildren(node);
  }

  void checkTimeline(pugi::xml_node timeline) {
    checkAttributes(timeline, {{"frames", wholeFrom(0)}}, {"frames"});
    const int frames = timeline.attribute("frames").as_int();
    // Lets an instance play the whole timeline without a range for it.
    job_.parts.push_back(job_.outputs.front() + "#all");
    for (pugi::xml_node child : timeline.children()) {
      if (isNamed(child, "range")) {
        checkRange(child, frames);
      } else if (isNamed(child, "track")) {
        checkTrack(child, frames);
      } else {
        failMisplaced(child);
      }
    }
  }

  void checkRange(pugi::xml_node range, int frames) {
    checkAttributes(range, {{"name", anyText()}, {"from", wholeFrom(0)}, {"to", whole()}}, {"name", "from", "to"});
    // With 60 frames and "from" at 10, "to" may be 10 to 60. A "from" of 70 leaves no number that
    // fits, so it is refused here as well.
    source_.expect(range, "to", range.attribute("to").value(), numberWithin(range.attribute("from").as_int(), frames));
    const char* name = range.attribute("name").value();
    // The search returns the first range of that name, so a later one with the same name finds
    // another node than itself.
    if (range.parent().find_child_by_attribute("range", "name", name) != range) {
      source_.fail(range, fmt::format("the range \"{}\" is named twice", name));
    }
    job_.parts.push_back(job_.outputs.front() + "#" + name);
  }

  void checkTrack(pugi::xml_node track, int frames) {
    checkAttributes(track, {{"target", anyText()}, {"property", anyText()}}, {"target", "property"});
    const std::string target = track.attribute("target").value();
    const std::string name = track.attribute("property").value();
    const auto property = kTrackProperties.find(name);
    if (!ids_.contains(target)) source_.fail(track, fmt::format("nothing has the id \"{}\"", target));
    if (property == kTrackProperties.end()) source_.fail(track, fmt::format("a track cannot change \"{}\"", name));
    if (!track.first_child()) source_.fail(track, "a track needs a key");

    // The lowest frame that the next key may have. With 30 frames, a key at 12 raises it to 13, so
    // a second key at 12 is refused and frames strictly increase.
    int earliest = 0;
    for (pugi::xml_node key : track.children()) {
      if (!isNamed(key, "key")) failMisplaced(key);
      checkAttributes(key, {{"frame", whole()}, {"value", property->second}, {"ease", kEase}}, {"frame", "value"});
      source_.expect(key, "frame", key.attribute("frame").value(), numberWithin(earliest, frames));
      earliest = key.attribute("frame").as_int() + 1;
      // A picture shown only by a key has to be made as well.
      if (name == "picture") referTo(key.attribute("value").value(), key);
    }
  }

  XmlSource source_;
  Job job_;
  std::set<std::string> ids_;
};

}  // namespace

Job sceneJob(const std::filesystem::path& file) {
  return SceneChecker(file).check();
}

}  // namespace sb::bake
