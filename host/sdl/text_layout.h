#pragma once
// Word wrap for labels. No SDL here: the width of a piece of text comes from the caller.
//
// Measuring is the costly part, so only what a box can show is measured: wrapping stops at the
// first line past the box, and a long word is split by probing prefixes of doubling length,
// so the work grows with the text shown, not with the text given.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace host::sdl {

using TextWidth = std::function<float(std::string_view utf8)>;

inline constexpr std::string_view kEllipsis = "…";
inline constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

struct Wrapped {
  std::vector<std::string> lines;
  bool cut = false;  // text was left out; the last line ends in "…"
};

// Lines of at most max_width, broken at spaces; a word wider than a line is broken between
// letters (never inside one UTF-8 letter). '\n' always breaks. max_width <= 0: no wrapping.
// At most max_lines lines (at least one).
Wrapped wrap_lines(std::string_view text, float max_width, const TextWidth& width,
                   std::size_t max_lines = kAllLines);

// The text's lines, cut at '\n' only; a line wider than max_width (when above 0) is cut short
// with "…". At most max_lines lines (at least one).
Wrapped cut_lines(std::string_view text, float max_width, const TextWidth& width,
                  std::size_t max_lines = kAllLines);

// The byte length of the longest run of whole letters from the start of `text` that is at most
// `max_width` wide (0 when not even one letter is).
std::size_t fitting_prefix(std::string_view text, float max_width, const TextWidth& width);

}  // namespace host::sdl
