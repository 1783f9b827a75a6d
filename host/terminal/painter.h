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
//     text;
//   - children are clipped to the inside of their parent's frame; one thinner than a row that
//     falls on that frame is drawn in the row just inside it;
//   - a Label is word-wrapped inside its cells and placed around its rectangle's centre.

#include <string_view>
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

void draw_scene(Engine& engine, Screen& screen);
// The cells a frame must draw again where the picture changed in `areas` (on the canvas of
// `canvas` units): for Screen::limit_to.
std::vector<CellRect> cells_changed(const Screen& screen, Vec2 canvas,
                                    const std::vector<Rect>& areas);
void draw_banner(Screen& screen, std::string_view house_text);        // the top row
void draw_interstitial(Screen& screen, std::string_view house_text);  // covers everything
void draw_too_small(Screen& screen);
// The bottom row: the keys of the terminal itself. It has no sound: M only keeps the setting.
void draw_help(Screen& screen);
inline constexpr std::string_view kHelpLine =
    "q: çıkış   M: ses açık/kapalı (terminalde ses yok)";  // asks for kMinCols x kMinRows, naming
                                                           // the screen's size

}  // namespace host::terminal
