#pragma once
// The canvas laid onto a grid of terminal cells: x scales by cols/width and y by rows/height,
// so every widget keeps its rectangle, only coarser. The terminal tells the engine its screen
// as cells of kCellWidth x kCellHeight dp (about a cell's shape), so 80x24 is a 1280x720 canvas
// and the scenes lay themselves out in cells as they do in pixels.

#include <algorithm>

#include "host/core/geometry.h"
#include "host/core/viewport.h"

namespace host::terminal {

// A block of cells; col and row count from the top-left corner of the screen.
struct CellRect {
  int col = 0, row = 0, cols = 0, rows = 0;

  bool empty() const { return cols <= 0 || rows <= 0; }
  int right() const { return col + cols; }  // one past the last column
  int bottom() const { return row + rows; }
  bool contains(int c, int r) const { return c >= col && c < right() && r >= row && r < bottom(); }
  CellRect inset(int dc, int dr) const {
    return {col + dc, row + dr, cols - 2 * dc, rows - 2 * dr};
  }
  CellRect intersect(const CellRect& o) const {
    const int c0 = std::max(col, o.col), r0 = std::max(row, o.row);
    const int c1 = std::min(right(), o.right()), r1 = std::min(bottom(), o.bottom());
    return {c0, r0, std::max(0, c1 - c0), std::max(0, r1 - r0)};
  }
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

inline constexpr float kCellWidth = 16, kCellHeight = 30;  // dp

// The viewport of a terminal of this many cells.
inline Viewport viewport_of(int cols, int rows) {
  return {static_cast<float>(cols) * kCellWidth, static_cast<float>(rows) * kCellHeight,
          kDefaultDpi};
}

class Grid {
 public:
  Grid(int cols, int rows, Vec2 canvas = {kCanvasWidth, kCanvasHeight})
      : cols_(cols), rows_(rows), canvas_(canvas) {}
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  CellRect all() const { return {0, 0, cols_, rows_}; }

  float col_of(float x) const { return x * static_cast<float>(cols_) / canvas_.x; }
  float row_of(float y) const { return y * static_cast<float>(rows_) / canvas_.y; }

  // Edges round to the nearest cell boundary, so neighbours that do not overlap on the canvas
  // do not overlap in cells. A thin widget that rounds away keeps the cell under its centre;
  // one with no area (a widget scaled to 0) gets no cells.
  CellRect cells_of(const Rect& r) const;

 private:
  int cols_, rows_;
  Vec2 canvas_;
};

}  // namespace host::terminal
