#include "host/sdl/text_layout.h"

namespace host::sdl {

namespace {

std::size_t next_letter(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Appends the pieces of a word too wide for a line; the last piece stays open in `line`.
void break_word(std::string_view word, float max_width, const TextWidth& width,
                std::vector<std::string>& lines, std::string& line) {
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
                    std::vector<std::string>& lines) {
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
      break_word(word, max_width, width, lines, line);
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrap_lines(std::string_view text, float max_width,
                                    const TextWidth& width) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = text.find('\n', pos);
    wrap_paragraph(text.substr(pos, end == std::string_view::npos ? end : end - pos), max_width,
                   width, lines);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return lines;
}

}  // namespace host::sdl
