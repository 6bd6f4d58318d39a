/*
 * Tests how app entries are read from an answer, how a package name is taken from a link, how
 * names are cut and how cells for badges are drawn. Much of the input is malformed on purpose, to
 * pin down what is dropped and what falls back to a default.
 */
#include "appwall/app_list.h"

#include <gmock/gmock.h>

#include "appwall/app_manager.h"
#include "appwall/listing.h"

namespace sb {
namespace {

TEST(AppList, KeepsTheSoundEntriesOfAnAnswer) {
  // Two of six elements survive, in their order. An id given as the text "7" reads as 0, and
  // `is_recommend` is true for 2 but false for a JSON `true`.
  const std::vector<APP_TYPE> apps = parseAppList(
      listing({entry("full", R"("app_id":7,"is_recommend":2,)"), "3", "null", R"({"app_name":"no link"})",
               entry("mistyped", R"("ac_image2":5,)"), entry("odd\xff", R"("app_id":"7","is_recommend":true,)")}) +
      std::string("\0 rubbish", 9));
  const auto app = [](std::string name, int id, bool recommended) {
    using testing::Field;
    return AllOf(Field(&APP_TYPE::app_name, name), Field(&APP_TYPE::package, name), Field(&APP_TYPE::app_id, id),
                 Field(&APP_TYPE::is_recommend, recommended));
  };
  EXPECT_THAT(apps, ElementsAre(app("full", 7, true), app("odd\xff", 0, false)));
}

TEST(AppList, FindsNoAppsInRubbish) {
  const std::string whole = listingOf(2);
  // A million brackets, once left open and once closed inside a listing, must give an empty list
  // and not exhaust the stack.
  const std::string deep = std::string(1'000'000, '[');
  for (const std::string& body : std::vector<std::string>{
           "", "<html>", "[]", "7", R"({"data":[]})", R"({"data":{"apps":{}}})", R"({"Data":{"apps":[]}})",
           whole.substr(0, whole.size() - 1), deep, listing({deep + std::string(deep.size(), ']')})}) {
    EXPECT_TRUE(parseAppList(body).empty()) << body.substr(0, 40);
  }
}

TEST(AppList, TakesThePackageFromTheLink) {
  // The first `package` wins and its value ends at a further "=". Without a "?" the whole link
  // counts as the query; with one, what stands before it is ignored.
  const std::pair<const char*, const char*> kCases[] = {
      {"http://x/?id=1&package=com.a.b&x=2", "com.a.b"},
      {"?package=a=b&package=c", "a"},
      {"id=1&package=whole", "whole"},
      {"a&package=path?&&package=query", "query"},
      {"?Package=a&mypackage=b&package", ""},
      {"?package=", ""},
      {"", ""},
  };
  for (const auto& [link, package] : kCases) EXPECT_EQ(packageOfLink(link), package) << link;
}

TEST(AppList, CutsANameBetweenCharacters) {
  EXPECT_EQ(cutName("abcd", 4), "abcd");
  EXPECT_EQ(cutName("abcde", 4), "abcd");
  // The limit counts bytes: "a婚" fills all 4, and the next character would need 3 more.
  EXPECT_EQ(cutName("a婚礼", 4), "a婚");
  EXPECT_EQ(cutName("ab💐", 5), "ab");
  EXPECT_EQ(cutName("\x80\x80\x80", 2), "");
}

TEST(Badges, AreSpacedOutWhenThereIsRoom) {
  // The draw is repeated because one good result could be luck.
  for (int round = 0; round < 20; ++round) {
    const BadgeCells cells = drawBadgeCells(15);
    // A difference of 2 leaves at least one free cell between neighbours.
    for (std::size_t k = 1; k < cells.size(); ++k) EXPECT_GE(cells[k] - cells[k - 1], 2);
    EXPECT_LT(cells.back(), 15);
  }
  for (const int tooFew : {0, 1, 14}) EXPECT_LT(drawBadgeCells(tooFew).front(), 6);
}

}  // namespace
}  // namespace sb
