// The pure parts of drawing: shapes, their fill cuts and outlines, word wrap and the canvas in the
// window.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/draw/shapes.h"
#include "host/draw/view.h"
#include "host/widgets/text_fit.h"

namespace {

using host::FillDirection;
using host::Rect;
using host::Shape;
using host::Vec2;
using host::draw::Polygon;

// Edges rather than the origin and size of a Rect, so expected values can be compared side by
// side. Y grows downwards: bottom is the larger number.
struct Bounds {
  float left, top, right, bottom;
};

Bounds bounds(const Polygon& p) {
  // Starts inside out so that the first vertex replaces all four edges. An empty polygon keeps
  // these values, so a shape that vanished fails the comparisons instead of passing as a box at
  // the origin.
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 v : p) {
    b = {std::min(b.left, v.x), std::min(b.top, v.y), std::max(b.right, v.x),
         std::max(b.bottom, v.y)};
  }
  return b;
}

// Spans x 100 to 500 and y 50 to 130, an area of 32000; the expected numbers below follow from
// these.
constexpr Rect kBox{100, 50, 400, 80};

// A quarter of the 400 width is 100, so the horizontal cut ends at x 200. A quarter of the 80
// height is 20, so the vertical cut starts at y 110 and keeps the bottom. With None the fill is
// ignored: 0.1 still leaves the whole hexagon.
TEST(Shapes, FillCutsTheRightShareFromTheRightSide) {
  struct Case {
    Shape shape;
    FillDirection direction;
    float fill;
    Bounds expected;
  };
  // Horizontal grows from the left edge, Vertical from the bottom edge.
  const Case cases[] = {
      {Shape::Rectangle, FillDirection::Horizontal, 0.25f, {100, 50, 200, 130}},
      {Shape::Rectangle, FillDirection::Vertical, 0.25f, {100, 110, 500, 130}},
      {Shape::Rounded, FillDirection::Vertical, 0.5f, {100, 90, 500, 130}},
      {Shape::Hexagon, FillDirection::Horizontal, 0.5f, {100, 50, 300, 130}},
      {Shape::Hexagon, FillDirection::None, 0.1f, {100, 50, 500, 130}},
  };
  for (const auto& c : cases) {
    const Polygon full = host::draw::shape_polygon(c.shape, kBox);
    const Polygon cut = host::draw::clip_to_fill(full, kBox, c.direction, c.fill);
    const Bounds b = bounds(cut);
    // Names the failing case as shape times ten plus direction.
    SCOPED_TRACE(static_cast<int>(c.shape) * 10 + static_cast<int>(c.direction));
    EXPECT_NEAR(b.left, c.expected.left, 0.01f);
    EXPECT_NEAR(b.top, c.expected.top, 0.01f);
    EXPECT_NEAR(b.right, c.expected.right, 0.01f);
    EXPECT_NEAR(b.bottom, c.expected.bottom, 0.01f);
  }
}

// Checks area where the test above checks only extents: half the rectangle is 16000 whichever way
// it is cut. The tolerance of 1 is in square units.
TEST(Shapes, ShapesAreSymmetricSoHalfAFillIsHalfTheArea) {
  for (Shape shape : {Shape::Rectangle, Shape::Rounded, Shape::Hexagon}) {
    const Polygon full = host::draw::shape_polygon(shape, kBox);
    for (FillDirection d : {FillDirection::Horizontal, FillDirection::Vertical}) {
      const Polygon half = host::draw::clip_to_fill(full, kBox, d, 0.5f);
      EXPECT_NEAR(host::draw::area(half), host::draw::area(full) / 2, 1.0f)
          << static_cast<int>(shape);
      // No fill must give no vertices at all, not a sliver of zero width.
      EXPECT_TRUE(host::draw::clip_to_fill(full, kBox, d, 0).empty());
    }
  }
  // The hexagon is pointed, the rounded box has cut corners: both are smaller than the rectangle.
  EXPECT_LT(host::draw::area(host::draw::shape_polygon(Shape::Hexagon, kBox)), kBox.w * kBox.h);
  EXPECT_LT(host::draw::area(host::draw::shape_polygon(Shape::Rounded, kBox)), kBox.w * kBox.h);
  EXPECT_TRUE(host::draw::shape_polygon(Shape::Hexagon, {0, 0, 0, 10}).empty());
}

TEST(Shapes, MarksFillTheirShareAndInsetInwards) {
  // Wound the wrong way, a mark's outline would grow outwards instead of in.
  const struct {
    Shape shape;
    float share;  // of the box's area
  } cases[] = {{Shape::Triangle, 0.5f}, {Shape::Slash, 0.2f}};
  for (const auto& c : cases) {
    const Polygon outer = host::draw::shape_polygon(c.shape, kBox);
    // Of 32000 the triangle covers 16000 and the slash 6400.
    EXPECT_NEAR(host::draw::area(outer), c.share * kBox.w * kBox.h, 1.0f)
        << static_cast<int>(c.shape);
    const Polygon inner = host::draw::inset(outer, 1);
    EXPECT_LT(host::draw::area(inner), host::draw::area(outer)) << static_cast<int>(c.shape);
    const Bounds b = bounds(inner);
    // Strict on all four sides: an inset that left even one extreme vertex on the box's edge would
    // fail.
    EXPECT_GT(b.left, kBox.x);
    EXPECT_LT(b.right, kBox.x + kBox.w);
    EXPECT_GT(b.top, kBox.y);
    EXPECT_LT(b.bottom, kBox.y + kBox.h);
  }
}

// The top and bottom edges of these three shapes lie flat, so a width of 3 moves them exactly, to
// y 53 and y 127. Left and right are only bounded, because slanted edges shift a point further
// than the width.
TEST(Shapes, InsetMovesEveryEdgeInwardsByTheWidth) {
  for (Shape shape : {Shape::Rectangle, Shape::Rounded, Shape::Hexagon}) {
    const Polygon outer = host::draw::shape_polygon(shape, kBox);
    const Polygon inner = host::draw::inset(outer, 3);
    // Inset must give one vertex for each it was given; corners are moved, not merged or dropped.
    ASSERT_EQ(inner.size(), outer.size());
    const Bounds b = bounds(inner);
    EXPECT_NEAR(b.top, kBox.y + 3, 0.01f) << static_cast<int>(shape);
    EXPECT_NEAR(b.bottom, kBox.y + kBox.h - 3, 0.01f);
    // Each side loses the width along its own normal; a pointed end loses more horizontally.
    EXPECT_GE(b.left, kBox.x + 3 - 0.01f);
    EXPECT_LE(b.right, kBox.x + kBox.w - 3 + 0.01f);
  }
}

// Stands in for a font: ten units for each UTF-8 letter, found by skipping continuation bytes
// (10xxxxxx). "ğ" takes two bytes but measures 10, so a width of 70 holds seven letters and the
// expected breaks can be worked out by hand.
float ten_per_letter(std::string_view s) {
  return 10.0f * static_cast<float>(std::count_if(s.begin(), s.end(), [](char c) {
           return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
         }));
}

TEST(WordWrap, BreaksAtSpacesAndSplitsOnlyOverlongWordsBetweenLetters) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // A line may fill its width exactly: "bir iki" is 70 wide and stays whole at 70. The 13 letters
  // of the overlong word split 5, 5 and 3 at width 50, and "ve" goes on alone because "LER ve"
  // would need 60. Runs of spaces shrink to one and vanish at the ends, a newline breaks however
  // much room is left, width 0 turns wrapping off, and empty text still gives one empty line.
  const Case cases[] = {
      {"kısa soru", 200, {"kısa soru"}},
      {"bir iki üç dört", 70, {"bir iki", "üç dört"}},
      {"  boşluklar   tek  ", 200, {"boşluklar tek"}},
      {"ŞÜPHELENENLER ve", 50, {"ŞÜPHE", "LENEN", "LER", "ve"}},
      {"satır\nsonu", 500, {"satır", "sonu"}},
      {"sarılmaz bir satır", 0, {"sarılmaz bir satır"}},
      {"ğ", 1, {"ğ"}},  // a line narrower than a letter still takes one
      {"", 100, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::wrap_lines(c.text, c.width, ten_per_letter).lines, c.lines) << c.text;
  }
}

// What a box cannot show is cut with a mark, and measuring stays near the text shown: a counting
// ruler sees how many letters were measured in all.
TEST(WordWrap, StopsAtTheBoxAndMeasuresOnlyWhatItShows) {
  struct Case {
    std::string name, text;
    float width;
    // When text is left over, the last line allowed ends in the mark, which counts towards the
    // width: at 50 that is four letters and "…". "bir" gets the mark although it fits, because the
    // line after it was dropped.
    std::size_t max_lines;
    // Chooses wrap_lines or cut_lines. The latter breaks only at newlines and cuts each line by
    // itself, so "kısa" stays whole below a line that was cut.
    bool wrap;
    std::vector<std::string> lines;
  };
  const std::string word(1'000'000, 'x');
  const Case cases[] = {
      {"a word of a million letters", word, 50, 2, true, {"xxxxx", "xxxx…"}},
      {"words past the last line", "bir iki üç dört beş", 70, 1, true, {"bir ik…"}},
      {"a line break past the last line", "bir\niki", 70, 1, true, {"bir…"}},
      {"the text fills its lines exactly", "bir iki", 30, 2, true, {"bir", "iki"}},
      {"an unwrapped line is cut", "sarılmaz bir satır\nkısa", 70, 3, false, {"sarılm…", "kısa"}},
      {"an unwrapped line of a million letters", word, 50, 3, false, {"xxxx…"}},
      {"unwrapped lines past the last", "a\nb\nc", 50, 2, false, {"a", "b…"}},
  };
  for (const auto& c : cases) {
    std::size_t measured = 0;
    const auto ruler = [&](std::string_view s) {
      // Adds up bytes over every call, so repeated measuring of the same text counts again.
      measured += s.size();
      return ten_per_letter(s);
    };
    const auto out = c.wrap ? host::wrap_lines(c.text, c.width, ruler, c.max_lines)
                            : host::cut_lines(c.text, c.width, ruler, c.max_lines);
    EXPECT_EQ(out.lines, c.lines) << c.name;
    EXPECT_TRUE(out.cut || c.name == "the text fills its lines exactly") << c.name;
    // Measuring the million-letter word even once from end to end would add 1,000,000 and break
    // this bound.
    EXPECT_LT(measured, 2000u) << c.name;
  }
}

// Each measure shapes its text anew, and most labels are one line: a paragraph that fits is
// measured once, not word by word, and a longer one at most once more.
TEST(WordWrap, MeasuresALineThatFitsOnce) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
    int measures;  // at most
  };
  // The first case has a double space to tidy, yet still gets only one measure. In the last, each
  // of the two paragraphs fits and costs one.
  const Case cases[] = {
      {"A:  Ağzı süt kokuyor", 500, {"A: Ağzı süt kokuyor"}, 1},
      {"Cevaplamak için şıkkın harfine basın", 360, {"Cevaplamak için şıkkın harfine basın"}, 1},
      {"bir iki üç dört beş altı", 80, {"bir iki", "üç dört", "beş altı"}, 9},
      {"bir\niki üç", 70, {"bir", "iki üç"}, 2},
  };
  for (const auto& c : cases) {
    int measures = 0;
    const auto ruler = [&](std::string_view s) {
      ++measures;
      return ten_per_letter(s);
    };
    EXPECT_EQ(host::wrap_lines(c.text, c.width, ruler).lines, c.lines) << c.text;
    EXPECT_LE(measures, c.measures) << c.text;
  }
}

// The answer is in bytes but never ends inside a letter: "ğüş" at width 20 gives two letters, 4
// bytes. Unlike wrapping, which takes at least one letter per line, a width of 5 gives 0 here.
TEST(WordWrap, FittingPrefixIsTheLongestRunOfWholeLetters) {
  struct Case {
    std::string text;
    float width;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"", 100, 0},          {"abc", 100, 3},
      {"abc", 25, 2},        {"abc", 5, 0},
      {"ğüş", 20, 4},        {"ğüş", 30, 6},
      {"abcdefghij", 70, 7}, {std::string(1'000'000, 'x'), 1000, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::fitting_prefix(c.text, c.width, ten_per_letter), c.bytes) << c.text;
  }
}

TEST(View, WindowPointsMapBackToTheCanvasAtAnyDensity) {
  struct Case {
    float window_w;
    host::Viewport viewport;
    float scale;
  };
  // The scale is the window's width over the viewport's: 1440 / 720 is 2, and 1080 / 411.43 is
  // about 2.625.
  const Case cases[] = {{1280, {1280, 720, 160}, 1},
                        {1440, {720, 1280, 320}, 2},
                        {1080, {411.43f, 914.29f, 420}, 2.625f}};
  for (const auto& c : cases) {
    const auto view = host::draw::View::of(c.window_w, c.viewport);
    EXPECT_NEAR(view.scale, c.scale, 0.001f);
    const Vec2 answer{300, 250};
    // A round trip, so the two mappings must stay exact inverses; taps rely on one and drawing on
    // the other.
    const Vec2 back = view.to_canvas(view.to_window(answer));
    EXPECT_NEAR(back.x, answer.x, 0.01f);
    EXPECT_NEAR(back.y, answer.y, 0.01f);
  }
  EXPECT_FLOAT_EQ(host::draw::View::of(0, {1280, 720, 160}).scale, 1);  // minimised
  const auto phone = host::Viewport::of_pixels(1080, 2400, 420);
  // 1080 pixels at density 420 are 1080 * 160 / 420 = 411.43 units, and the 2400 high side is
  // 914.29, hence upright.
  EXPECT_NEAR(phone.width, 411.43f, 0.01f);
  EXPECT_TRUE(phone.upright());
  EXPECT_FLOAT_EQ(host::Viewport::of_pixels(480, 320, 0).width, 480);  // unknown: 160
}

}  // namespace
