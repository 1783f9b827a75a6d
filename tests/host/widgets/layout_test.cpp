/*
 * Checks the arithmetic of layout first, then its use in a running scene. split() and fit_text()
 * are plain calls, tested from tables of cases. The later tests load the scene built by laid_out()
 * through a TestDriver, change the viewport or pause the engine, and read back where the widgets
 * ended up, what is shown and how far the clock has gone. Both scene tests share laid_out(), so a
 * change to its widgets or rules touches both.
 */
#include "host/widgets/layout.h"

#include <gtest/gtest.h>

#include <numeric>

#include "host/input/input.h"
#include "host/widgets/pause.h"
#include "host/widgets/text_fit.h"
#include "tests/support/test_driver.h"

namespace {

using host::Rect;
using host::Viewport;
using host::layout::Span;

TEST(Split, MinimumsFirstThenSharesOfWhatIsLeft) {
  struct Case {
    const char* name;
    float length, gap;
    std::vector<Span> spans;
    std::vector<float> sizes;
  };
  constexpr float kNone = std::numeric_limits<float>::infinity();
  // A Span is a minimum, a weight and an optional maximum. In the second case 120 less the gap
  // leaves 110, the minimums take 60 and the other 50 is halved, giving 20 + 25 and 40 + 25. Where
  // the minimums ask for 100 and there is only 50, each is halved.
  const Case cases[] = {
      {"shares by weight", 100, 0, {{0, 1}, {0, 3}}, {25, 75}},
      {"minimums, then the rest by weight", 120, 10, {{20, 1}, {40, 1}}, {45, 65}},
      {"a piece without weight keeps its minimum", 100, 0, {{30, 0}, {10, 1}}, {30, 70}},
      {"a full piece gives the rest to the others", 100, 0, {{0, 1, 20}, {0, 1}}, {20, 80}},
      {"minimums that do not fit shrink in proportion", 50, 0, {{60, 1}, {40, 1}}, {30, 20}},
      {"gaps come off first",
       30,
       10,
       {{0, 1}, {0, 1}, {0, 1, kNone}},
       {10.0f / 3, 10.0f / 3, 10.0f / 3}},
      {"no room at all", 5, 10, {{10, 1}, {10, 1}}, {0, 0}},
  };
  for (const auto& c : cases) {
    const auto sizes = host::layout::split(c.length, c.gap, c.spans);
    ASSERT_EQ(sizes.size(), c.sizes.size()) << c.name;
    for (std::size_t i = 0; i < sizes.size(); ++i)
      EXPECT_NEAR(sizes[i], c.sizes[i], 0.01f) << c.name;
  }
  // The width of 100 less the gap leaves 45 for each column, so the second starts at 10 + 45 + 10
  // = 65.
  const auto cols = host::layout::columns({10, 20, 100, 40}, 10, {{0, 1}, {0, 1}});
  EXPECT_EQ(cols[1], (Rect{65, 20, 45, 40}));
}

TEST(FitText, ShrinksBeforeBreakingAWordAndReportsWhatCannotFit) {
  const host::EstimatedMeasure m;
  struct Case {
    const char* name;
    std::string text;
    host::Vec2 box;
    // The size asked for, then the smallest it may shrink to; equal numbers forbid shrinking.
    host::TextStyle style;
    float size;
    std::size_t lines;
    // Separate from broke: a word broken over four lines that stay inside the box still fits.
    bool fits;
    bool broke = false;
  };
  const Case cases[] = {
      {"fits as it is", "Ankara", {200, 40}, {20, 12}, 20, 1, true},
      {"wraps at spaces when it has the height",
       "bir iki üç dört",
       {60, 100},
       {20, 12},
       20,
       3,
       true},
      {"shrinks so a long word fits its line", "ŞÜPHELENENLER", {120, 40}, {24, 12}, 12, 1, true},
      {"shrinks until the lines fit the height",
       "bir iki üç dört beş altı",
       {120, 30},
       {24, 10},
       11,
       2,
       true},
      {"at the smallest a word is broken between letters",
       "ŞÜPHELENENLER",
       {40, 100},
       {24, 12},
       12,
       4,
       true,
       true},
      {"a label that may not shrink keeps its size, and does not fit (the box holds two lines)",
       "Ankara Ankara",
       {40, 60},
       {20, 20},
       20,
       2,
       false,
       true},
      {"a word of a million letters is laid out only as far as its box holds",
       std::string(1'000'000, 'x'),
       {120, 60},
       {24, 12},
       12,
       4,
       false,
       true},
  };
  for (const auto& c : cases) {
    const auto fit = host::fit_text(m, c.text, c.box, c.style);
    // The size may end up to one unit from the listed one, but the line count must match exactly.
    EXPECT_NEAR(fit.size, c.size, 1.01f) << c.name;
    EXPECT_EQ(fit.lines.size(), c.lines) << c.name;
    EXPECT_EQ(fit.fits, c.fits) << c.name;
    EXPECT_EQ(fit.broke_word, c.broke) << c.name;
  }
  // Measured as a front-end would: wider text, bold wider still.
  EXPECT_GT(m.width("MMMM", 16, false), m.width("iiii", 16, false));
  EXPECT_GT(m.width("Ankara", 16, true), m.width("Ankara", 16, false));
}

// A scene laid out by rules: a box across the top, upright or sideways.
void laid_out(host::Scene& s) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  auto& box = s.add_widget(root, "Box", {0, 0, 10, 10});
  auto& inner = s.add_widget(box, "Inner", {0, 0, 10, 10});
  auto& layout = root.add<host::Layout>();
  // The rules below capture by value, and capturing the references would copy the objects
  // themselves. Pointers reach the scene's own widgets, and are good only as long as those widgets
  // live.
  host::Object* b = &box;
  host::Object* i = &inner;
  host::Object* r = &root;
  layout.add(
      "upright", [](const Viewport& v) { return v.upright(); },
      [=](const Viewport& v) {
        host::layout::place(*r, {0, 0, v.width, v.height});
        host::layout::place(*b, {0, 0, v.width, v.height / 2});
        host::layout::place(*i, {10, 10, 20, 20});
      });
  // Without a condition it suits any screen, so it has to come after upright, which would
  // otherwise never get its turn.
  layout.add("sideways", {}, [=](const Viewport& v) {
    host::layout::place(*r, {0, 0, v.width, v.height});
    host::layout::place(*b, {v.width / 2, 0, v.width / 2, v.height});
    host::layout::place(*i, {v.width / 2 + 10, 10, 20, 20});
  });
  s.add_widget(root, "Paused", {0, 0, 100, 100}).add<host::ShownWhilePaused>();
}

TEST(LayoutRules, TheFirstSetThatSuitsTheScreenPlacesEverythingAgainOnEveryChange) {
  support::TestDriver driver([](host::SceneRegistry& r) { r.add("L", laid_out); });
  auto& engine = driver.engine();
  auto& layout = *driver.object("Canvas").get<host::Layout>();
  EXPECT_EQ(layout.applied(), "sideways");
  EXPECT_EQ(driver.object("Box").rect().world_rect(), (Rect{640, 0, 640, 720}));
  // 360 by 640 is upright, so the box becomes the top half, 320 high.
  engine.set_viewport({360, 640, 320});
  EXPECT_EQ(layout.applied(), "upright");
  EXPECT_EQ(driver.object("Box").rect().world_rect(), (Rect{0, 0, 360, 320}));
  // Placed on the canvas whatever the parent: the inner box's own position is relative.
  EXPECT_EQ(driver.object("Inner").rect().world_rect(), (Rect{10, 10, 20, 20}));
  // Sideways again: the box starts at 800 / 2 = 400 and the inner one at 410, which is 10 from its
  // parent.
  engine.set_viewport({800, 400, 160});
  EXPECT_EQ(driver.object("Inner").rect().world_rect(), (Rect{410, 10, 20, 20}));
  EXPECT_EQ(driver.object("Inner").rect().local(), (Rect{10, 10, 20, 20}));
  // A new scene starts on the screen the front-end last set.
  engine.load_scene_now("L");
  // Looked up again by name, because layout refers to an object of the scene that was just
  // replaced.
  EXPECT_EQ(driver.object("Box").rect().world_rect(), (Rect{400, 0, 400, 400}));
  EXPECT_EQ(driver.log().error_count(), 0u);
}

TEST(Pause, NothingMovesWhilePausedAndTheNextKeyOnlyResumes) {
  support::TestDriver driver([](host::SceneRegistry& r) { r.add("L", laid_out); });
  auto& engine = driver.engine();
  EXPECT_FALSE(driver.shown("Paused"));
  driver.step();
  const long frame = engine.clock().frame();
  host::key_down(engine, host::kPauseKey);
  EXPECT_TRUE(engine.paused());
  EXPECT_TRUE(driver.shown("Paused"));
  driver.run(30);
  EXPECT_EQ(engine.clock().frame(), frame);
  EXPECT_TRUE(engine.keyboard_used());
  host::key_down(engine, "A");
  EXPECT_FALSE(engine.paused());
  EXPECT_FALSE(driver.shown("Paused"));
  engine.set_paused(true);
  // True means the touch was spent on ending the pause, so the caller should not also treat it as
  // a tap.
  EXPECT_TRUE(host::touch_resumes(engine));
  EXPECT_FALSE(host::touch_resumes(engine));  // not paused: the touch is a touch
  driver.step();
  // Just one more than before the pause: the 30 steps run while paused are not made up for
  // afterwards.
  EXPECT_EQ(engine.clock().frame(), frame + 1);
}

}  // namespace
