#include "host/terminal/text.h"

#include <cwchar>

namespace host::terminal {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from the front of `s`, which it consumes; one bad byte becomes U+FFFD.
char32_t decode(std::string_view& s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  int extra = 0;
  char32_t c = 0, min = 0;
  if (lead < 0x80) {
    s.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, min = 0x10000;
  } else {
    s.remove_prefix(1);
    return kReplacement;
  }
  if (s.size() <= static_cast<std::size_t>(extra)) {
    s.remove_prefix(1);
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((byte(static_cast<std::size_t>(i)) & 0xC0) != 0x80) {
      s.remove_prefix(1);
      return kReplacement;
    }
    c = (c << 6) | (byte(static_cast<std::size_t>(i)) & 0x3F);
  }
  s.remove_prefix(static_cast<std::size_t>(extra) + 1);
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

int width_of(const std::vector<Glyph>& line) {
  int w = 0;
  for (const auto& g : line) w += g.width;
  return w;
}

std::string join(const std::vector<Glyph>& line) {
  std::string s;
  for (const auto& g : line) s += g.utf8;
  return s;
}

// As many glyphs as fit in `width` cells, then "…".
std::string cut(const std::vector<Glyph>& line, int width) {
  if (width <= 0) return {};
  std::string s;
  int w = 0;
  for (const auto& g : line) {
    if (w + g.width > width - 1) break;
    s += g.utf8;
    w += g.width;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();  // "word …" reads as a break, not a cut
  return s + std::string(kEllipsis);
}

// Greedy filling of lines, one paragraph (text without '\n') at a time.
class LineBuilder {
 public:
  explicit LineBuilder(int width) : width_(width) {}

  void paragraph(const std::vector<Glyph>& text) {
    line_.clear();
    std::vector<Glyph> gap, word;
    bool first = true;
    auto place = [&] {
      if (!word.empty()) {
        // Blanks lead a paragraph or sit between words; at the start of a wrapped line they go.
        if (!first && line_.empty()) gap.clear();
        place_word(gap, word);
        first = false;
      }
      gap.clear();
      word.clear();
    };
    for (const auto& g : text) {
      if (g.utf8 == " ") {
        if (!word.empty()) place();
        gap.push_back(g);
      } else {
        word.push_back(g);
      }
    }
    place();
    lines_.push_back(join(line_));
  }

  std::vector<std::string> take() { return std::move(lines_); }

 private:
  void place_word(const std::vector<Glyph>& gap, const std::vector<Glyph>& word) {
    const int used = width_of(line_), gap_w = width_of(gap), word_w = width_of(word);
    if (used + gap_w + word_w <= width_) {
      append(gap);
      append(word);
      return;
    }
    if (word_w <= width_) {
      if (!line_.empty()) break_line();
      append(word);
      return;
    }
    // Longer than a line: start it here if a letter still fits, else on a line of its own.
    if (used + gap_w < width_) {
      append(gap);
    } else if (!line_.empty()) {
      break_line();
    }
    for (const auto& g : word) {
      if (!line_.empty() && width_of(line_) + g.width > width_) break_line();
      line_.push_back(g);
    }
  }

  void append(const std::vector<Glyph>& part) {
    line_.insert(line_.end(), part.begin(), part.end());
  }

  void break_line() {
    while (!line_.empty() && line_.back().utf8 == " ") line_.pop_back();
    lines_.push_back(join(line_));
    line_.clear();
  }

  int width_;
  std::vector<Glyph> line_;
  std::vector<std::string> lines_;
};

}  // namespace

int code_point_width(char32_t c) {
  if (is_control(c)) return 0;
  const int w = ::wcwidth(static_cast<wchar_t>(c));
  // A locale that does not know the letter still shows something for it.
  return w < 0 ? 1 : w;
}

std::vector<Glyph> glyphs(std::string_view utf8) {
  std::vector<Glyph> out;
  while (!utf8.empty()) {
    char32_t c = decode(utf8);
    if (c == '\t') c = ' ';
    if (c == '\n') {
      out.push_back({"\n", 0});
      continue;
    }
    if (is_control(c)) continue;
    const int w = code_point_width(c);
    if (w == 0 && !out.empty() && !out.back().line_break()) {
      encode(c, out.back().utf8);  // a combining mark rides on the letter before it
      continue;
    }
    Glyph g{{}, w == 0 ? 1 : w};
    encode(c, g.utf8);
    out.push_back(std::move(g));
  }
  return out;
}

std::u32string code_points(std::string_view utf8) {
  std::u32string out;
  while (!utf8.empty()) out += decode(utf8);
  return out;
}

int text_width(std::string_view utf8) {
  return width_of(glyphs(utf8));
}

std::string fit(std::string_view utf8, int width) {
  const auto line = glyphs(utf8);
  if (width_of(line) <= width) return join(line);
  return cut(line, width);
}

std::vector<std::string> wrap(std::string_view utf8, int width, int max_lines) {
  if (width <= 0 || max_lines <= 0) return {};
  LineBuilder builder(width);
  std::vector<Glyph> paragraph;
  for (auto& g : glyphs(utf8)) {
    if (g.line_break()) {
      builder.paragraph(paragraph);
      paragraph.clear();
    } else {
      paragraph.push_back(std::move(g));
    }
  }
  builder.paragraph(paragraph);
  auto lines = builder.take();
  if (lines.size() > static_cast<std::size_t>(max_lines)) {
    lines.resize(static_cast<std::size_t>(max_lines));
    auto last = glyphs(lines.back());
    // Room for the mark: the last line loses letters only when it is full.
    lines.back() = width_of(last) < width ? join(last) + std::string(kEllipsis) : cut(last, width);
  }
  return lines;
}

}  // namespace host::terminal
