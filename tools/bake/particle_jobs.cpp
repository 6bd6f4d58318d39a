/*
 * Reads the property lists of a folder into dictionaries, resolves their bases, and makes a job of
 * each one that names a file. Reading ends before any base is resolved, so a base may stand in
 * another list or further down. Values point into the parsed sources, which have to live until the
 * jobs are made; the jobs themselves hold only text and places.
 */
#include "bake/particle_jobs.h"

#include <fmt/core.h>

#include <list>
#include <set>

#include "bake/files.h"
#include "bake/xml_source.h"

namespace sb::bake {
namespace {

using namespace form;

const Forms kKeys = {
    {"file", pathEndingIn(".plist")},
    {"name", anyText()},
    {"base", anyText()},
    {"picture", pathEndingIn(".png")},
    {"cells", wholeFrom(1)},
    {"blend", oneOf("normal add")},
    {"duration", number()},
    {"burst", wholeFrom(0)},
    {"interval", number()},
    {"rate", number()},
    {"headStart", number()},
    {"life", oneOrTwoNumbers()},
    {"motion", oneOf("gravity radius")},
    {"offset", pair()},
    {"area", pair()},
    {"angle", oneOrTwoNumbers()},
    {"radius", oneOrTwoNumbers()},
    {"speed", oneOrTwoNumbers()},
    {"gravity", pair()},
    {"drag", number()},
    {"sway", number()},
    {"endRadius", oneOrTwoNumbers()},
    {"orbit", oneOrTwoNumbers()},
    {"size", oneOrTwoNumbers()},
    {"sizeOverLife", numberList()},
    {"opacityOverLife", numberList()},
    {"colors", colorList()},
    {"endColor", color()},
    {"rotation", oneOrTwoNumbers()},
    {"spin", oneOrTwoNumbers()},
    {"flutter", oneOrTwoNumbers()},
    {"aligned", boolean()},
};

// The element that follows a <key>.
struct Value {
  // Points to an entry of the list in particleJobs, and is kept so that an inherited value still
  // reports its own place.
  const XmlSource* source;
  pugi::xml_node node;

  std::string text() const {
    // A boolean element has no content, so its name is the value.
    return isNamed(node, "true") || isNamed(node, "false") ? node.name() : node.child_value();
  }
  [[noreturn]] void fail(const std::string& message) const { source->fail(node, message); }
};

using Dictionary = std::map<std::string, Value>;
using Bases = std::map<std::string, Dictionary>;

Dictionary readDictionary(const XmlSource& source, pugi::xml_node node) {
  if (!isNamed(node, "dict")) source.fail(node, "expected a <dict>");
  Dictionary dictionary;
  // Keys and values alternate, so each step skips two siblings. A last key without a value gives a
  // null node with an empty name, which is refused.
  for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
    const Value value{&source, key.next_sibling()};
    if (!isNamed(key, "key") || !oneOf("string real integer true false").accepts(value.node.name())) {
      source.fail(key, "expected a <key> and its value");
    }
    const std::string name = key.child_value();
    const auto form = kKeys.find(name);
    if (form == kKeys.end()) source.fail(key, fmt::format("particles have no key \"{}\"", name));
    source.expect(value.node, name, value.text(), form->second);
    if (!dictionary.emplace(name, value).second) source.fail(key, fmt::format("{} is set twice", name));
  }
  if (!dictionary.contains("file") && !dictionary.contains("name")) source.fail(node, "needs a file or a name");
  return dictionary;
}

Dictionary withInherited(Dictionary dictionary, const Bases& bases) {
  std::set<std::string> met;
  // insert keeps what is already set, so the nearest dictionary wins. A base's own link fills the
  // place that extract emptied, and the loop climbs on. If A has rate 5 and base B, and B has rate
  // 9, size 2 and base C, A keeps rate 5, gains size 2 and goes on to C.
  while (const auto link = dictionary.extract("base")) {
    const std::string name = link.mapped().text();
    const auto base = bases.find(name);
    if (base == bases.end()) link.mapped().fail(fmt::format("there is no base \"{}\"", name));
    // Without this a ring of bases would keep the loop going for ever.
    if (!met.insert(name).second) link.mapped().fail(fmt::format("\"{}\" is its own base", name));
    dictionary.insert(base->second.begin(), base->second.end());
  }
  dictionary.erase("file");
  dictionary.erase("name");
  return dictionary;
}

Job particleJob(const Value& file, const Dictionary& keys) {
  if (!keys.contains("picture")) file.fail("a particle file needs a picture");
  const Value& picture = keys.at("picture");
  std::string entries;
  // The map is sorted, so reordering keys in a source does not change the recipe.
  for (const auto& [name, value] : keys) entries += fmt::format("<key>{}</key>{}\n", name, markup(value.node));
  return {.source = file.source->locate(file.node),
          .outputs = {file.text()},
          .recipe = fmt::format("<plist version=\"1.0\"><dict>\n{}</dict></plist>\n", entries),
          .references = {{picture.text(), picture.source->locate(picture.node)}}};
}

}  // namespace

std::vector<Job> particleJobs(const std::filesystem::path& folder) {
  // A list never moves its entries as it grows, and values hold pointers to them.
  std::list<XmlSource> sources;
  std::vector<Dictionary> dictionaries;
  for (const std::filesystem::path& file : filesBelow(folder, ".plist")) {
    const XmlSource& source = sources.emplace_back(file, "plist");
    const pugi::xml_node array = source.root().child("array");
    if (!array) source.fail(source.root(), "expected an <array> of dictionaries");
    for (pugi::xml_node node : array.children()) dictionaries.push_back(readDictionary(source, node));
  }

  Bases bases;
  for (const Dictionary& dictionary : dictionaries) {
    const auto name = dictionary.find("name");
    if (name != dictionary.end() && !bases.emplace(name->second.text(), dictionary).second) {
      name->second.fail(fmt::format("the name \"{}\" is used twice", name->second.text()));
    }
  }

  std::vector<Job> jobs;
  for (const Dictionary& dictionary : dictionaries) {
    // A dictionary with only a name serves as a base and makes no job.
    if (dictionary.contains("file"))
      jobs.push_back(particleJob(dictionary.at("file"), withInherited(dictionary, bases)));
  }
  return jobs;
}

}  // namespace sb::bake
