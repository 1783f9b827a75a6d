#include "host/terminal/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/draw/chrome.h"
#include "host/terminal/text.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host::terminal {

namespace {

// The adverts' chrome in the painters' colours.
using draw::kAdGold;
using draw::kAdInk;
using draw::kAdPaper;
using draw::kCover;
constexpr Color kHelpInk{0.55f, 0.68f, 0.95f, 1};  // quiet, like the ladder numbers

// Eighths of a cell, 1 to 8: bars grow from the left and from the bottom.
constexpr std::array<const char*, 9> kLeftEighths{"", "▏", "▎", "▍", "▌", "▋", "▊", "▉", "█"};
constexpr std::array<const char*, 9> kLowerEighths{"", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

struct Corners {
  const char *top_left, *top_right, *bottom_left, *bottom_right;
};

Corners corners_of(Shape shape) {
  switch (shape) {
    case Shape::Rounded:
      return {"╭", "╮", "╰", "╯"};
    case Shape::Hexagon:
      return {"╱", "╲", "╲", "╱"};
    case Shape::Triangle:
    case Shape::Slash:
    case Shape::Rectangle:
      break;
  }
  return {"┌", "┐", "└", "┘"};
}

// The left and right edge of row `r` of a frame drawn with its sides only; a pointed one points
// at row `point`.
std::pair<const char*, const char*> sides_of(Shape shape, int r, int rows, int point) {
  const bool top = r == 0, bottom = r == rows - 1;
  switch (shape) {
    case Shape::Rounded:
      if (rows == 1) return {"(", ")"};
      if (top) return {"╭", "╮"};
      if (bottom) return {"╰", "╯"};
      break;
    case Shape::Hexagon:
      // Slanting in above the point and out below it.
      if (r == point) return {"<", ">"};
      if (r < point) return {"╱", "╲"};
      return {"╲", "╱"};
    case Shape::Triangle:
    case Shape::Slash:
    case Shape::Rectangle:
      break;
  }
  return {"│", "│"};
}

// The glyph a shape that is a mark rather than a box is drawn with in a cell; null for boxes.
const char* mark_of(Shape shape) {
  switch (shape) {
    case Shape::Triangle:
      return "◀";
    case Shape::Slash:
      return "╲";
    case Shape::Rectangle:
    case Shape::Rounded:
    case Shape::Hexagon:
      break;
  }
  return nullptr;
}

// `v` moved into [lo, hi]; lo wins when the range is empty (a line wider than its cells).
int within(int v, int lo, int hi) {
  return std::max(lo, std::min(v, hi));
}

// `v` floored and moved into [lo, hi] as within(); no number at all is lo. Clamped before it
// becomes an int: a rectangle far off the canvas has a centre no int holds.
int floor_within(float v, int lo, int hi) {
  if (!(v >= static_cast<float>(lo))) return lo;
  if (v >= static_cast<float>(hi)) return std::max(lo, hi);
  return static_cast<int>(std::floor(v));
}

class Painter {
 public:
  explicit Painter(Screen& screen, Vec2 canvas = {kCanvasWidth, kCanvasHeight},
                   PaintMemory* memory = nullptr, int covered_rows = 0)
      : screen_(screen),
        grid_(screen.cols(), screen.rows(), canvas),
        memory_(memory),
        covered_rows_(covered_rows) {}

  // Draws one object within `clip`; the cells left for its children, or none when it takes
  // everything below it away with it (scaled to nothing, or smaller than a cell).
  std::optional<CellRect> object(Object& o, const CellRect& clip) {
    if (!o.has_rect()) return clip;
    const RectTransform& rect = o.rect();
    if (!(rect.world_scale() > 0)) return std::nullopt;
    const Rect world = rect.world_rect();
    CellRect cells = grid_.cells_of(world);
    if (cells.empty()) return std::nullopt;
    const auto image = o.get<Image>();
    // A mark thinner than a row that sits on its parent's frame (a badge on a box's edge) is
    // drawn in the row just inside it rather than lost under the frame, or above or below the
    // box: across the edge on the canvas, it may round to the row outside it.
    const bool thin =
        cells.rows == 1 && grid_.row_of(world.y + world.h) - grid_.row_of(world.y) < 1;
    if (thin && clip.rows > 0) {
      const auto [top, bottom] = across_edges(o, world);
      if (cells.row == clip.row - 1 || (top && cells.row < clip.row)) cells.row = clip.row;
      if (cells.row == clip.bottom() || (bottom && cells.row >= clip.bottom())) {
        cells.row = clip.bottom() - 1;
      }
    }
    if (image && thin && is_bar(*image)) {
      cells = off_edges(o.parent(), world, cells, clip);
      bars_.push_back({o.parent(), world, cells});
    } else if (image && is_framed(*image) && cells.cols >= 2) {
      cells = clear_of_bars(o.parent(), world, cells, image->shape());
      const CellRect shown = cells.intersect(clip);
      edges_.push_back({o.parent(), world, shown.empty() ? cells : shown});  // as frame() goes
    }
    if (thin && memory_ != nullptr) memory_->drew_thin(world, cells);
    const bool open = image && is_framed(*image) && opens_for_text(o, cells, clip, image->shape());
    CellRect inside = cells;
    // Drawn again only where a limit leaves it cells; its frame still clips its children.
    const bool drawn = screen_.touches(cells);
    if (image) {
      inside = drawn ? this->image(*image, world, cells, clip, open)
                     : inside_of(*image, cells, clip, open);
    }
    inside = inside.intersect(clip);
    if (!drawn) return inside;
    if (auto label = o.get<Label>()) this->label(*label, world, inside);
    return inside;
  }

  // Returns the cells inside the image's frame.
  CellRect image(const Image& image, const Rect& world, const CellRect& cells, const CellRect& clip,
                 bool open) {
    const CellRect shown = cells.intersect(clip);
    if (const char* mark = mark_of(image.shape()); mark != nullptr) {
      // A mark is drawn, not filled: a cell's background would lose its shape. Its middle cell
      // may fall on its parent's frame (a cone in a ring of four cells): then the middle of
      // what shows of it inside.
      const CellRect in = cells.intersect(clip);
      if (image.color().a > 0 && !in.empty()) {
        const int col = within(cells.col + (cells.cols - 1) / 2, in.col, in.right() - 1);
        const int row = within(cells.row + (cells.rows - 1) / 2, in.row, in.bottom() - 1);
        screen_.put(col, row, mark, image.color(), true, clip);
        marks_.push_back({col, row, 1, 1});
      }
      return cells;
    }
    if (image.color().a > 0) {
      switch (image.fill_direction()) {
        case FillDirection::None:
          if (!on_a_mark(world, shown)) screen_.paint(shown, image.color());
          break;
        // A bar fills what shows of it: a frame it sits in may have taken some of its cells.
        case FillDirection::Horizontal:
          horizontal_bar(shown, image.fill(), image.color());
          break;
        case FillDirection::Vertical:
          vertical_bar(shown, image.fill(), image.color());
          break;
      }
    }
    if (!(image.outline().a > 0) || !(image.outline_width() > 0)) return cells;
    // A frame goes round what shows: a box whose last row falls on its parent's frame (a
    // panel's padding is less than a cell) is drawn a row shorter, not cut open. It points at
    // the row of its middle, where a line of text centred in it is drawn (see label()), also
    // when its rows are even.
    const CellRect framed = shown.empty() ? cells : shown;
    const int middle =
        floor_within(grid_.row_of(world.y + world.h / 2), framed.row, framed.bottom() - 1);
    return frame(framed, image.shape(), image.outline(), clip, open, middle - framed.row);
  }

  // Whether `world` lies across its parent's top and bottom edge on the canvas.
  static std::pair<bool, bool> across_edges(const Object& o, const Rect& world) {
    Object* parent = o.parent();
    if (parent == nullptr || !parent->has_rect()) return {false, false};
    const Rect p = parent->rect().world_rect();
    const auto across = [&](float edge) { return world.y < edge && edge < world.y + world.h; };
    return {across(p.y), across(p.y + p.h)};
  }

  // A box with just the rows its top and bottom lines need leaves its text one row: a text that
  // is cut there but reads whole in all its rows (a joker's name and key) is drawn in them, the
  // box keeping only its sides, as a shorter one does. One with no cells in that row (a badge
  // on the box's edge) is not cut there: it is drawn inside, as above.
  bool opens_for_text(const Object& o, const CellRect& cells, const CellRect& clip,
                      Shape shape) const {
    const CellRect box = [&] {
      const CellRect shown = cells.intersect(clip);
      return shown.empty() ? cells : shown;
    }();
    if (box.cols < 2 || box.rows - 2 != min_inner_rows(shape)) return false;
    const CellRect lined = inside_frame(box, shape, false), sides = box.inset(1, 0);
    for (const auto& child : o.children()) {
      const auto label = child->get<Label>();
      if (!label || !child->active_self() || !child->has_rect() || label->text().empty() ||
          !(label->color().a > 0)) {
        continue;
      }
      const CellRect at = grid_.cells_of(child->rect().world_rect());
      if (at.intersect(lined).empty()) continue;
      if (!reads_whole(*label, at.intersect(lined)) && reads_whole(*label, at.intersect(sides))) {
        return true;
      }
    }
    return false;
  }

  static bool reads_whole(const Label& label, const CellRect& area) {
    if (area.empty()) return false;
    const auto lines = label.wrap() ? wrap(label.text(), area.cols, area.rows)
                                    : cut_lines(label.text(), area.cols, area.rows);
    const auto ends_cut = [](std::string_view t) {
      return t.size() >= kEllipsis.size() && t.substr(t.size() - kEllipsis.size()) == kEllipsis;
    };
    return !lines.empty() && (!ends_cut(lines.back()) || ends_cut(label.text()));
  }

  // A fill smaller than a cell both ways is a detail beside a larger shape (a speaker's wave):
  // in the one cell it rounds to, a mark drawn there first is what reads.
  bool on_a_mark(const Rect& world, const CellRect& shown) const {
    if (grid_.col_of(world.x + world.w) - grid_.col_of(world.x) >= 1 ||
        grid_.row_of(world.y + world.h) - grid_.row_of(world.y) >= 1) {
      return false;
    }
    return std::any_of(marks_.begin(), marks_.end(),
                       [&](const CellRect& m) { return !m.intersect(shown).empty(); });
  }

  // A bar of block letters, which reads only while it has its row to itself.
  static bool is_bar(const Image& image) {
    return image.fill_direction() != FillDirection::None && image.color().a > 0;
  }
  static bool is_framed(const Image& image) {
    return mark_of(image.shape()) == nullptr && image.outline().a > 0 && image.outline_width() > 0;
  }

  // A thin bar and a box beside it that do not touch on the canvas may still round into one
  // row; drawn there, the later hides the earlier, and which is lost depends only on their
  // order. Among siblings, then, the bar keeps that row and the box's frame keeps its lines:
  // a bar that falls on the edge of a box drawn before it moves a row away from the box, when
  // that row is free; a box drawn after a bar that falls on its edge gives that row up, when it
  // stays framed as it was. Siblings only, so a frame drawn in part places them as one drawn
  // whole.
  CellRect off_edges(const Object* parent, const Rect& world, CellRect cells,
                     const CellRect& clip) const {
    int to = cells.row;
    for (const Placed& box : edges_) {
      if (box.parent != parent || !shares_columns(box.cells, cells)) continue;
      if (cells.row == box.cells.bottom() - 1 && box.world.y + box.world.h <= world.y) {
        to = cells.row + 1;
      } else if (cells.row == box.cells.row && world.y + world.h <= box.world.y) {
        to = cells.row - 1;
      }
    }
    if (to == cells.row || to < clip.row || to >= clip.bottom()) return cells;
    for (const Placed& box : edges_) {
      if (box.parent == parent && shares_columns(box.cells, cells) && to >= box.cells.row &&
          to < box.cells.bottom()) {
        return cells;  // no free row: the later drawing wins, as in a window
      }
    }
    cells.row = to;
    return cells;
  }

  CellRect clear_of_bars(const Object* parent, const Rect& world, CellRect cells,
                         Shape shape) const {
    const bool lines = !sides_only(cells, shape);
    for (const Placed& bar : bars_) {
      if (bar.parent != parent || !shares_columns(bar.cells, cells)) continue;
      CellRect fewer = cells;
      if (bar.cells.row == cells.row && bar.world.y + bar.world.h <= world.y) {
        fewer = {cells.col, cells.row + 1, cells.cols, cells.rows - 1};
      } else if (bar.cells.row == cells.bottom() - 1 && world.y + world.h <= bar.world.y) {
        fewer.rows = cells.rows - 1;
      }
      if (fewer != cells && !fewer.empty() && lines == !sides_only(fewer, shape)) cells = fewer;
    }
    return cells;
  }

  static bool shares_columns(const CellRect& a, const CellRect& b) {
    return a.col < b.right() && b.col < a.right();
  }

  // The cells inside the image's frame, as image() leaves them, without drawing.
  static CellRect inside_of(const Image& image, const CellRect& cells, const CellRect& clip,
                            bool open) {
    if (mark_of(image.shape()) != nullptr || !(image.outline().a > 0) ||
        !(image.outline_width() > 0)) {
      return cells;
    }
    const CellRect shown = cells.intersect(clip);
    return inside_frame(shown.empty() ? cells : shown, image.shape(), open);
  }

  static bool sides_only(const CellRect& cells, Shape shape) {
    return cells.rows - 2 < min_inner_rows(shape);
  }
  // `open`: drawn with its sides only whatever its rows.
  static CellRect inside_frame(const CellRect& cells, Shape shape, bool open) {
    if (cells.cols < 2) return cells;
    return open || sides_only(cells, shape) ? cells.inset(1, 0) : cells.inset(1, 1);
  }

  // `point`: the row a pointed frame drawn with its sides only points at (its middle when -1).
  CellRect frame(const CellRect& cells, Shape shape, Color outline, const CellRect& clip,
                 bool open = false, int point = -1) {
    if (cells.cols < 2) return cells;
    const int last = cells.right() - 1;
    if (open || sides_only(cells, shape)) {
      if (point < 0) point = (cells.rows - 1) / 2;
      for (int r = 0; r < cells.rows; ++r) {
        const auto [left, right] = sides_of(shape, r, cells.rows, point);
        screen_.put(cells.col, cells.row + r, left, outline, false, clip);
        screen_.put(last, cells.row + r, right, outline, false, clip);
      }
      return inside_frame(cells, shape, true);
    }
    const Corners k = corners_of(shape);
    const int bottom = cells.bottom() - 1;
    for (int c = cells.col + 1; c < last; ++c) {
      screen_.put(c, cells.row, "─", outline, false, clip);
      screen_.put(c, bottom, "─", outline, false, clip);
    }
    for (int r = cells.row + 1; r < bottom; ++r) {
      screen_.put(cells.col, r, "│", outline, false, clip);
      screen_.put(last, r, "│", outline, false, clip);
    }
    screen_.put(cells.col, cells.row, k.top_left, outline, false, clip);
    screen_.put(last, cells.row, k.top_right, outline, false, clip);
    screen_.put(cells.col, bottom, k.bottom_left, outline, false, clip);
    screen_.put(last, bottom, k.bottom_right, outline, false, clip);
    return inside_frame(cells, shape, false);
  }

  void horizontal_bar(const CellRect& cells, float fill, Color color) {
    const long eighths = std::lround(fill * static_cast<float>(cells.cols) * 8);
    for (int c = 0; c < cells.cols; ++c) {
      const auto part = static_cast<std::size_t>(std::clamp(eighths - 8L * c, 0L, 8L));
      if (part == 0) break;
      for (int r = cells.row; r < cells.bottom(); ++r) {
        screen_.put(cells.col + c, r, kLeftEighths[part], color, false, cells);
      }
    }
  }

  void vertical_bar(const CellRect& cells, float fill, Color color) {
    const long eighths = std::lround(fill * static_cast<float>(cells.rows) * 8);
    for (int r = 0; r < cells.rows; ++r) {
      const auto part = static_cast<std::size_t>(std::clamp(eighths - 8L * r, 0L, 8L));
      if (part == 0) break;
      for (int c = cells.col; c < cells.right(); ++c) {
        screen_.put(c, cells.bottom() - 1 - r, kLowerEighths[part], color, false, cells);
      }
    }
  }

  void label(const Label& label, const Rect& world, CellRect area) {
    // One that reaches below the rows the banner covers is read in the rows it leaves: the
    // terminal's banner takes its whole row, where the window's leaves room beside it.
    if (area.row < covered_rows_ && area.bottom() > covered_rows_) {
      area.rows = area.bottom() - covered_rows_;
      area.row = covered_rows_;
    }
    if (label.text().empty() || !(label.color().a > 0) || area.empty()) return;
    PaintMemory own;
    const auto& lines = (memory_ != nullptr ? *memory_ : own)
                            .lines(&label, label.text(), area.cols, area.rows, label.wrap());
    const int n = static_cast<int>(lines.text.size());
    // Around the rectangle's centre, as the window draws it, but inside the cells.
    const float centre_row = grid_.row_of(world.y + world.h / 2);
    const int top = floor_within(centre_row - n / 2.0f + 0.5f, area.row, area.bottom() - n);
    const float centre_col = grid_.col_of(world.x + world.w / 2);
    for (int i = 0; i < n; ++i) {
      const auto& line = lines.text[static_cast<std::size_t>(i)];
      const int w = lines.widths[static_cast<std::size_t>(i)];
      int col = area.col;
      if (label.align() == Align::Right) col = std::max(area.col, area.right() - w);
      if (label.align() == Align::Center) {
        col = floor_within(centre_col - w / 2.0f + 0.5f, area.col, area.right() - w);
      }
      screen_.write(col, top + i, line, label.color(), label.bold(), area);
    }
  }

 private:
  Screen& screen_;
  Grid grid_;
  PaintMemory* memory_;
  int covered_rows_;
  // The thin bars and the framed boxes placed so far in this frame, with their parents.
  struct Placed {
    const Object* parent;
    Rect world;
    CellRect cells;
  };
  std::vector<Placed> bars_, edges_;
  std::vector<CellRect> marks_;  // the cells of the marks drawn so far
};

// A line of text centred in `area` at `row`.
void centred(Screen& screen, const CellRect& area, int row, std::string_view text, Color fg,
             bool bold) {
  const std::string line = fit(text, area.cols);
  const int col = area.col + (area.cols - text_width(line)) / 2;
  screen.write(col, row, line, fg, bold, area);
}

}  // namespace

const PaintMemory::Lines& PaintMemory::lines(const void* owner, std::string_view text, int cols,
                                             int rows, bool wrapped) {
  if (kept_.size() >= kMostOwners && kept_.find(owner) == kept_.end()) kept_.clear();
  Kept& k = kept_[owner];
  if (k.text == text && k.cols == cols && k.rows == rows && k.wrapped == wrapped &&
      !k.lines.text.empty()) {
    return k.lines;
  }
  k = {std::string(text), cols, rows, wrapped, {}};
  k.lines.text = wrapped ? wrap(text, cols, rows) : cut_lines(text, cols, rows);
  for (const auto& line : k.lines.text) k.lines.widths.push_back(text_width(line));
  return k.lines;
}

void PaintMemory::drew_thin(const Rect& world, const CellRect& cells) {
  for (auto& [rect, rows] : thin_) {
    if (rect.x != world.x || rect.y != world.y || rect.w != world.w || rect.h != world.h) continue;
    const int r0 = std::min(rows.row, cells.row), r1 = std::max(rows.bottom(), cells.bottom());
    rows = {0, r0, 1, r1 - r0};
    return;
  }
  // A mark on the move leaves a rectangle a frame: forgetting only costs the rows beside.
  if (thin_.size() == kMostThin) thin_.clear();
  thin_.emplace_back(world, CellRect{0, cells.row, 1, cells.rows});
}

CellRect PaintMemory::thin_rows(const Rect& world) const {
  for (const auto& [rect, rows] : thin_) {
    if (rect.x == world.x && rect.y == world.y && rect.w == world.w && rect.h == world.h) {
      return rows;
    }
  }
  return {};
}

void draw_scene(Engine& engine, Screen& screen, PaintMemory* memory, int banner_rows) {
  Painter painter(screen, {engine.viewport().width, engine.viewport().height}, memory, banner_rows);
  // The cells each drawn ancestor of the object in hand leaves its children, innermost last.
  std::vector<std::pair<const Object*, CellRect>> inside;
  engine.for_each_shown([&](Object& o) {
    while (!inside.empty() && inside.back().first != o.parent()) inside.pop_back();
    const CellRect clip = inside.empty() ? screen.all() : inside.back().second;
    const auto left = painter.object(o, clip);
    // What lies below an object is drawn inside the cells it leaves them: none of that is
    // drawn again when those cells lie outside the screen's limits.
    if (!left || !screen.touches(*left)) return Walk::Past;
    inside.emplace_back(&o, *left);
    return Walk::Into;
  });
}

std::vector<CellRect> cells_changed(const Screen& screen, Vec2 canvas,
                                    const std::vector<Rect>& areas, const PaintMemory* memory) {
  const Grid grid(screen.cols(), screen.rows(), canvas);
  std::vector<CellRect> cells;
  for (const Rect& area : areas) {
    // Floored and ceiled rather than rounded; one thinner than a row may be drawn up to two
    // rows from its own (inside a frame it falls on or rounds beside).
    // An edge off the screen, or no number at all, stops at the screen's edge.
    const auto edge = [](float v, int size) {
      return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, static_cast<float>(size) + 1);
    };
    if (std::isnan(area.x + area.y + area.w + area.h)) {  // no telling where: everywhere
      cells.push_back(screen.all());
      continue;
    }
    const float x0 = edge(grid.col_of(area.x), screen.cols());
    const float y0 = edge(grid.row_of(area.y), screen.rows());
    const float x1 = edge(grid.col_of(area.x + area.w), screen.cols());
    const float y1 = edge(grid.row_of(area.y + area.h), screen.rows());
    const int thin = y1 - y0 < 1 ? 2 : 0;
    const int c0 = static_cast<int>(std::floor(x0)), c1 = static_cast<int>(std::ceil(x1));
    int r0 = static_cast<int>(std::floor(y0)) - thin, r1 = static_cast<int>(std::ceil(y1)) + thin;
    // Where it was drawn, it is drawn again: the same rectangle in the same frame.
    if (const CellRect drawn = memory != nullptr && thin ? memory->thin_rows(area) : CellRect{};
        !drawn.empty()) {
      r0 = drawn.row;
      r1 = drawn.bottom();
    }
    if (c1 <= c0 || r1 <= r0) continue;
    cells.push_back(CellRect{c0, r0, c1 - c0, r1 - r0}.intersect(screen.all()));
  }
  return cells;
}

void draw_banner(Screen& screen, std::string_view house_text) {
  const CellRect strip{0, 0, screen.cols(), 1};
  if (!screen.touches(strip)) return;
  screen.paint(strip, kAdPaper);
  const std::string tag = std::string(" ") + kAdvertTag + ": ";
  screen.paint({0, 0, text_width(tag), 1}, kAdGold);
  const int used = screen.write(0, 0, tag, kAdInk, true, strip);
  screen.write(used + 1, 0, fit(house_text, screen.cols() - used - 2), kAdInk, false, strip);
}

CellRect below_banner(const Screen& screen) {
  return {0, 1, screen.cols(), screen.rows() - 1};  // draw_banner covers its row whole
}

void draw_help(Screen& screen) {
  const CellRect strip{0, screen.rows() - 1, screen.cols(), 1};
  if (!screen.touches(strip)) return;
  const std::string line = fit(kHelpLine, screen.cols() - 2);
  screen.write(screen.cols() - 1 - text_width(line), strip.row, line, kHelpInk, false, strip);
}

void draw_interstitial(Screen& screen, std::string_view house_text) {
  const CellRect all = screen.all();
  screen.paint(all, kCover);
  const int w = std::min(screen.cols() - 4, 64), h = std::min(screen.rows() - 2, 11);
  const CellRect box{(screen.cols() - w) / 2, (screen.rows() - h) / 2, w, h};
  screen.paint(box, kAdInk);
  Painter(screen).frame(box, Shape::Rounded, kAdGold, all);
  const CellRect inside = box.inset(2, 1);
  centred(screen, inside, inside.row, kAdvertTag, kAdGold, true);
  const auto lines = wrap(house_text, inside.cols, std::max(inside.rows - 4, 1));
  int row = inside.row + 2;
  for (const auto& line : lines) centred(screen, inside, row++, line, colors::white, true);
  centred(screen, inside, inside.bottom() - 1, "Kapatmak için bir tuşa basın", kAdPaper, false);
}

void draw_too_small(Screen& screen) {
  screen.paint(screen.all(), colors::black);
  const std::string message = "Terminal en az " + std::to_string(kMinCols) + "x" +
                              std::to_string(kMinRows) + " olmalı (şu an " +
                              std::to_string(screen.cols()) + "x" + std::to_string(screen.rows()) +
                              "). Büyütün ya da çıkmak için q'ya basın.";
  const auto lines = wrap(message, screen.cols(), screen.rows());
  int row = (screen.rows() - static_cast<int>(lines.size())) / 2;
  for (const auto& line : lines) centred(screen, screen.all(), row++, line, colors::white, true);
}

}  // namespace host::terminal
