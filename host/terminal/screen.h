#pragma once
// A frame in cells, drawn in memory: what each cell shows and in which colours. The painter
// fills one, the curses session copies it to the terminal; tests read it as text.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/geometry.h"
#include "host/terminal/grid.h"

namespace host::terminal {

struct Cell {
  std::string glyph = " ";  // one letter and its combining marks; empty: right half of a wide one
  Color fg = colors::white;
  Color bg = colors::black;
  bool bold = false;

  void blank() { glyph.assign(1, ' '); }
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  Screen(int cols, int rows, Color background = colors::black);

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  CellRect all() const { return {0, 0, cols_, rows_}; }
  Cell& at(int col, int row) { return cells_[index(col, row)]; }
  const Cell& at(int col, int row) const { return cells_[index(col, row)]; }

  // Paints `color` over the cells in `area` (blending by its alpha) and blanks their glyphs:
  // a shape hides what lies below it.
  void paint(const CellRect& area, Color color);
  // Sets a glyph in a cell inside `clip`, keeping the background; `fg` blends over it.
  void put(int col, int row, std::string_view glyph, Color fg, bool bold, const CellRect& clip);
  // A line of text from `col` onwards; returns the cells it took. Stops at the clip's edge, and
  // a wide letter that would straddle the edge is left out.
  int write(int col, int row, std::string_view utf8, Color fg, bool bold, const CellRect& clip);

  // Until lift_limit(), only the cells inside `areas` take paint and letters, and they start
  // blank: the frame is drawn again there alone. Each area is widened to whole wide letters.
  void limit_to(std::vector<CellRect> areas);
  void lift_limit() { limits_.clear(); }
  const std::vector<CellRect>& limits() const { return limits_; }
  bool touches(const CellRect& area) const;  // whether any cell of `area` takes drawing

  std::string row_text(int row) const;  // the glyphs of a row, as the terminal would show them
  std::string text() const;             // every row, each ending in '\n'

 private:
  std::size_t index(int col, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }
  void clear_wide_neighbours(int col, int row);
  bool open(int col, int row) const;
  // f(col, row) for each cell of `area` that takes drawing, row by row, left to right.
  template <class F>
  void for_each_open(const CellRect& area, F&& f);

  // Columns [from, to) of a row that take drawing under the limits.
  struct Span {
    int from, to;
  };

  int cols_, rows_;
  Cell blank_;
  std::vector<Cell> cells_;
  std::vector<CellRect> limits_;
  CellRect limit_box_;  // round all of limits_
  // The limits row by row, without overlaps: row r of limit_box_ has the spans from
  // row_spans_[r - limit_box_.row] up to the next row's first, left to right.
  std::vector<Span> spans_;
  std::vector<std::size_t> row_spans_;
};

template <class F>
void Screen::for_each_open(const CellRect& area, F&& f) {
  const CellRect a = area.intersect(limits_.empty() ? all() : limit_box_);
  if (a.empty()) return;
  if (limits_.empty()) {
    for (int r = a.row; r < a.bottom(); ++r) {
      for (int c = a.col; c < a.right(); ++c) f(c, r);
    }
    return;
  }
  for (int r = a.row; r < a.bottom(); ++r) {
    const auto first = static_cast<std::size_t>(r - limit_box_.row);
    for (std::size_t i = row_spans_[first]; i < row_spans_[first + 1]; ++i) {
      const int to = std::min(spans_[i].to, a.right());
      for (int c = std::max(spans_[i].from, a.col); c < to; ++c) f(c, r);
    }
  }
}

}  // namespace host::terminal
