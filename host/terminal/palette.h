#pragma once
// Widget colours on terminals: blending on the way in, the nearest of the terminal's colours
// on the way out. No curses here; indices are the terminal's own numbers.

#include "host/core/geometry.h"

namespace host::terminal {

using host::over;          // `above` laid on `below` by its alpha; opaque result
float luminance(Color c);  // 0 black .. 1 white

// xterm's 256 colours: 16..231 the 6x6x6 cube, 232..255 the grey ramp. The first 16 are left
// out: every terminal has its own idea of them.
int nearest_256(Color c);
Color xterm_256(int index);

// The eight basic colours in curses order: black, red, green, yellow, blue, magenta, cyan,
// white, matched by their nominal values (half intensity), which is where the dark blues of
// the stage land on blue rather than on black.
int nearest_8(Color c);

// Which terminal colours a cell gets: text that would vanish into its background (both mapped
// to one colour) is shown in black or white instead, whichever stands out.
struct CellColors {
  int fg, bg;
};
CellColors cell_colors_256(Color fg, Color bg);
CellColors cell_colors_8(Color fg, Color bg);

// Without colours, a light background is shown in reverse video so that lit boxes still show.
bool reverse_without_colors(Color bg);

}  // namespace host::terminal
