// The painter on small stages of plain widgets, at 80x24: one cell is 16x30 canvas pixels.

#include "host/terminal/painter.h"

#include <gtest/gtest.h>

#include "host/terminal/palette.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"
#include "tests/support/test_driver.h"

namespace {

using host::Rect;
using host::Shape;
using host::terminal::Screen;

constexpr float kCol = 16, kRow = 30;
constexpr host::Color kNight{0.02f, 0.04f, 0.18f, 1};
constexpr host::Color kGold{1.0f, 0.78f, 0.18f, 1};

Rect cells(int col, int row, int cols, int rows) {
  return {col * kCol, row * kRow, cols * kCol, rows * kRow};
}

Screen render(const host::SceneData& scene, int cols = 80, int rows = 24) {
  support::TestDriver driver([&](host::SceneRegistry& r) { r.add("S", scene); });
  Screen screen(cols, rows);
  host::terminal::draw_scene(driver.engine(), screen);
  return screen;
}

// `n` cells of a row from `col` on, as text.
std::string span(const Screen& s, int row, int col, int n) {
  std::string out;
  for (int c = col; c < col + n; ++c) out += s.at(c, row).glyph;
  return out;
}

host::Object& stage(host::Scene& s) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  root.add<host::Image>().set_color(kNight);
  return root;
}

host::Object& box(host::Scene& s, host::Object& parent, Rect r, Shape shape) {
  auto& object = s.add_widget(parent, "Kutu", r);
  auto& image = object.add<host::Image>();
  image.set_color({0.04f, 0.09f, 0.32f, 1});
  image.set_shape(shape);
  image.set_outline(kGold);
  image.set_outline_width(2);
  return object;
}

host::Label& label(host::Scene& s, host::Object& parent, Rect r, std::string text) {
  auto& l = s.add_widget(parent, "Yazi", r).add<host::Label>();
  l.set_text(std::move(text));
  return l;
}

TEST(Painter, FramesDrawTopAndBottomOnlyWhenRowsStayInside) {
  // Pointed boxes keep four rows inside, the others one.
  struct Case {
    Shape shape;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {Shape::Rounded, {"╭────╮", "│    │", "│    │", "│    │", "│    │", "╰────╯"}},
      {Shape::Hexagon, {"╱────╲", "│    │", "│    │", "│    │", "│    │", "╲────╱"}},
      {Shape::Rectangle, {"┌────┐", "│    │", "│    │", "│    │", "│    │", "└────┘"}},
      {Shape::Hexagon, {"╱    ╲", "╱    ╲", "<    >", "╲    ╱", "╲    ╱"}},
      {Shape::Hexagon, {"╱    ╲", "<    >", "╲    ╱"}},
      {Shape::Rounded, {"╭────╮", "│    │", "╰────╯"}},
      {Shape::Rounded, {"╭    ╮", "╰    ╯"}},
      {Shape::Rounded, {"(    )"}},
      {Shape::Rectangle, {"┌────┐", "│    │", "└────┘"}},
      {Shape::Rectangle, {"│    │", "│    │"}},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.rows.size());
    const auto screen =
        render([&](host::Scene& s) { box(s, stage(s), cells(2, 1, 6, n), c.shape); });
    for (int r = 0; r < n; ++r) {
      EXPECT_EQ(span(screen, 1 + r, 2, 6), c.rows[static_cast<std::size_t>(r)])
          << static_cast<int>(c.shape) << ", " << n << " rows, row " << r;
    }
    EXPECT_EQ(span(screen, 1 + n, 2, 6), "      ");
  }
}

TEST(Painter, APointedBoxOfEvenRowsPointsAtItsLineOfText) {
  // Four rows and no middle one: an option's frame pointed above or below its one line read as
  // two boxes, the text beside a slant. A third of a row up or down moves the middle, and the
  // text with it.
  for (const float shift : {-kRow / 3, kRow / 3}) {
    const auto screen = render([&](host::Scene& s) {
      Rect r = cells(2, 1, 10, 4);
      r.y += shift;
      label(s, box(s, stage(s), r, Shape::Hexagon), {0, 0, r.w, r.h}, "A: evet");
    });
    int text = -1;
    for (int row = 1; row <= 4; ++row) {
      if (span(screen, row, 3, 8).find("A: evet") != std::string::npos) text = row;
    }
    ASSERT_NE(text, -1) << "shift " << shift;
    for (int row = 1; row <= 4; ++row) {
      const std::string sides = span(screen, row, 2, 1) + span(screen, row, 11, 1);
      EXPECT_EQ(sides, row < text    ? "╱╲"
                       : row == text ? "<>"
                                     : "╲╱")
          << "shift " << shift << ", text in row " << text << ", row " << row;
    }
  }
}

TEST(Painter, ABoxOnItsParentsLastRowIsFramedInTheRowsThatShow) {
  // A panel's padding is less than a cell: its button's last row falls on the panel's frame.
  const auto screen = render([&](host::Scene& s) {
    auto& panel = box(s, stage(s), cells(1, 1, 14, 6), Shape::Rounded);
    box(s, panel, cells(2, 3, 8, 3), Shape::Rounded);  // rows 4 to 6, the last the frame's
  });
  EXPECT_EQ(span(screen, 4, 3, 8), "╭      ╮");
  EXPECT_EQ(span(screen, 5, 3, 8), "╰      ╯");
  EXPECT_EQ(span(screen, 6, 1, 14), "╰────────────╯");  // the panel's own frame, whole
}

TEST(Painter, MarksAreOneGlyphInTheMiddleNotFilledCells) {
  // Filled cells would show a block where the window shows a cone or a cross-out bar. In a ring
  // of two rows (its sides only) a mark whose middle cell rounds onto the ring's side is drawn in
  // the cell just inside it, not lost under the side; and a fill smaller than a cell drawn after
  // it in that cell (a speaker's wave) does not paint it over.
  const struct {
    Shape shape;
    bool in_ring;
    Rect at, sliver;  // in the ring, placed from its corner; no sliver when empty
    const char* row;
  } cases[] = {
      {Shape::Triangle, false, cells(2, 1, 3, 1), {}, " ◀ "},
      {Shape::Slash, false, cells(2, 1, 3, 1), {}, " ╲ "},
      {Shape::Triangle, true, {0.3f * kCol, 0.4f * kRow, 1.2f * kCol, 1.2f * kRow}, {}, "╭◀ ╮"},
      {Shape::Triangle,
       true,
       {0.3f * kCol, 0.4f * kRow, 1.2f * kCol, 1.2f * kRow},
       {1.3f * kCol, 0.3f * kRow, 0.3f * kCol, 0.4f * kRow},
       "╭◀ ╮"},
  };
  for (const auto& c : cases) {
    const auto screen = render([&](host::Scene& s) {
      auto& root = stage(s);
      auto& parent = c.in_ring ? box(s, root, cells(2, 1, 4, 2), Shape::Rounded) : root;
      auto& image = s.add_widget(parent, "Isaret", c.at).add<host::Image>();
      image.set_shape(c.shape);
      if (c.sliver.w > 0) s.add_widget(parent, "Dalga", c.sliver).add<host::Image>();
    });
    EXPECT_EQ(span(screen, 1, 2, c.in_ring ? 4 : 3), c.row)
        << static_cast<int>(c.shape) << " " << c.in_ring << " " << c.sliver.w;
    if (!c.in_ring) {
      EXPECT_EQ(screen.at(3, 1).bg, kNight);
    }
  }
}

TEST(Painter, TextWrapsInsideItsParentsFrame) {
  // The label's own rectangle runs past the box on every side; the frame still shows whole.
  const auto screen = render([](host::Scene& s) {
    auto& kutu = box(s, stage(s), cells(2, 1, 12, 6), Shape::Rounded);
    label(s, kutu, {-100, -100, 1000, 600},
          "Türkiye Büyük Millet Meclisi hangi yılda açılmıştır ve ilk başkanı kimdir?")
        .set_align(host::Align::Left);
  });
  EXPECT_EQ(span(screen, 1, 2, 12), "╭──────────╮");
  EXPECT_EQ(span(screen, 2, 2, 12), "│Türkiye   │");
  EXPECT_EQ(span(screen, 3, 2, 12), "│Büyük     │");
  EXPECT_EQ(span(screen, 4, 2, 12), "│Millet    │");
  EXPECT_EQ(span(screen, 5, 2, 12), "│Meclisi…  │");
  EXPECT_EQ(span(screen, 6, 2, 12), "╰──────────╯");
}

TEST(Painter, WhatIsShownAndWhatIsCovered) {
  struct Case {
    const char* name;
    bool panel_shown;
    float panel_scale;
    float alpha;
    bool below_visible, panel_visible;
  };
  const Case cases[] = {
      {"a hidden panel shows nothing", false, 1, 0.78f, true, false},
      {"a shown panel's dim tints the stage below, which stays readable", true, 1, 0.78f, true,
       true},
      {"an opaque cover hides the stage below", true, 1, 1, false, true},
      {"a panel scaled to nothing shows nothing", true, 0, 0.78f, true, false},
  };
  for (const auto& c : cases) {
    const auto screen = render([&](host::Scene& s) {
      auto& root = stage(s);
      label(s, root, cells(0, 2, 40, 1), "ALTTAKİ SORU");
      auto& panel = s.add_widget(root, "Panel", {0, 0, 1280, 720});
      panel.add<host::Image>().set_color({0, 0, 0.05f, c.alpha});
      box(s, panel, cells(50, 10, 20, 6), Shape::Rounded);
      label(s, panel, cells(52, 12, 16, 1), "ÜSTTEKİ");
      panel.set_active(c.panel_shown);
      panel.rect().set_scale(c.panel_scale);
    });
    const std::string text = screen.text();
    EXPECT_EQ(text.find("ALTTAKİ SORU") != std::string::npos, c.below_visible) << c.name;
    EXPECT_EQ(text.find("ÜSTTEKİ") != std::string::npos, c.panel_visible) << c.name;
    const float dark = host::terminal::luminance(screen.at(0, 20).bg);
    EXPECT_EQ(dark < host::terminal::luminance(kNight) / 2, c.panel_visible) << c.name;
  }
}

TEST(Painter, BarsFillInEighthsOfACell) {
  struct Case {
    host::FillDirection direction;
    float fill;
    std::string cells;  // left to right, or top to bottom
  };
  using D = host::FillDirection;
  const Case cases[] = {
      {D::Horizontal, 1, "██████████"},
      {D::Horizontal, 0.5f, "█████     "},
      {D::Horizontal, 0.55f, "█████▌    "},
      {D::Horizontal, 0.01f, "▏         "},
      {D::Horizontal, 0, "          "},
      {D::Vertical, 1, "████"},
      {D::Vertical, 0.3f, "  ▂█"},
      {D::Vertical, 0.9f, "▅███"},
      {D::Vertical, 0, "    "},
  };
  for (const auto& c : cases) {
    const bool across = c.direction == D::Horizontal;
    const auto screen = render([&](host::Scene& s) {
      auto& bar = s.add_widget(stage(s), "Bar", across ? cells(3, 2, 10, 1) : cells(3, 2, 1, 4));
      auto& image = bar.add<host::Image>();
      image.set_color(kGold);
      image.set_fill_direction(c.direction);
      image.set_fill(c.fill);
    });
    std::string shown;
    for (int i = 0; i < (across ? 10 : 4); ++i) {
      shown += across ? screen.at(3 + i, 2).glyph : screen.at(3, 2 + i).glyph;
    }
    EXPECT_EQ(shown, c.cells) << (across ? "across " : "up ") << c.fill;
  }
}

TEST(Painter, AThinBarBetweenTwoBoxesKeepsARowOfItsOwn) {
  // Apart on the canvas, but less than a row apart: the bar rounds onto the top line of the box
  // drawn after it, or onto the bottom line of the one drawn before it.
  struct Case {
    const char* name;
    Rect above, bar, below;
  };
  const Case cases[] = {
      {"on the top line of the box drawn after it",
       {32, 30, 128, 90},
       {32, 125, 128, 6},
       {32, 132, 128, 120}},
      {"on the bottom line of the box drawn before it",
       {32, 30, 128, 80},
       {32, 112, 128, 6},
       {32, 120, 128, 120}},
  };
  const std::vector<std::string> picture{"╭──────╮", "│      │", "╰──────╯", "██████  ",
                                         "╭──────╮", "│      │", "╰──────╯", "        "};
  for (const auto& c : cases) {
    const auto screen = render([&](host::Scene& s) {
      auto& root = stage(s);
      box(s, root, c.above, Shape::Rounded);
      auto& bar = s.add_widget(root, "Bar", c.bar).add<host::Image>();
      bar.set_color(kGold);
      bar.set_fill_direction(host::FillDirection::Horizontal);
      bar.set_fill(0.75f);
      box(s, root, c.below, Shape::Rounded);
    });
    for (int r = 0; r < static_cast<int>(picture.size()); ++r) {
      EXPECT_EQ(span(screen, 1 + r, 2, 8), picture[static_cast<std::size_t>(r)])
          << c.name << ", row " << 1 + r;
    }
  }
}

TEST(Painter, LabelsSitAroundTheCentreOfTheirRectangle) {
  struct Case {
    const char* name;
    Rect rect;
    host::Align align;
    int col, row;
  };
  const Case cases[] = {
      {"left", {160, 90, 320, 60}, host::Align::Left, 10, 4},
      {"right", {160, 90, 320, 60}, host::Align::Right, 26, 4},
      {"centred", {160, 90, 320, 60}, host::Align::Center, 18, 4},
      {"the row its centre is on", {160, 80, 320, 60}, host::Align::Left, 10, 3},
  };
  for (const auto& c : cases) {
    const auto screen =
        render([&](host::Scene& s) { label(s, stage(s), c.rect, "ABCD").set_align(c.align); });
    EXPECT_EQ(span(screen, c.row, c.col, 4), "ABCD") << c.name;
  }
}

TEST(Painter, TextWiderThanItsCellsStaysInThem) {
  // A wide letter cannot fit one cell: the cell says text was cut, nothing spills beside it.
  for (auto align : {host::Align::Left, host::Align::Center, host::Align::Right}) {
    const auto screen = render(
        [&](host::Scene& s) { label(s, stage(s), cells(10, 3, 1, 1), "漢字").set_align(align); });
    EXPECT_EQ(span(screen, 3, 8, 5), "  …  ") << static_cast<int>(align);
  }
}

TEST(Painter, AdvertsAndTheSizeMessage) {
  const auto scene = [](host::Scene& s) { label(s, stage(s), cells(0, 5, 80, 1), "SAHNE"); };

  auto screen = render(scene);
  host::terminal::draw_banner(screen, "Milyonu kazanmaya hazır mısın?");
  EXPECT_EQ(screen.row_text(0).find(" REKLAM: "), 0u) << screen.row_text(0);
  EXPECT_NE(screen.row_text(0).find("Milyonu kazanmaya hazır mısın?"), std::string::npos);
  EXPECT_NE(screen.text().find("SAHNE"), std::string::npos);

  host::terminal::draw_interstitial(screen, "Milyonu kazanmaya hazır mısın?");
  EXPECT_EQ(screen.text().find("SAHNE"), std::string::npos);
  EXPECT_NE(screen.text().find("Kapatmak için bir tuşa basın"), std::string::npos);

  Screen small(60, 20);
  host::terminal::draw_too_small(small);
  EXPECT_NE(small.text().find("Terminal en az 80x24 olmalı (şu an 60x20)"), std::string::npos)
      << small.text();
}

}  // namespace
