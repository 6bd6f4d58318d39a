/*
 * Checks that each language file has a text for every English id and that none is empty or simply
 * the English one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "bake/files.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> textsOf(const fs::path& file) {
  pugi::xml_document document;
  document.load_file(file.c_str());
  std::map<std::string, std::string> texts;
  for (const pugi::xml_node entry : document.child("plist").child("array").children("dict")) {
    const auto valueOf = [&](const std::string& key) {
      // Takes the element after the matching `key`; a key that is missing gives an empty string.
      return entry.select_node(("key[.='" + key + "']").c_str()).node().next_sibling().child_value();
    };
    texts[valueOf("id")] = valueOf("info");
  }
  return texts;
}

TEST(LanguageFiles, EachTranslatesEveryEnglishText) {
  const fs::path folder = fs::path(SB_RESOURCES_DIR) / "language";
  const fs::path englishFile = folder / "language_yingyu.xml";
  const auto english = textsOf(englishFile);
  // The result of loading is not looked at, so an unreadable English file would show only as an
  // empty map.
  ASSERT_FALSE(english.empty());
  for (const fs::path& file : bake::filesBelow(folder, ".xml")) {
    if (file == englishFile) continue;
    auto texts = textsOf(file);
    for (const auto& [id, text] : english) {
      // The lookup adds an empty text for an unknown id, so a missing translation fails like an
      // empty one.
      EXPECT_NE(texts[id], "") << file << " " << id;
      EXPECT_NE(texts[id], text) << file << " " << id;
    }
  }
}

}  // namespace
}  // namespace sb
