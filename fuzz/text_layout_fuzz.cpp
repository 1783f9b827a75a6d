// Arbitrary bytes as label text, laid out the way both front-ends lay it out: the window's wrap
// and cut (host/text_fit) with a ruler whose letters may be zero wide, and the terminal's cells.
// Besides crashes and UB it checks what must hold for any text: never more lines than asked
// for, no line wider than its box unless it is one letter, and no word lost when nothing was cut.

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/terminal/text.h"
#include "host/widgets/text_fit.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "text_layout_fuzz: %s\n", what);
  std::abort();
}

bool continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Letters of 0 to 18 units, by their first byte: zero widths make the doubling probe run on.
float ruler(std::string_view s) {
  float w = 0;
  for (char c : s) {
    if (!continuation(c)) w += static_cast<float>(static_cast<unsigned char>(c) % 7) * 3;
  }
  return w;
}

std::size_t letters(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += continuation(c) ? 0 : 1;
  return n;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      if (!word.empty()) out.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

void window(std::string_view text, float max_width, std::size_t max_lines, bool wrap) {
  const host::Wrapped out = wrap ? host::wrap_lines(text, max_width, ruler, max_lines)
                                 : host::cut_lines(text, max_width, ruler, max_lines);
  check(!out.lines.empty(), "no line at all");
  check(out.lines.size() <= std::max<std::size_t>(max_lines, 1), "more lines than asked for");
  for (std::string_view line : out.lines) {
    if (out.cut && line.ends_with(host::kEllipsis)) line.remove_suffix(host::kEllipsis.size());
    check(max_width <= 0 || ruler(line) <= max_width || letters(line) <= 1,
          "a line wider than its box");
  }
  if (!out.cut && !out.broke_word) {
    std::string joined;
    for (const auto& line : out.lines) joined += line + "\n";
    check(words(joined) == words(text), "words lost or changed with nothing cut");
  }
}

void terminal(std::string_view text, int width, int max_lines, bool wrap) {
  const auto lines = wrap ? host::terminal::wrap(text, width, max_lines)
                          : host::terminal::cut_lines(text, width, max_lines);
  check(lines.size() <= static_cast<std::size_t>(std::max(max_lines, 0)), "more rows than asked");
  for (const auto& line : lines) {
    check(host::terminal::text_width(line) <= width || host::terminal::glyphs(line).size() <= 1,
          "a row wider than its cells");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Cell widths come from wcwidth(), which needs a UTF-8 locale, as the terminal sets one.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int width = data[0] % 64;
  const int max_lines = data[1] % 8;
  const bool wrap = (data[2] & 1) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
  window(text, static_cast<float>(width * 4), static_cast<std::size_t>(max_lines), wrap);
  terminal(text, width, max_lines, wrap);
  return 0;
}
