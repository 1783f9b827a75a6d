#pragma once
// Text in terminal cells: UTF-8 split into what one cell (or two, for wide letters) shows,
// widths as the terminal counts them, and word wrap. No curses here. Cutting and wrapping read
// a text only as far as the cells they fill, so a line of any length costs what it shows.
//
// Widths come from wcwidth(), so they follow the process's LC_CTYPE; the front-end sets a
// UTF-8 one before it draws.

#include <string>
#include <string_view>
#include <vector>

namespace host::terminal {

// What one cell shows: a letter with the combining marks that follow it.
struct Glyph {
  std::string utf8;
  int width = 1;  // 1, or 2 for a wide letter; a line break has width 0
  bool line_break() const { return utf8 == "\n"; }
};

std::vector<Glyph> glyphs(std::string_view utf8);  // invalid bytes come back as U+FFFD
char32_t next_code_point(std::string_view& utf8);  // taken off the front of a non-empty text

// Glyphs one at a time, as glyphs() splits them: a long text is read only as far as it is used.
class GlyphReader {
 public:
  explicit GlyphReader(std::string_view utf8) : rest_(utf8) {}
  bool next(Glyph& g);  // false at the end

 private:
  void take_marks(Glyph& g);
  std::string_view rest_;
};
int code_point_width(char32_t c);  // 0 for controls and combining marks
int text_width(std::string_view utf8);

inline constexpr std::string_view kEllipsis = "…";

// The text, or as much of it as fits in `width` cells followed by "…".
std::string fit(std::string_view utf8, int width);

// Lines of at most `width` cells, broken at spaces; a word longer than a line is broken between
// letters, and '\n' always breaks. At most `max_lines`: the last one kept ends in "…" when text
// was left over.
std::vector<std::string> wrap(std::string_view utf8, int width, int max_lines);

// The text's lines (cut at '\n' only, trailing blanks dropped), each fitted to `width`; at most
// `max_lines`, the last one kept ending in "…" when lines were left over.
std::vector<std::string> cut_lines(std::string_view utf8, int width, int max_lines);

}  // namespace host::terminal
