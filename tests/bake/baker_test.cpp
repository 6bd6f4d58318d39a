/*
 * Bakes small sources written on the spot and checks the resulting pictures, scenes, particle
 * files and error messages. A `Workshop` holds a temporary folder with sources in `assets` and
 * results in `out`; a test writes sources, calls `bake` and looks at the report or at single
 * pixels. Several tests bake repeatedly into the same folder, since what a run redoes or removes
 * depends on what the run before left there. The helpers at the top wrap a fragment in the
 * smallest valid source of its kind.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "bake/art/contact_sheet.h"
#include "bake/art/raster.h"
#include "bake/files.h"

namespace sb::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Colours as cairo stores a pixel in a 32-bit number: alpha in the highest byte, then red, green
// and blue.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kGreen = 0xff00ff00;
constexpr uint32_t kBlue = 0xff0000ff;

// The frame makes each picture 4 by 4 pixels, so valid positions run from 0 to 3.
std::string sheet(const std::string& content) {
  return R"(<svg data-frame="0 0 4 4">)" + content + "</svg>";
}

std::string scene(const std::string& content) {
  return R"(<scene file="a.csb">)" + content + "</scene>";
}

std::string track(const std::string& property, const std::string& keys) {
  // The timeline has 9 frames, so a key may stand at 0 to 9.
  return scene(R"(<node id="n"/><timeline frames="9"><track target="n" property=")" + property + "\">" + keys +
               "</track></timeline>");
}

std::string entry(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

std::string particles(const std::string& entries) {
  return "<plist><array><dict>" + entries + "</dict></array></plist>";
}

// Kept apart from the fixture, so that a test can also make a fresh one for each of its cases.
struct Workshop {
  // Has to stay first, because the two paths below are built from it.
  TemporaryFolder folder;
  std::filesystem::path assets = folder.path() / "assets";
  std::filesystem::path out = folder.path() / "out";

  void write(const std::string& path, const std::string& content) const { writeFile(assets / path, content); }
  Report bake(const std::string& only = {}) const {
    return bakeAssets({.assets = assets, .out = out, .only = only, .threads = 2});
  }
  uint32_t pixel(const std::string& path, int x = 0, int y = 0) const {
    const Surface picture = loadPng(out / path);
    // The stride is in bytes, so the row is found on a byte pointer before it is read as 32-bit
    // pixels.
    const unsigned char* row =
        cairo_image_surface_get_data(picture.get()) + y * cairo_image_surface_get_stride(picture.get());
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
};

class Baker : public testing::Test, public Workshop {};

TEST_F(Baker, DrawsTheFrameAtItsScaleWithoutTheSheetsLayout) {
  // The frame is 4 by 2 units at scale 2, so 8 by 4 pixels. Its corner is at (-2, -1), which puts
  // the path's origin at pixel (4, 2). The scale of 9 and the shift by 50 only arrange the sheet
  // and must not count.
  write("art/a.svg", R"svg(<svg><g transform="scale(9)" data-frame="-2 -1 4 2" data-scale="2">
      <g data-file="a.png b/copy.png" transform="translate(50 50)"><path d="M0 0h2v1h-2z" fill="red"/></g></g></svg>)svg");
  ASSERT_THAT(bake().errors, IsEmpty());

  const Surface picture = loadPng(out / "a.png");
  EXPECT_EQ(cairo_image_surface_get_width(picture.get()), 8);
  EXPECT_EQ(cairo_image_surface_get_height(picture.get()), 4);
  EXPECT_EQ(pixel("a.png", 4, 2), kRed);
  EXPECT_EQ(pixel("a.png", 3, 2), 0u);
  EXPECT_EQ(pixel("a.png", 4, 1), 0u);
  EXPECT_EQ(pixel("b/copy.png", 7, 3), kRed);
}

TEST_F(Baker, FillsInKeysAndSwatchesThroughIncludes) {
  // This file and shapes.svg include each other, so reading has to cope with a circle.
  write("art/shared/base.svg", R"svg(<svg><metadata><include href="shared/shapes.svg"/><palette name="ink">
      <swatch key="1" base="red"/><swatch key="2" base="url(#green)"/></palette></metadata>
      <defs><linearGradient id="green"><stop stop-color="lime"/></linearGradient></defs></svg>)svg");
  write("art/shared/shapes.svg", R"svg(<svg><metadata><include href="shared/base.svg"/></metadata><defs>
      <rect id="shape-1" width="1" height="4" fill="var(--base, black)"/>
      <rect id="shape-2" width="4" height="4" fill="var(--base)"/></defs></svg>)svg");
  // The first `use` goes through both shapes and both swatches and makes four files, each_1_1.png
  // to each_2_2.png.
  write("art/a.svg", sheet(R"svg(<metadata><include href="shared/shapes.svg"/></metadata>
      <use data-file="each_{n}_{ink}.png" data-each="n=1..2 ink" href="#shape-{n}"/>
      <use data-file="fixed_{n}.png" data-each="n=1..2" data-palette="ink:{n}" href="#shape-2"/>
      <use data-file="default.png" href="#shape-1"/>
      <rect data-file="fallback.png" width="4" height="4" fill="var(--other, rgb(0, 0, 255))"/>)svg"));
  ASSERT_THAT(bake().errors, IsEmpty());

  EXPECT_EQ(pixel("each_1_2.png"), kGreen);
  // Shape 1 is one unit wide, so pixel 3 stays clear; this shows that `{n}` chose the shape and
  // `{ink}` the colour.
  EXPECT_EQ(pixel("each_1_2.png", 3), 0u);
  EXPECT_EQ(pixel("each_2_1.png", 3), kRed);
  EXPECT_EQ(pixel("fixed_2.png"), kGreen);
  // No palette is named here, and yet the first swatch's red is used and not the black given as
  // fallback.
  EXPECT_EQ(pixel("default.png"), kRed);
  // `--other` is set by no swatch, so the fallback inside `var` applies.
  EXPECT_EQ(pixel("fallback.png"), kBlue);
}

TEST_F(Baker, RedoesOnlyWhatAChangeReachesOrIsGone) {
  const auto writeWithColor = [this](const std::string& color) {
    write("art/a.svg", sheet(R"(<defs><rect id="dot" width="4" height="4" fill=")" + color + R"("/>
        <use id="flower" href="#dot"/></defs><use data-file="flower.png" href="#flower"/><g data-file="other.png"/>)"));
  };
  writeWithColor("red");
  EXPECT_EQ(bake().written, 2u);
  EXPECT_EQ(bake().written, 0u);

  writeWithColor("blue");
  // The colour reaches flower.png through two references, while other.png does not use it and is
  // left as it is.
  EXPECT_EQ(bake().written, 1u);
  EXPECT_EQ(pixel("flower.png"), kBlue);

  // An unchanged source is not enough to skip a picture: its file has to be there too.
  remove(out / "other.png");
  EXPECT_EQ(bake().written, 1u);
}

TEST_F(Baker, RemovesItsStaleFilesOnlyWhenItHasReadEverySource) {
  write("art/a.svg", sheet(R"(<g data-file="a.png"/>)"));
  write("art/b.svg", sheet(R"(<g data-file="b.png"/>)"));
  writeFile(out / "foreign.png", "");
  bake();

  // The broken source can no longer say which files it makes, so b.png must neither be removed nor
  // be reported as missing for the scene that uses it.
  write("art/b.svg", "<svg");
  write("scenes/a.xml", scene(R"(<sprite picture="b.png"/>)"));
  // A bake limited to "/a." leaves the broken b.svg out of its report.
  EXPECT_THAT(bake("/a.").errors, IsEmpty());
  EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("b.svg:1")));
  EXPECT_TRUE(exists(out / "b.png"));

  remove(assets / "art/b.svg");
  remove(assets / "scenes/a.xml");
  bake();
  // With its source gone, b.png is removed. foreign.png stays, because the baker did not make it.
  EXPECT_THAT(filesBelow(out), ElementsAre(out / "a.png", out / "foreign.png"));
}

TEST_F(Baker, SharesResultsThroughTheCache) {
  const auto cache = folder.path() / "cache";
  write("art/a.svg", sheet(R"(<g data-file="a.png"/>)"));
  bakeAssets({.assets = assets, .out = folder.path() / "first", .cache = cache});
  // Changes the stored result, so that the second bake reveals whether it copied from the cache or
  // drew the picture again.
  writeFile(filesBelow(cache).at(0), "from the cache");
  bakeAssets({.assets = assets, .out = out, .cache = cache});
  EXPECT_EQ(readFile(out / "a.png"), "from the cache");
}

TEST_F(Baker, FlattensParticleBasesAcrossSources) {
  write("art/a.svg", sheet(R"(<g data-file="dot.png"/>)"));
  // The chain goes from this entry to "near" and on to "far", each in a file of its own. The
  // nearest value wins: size 33 over 11, life 22 over 11, and the picture comes from "far".
  write("particles/a.plist", particles(entry("file", "p.plist") + entry("base", "near") + entry("size", "33")));
  write("particles/b.plist", particles(entry("name", "near") + entry("base", "far") + entry("life", "22")));
  write("particles/c.plist",
        particles(entry("name", "far") + entry("picture", "dot.png") + entry("life", "11") + entry("size", "11")));
  ASSERT_THAT(bake().errors, IsEmpty());
  // No "11" may be left, as both values of "far" are overridden, and no "base", as the written
  // file stands on its own.
  EXPECT_THAT(readFile(out / "p.plist"), AllOf(HasSubstr(entry("size", "33")), HasSubstr(entry("life", "22")),
                                               HasSubstr("dot.png"), Not(HasSubstr("11")), Not(HasSubstr("base"))));
}

TEST_F(Baker, WritesScenesWhereTheySayAndCopiesLanguages) {
  write("scenes/any/name.xml",
        R"(<scene file="x/b.csb"><timeline frames="9"><range name="go" from="0" to="9"/></timeline></scene>)");
  write("scenes/a.xml", scene(R"(<instance file="x/b.csb" play="go"/>)"));
  write("language/en.plist", "<plist>\n<dict/></plist>");
  ASSERT_THAT(bake().errors, IsEmpty());
  EXPECT_THAT(readFile(out / "x/b.csb"), HasSubstr("<range"));
  EXPECT_EQ(readFile(out / "language/en.plist"), "<plist>\n<dict/></plist>");

  // The other scene has a range "go" but none called "stop"; the error names both the scene and
  // the range.
  write("scenes/a.xml", scene(R"(<instance file="x/b.csb" play="stop"/>)"));
  EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("x/b.csb#stop")));
}

TEST_F(Baker, FitsLargePicturesOnAContactSheet) {
  // Five pictures of 700 by 1200 would be 3500 pixels wide side by side, so the sheet has to
  // shrink or wrap them to stay within 1600.
  write("art/a.svg", sheet(R"(<g data-file="big/{n}.png" data-each="n=1..5" data-frame="0 0 700 1200"/>)"));
  bake();
  writeContactSheet(out, {"big/*"}, out / "sheet.png");
  const Surface picture = loadPng(out / "sheet.png");
  EXPECT_LE(cairo_image_surface_get_width(picture.get()), 1600);
  EXPECT_LE(cairo_image_surface_get_height(picture.get()), 1600);
  // A pattern that matches no file is an error, even when another pattern does match.
  EXPECT_ANY_THROW(writeContactSheet(out, {"big/*", "typo/*"}, out / "sheet.png"));
}

TEST(BakerErrors, NameTheFileAndLine) {
  struct Case {
    std::string file;
    std::string content;
    // A part of the expected message. Where a range is given it follows from the source: after a
    // key at frame 5 of 9, the next may stand at 6 to 9.
    std::string message;
  };
  // The fault of each is on its second line.
  const Case cases[] = {
      {"art/a.svg", "<svg>\n<g></svg>", "mismatch"},
      {"art/a.svg", sheet("\n<g fill='red' fill='blue'/>"), "fill is set twice"},
      {"art/a.svg", sheet("<g data-file='a.png'>\n<use href='#gone'/></g>"), "gone"},
      {"art/a.svg", sheet("<use data-file='a.png' href='#d'/><defs><g id='d'>\n<g fill='url(#gone)'/></g></defs>"),
       "gone"},
      {"art/a.svg", sheet("<g data-file='a.png'>\n<g fill='var(--gone)'/></g>"), "--gone"},
      {"art/a.svg", sheet("<g id='x'/>\n<g id='x'/>"), "already used"},
      {"art/a.svg", sheet("<metadata>\n<include href='gone.svg'/></metadata>"), "gone.svg"},
      {"art/a.svg", sheet("<g data-file='a.png'/>\n<g data-file='a.png'/>"), "already made"},
      {"art/a.svg", sheet("\n<g data-file='../a.png'/>"), "not a resource path"},
      {"art/a.svg", sheet("\n<g data-file='a_{n}.png'/>"), "not a resource path"},
      {"art/a.svg", sheet("\n<g data-file='a.png' data-each='gone'/>"), "gone"},
      {"art/a.svg", sheet("\n<g data-file='a.png' data-palette='gone:1'/>"), "gone:1"},
      {"art/a.svg", sheet("\n<g data-file='a.png' data-frame='0 0 4'/>"), "data-frame"},
      {"scenes/a.xml", scene("\n<sprit/>"), "<sprit>"},
      {"scenes/a.xml", scene("\n<node picture='a.png'/>"), "takes no picture"},
      {"scenes/a.xml", scene("\n<node at='1,2'/>"), "two numbers"},
      {"scenes/a.xml", scene("\n<sprite picture='gone.png'/>"), "no source makes gone.png"},
      {"scenes/a.xml", scene("\n<instance file='a.csb'/>"), "itself"},
      {"scenes/a.xml", scene("<timeline frames='9'>\n<track target='gone' property='z'/></timeline>"), "gone"},
      {"scenes/a.xml", scene("<timeline frames='9'>\n<range name='r' from='0' to='10'/></timeline>"), "0 to 9"},
      {"scenes/a.xml", track("z", "<key frame='5' value='1'/>\n<key frame='4' value='1'/>"), "6 to 9"},
      {"scenes/a.xml", track("at", "\n<key frame='0' value='1'/>"), "two numbers"},
      {"scenes/a.xml", track("picture", "\n<key frame='0' value='gone.png'/>"), "gone.png"},
      {"particles/a.plist", particles(entry("file", "a.plist") + "\n" + entry("base", "gone")), "gone"},
      {"particles/a.plist", particles(entry("file", "a.plist") + entry("name", "a") + "\n" + entry("base", "a")),
       "own base"},
      {"particles/a.plist", particles(entry("file", "a.plist") + "\n" + entry("picture", "gone.png")), "gone.png"},
      {"particles/a.plist", particles("\n" + entry("sped", "1")), "sped"},
      {"language/a.plist", "<plist>\n<dict></plist>", "mismatch"},
  };
  for (const Case& faulty : cases) {
    SCOPED_TRACE(faulty.content);
    // A new folder for each case keeps the sources of one from adding errors to the next.
    const Workshop workshop;
    workshop.write(faulty.file, faulty.content);
    // Exactly one error is allowed, so a fault must not bring further reports with it.
    EXPECT_THAT(workshop.bake().errors, ElementsAre(AllOf(HasSubstr(faulty.file + ":2: "), HasSubstr(faulty.message))));
  }
}

}  // namespace
}  // namespace sb::bake
