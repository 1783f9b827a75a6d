/*
 * Checks the widgets in one small scene: a button with a nested label, and a hidden panel that can
 * cover the button. The fixture's driver loads that scene anew for each test, so a test may show
 * the panel, add a grid or play an animation without upsetting the next. Positions are checked
 * against the rectangles given in scene(), so moving a widget there changes what the tap test
 * hits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/input/tap_target.h"
#include "host/widgets/animator.h"
#include "host/widgets/button.h"
#include "host/widgets/grid_layout.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"
#include "tests/support/test_driver.h"

namespace {

class Counter : public host::Component {
 public:
  int taps = 0;
  Counter() {
    // Exposed under the name that scene() passes to bind(), which is how the button finds it.
    expose("hit", [this] { ++taps; });
  }
};

// A button under a panel that may cover it, and a label nested below the button.
void scene(host::Scene& s) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  auto& counter = root.add<Counter>();
  auto& button = s.add_widget(root, "Answer", {100, 100, 200, 80});
  auto& image = button.add<host::Image>();
  auto& b = button.add<host::Button>();
  b.target_image = host::ref_to(image);
  b.shortcuts = {"A"};
  b.bind(host::ref_to(counter), "hit");
  auto& inner = s.add_widget(button, "Inner", {0, 0, 200, 80});
  s.add_widget(inner, "Caption", {10, 10, 180, 60}).add<host::Label>().set_text("caption");
  // Added after Answer and spanning x from 0 to 640, so it lies over the button once it is shown.
  auto& panel = s.add_widget(root, "Panel", {0, 0, 640, 720});
  panel.add<host::Image>();
  panel.set_active(false);
}

class WidgetsTest : public ::testing::Test {
 protected:
  support::TestDriver driver{[](host::SceneRegistry& r) { r.add("S", scene); }};
  Counter& counter() { return driver.get<Counter>("Canvas"); }
};

TEST_F(WidgetsTest, FillFractionIsClamped) {
  host::Image image;
  // NaN fails every ordered comparison and can slip through a plain clamp, so it has a case of its
  // own and counts as empty.
  for (auto [in, out] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {NAN, 0.0f}}) {
    image.set_fill(in);
    EXPECT_EQ(image.fill(), out) << in;
  }
}

TEST_F(WidgetsTest, FirstLabelIsFoundBelowTheObject) {
  auto label = driver.object("Answer").get_in_children<host::Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "caption");
}

TEST_F(WidgetsTest, TapsReachTheTopmostButtonAndPanelsBlockThem) {
  auto& engine = driver.engine();
  EXPECT_TRUE(host::button_at(engine, {150, 120}));
  EXPECT_FALSE(host::button_at(engine, {50, 50}));
  EXPECT_TRUE(host::button_for_key(engine, "A"));

  driver.find_any("Panel")->set_active(true);
  EXPECT_FALSE(host::button_at(engine, {150, 120}));
  // A covered button is out of reach of its shortcut key too, not only of taps.
  EXPECT_FALSE(host::button_for_key(engine, "A"));
}

TEST_F(WidgetsTest, GridKeepsItsCountAndPlacesCells) {
  auto& grid = driver.object("Canvas").add<host::GridLayout>();
  grid.set_constraint_count(0);
  EXPECT_EQ(grid.constraint_count(), 1);
  grid.set_constraint_count(2);
  grid.padding = {10, 10, 20, 20};
  grid.spacing = {5, 6};
  // This lays the grid out at once, so padding and spacing, which are plain fields, are set before
  // it.
  grid.set_cell_size({100, 50});
  // Two shown children: Answer in cell 0, Panel is hidden and skipped.
  EXPECT_EQ(driver.object("Answer").rect().local(), (host::Rect{10, 20, 100, 50}));
  driver.find_any("Panel")->set_active(true);
  // With two columns Panel takes cell 1, at 10 + 100 + 5 = 115 across and still 20 down.
  grid.layout();
  EXPECT_EQ(driver.find_any("Panel")->rect().local(), (host::Rect{115, 20, 100, 50}));
}

TEST_F(WidgetsTest, AnimatorSwingsItsPropertyOnTheScaledClock) {
  auto& anim = driver.object("Answer").add<host::Animator>();
  anim.clips = {{"pulse", {{host::TweenProperty::Scale, 1.0f, 1.2f, 2.0f}}}};
  anim.play("pulse");
  driver.run_for(1.0f);
  // One second is half of the clip's 2.0, where the swing is at its far value.
  EXPECT_NEAR(driver.object("Answer").rect().scale(), 1.2f, 0.01f);
  EXPECT_THROW(anim.play("none"), host::NotSupported);
}

}  // namespace
