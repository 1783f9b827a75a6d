#pragma once
// Draws a frame into a Screen: the widget tree of the scene, then the advert chrome on top.
//
// The tree is drawn the way the window draws it, children after parents and later siblings
// above earlier ones, with these terminal rules:
//   - every widget keeps its canvas rectangle, mapped to cells (see Grid);
//   - an Image paints its cells and hides what lies below (so a full-canvas dim clears the stage
//     under a panel); with a FillDirection it is a bar of block letters instead;
//   - an outline becomes a box-drawing frame: top and bottom lines only when enough rows stay
//     inside (min_inner_rows), otherwise just the sides, so short boxes keep their rows for
//     text; a box with just those rows whose child's text is cut in them but reads whole in
//     all its rows keeps just its sides too (a badge on its edge, with no cells in them, does
//     not); a pointed box with just its sides points at its middle row, where a line of text
//     centred in it goes, the upper or lower of two when its rows are even;
//   - children are clipped to the inside of their parent's frame; one thinner than a row that
//     falls on that frame, or lies across its edge on the canvas, is drawn in the row just
//     inside it;
//   - a bar thinner than a row keeps a row of its own beside its siblings' frames: where it
//     rounds onto the edge of a box it does not touch on the canvas, it moves a row away from a
//     box drawn before it, and a box drawn after it gives that row up (while it stays framed);
//   - a mark (Triangle, Slash) is one glyph in the middle of what shows of it inside its parent's
//     frame; a fill smaller than a cell both ways leaves a mark drawn before it in that cell;
//   - a Label is word-wrapped inside its cells and placed around its rectangle's centre; one
//     that reaches below the banner's row is placed in the rows below it (the window's banner
//     leaves room beside it, the terminal's takes the whole row).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/engine.h"
#include "host/terminal/screen.h"
#include "host/widgets/image.h"

namespace host::terminal {

// Rows a frame must leave inside to draw its top and bottom lines. A pointed box holds a
// question or an option, whose lines matter more than its frame; buttons and panels are
// framed as soon as one row is left.
inline int min_inner_rows(Shape shape) {
  return shape == Shape::Hexagon ? 4 : 1;
}
inline constexpr int kMinCols = 80, kMinRows = 24;  // the smallest screen the stage is laid for

// What a painter keeps from one frame to the next, so that a frame drawn again in part (the
// countdown's) costs what changed: the labels' lines as they were last laid out, since the
// same few labels are drawn again and their texts seldom change; and the rows where marks
// thinner than a row were drawn, since such a mark may be drawn in the row beside its own.
class PaintMemory {
 public:
  struct Lines {
    std::vector<std::string> text;
    std::vector<int> widths;  // in cells
  };
  // `owner`'s `text` in lines of at most `cols` cells and `rows` lines, word-wrapped or cut at
  // its breaks; laid out again only when one of these changed since it last asked.
  const Lines& lines(const void* owner, std::string_view text, int cols, int rows, bool wrapped);

  void drew_thin(const Rect& world, const CellRect& cells);  // a thin mark's rectangle, drawn
  // The rows marks of exactly this rectangle were drawn in since forget_thin(); none if none.
  CellRect thin_rows(const Rect& world) const;
  void forget_thin() { thin_.clear(); }  // the whole picture is drawn again

 private:
  struct Kept {
    std::string text;
    int cols = 0, rows = 0;
    bool wrapped = false;
    Lines lines;
  };
  static constexpr std::size_t kMostOwners = 512, kMostThin = 64;  // past these it starts again
  std::unordered_map<const void*, Kept> kept_;
  std::vector<std::pair<Rect, CellRect>> thin_;
};

// `banner_rows`: the top rows a banner drawn after it covers (draw_banner's, when one shows).
void draw_scene(Engine& engine, Screen& screen, PaintMemory* memory = nullptr, int banner_rows = 0);
// The cells a frame must draw again where the picture changed in `areas` (on the canvas of
// `canvas` units): for Screen::limit_to. A thin area takes two rows each side too, unless the
// memory knows where it was drawn.
std::vector<CellRect> cells_changed(const Screen& screen, Vec2 canvas,
                                    const std::vector<Rect>& areas,
                                    const PaintMemory* memory = nullptr);
void draw_banner(Screen& screen, std::string_view house_text);  // the top row
// The cells the banner leaves to the scene: what changes under it need not be drawn again.
CellRect below_banner(const Screen& screen);
void draw_interstitial(Screen& screen, std::string_view house_text);  // covers everything
void draw_too_small(Screen& screen);
// The bottom row: the keys of the terminal itself. It has no sound: M only keeps the setting.
void draw_help(Screen& screen);
inline constexpr std::string_view kHelpLine =
    "q: çıkış   M: ses açık/kapalı (terminalde ses yok)";  // asks for kMinCols x kMinRows, naming
                                                           // the screen's size

}  // namespace host::terminal
