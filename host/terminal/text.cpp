#include "host/terminal/text.h"

#include <cwchar>
#include <utility>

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

// A stack of marks on one letter shows as a smudge in any terminal; past a few they only cost.
constexpr int kMaxMarks = 4;

// Greedy filling of lines, glyph by glyph; it stops at the first line past `max_lines`, so the
// work is bounded by what the box shows, however long the text.
class LineBuilder {
 public:
  LineBuilder(int width, int max_lines) : width_(width), max_lines_(max_lines) {}

  // The lines, and whether text was left over.
  std::pair<std::vector<std::string>, bool> run(std::string_view utf8) {
    GlyphReader in(utf8);
    for (Glyph g; !over_ && in.next(g);) {
      if (g.line_break()) {
        end_word();
        end_line();
        first_ = true;
      } else if (g.utf8 == " ") {
        if (long_word_ || !word_.empty()) end_word();
        // Blanks past a line's width can never be placed: they need not be kept.
        if (gap_w_ < width_) {
          gap_w_ += g.width;
          gap_.push_back(std::move(g));
        }
      } else {
        letter(std::move(g));
      }
    }
    if (!over_) {
      end_word();
      end_line();
    }
    return {std::move(lines_), over_};
  }

 private:
  void letter(Glyph g) {
    if (long_word_) {
      put_letter(std::move(g));
      return;
    }
    word_w_ += g.width;
    word_.push_back(std::move(g));
    if (word_w_ <= width_) return;
    // Longer than a line: start it here if a letter still fits, else on a line of its own.
    drop_gap_at_line_start();
    if (width_of(line_) + gap_w_ < width_) {
      append(gap_);
    } else if (!line_.empty()) {
      break_line();
    }
    long_word_ = true;
    for (auto& l : std::exchange(word_, {})) put_letter(std::move(l));
  }

  void put_letter(Glyph g) {
    if (!line_.empty() && width_of(line_) + g.width > width_) break_line();
    if (!over_) line_.push_back(std::move(g));
  }

  void end_word() {
    if (long_word_) {
      first_ = false;
    } else if (!word_.empty()) {
      drop_gap_at_line_start();
      place_word();
      first_ = false;
    }
    long_word_ = false;
    word_.clear();
    word_w_ = 0;
    gap_.clear();
    gap_w_ = 0;
  }

  // Blanks lead a paragraph or sit between words; at the start of a wrapped line they go.
  void drop_gap_at_line_start() {
    if (!first_ && line_.empty()) {
      gap_.clear();
      gap_w_ = 0;
    }
  }

  void place_word() {
    if (width_of(line_) + gap_w_ + word_w_ <= width_) {
      append(gap_);
      append(word_);
      return;
    }
    if (!line_.empty()) break_line();
    append(word_);
  }

  void append(const std::vector<Glyph>& part) {
    line_.insert(line_.end(), part.begin(), part.end());
  }

  void break_line() {
    while (!line_.empty() && line_.back().utf8 == " ") line_.pop_back();
    end_line();
  }

  void end_line() {
    if (over_) return;
    if (lines_.size() == static_cast<std::size_t>(max_lines_)) {
      over_ = true;  // a line more than the box holds: the rest is never looked at
      return;
    }
    lines_.push_back(join(line_));
    line_.clear();
  }

  int width_, max_lines_;
  std::vector<Glyph> line_, gap_, word_;
  int gap_w_ = 0, word_w_ = 0;
  bool first_ = true;  // no word placed yet in this paragraph
  bool long_word_ =
      false;  // the word being read is longer than a line and is placed letter by letter
  bool over_ = false;
  std::vector<std::string> lines_;
};

bool is_blank_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == ' ' || b < 0x20 || b == 0x7F;
}

}  // namespace

int code_point_width(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return 1;  // most of any text, in every locale
  if (is_control(c)) return 0;
  const int w = ::wcwidth(static_cast<wchar_t>(c));
  // A locale that does not know the letter still shows something for it.
  return w < 0 ? 1 : w;
}

std::vector<Glyph> glyphs(std::string_view utf8) {
  std::vector<Glyph> out;
  GlyphReader in(utf8);
  for (Glyph g; in.next(g);) out.push_back(std::move(g));
  return out;
}

char32_t next_code_point(std::string_view& utf8) {
  return decode(utf8);
}

bool GlyphReader::next(Glyph& g) {
  while (!rest_.empty()) {
    char32_t c = decode(rest_);
    if (c == '\t') c = ' ';
    if (c == '\n') {
      g = {"\n", 0};
      return true;
    }
    if (is_control(c)) continue;
    const int w = code_point_width(c);
    g.utf8.clear();
    encode(c, g.utf8);
    g.width = w == 0 ? 1 : w;  // a mark with no letter before it stands alone
    take_marks(g);
    return true;
  }
  return false;
}

// Combining marks ride on the letter before them; controls between them are dropped.
void GlyphReader::take_marks(Glyph& g) {
  for (int marks = 0; !rest_.empty();) {
    std::string_view ahead = rest_;
    const char32_t m = decode(ahead);
    if (m == '\t' || m == '\n') return;
    if (!is_control(m)) {
      if (code_point_width(m) != 0) return;
      if (marks++ < kMaxMarks) encode(m, g.utf8);
    }
    rest_ = ahead;
  }
}

int text_width(std::string_view utf8) {
  int w = 0;
  GlyphReader in(utf8);
  for (Glyph g; in.next(g);) w += g.width;
  return w;
}

std::string fit(std::string_view utf8, int width) {
  std::string out;
  std::size_t room = 0;  // how much of out leaves a cell for the "…"
  int w = 0;
  GlyphReader in(utf8);
  for (Glyph g; in.next(g);) {
    if (w + g.width > width) {  // what is past the width is never decoded
      if (width <= 0) return {};
      out.resize(room);
      while (!out.empty() && out.back() == ' ') out.pop_back();  // as cut() does
      return out + std::string(kEllipsis);
    }
    w += g.width;
    out += g.utf8;
    if (w <= width - 1) room = out.size();
  }
  return out;
}

std::vector<std::string> wrap(std::string_view utf8, int width, int max_lines) {
  if (width <= 0 || max_lines <= 0) return {};
  auto [lines, over] = LineBuilder(width, max_lines).run(utf8);
  if (over) {
    auto last = glyphs(lines.back());
    // Room for the mark: the last line loses letters only when it is full.
    lines.back() = width_of(last) < width ? join(last) + std::string(kEllipsis) : cut(last, width);
  }
  return lines;
}

std::vector<std::string> cut_lines(std::string_view utf8, int width, int max_lines) {
  if (width <= 0 || max_lines <= 0) return {};
  std::vector<std::string> lines;
  for (std::size_t begin = 0;;) {
    const std::size_t end = utf8.find('\n', begin);
    if (lines.size() == static_cast<std::size_t>(max_lines)) {
      lines.back() = fit(lines.back() + std::string(kEllipsis), width);
      break;
    }
    std::string_view line = utf8.substr(begin, end == std::string_view::npos ? end : end - begin);
    while (!line.empty() && is_blank_byte(line.back())) line.remove_suffix(1);
    lines.push_back(fit(line, width));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return lines;
}

}  // namespace host::terminal
