#include "host/text_fit.h"

#include <cmath>

namespace host {

namespace {

std::size_t next_letter(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Appends the pieces of a word too wide for a line; the last piece stays open in `line`.
void break_word(std::string_view word, float max_width, const TextWidth& width,
                std::vector<std::string>& lines, std::string& line, bool& broke) {
  broke = true;
  std::size_t start = 0;
  while (start < word.size()) {
    std::size_t end = next_letter(word, start);  // at least one letter, however narrow the line
    for (std::size_t more = next_letter(word, end);
         end < word.size() && width(word.substr(start, more - start)) <= max_width;
         more = next_letter(word, more)) {
      end = more;
    }
    line = std::string(word.substr(start, end - start));
    start = end;
    if (start < word.size()) lines.push_back(std::move(line));
  }
}

void wrap_paragraph(std::string_view text, float max_width, const TextWidth& width,
                    std::vector<std::string>& lines, bool& broke) {
  std::string line;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t space = text.find(' ', pos);
    if (space == std::string_view::npos) space = text.size();
    std::string_view word = text.substr(pos, space - pos);
    pos = space + 1;
    if (word.empty()) continue;
    std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (max_width <= 0 || width(candidate) <= max_width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    if (width(word) <= max_width) {
      line = std::string(word);
    } else {
      break_word(word, max_width, width, lines, line, broke);
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrap_lines(std::string_view text, float max_width, const TextWidth& width,
                                    bool* broke_word) {
  bool broke = false;
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = text.find('\n', pos);
    wrap_paragraph(text.substr(pos, end == std::string_view::npos ? end : end - pos), max_width,
                   width, lines, broke);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  if (broke_word != nullptr) *broke_word = broke;
  return lines;
}

float EstimatedMeasure::width(std::string_view utf8, float size, bool bold) const {
  // Advance widths of DejaVu Sans in ems, by kind of letter, a little on the wide side.
  float ems = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (c < 0x80) {
      if (c == ' ') {
        ems += 0.32f;
      } else if (c >= 'A' && c <= 'Z') {
        ems += c == 'I' ? 0.30f : (c == 'M' || c == 'W') ? 0.88f : 0.72f;
      } else if (c >= '0' && c <= '9') {
        ems += 0.64f;
      } else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == ':' ||
                 c == '\'') {
        ems += 0.30f;
      } else if (c == 'm' || c == 'w') {
        ems += 0.90f;
      } else {
        ems += 0.60f;
      }
    } else {
      // Turkish capitals (Ç Ğ İ Ö Ş Ü) start with 0xC3/0xC4/0xC5 like their small letters; take
      // the capital's width for all: wider is the safe side.
      ems += n == 2 ? 0.72f : 1.0f;  // marks like ✓ and … are about an em
    }
    i += n;
  }
  return ems * size * (bold ? 1.1f : 1.0f);
}

FittedText fit_text(const TextMeasure& measure, std::string_view text, Vec2 box,
                    const TextStyle& style) {
  const float smallest = std::min(style.min_size, style.size);
  const float step = std::max(1.0f, style.size / 24);
  FittedText fit;
  for (float size = style.size;; size = std::max(smallest, size - step)) {
    auto width = [&](std::string_view piece) { return measure.width(piece, size, style.bold); };
    fit.size = size;
    fit.lines = wrap_lines(text, style.wrap ? box.x : 0, width, &fit.broke_word);
    float widest = 0;
    for (const auto& line : fit.lines) widest = std::max(widest, width(line));
    const float height = measure.line_height(size) * static_cast<float>(fit.lines.size());
    fit.fits = widest <= box.x + 0.01f && height <= box.y + 0.01f && !fit.broke_word;
    if (fit.fits || size <= smallest) break;
  }
  if (!fit.fits && fit.broke_word) {
    // Even the smallest size needs a word broken; keep it if the broken lines fit at least.
    auto width = [&](std::string_view piece) { return measure.width(piece, fit.size, style.bold); };
    float widest = 0;
    for (const auto& line : fit.lines) widest = std::max(widest, width(line));
    fit.fits =
        widest <= box.x + 0.01f &&
        measure.line_height(fit.size) * static_cast<float>(fit.lines.size()) <= box.y + 0.01f;
  }
  return fit;
}

}  // namespace host
