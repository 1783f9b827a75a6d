#include "host/widgets/text_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace host {

namespace {

// The first letter boundary at or after byte i.
std::size_t boundary(std::string_view s, std::size_t i) {
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return std::min(i, s.size());
}

std::size_t next_letter(std::string_view s, std::size_t i) {
  return boundary(s, i + 1);
}

// Lines as they are laid out, up to the box's count.
class Lines {
 public:
  Lines(float max_width, const TextWidth& width, std::size_t max_lines)
      : max_width_(max_width), width_(width), max_lines_(std::max<std::size_t>(max_lines, 1)) {}

  bool full() const { return full_; }
  void broke_word() { out_.broke_word = true; }

  void push(std::string line) {
    if (full_) return;
    if (out_.lines.size() == max_lines_) {
      full_ = true;  // a line more than the box holds: what follows is never measured
      end_with_ellipsis(out_.lines.back());
      return;
    }
    out_.lines.push_back(std::move(line));
  }

  // A line too wide for the box, cut short.
  void push_cut(std::string line) {
    if (full_) return;
    end_with_ellipsis(line);
    push(std::move(line));
  }

  Wrapped take() { return std::move(out_); }

 private:
  void end_with_ellipsis(std::string& line) {
    out_.cut = true;
    if (max_width_ > 0) {
      const float room = max_width_ - width_(kEllipsis);
      line.resize(room > 0 ? fitting_prefix(line, room, width_) : 0);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    line += kEllipsis;
  }

  float max_width_;
  const TextWidth& width_;
  std::size_t max_lines_;
  bool full_ = false;
  Wrapped out_;
};

constexpr std::size_t kWholeMeasure = 256;  // bytes: more than any line of the game

// Appends the pieces of a word too wide for a line; the last piece stays open in `line`.
void break_word(std::string_view word, float max_width, const TextWidth& width, Lines& lines,
                std::string& line) {
  lines.broke_word();
  while (!word.empty() && !lines.full()) {
    // At least one letter, however narrow the line.
    const std::size_t n = std::max(fitting_prefix(word, max_width, width), next_letter(word, 0));
    if (n == word.size()) {
      line = std::string(word);
      return;
    }
    lines.push(std::string(word.substr(0, n)));
    word.remove_prefix(n);
  }
}

void lay_out_paragraph(std::string_view text, float max_width, const TextWidth& width, bool wrap,
                       Lines& lines) {
  const auto fits = [&](std::string_view s) {
    if (max_width <= 0) return true;
    // A line's worth is measured whole, once; only a longer piece (a word may be megabytes
    // long) is measured by its prefixes, so that its end is never reached for nothing.
    if (s.size() <= kWholeMeasure) return width(s) <= max_width;
    return fitting_prefix(s, max_width, width) == s.size();
  };
  // The paragraph, its words one space apart, when it is short enough to be measured whole and
  // fits one line: most labels are a line, measured once, not word by word (each measure shapes
  // the text anew). A longer one costs a measure more.
  std::string whole;
  const auto fits_whole = [&] {
    for (std::size_t pos = 0; pos <= text.size();) {
      std::size_t space = text.find(' ', pos);
      if (space == std::string_view::npos) space = text.size();
      const std::size_t length = space - pos;
      if (length > 0) {
        if (whole.size() + 1 + length > kWholeMeasure) return false;
        if (!whole.empty()) whole += ' ';
        whole.append(text.substr(pos, length));
      }
      pos = space + 1;
    }
    return max_width <= 0 || width(whole) <= max_width;
  };
  if (fits_whole()) {
    lines.push(std::move(whole));
    return;
  }
  std::string line;
  for (std::size_t pos = 0; pos <= text.size() && !lines.full();) {
    std::size_t space = text.find(' ', pos);
    if (space == std::string_view::npos) space = text.size();
    const std::string_view word = text.substr(pos, space - pos);
    pos = space + 1;
    if (word.empty()) continue;
    // Copied only once it is known to fit: a word may be megabytes long.
    std::string joined = line.empty() ? std::string() : line + ' ' + std::string(word);
    const std::string_view candidate = line.empty() ? word : std::string_view(joined);
    if (fits(candidate)) {
      line = std::string(candidate);
      continue;
    }
    if (!wrap) {
      // Only the part that can show is kept.
      lines.push_cut(std::string(candidate.substr(0, fitting_prefix(candidate, max_width, width))));
      return;
    }
    if (!line.empty()) lines.push(std::move(line));
    line.clear();
    if (fits(word)) {
      line = std::string(word);
    } else {
      break_word(word, max_width, width, lines, line);
    }
  }
  lines.push(std::move(line));
}

Wrapped lay_out(std::string_view text, float max_width, const TextWidth& width,
                std::size_t max_lines, bool wrap) {
  Lines lines(max_width, width, max_lines);
  for (std::size_t pos = 0; !lines.full();) {
    const std::size_t end = text.find('\n', pos);
    lay_out_paragraph(text.substr(pos, end == std::string_view::npos ? end : end - pos), max_width,
                      width, wrap, lines);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return lines.take();
}

}  // namespace

std::size_t fitting_prefix(std::string_view text, float max_width, const TextWidth& width) {
  const auto fits = [&](std::size_t n) { return width(text.substr(0, n)) <= max_width; };
  // Doubling until a prefix is too wide, then halving the gap: a few measures of pieces at most
  // twice as long as the answer.
  std::size_t good = 0, bad = 0;
  for (std::size_t n = next_letter(text, 0);; n = boundary(text, 2 * n)) {
    if (text.empty()) return 0;
    if (!fits(n)) {
      bad = n;
      break;
    }
    good = n;
    if (n == text.size()) return n;
  }
  for (;;) {
    const std::size_t mid = boundary(text, good + std::max<std::size_t>(1, (bad - good) / 2));
    if (mid >= bad) return good;
    (fits(mid) ? good : bad) = mid;
  }
}

Wrapped wrap_lines(std::string_view text, float max_width, const TextWidth& width,
                   std::size_t max_lines) {
  return lay_out(text, max_width, width, max_lines, true);
}

Wrapped cut_lines(std::string_view text, float max_width, const TextWidth& width,
                  std::size_t max_lines) {
  return lay_out(text, max_width, width, max_lines, false);
}

namespace {

// DejaVu Sans, the game's font: its advance widths, so that what fits here fits on screen.
// clang-format off
// Advances of ' ' to '~' in thousandths of an em.
constexpr std::array<std::uint16_t, 95> kRegular{{
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838,
}};
constexpr std::pair<char32_t, std::uint16_t> kRegularExtra[] = {{0x00E7, 550}, {0x011F, 635}, {0x0131, 278}, {0x00F6, 612}, {0x015F, 521}, {0x00FC, 634}, {0x00C7, 698}, {0x011E, 775}, {0x0130, 295}, {0x00D6, 787}, {0x015E, 635}, {0x00DC, 732}, {0x00E2, 613}, {0x00EE, 278}, {0x201C, 518}, {0x201D, 518}, {0x2019, 318}, {0x2026, 1000}, {0x2713, 838}, {0x2717, 838}, {0x25C0, 769}, {0x2572, 602}};
// Advances of ' ' to '~' in thousandths of an em.
constexpr std::array<std::uint16_t, 95> kBold{{
    348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365,
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580,
    1000, 774, 762, 734, 830, 683, 683, 821, 837, 372, 372, 775, 637, 995, 837, 850,
    733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457, 365, 457, 838, 500,
    500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,
    716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838,
}};
constexpr std::pair<char32_t, std::uint16_t> kBoldExtra[] = {{0x00E7, 593}, {0x011F, 716}, {0x0131, 343}, {0x00F6, 687}, {0x015F, 595}, {0x00FC, 712}, {0x00C7, 734}, {0x011E, 821}, {0x0130, 372}, {0x00D6, 850}, {0x015E, 720}, {0x00DC, 812}, {0x00E2, 675}, {0x00EE, 343}, {0x201C, 657}, {0x201D, 657}, {0x2019, 380}, {0x2026, 1000}, {0x2713, 838}, {0x2717, 838}, {0x25C0, 769}, {0x2572, 602}};

// clang-format on

char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n && i + k < s.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  i += n;
  return cp;
}

template <std::size_t N>
float advance(char32_t cp, const std::array<std::uint16_t, 95>& ascii,
              const std::pair<char32_t, std::uint16_t> (&extra)[N]) {
  if (cp >= 32 && cp < 127) return static_cast<float>(ascii[cp - 32]) / 1000;
  for (const auto& [c, w] : extra) {
    if (c == cp) return static_cast<float>(w) / 1000;
  }
  return 1.0f;  // anything else: an em, wider than most letters
}

}  // namespace

float EstimatedMeasure::width(std::string_view utf8, float size, bool bold) const {
  float ems = 0;
  int letters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++letters) {
    const char32_t cp = next_code_point(utf8, i);
    ems += bold ? advance(cp, kBold, kBoldExtra) : advance(cp, kRegular, kRegularExtra);
  }
  // A little on the wide side: a hinted font rounds each letter's advance to a whole pixel.
  return ems * size * 1.02f + 0.3f * static_cast<float>(letters);
}

FittedText fit_text(const TextMeasure& measure, std::string_view text, Vec2 box,
                    const TextStyle& style) {
  const float smallest = std::min(style.min_size, style.size);
  const float step = std::max(1.0f, style.size / 24);
  FittedText fit;
  bool cut = false;
  for (float size = style.size;; size = std::max(smallest, size - step)) {
    auto width = [&](std::string_view piece) { return measure.width(piece, size, style.bold); };
    fit.size = size;
    // Only the lines the box holds are laid out; text left over means it does not fit.
    const float line_h = measure.line_height(size);
    const std::size_t max_lines =
        line_h > 0 ? static_cast<std::size_t>(std::clamp((box.y + 0.01f) / line_h, 1.0f, 1e6f))
                   : kAllLines;
    Wrapped wrapped = wrap_lines(text, style.wrap ? box.x : 0, width, max_lines);
    fit.lines = std::move(wrapped.lines);
    fit.broke_word = wrapped.broke_word;
    cut = wrapped.cut;
    float widest = 0;
    for (const auto& line : fit.lines) widest = std::max(widest, width(line));
    const float height = measure.line_height(size) * static_cast<float>(fit.lines.size());
    fit.fits = widest <= box.x + 0.01f && height <= box.y + 0.01f && !fit.broke_word && !cut;
    if (fit.fits || size <= smallest) break;
  }
  if (!fit.fits && fit.broke_word) {
    // Even the smallest size needs a word broken; keep it if the broken lines fit at least.
    auto width = [&](std::string_view piece) { return measure.width(piece, fit.size, style.bold); };
    float widest = 0;
    for (const auto& line : fit.lines) widest = std::max(widest, width(line));
    fit.fits =
        !cut && widest <= box.x + 0.01f &&
        measure.line_height(fit.size) * static_cast<float>(fit.lines.size()) <= box.y + 0.01f;
  }
  return fit;
}

}  // namespace host
