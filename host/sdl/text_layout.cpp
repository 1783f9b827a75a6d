#include "host/sdl/text_layout.h"

#include <algorithm>

namespace host::sdl {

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

// Appends the pieces of a word too wide for a line; the last piece stays open in `line`.
void break_word(std::string_view word, float max_width, const TextWidth& width, Lines& lines,
                std::string& line) {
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
    return max_width <= 0 || fitting_prefix(s, max_width, width) == s.size();
  };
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

}  // namespace host::sdl
