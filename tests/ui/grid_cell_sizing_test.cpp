/*
 * Checks the cell size that GridTest works out for a GridLayout from the rectangle, padding,
 * spacing and count. The parameterised suite compares the size at start with a table of layouts,
 * built into a scene by driver_for. The remaining tests cover resizing, adding the grid just once,
 * and an object that is no widget.
 */
#include <gtest/gtest.h>

#include "tests/support/test_driver.h"
#include "ui/GridCellSizing.h"

namespace {

struct Layout {
  host::Vec2 size;
  host::Padding padding;
  host::Vec2 spacing;
  // Used for both directions: a count of 4 divides the width and the height by four.
  int count;
};

// One widget "Grid" carrying GridTest; the scene data sets up the grid GridTest added.
support::TestDriver driver_for(const Layout& l) {
  return support::TestDriver([l](host::SceneRegistry& r) {
    r.add("S", [l](host::Scene& s) {
      auto& o = s.add_widget("Grid", {0, 0, l.size.x, l.size.y});
      // Has to come before the grid is fetched, because adding this component is what puts the
      // grid on the widget.
      o.add<GridTest>();
      auto& grid = *o.get<host::GridLayout>();
      grid.padding = l.padding;
      grid.spacing = l.spacing;
      grid.set_constraint_count(l.count);
    });
  });
}

struct CellCase {
  const char* name;
  Layout layout;
  host::Vec2 cell;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.name;
}

class CellSizeTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellSizeTest, CellsAndGapsFillTheRectangleAtStart) {
  const auto& c = GetParam();
  auto driver = driver_for(c.layout);
  const host::Vec2 cell = driver.get<host::GridLayout>("Grid").cell_size();
  // Compared exactly, not within a tolerance, because the rounding of each step is part of what is
  // checked.
  EXPECT_EQ(cell.x, c.cell.x);
  EXPECT_EQ(cell.y, c.cell.y);
  EXPECT_EQ(driver.log().error_count(), 0u);
}

// Padding lists left, right, top, bottom. In the first case 1000 - 10 - 10 leaves 980, three gaps
// of 5 leave 965, and a quarter of that is 241.25. Nothing is clamped: 100 - 80 - 80 - 4 is -64,
// so two cells are -32 wide each.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CellSizeTest,
    ::testing::Values(
        CellCase{
            "FourAcrossAndDown", {{1000, 600}, {10, 10, 20, 20}, {5, 5}, 4}, {241.25f, 136.25f}},
        CellCase{"OneCellIsTheInnerArea", {{300, 200}, {10, 20, 30, 40}, {50, 60}, 1}, {270, 130}},
        CellCase{"PaddingPastTheRectangleGoesNegative",
                 {{100, 50}, {80, 80, 30, 30}, {4, 4}, 2},
                 {-32, -7}},
        CellCase{"WideRectangleGivesWideCells", {{1200, 100}, {}, {}, 3}, {400, 100.0f / 3.0f}},
        // 2^24 + 2 - 1 rounds to 2^24 in single precision before the right padding comes off;
        // double precision, or both paddings taken off at once, would give 2^24.
        CellCase{"EachStepRoundsInSinglePrecision",
                 {{16777218, 100}, {1, 1, 0, 0}, {}, 1},
                 {16777215, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridTest, ResizedRectangleKeepsItsCellsUntilValidated) {
  auto driver = driver_for({{1000, 600}, {10, 10, 20, 20}, {5, 5}, 4});
  auto& o = driver.object("Grid");
  o.rect().set_size({500, 300});
  // A frame passes after the resize, yet the cells keep the size worked out at start.
  driver.step();
  EXPECT_EQ(o.get<host::GridLayout>()->cell_size(), (host::Vec2{241.25f, 136.25f}));

  // Works the size out from the new rectangle: (500 - 20 - 15) / 4 is 116.25 and (300 - 40 - 15) /
  // 4 is 61.25.
  o.get<GridTest>()->on_validate();
  EXPECT_EQ(o.get<host::GridLayout>()->cell_size(), (host::Vec2{116.25f, 61.25f}));
}

TEST(GridTest, GridIsAddedOnceWithTheComponent) {
  support::TestDriver driver([](host::SceneRegistry& r) {
    r.add("S", [](host::Scene& s) {
      s.add_widget("Bare", {0, 0, 10, 10}).add<GridTest>();
      auto& with_grid = s.add_widget("WithGrid", {0, 0, 10, 10});
      with_grid.add<host::GridLayout>();
      with_grid.add<GridTest>();
    });
  });
  for (const char* name : {"Bare", "WithGrid"}) {
    int grids = 0;
    for (const auto& c : driver.object(name).components()) {
      // The comparison adds 1 for a grid and 0 for any other component, so a second grid beside
      // the one already there would show as 2.
      grids += dynamic_cast<host::GridLayout*>(c.get()) != nullptr;
    }
    EXPECT_EQ(grids, 1) << name;
    EXPECT_TRUE(driver.object(name).get<GridTest>()->grid) << name;
  }
}

TEST(GridTest, PlainObjectStoresNoReferenceAndKeepsTheCells) {
  support::TestDriver driver([](host::SceneRegistry& r) {
    r.add("S", [](host::Scene& s) { s.add_object("Plain").add<GridTest>(); });
  });
  auto& o = driver.object("Plain");
  auto& grid_test = *o.get<GridTest>();
  EXPECT_EQ(grid_test.transform, nullptr);
  EXPECT_FALSE(grid_test.grid);
  // The grid is there although the cast failed, and its cells were left as they were.
  EXPECT_EQ(o.get<host::GridLayout>()->cell_size(), (host::Vec2{100, 100}));

  // The creation step fails on the cast; the start step then finds no references.
  const auto& lines = driver.log().lines();
  // Stops the test here if the count is off, since the lines are indexed below.
  ASSERT_EQ(driver.log().error_count(), 2u);
  // rfind from position 0 can match only at the start, so a result of 0 means the line begins with
  // this text.
  EXPECT_EQ(lines[0].text.rfind("host::InvalidCast:", 0), 0u) << lines[0].text;
  EXPECT_NE(lines[0].text.find("GridTest.awake"), std::string::npos) << lines[0].text;
  EXPECT_EQ(lines[1].text.rfind("host::MissingReference:", 0), 0u) << lines[1].text;
  // Called directly, the same failed cast reaches the caller as an exception instead of ending up
  // in the log.
  EXPECT_THROW(grid_test.on_validate(), host::InvalidCast);
}

}  // namespace
