#pragma once
// Fitting a label's text into its rectangle: the text shrinks, from its size down to its
// smallest size, until it fits with its lines broken only at spaces; only when even the
// smallest size cannot hold a word on a line is the word broken between letters. Nothing is
// cut off unless the rectangle is too small for the text at its smallest size (fits = false).
//
// How wide a piece of text is differs by front-end (a font's metrics, a browser's, terminal
// cells), so each supplies a TextMeasure; EstimatedMeasure is a deterministic stand-in with
// the advance widths of DejaVu Sans, the game's font, for tests and tools.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/geometry.h"
#include "host/widgets/label.h"

namespace host {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Widths and heights in dp of text set at `size` sp.
  virtual float width(std::string_view utf8, float size, bool bold) const = 0;
  virtual float line_height(float size) const = 0;
};

class EstimatedMeasure final : public TextMeasure {
 public:
  float width(std::string_view utf8, float size, bool bold) const override;
  float line_height(float size) const override { return size * 1.17f; }
};

struct FittedText {
  float size = 0;
  std::vector<std::string> lines;
  bool fits = false;        // every line within the box, and all lines within its height
  bool broke_word = false;  // a word had to be broken between letters
};

struct TextStyle {
  float size = 28;
  float min_size = 28;  // the smallest it may shrink to
  bool bold = false;
  bool wrap = true;
};

inline TextStyle style_of(const Label& label) {
  return {label.size(), label.min_size() < label.size() ? label.min_size() : label.size(),
          label.bold(), label.wrap()};
}

FittedText fit_text(const TextMeasure& measure, std::string_view text, Vec2 box,
                    const TextStyle& style);

// Wrapping measures only what a box can show: it stops at the first line past the box, and a
// long word is split by probing prefixes of doubling length, so the work grows with the text
// shown, not with the text given.
using TextWidth = std::function<float(std::string_view utf8)>;

inline constexpr std::string_view kEllipsis = "…";
inline constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

struct Wrapped {
  std::vector<std::string> lines;
  bool cut = false;         // text was left out; the line it was cut from ends in "…"
  bool broke_word = false;  // a word had to be broken between letters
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

}  // namespace host
