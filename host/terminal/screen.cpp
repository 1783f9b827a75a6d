#include "host/terminal/screen.h"

#include <algorithm>

#include "host/terminal/palette.h"
#include "host/terminal/text.h"

namespace host::terminal {

Screen::Screen(int cols, int rows, Color background)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)) {
  blank_.bg = over(colors::black, background);
  cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), blank_);
}

void Screen::limit_to(std::vector<CellRect> areas) {
  limits_.clear();
  limit_box_ = {};
  spans_.clear();
  row_spans_.clear();
  for (CellRect a : areas) {
    a = a.intersect(all());
    if (a.empty()) continue;
    // An edge through a wide letter would leave half of it standing.
    for (int r = a.row; r < a.bottom(); ++r) {
      if (a.col > 0 && at(a.col, r).glyph.empty()) {
        a = {a.col - 1, a.row, a.cols + 1, a.rows};
      }
      if (a.right() < cols_ && at(a.right(), r).glyph.empty()) {
        a = {a.col, a.row, a.cols + 1, a.rows};
      }
    }
    // A widget changed twice in a frame (its fill and its tint) names its cells twice.
    if (std::find(limits_.begin(), limits_.end(), a) != limits_.end()) continue;
    const int c0 = limits_.empty() ? a.col : std::min(limit_box_.col, a.col);
    const int r0 = limits_.empty() ? a.row : std::min(limit_box_.row, a.row);
    const int c1 = limits_.empty() ? a.right() : std::max(limit_box_.right(), a.right());
    const int r1 = limits_.empty() ? a.bottom() : std::max(limit_box_.bottom(), a.bottom());
    limit_box_ = {c0, r0, c1 - c0, r1 - r0};
    limits_.push_back(a);
  }
  // Nothing to draw again still limits: not one cell is open.
  if (limits_.empty()) {
    limits_.push_back({});
    return;
  }
  // Areas often overlap (a widget's old place and its new one): each cell is blanked, painted
  // and compared once.
  std::vector<Span> row;
  for (int r = limit_box_.row; r < limit_box_.bottom(); ++r) {
    row.clear();
    for (const CellRect& a : limits_) {
      if (r >= a.row && r < a.bottom()) row.push_back({a.col, a.right()});
    }
    std::sort(row.begin(), row.end(), [](Span x, Span y) { return x.from < y.from; });
    row_spans_.push_back(spans_.size());
    for (const Span& span : row) {
      if (spans_.size() > row_spans_.back() && span.from <= spans_.back().to) {
        spans_.back().to = std::max(spans_.back().to, span.to);
      } else {
        spans_.push_back(span);
      }
    }
  }
  row_spans_.push_back(spans_.size());
  for_each_open(limit_box_, [this](int c, int r) { at(c, r) = blank_; });
}

bool Screen::open(int col, int row) const {
  if (limits_.empty()) return true;
  if (!limit_box_.contains(col, row)) return false;
  const auto r = static_cast<std::size_t>(row - limit_box_.row);
  for (std::size_t i = row_spans_[r]; i < row_spans_[r + 1]; ++i) {
    if (col >= spans_[i].from && col < spans_[i].to) return true;
  }
  return false;
}

bool Screen::touches(const CellRect& area) const {
  if (limits_.empty()) return true;
  for (const CellRect& a : limits_) {
    if (!a.intersect(area).empty()) return true;
  }
  return false;
}

void Screen::paint(const CellRect& area, Color color) {
  // A see-through paint (a panel's dimming) tints what is below and leaves its letters to be
  // read; an opaque one covers them.
  const bool covers = color.a >= 1;
  for_each_open(area, [&](int c, int r) {
    Cell& cell = at(c, r);
    if (covers) {
      clear_wide_neighbours(c, r);
      cell.blank();
      cell.bold = false;
    } else {
      cell.fg = over(cell.fg, color);
    }
    cell.bg = over(cell.bg, color);
  });
}

void Screen::clear_wide_neighbours(int col, int row) {
  // Half of a wide letter cannot stay: overwriting either half blanks the other.
  Cell& cell = at(col, row);
  if (cell.glyph.empty() && col > 0) at(col - 1, row).blank();
  if (!cell.glyph.empty() && col + 1 < cols_ && at(col + 1, row).glyph.empty()) {
    at(col + 1, row).blank();
  }
}

void Screen::put(int col, int row, std::string_view glyph, Color fg, bool bold,
                 const CellRect& clip) {
  if (!clip.intersect(all()).contains(col, row) || !open(col, row)) return;
  clear_wide_neighbours(col, row);
  Cell& cell = at(col, row);
  cell.glyph.assign(glyph);
  cell.fg = over(cell.bg, fg);
  cell.bold = bold;
}

int Screen::write(int col, int row, std::string_view utf8, Color fg, bool bold,
                  const CellRect& clip) {
  const CellRect area = clip.intersect(all());
  int c = col;
  GlyphReader in(utf8);
  for (Glyph g; in.next(g);) {
    if (g.line_break()) break;
    if (c + g.width > area.right()) break;
    if (c >= area.col) {
      put(c, row, g.utf8, fg, bold, area);
      if (g.width == 2 && c + 1 < cols_) {
        clear_wide_neighbours(c + 1, row);
        at(c + 1, row).glyph.clear();
      }
    }
    c += g.width;
  }
  return c - col;
}

std::string Screen::row_text(int row) const {
  std::string s;
  for (int c = 0; c < cols_; ++c) s += at(c, row).glyph;
  return s;
}

std::string Screen::text() const {
  std::string s;
  for (int r = 0; r < rows_; ++r) s += row_text(r) + "\n";
  return s;
}

}  // namespace host::terminal
