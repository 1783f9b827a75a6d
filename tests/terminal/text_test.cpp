#include "host/terminal/text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using host::terminal::fit;
using host::terminal::glyphs;
using host::terminal::text_width;
using host::terminal::wrap;

std::vector<std::string> words_of(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const auto& line : lines) {
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
  }
  return words;
}

TEST(TextWidth, CountsCellsNotBytes) {
  struct Case {
    std::string text;
    int width;
    std::size_t glyphs;
  };
  const Case cases[] = {
      {"ABC", 3, 3},
      {"İĞŞÇÖÜığşçöü", 12, 12},  // two bytes each, one cell each
      {"漢字", 4, 2},            // wide letters take two cells
      {"e\u0301", 1, 1},         // a combining mark rides on its letter
      {"a\x01"
       "b",
       2, 2},  // controls take nothing
      {"\xff"
       "a",
       2, 2},          // a bad byte shows as one replacement letter
      {"\xc4", 1, 1},  // so does a letter cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_width(c.text), c.width) << c.text;
    EXPECT_EQ(glyphs(c.text).size(), c.glyphs) << c.text;
  }
}

TEST(Fit, CutsWithAnEllipsisWithinTheWidth) {
  struct Case {
    std::string text;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"KAZANDIĞINIZ", 12, "KAZANDIĞINIZ"},
      {"KAZANDIĞINIZ", 8, "KAZANDI…"},
      {"OYUN BİTTİ", 6, "OYUN…"},  // no blank before the mark
      {"漢字漢", 4, "漢…"},        // a wide letter does not straddle the edge
      {"abc", 1, "…"},
      {"abc", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fit(c.text, c.width), c.expected) << c.text << " in " << c.width;
    EXPECT_LE(text_width(fit(c.text, c.width)), c.width);
  }
}

TEST(Wrap, BreaksAtSpacesAndKeepsEveryWord) {
  const std::string text =
      "Aşağıdakilerden hangisi İstanbul Boğazı'nın iki yakasını birbirine bağlayan ilk köprünün "
      "adıdır ve hangi yıl açılmıştır?";
  for (int width = 15; width <= 60; ++width) {  // from the longest word on
    const auto lines = wrap(text, width, 100);
    for (const auto& line : lines) {
      EXPECT_LE(text_width(line), width) << line;
      EXPECT_FALSE(line.starts_with(" ") || line.ends_with(" ")) << '"' << line << '"';
    }
    EXPECT_EQ(words_of(lines), words_of({text})) << width;
    // Greedy: the first word of a line did not fit on the line before it.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string first = words_of({lines[i]}).front();
      EXPECT_GT(text_width(lines[i - 1]) + 1 + text_width(first), width) << width;
    }
  }
}

TEST(Wrap, EdgeCases) {
  struct Case {
    std::string name, text;
    int width, max_lines;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a long word breaks between letters", "Çekoslovakya", 5, 9, {"Çekos", "lovak", "ya"}},
      {"it starts on the line it is met on", "ab Çekoslovakya", 6, 9, {"ab Çek", "oslova", "kya"}},
      {"line breaks always break", "A\nB C", 9, 9, {"A", "B C"}},
      {"blanks inside a line stay", "Bilmiyorum:  EVET", 20, 9, {"Bilmiyorum:  EVET"}},
      {"blanks at a break go", "ab   cd", 3, 9, {"ab", "cd"}},
      {"leading blanks stay", " BURSA dene", 20, 9, {" BURSA dene"}},
      {"the last line shows what is left out", "bir üç dört", 7, 1, {"bir üç…"}},
      {"a full last line gives a letter up", "abcdefg hij", 7, 1, {"abcdef…"}},
      {"nothing fits in nothing", "abc", 0, 3, {}},
      {"wide letters wrap by cells", "漢字漢字", 5, 9, {"漢字", "漢字"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wrap(c.text, c.width, c.max_lines), c.expected) << c.name;
  }
}

}  // namespace
