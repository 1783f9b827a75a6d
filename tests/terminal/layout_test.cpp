/*
 * Checks how Grid turns canvas rectangles into whole terminal cells, first against exact results,
 * then by sweeping box sizes and gaps for neighbours that would share a row or column.
 */
#include <gtest/gtest.h>

#include "host/terminal/grid.h"

namespace host::terminal {
// Has to live in CellRect's own namespace, where gtest finds it by argument-dependent lookup.
void PrintTo(const CellRect& r, std::ostream* out) {
  *out << "{" << r.col << "," << r.row << " " << r.cols << "x" << r.rows << "}";
}
}  // namespace host::terminal

namespace {

using host::Rect;
using host::terminal::CellRect;
using host::terminal::Grid;

TEST(Grid, CanvasRectanglesBecomeCells) {
  struct Case {
    const char* name;
    int cols, rows;
    Rect canvas;
    CellRect cells;
  };
  // At 80x24 a cell is 16x30. For {40, 168, 880, 176} the sides 2.5 and 57.5 round to 3 and 58,
  // giving 55 columns; 5.6 and 11.47 round to 6 and 11, giving 5 rows. The thin bar's edges, 4.6
  // and 5.07, both round to 5, so its centre at 4.83 picks row 4.
  const Case cases[] = {
      {"the whole canvas", 80, 24, {0, 0, 1280, 720}, {0, 0, 80, 24}},
      {"a larger terminal's canvas", 120, 40, {0, 0, 1920, 1200}, {0, 0, 120, 40}},
      {"edges round to the nearest cell", 80, 24, {40, 168, 880, 176}, {3, 6, 55, 5}},
      {"a thin bar keeps the row under its centre", 80, 24, {40, 138, 880, 14}, {3, 4, 55, 1}},
      {"a narrow mark keeps its column", 80, 24, {641, 0, 4, 30}, {40, 0, 1, 1}},
      {"no area, no cells", 80, 24, {100, 100, 0, 40}, {}},
  };
  for (const auto& c : cases) {
    const auto v = host::terminal::viewport_of(c.cols, c.rows);
    EXPECT_EQ(Grid(c.cols, c.rows, {v.width, v.height}).cells_of(c.canvas), c.cells) << c.name;
  }
}

TEST(Grid, NeighboursThatDoNotOverlapStayApart) {
  // Boxes at least a cell big (30 px rows and 16 px columns at 80x24), touching or not.
  for (const auto& [cols, rows] : {std::pair{80, 24}, {120, 40}, {97, 31}, {200, 60}}) {
    const Grid grid(cols, rows);
    for (float size = 0; size <= 60; size += 1) {
      for (float gap = 0; gap <= 24; gap += 3) {
        // The seventh of size moves the start by fractions of a cell, so edges meet the rounding
        // at many offsets; y serves as the x start below.
        const float h = 30 + size, w = 16 + size, y = 100 + size / 7;
        const CellRect above = grid.cells_of({0, y, 200, h});
        const CellRect below = grid.cells_of({0, y + h + gap, 200, h});
        // bottom() is one past the last row, so equality means touching, not sharing.
        EXPECT_LE(above.bottom(), below.row) << cols << "x" << rows << " h " << h << " gap " << gap;
        const CellRect left = grid.cells_of({y, 0, w, 50});
        const CellRect right = grid.cells_of({y + w + gap, 0, w, 50});
        EXPECT_LE(left.right(), right.col) << cols << "x" << rows << " w " << w << " gap " << gap;
      }
    }
  }
}

}  // namespace
