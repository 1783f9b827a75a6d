#include "host/terminal/grid.h"

#include <cmath>

namespace host::terminal {

namespace {

// [first, last) cells along one axis for a canvas span already scaled to cells.
std::pair<int, int> span(float from, float to) {
  int first = static_cast<int>(std::lround(from));
  int last = static_cast<int>(std::lround(to));
  if (last <= first) {
    first = static_cast<int>(std::floor((from + to) / 2));
    last = first + 1;
  }
  return {first, last};
}

}  // namespace

CellRect Grid::cells_of(const Rect& r) const {
  if (!(r.w > 0) || !(r.h > 0)) return {};
  const auto [c0, c1] = span(col_of(r.x), col_of(r.x + r.w));
  const auto [r0, r1] = span(row_of(r.y), row_of(r.y + r.h));
  return {c0, r0, c1 - c0, r1 - r0};
}

}  // namespace host::terminal
