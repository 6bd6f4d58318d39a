/*
 * Draws text nodes off screen and judges them by the pixels they leave. print() centres a text on
 * an empty page and captures it as an image, and inkOf() reduces that image to the rectangle that
 * holds its visible pixels. The tests compare such rectangles with the box on the page or with
 * those of other texts, within a few pixels. The typing tests also compare whole images, so they
 * rely on a text keeping its place from one print to the next.
 */
#include "engine/widget/text.h"

#include "engine/drawing/drawing_test.h"
#include "engine/widget/render_texture.h"

namespace sb {
namespace {

constexpr Size kPage{400, 400};
constexpr Size kBox{200, 100};
// Where the box lies on the page, and how far a letter may lean out of it.
constexpr PixelRect kBoxOnPage{100, 150, 200, 100};
constexpr int kOverhang = 3;
constexpr int kFilterNoise = 8;

class TextTest : public DrawingTest {
 protected:
  static Image print(const Ref<Text>& text) {
    text->setPosition(kPage.center());
    const auto page = make<RenderTexture>(kPage);
    page->capture(*text);
    return page->toImage();
  }

  static PixelRect inkOf(const Ref<Text>& text) { return print(text).visibleBounds(); }
};

TEST_F(TextTest, EveryScriptWrapsAndShrinksIntoItsBox) {
  for (const char* words : {
           "Heute ist der schönste Tag, denn heute feiern wir endlich unsere Hochzeit!",
           "اليوم هو أجمل يوم في حياتنا لأننا نحتفل أخيرًا بزفافنا مع كل الأصدقاء",
           "วันนี้เป็นวันที่สวยงามที่สุดเพราะเราจะได้ฉลองงานแต่งงานกับเพื่อนทุกคน",
           "今天是最美好的一天，因为我们终于要和所有的朋友一起庆祝婚礼了。",
           "きょうはいちばんすてきな日。みんなといっしょに結婚式をおいわいします。",
           "오늘은 가장 아름다운 날이에요. 드디어 친구들과 결혼식을 축하해요.",
           "Bytes that are no text \xff\xc3 at all \xed\xa0\x80 and <b>markup</b> are just shown \xe4\xb8",
       }) {
    SCOPED_TRACE(words);
    const PixelRect ink = inkOf(make<Text>(words, TextStyle{.fontSize = 40}, kBox));
    EXPECT_GE(ink.x, kBoxOnPage.x - kOverhang);
    EXPECT_GE(ink.y, kBoxOnPage.y - kOverhang);
    EXPECT_LE(ink.x + ink.width, kBoxOnPage.x + kBoxOnPage.width + kOverhang);
    EXPECT_LE(ink.y + ink.height, kBoxOnPage.y + kBoxOnPage.height + kOverhang);
    // Text shrunk far too small would pass the four checks above, so it must also fill more than
    // half of the box's height.
    EXPECT_GT(ink.height, kBoxOnPage.height / 2);
  }
}

TEST_F(TextTest, AlignsInItsBoxOrTakesTheSizeOfItsText) {
  const auto text = make<Text>("HH", TextStyle{}, kBox);
  const PixelRect first = inkOf(text);
  // The box covers x 100 to 300 and rows 150 to 250, counted from the top, so the default style
  // starts in its upper left corner.
  EXPECT_NEAR(first.x, 100, 5);
  EXPECT_NEAR(first.y, 155, 5);

  text->setStyle({.align = TextAlign::Right, .valign = TextVAlign::Bottom});
  const PixelRect last = inkOf(text);
  EXPECT_NEAR(last.x + last.width, 300, 5);
  EXPECT_NEAR(last.y + last.height, 245, 5);

  // An empty size gives up the box: from here on the node's width follows its text, also when the
  // string changes.
  text->setContentSize({});
  EXPECT_NEAR(text->getContentSize().width, first.width, 6);
  text->setString("HHHH");
  EXPECT_NEAR(text->getContentSize().width, inkOf(text).width, 6);
}

TEST_F(TextTest, TheOutlineSurroundsTheLetters) {
  const TextStyle style{.fontSize = 100, .bold = true, .color = {255, 0, 0}, .outline = {0, 0, 255}, .outlineWidth = 6};
  const Image page = print(make<Text>("l", style));
  const PixelRect ink = page.visibleBounds();
  // The ink includes the outline, so 3 pixels in from its left edge is still within the 6 pixel
  // outline, while the middle is the letter itself.
  EXPECT_EQ(colorAt(page, ink.x + ink.width / 2, 200), kRed);
  EXPECT_EQ(colorAt(page, ink.x + 3, 200), kBlue);
}

TEST_F(TextTest, TypingOnlyAddsInk) {
  const auto text =
      make<Text>("Will you marry me? Yes, I will!",
                 TextStyle{.fontSize = 40, .align = TextAlign::Center, .valign = TextVAlign::Center}, kBox);
  Image before = print(make<Text>());
  // Counts of bytes, not of words: 6 stops after "Will y", and 31 is the whole string.
  for (const std::size_t bytes : {1, 6, 14, 31}) {
    text->reveal(bytes);
    const Image now = print(text);
    EXPECT_NE(now, before);
    // Alpha is the fourth byte of a pixel. It may drop by no more than the filter noise, so a
    // centred line that shifted as letters came in would fail here.
    for (std::size_t alpha = 3; alpha < now.bytes().size(); alpha += Image::kBytesPerPixel) {
      ASSERT_GE(now.bytes()[alpha] + kFilterNoise, before.bytes()[alpha]) << "at " << bytes;
    }
    before = now;
  }
}

// Typing shows the parts of one picture of the whole text, so that no letter is turned into pixels again. The letters
// typed stand where a text of only those would show them, but where the last leans over the next, as "T" over "y",
// the part over the next is left out.
TEST_F(TextTest, TypingShowsTheWholeTextUpToTheCursorFromOnePicture) {
  const TextStyle style{.fontSize = 40, .color = {255, 0, 0}, .outline = {0, 0, 255}, .outlineWidth = 3};
  const std::string words = "Typing\nyields joy!";
  const std::vector<std::size_t> cursors{1, 9, 14};
  std::vector<PixelRect> inks;
  // Each typed part is laid out as a text of its own, to show where its letters belong. The
  // cursors stop after "T", after the "yi" of the second line and after the space behind "yields".
  for (const std::size_t typed : cursors) inks.push_back(inkOf(make<Text>(words.substr(0, typed), style, kBox)));

  const auto text = make<Text>(words, style, kBox);
  const Image whole = print(text);
  // Read after the whole text was drawn once, so whatever textures that left are in the count, and
  // a further one kept for a typed part would raise it.
  const std::size_t bytes = Texture::totalBytes();
  for (std::size_t cursor = 0; cursor < cursors.size(); ++cursor) {
    SCOPED_TRACE(cursors[cursor]);
    text->reveal(cursors[cursor]);
    const Image now = print(text);
    EXPECT_EQ(Texture::totalBytes(), bytes);
    const PixelRect ink = now.visibleBounds();
    const PixelRect& expected = inks[cursor];
    EXPECT_NEAR(ink.x, expected.x, kOverhang);
    EXPECT_NEAR(ink.y, expected.y, kOverhang);
    EXPECT_LE(ink.x + ink.width, expected.x + expected.width);
    // The last letter may lose a little where it leans over the next, but no more than an eighth
    // of the box's height, about 12 pixels.
    EXPECT_GT(ink.x + ink.width, expected.x + expected.width - kBox.height / 8);
    EXPECT_NEAR(ink.y + ink.height, expected.y + expected.height, kOverhang);
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        // Blank pixels are parts not typed yet. The others must match the picture of the whole
        // text, outline included.
        if (now.alpha(x, y) == 0) continue;
        for (int channel = 0; channel < Image::kBytesPerPixel; ++channel) {
          ASSERT_NEAR(now.pixel(x, y)[channel], whole.pixel(x, y)[channel], 2) << "at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(TextTest, ArabicIsJoinedAndTypedFromTheRight) {
  const auto text = make<Text>("سلسلسل", TextStyle{.fontSize = 30}, kBox);
  const Image page = print(text);
  const PixelRect whole = page.visibleBounds();
  // Joined letters leave no empty column between them, so each column inside the ink must hold
  // some alpha.
  for (int x = whole.x + 1; x < whole.x + whole.width - 1; ++x) {
    int ink = 0;
    for (int row = 0; row < page.height(); ++row) ink += page.alpha(x, row);
    ASSERT_GT(ink, 0) << "a gap at " << x;
  }

  // Each of these letters takes two bytes in UTF-8, so this reveals just the first one, which
  // stands at the right end.
  text->reveal(2);
  EXPECT_GT(inkOf(text).x, whole.x + whole.width / 2);
  EXPECT_NEAR(whole.x + whole.width, 300, 5);
}

}  // namespace
}  // namespace sb
