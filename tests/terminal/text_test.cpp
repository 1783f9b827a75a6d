/*
 * Checks the terminal helpers that measure text in screen cells, split it into glyphs, cut it to a
 * width and lay it out in lines. The fixed cases sit in tables, and a loop runs the helper on each
 * row and prints the text or the row's name on a mismatch. The first wrapping test sweeps a range
 * of widths instead and checks properties of the lines, using words_of to compare the words before
 * and after.
 */
#include "host/terminal/text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using host::terminal::cut_lines;
using host::terminal::fit;
using host::terminal::glyphs;
using host::terminal::text_width;
using host::terminal::wrap;

// Stream extraction splits at any whitespace, so blanks and line ends drop out: two layouts of a
// text compare equal when no word was lost, split or moved.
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
    // Differs from both bytes and cells: "漢字" is six bytes, four cells and two glyphs.
    std::size_t glyphs;
  };
  // Two literals are split because a hex escape swallows every hex digit after it: "\x01b" would
  // be the single character 0x1b.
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
  // The mark takes one cell of the width. At 8, seven letters and the mark remain; at 4, three
  // cells are left for wide letters, so only one fits and the result is three cells wide.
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
  // "Aşağıdakilerden" has 15 letters; any narrower width would split it and the word comparison
  // below would fail. The limit of 100 lines is high enough that nothing is left out.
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
      // The 1 is the blank that would have joined the two; a sum within the width means the line
      // was broken too early.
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
  // In "ab Çekoslovakya" at 6, "ab " uses three cells, so "Çek" fills the line and the other nine
  // letters go six and three. When lines run out, the mark needs a cell too: "bir üç" is six wide
  // and takes it at 7, while "abcdefg" must drop its g.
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
      // A hostile question file: the box shows its start and the rest is never laid out.
      {"a word of a million letters", std::string(1'000'000, 'x'), 4, 2, {"xxxx", "xxx…"}},
      {"a million blanks between words",
       "ab" + std::string(1'000'000, ' ') + "cd",
       5,
       3,
       {"ab", "cd"}},
      {"a million lines", std::string(1'000'000, '\n'), 5, 2, {"", "…"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wrap(c.text, c.width, c.max_lines), c.expected) << c.name;
  }
}

TEST(CutLines, KeepsLinesAndCutsEachToTheWidth) {
  struct Case {
    std::string name, text;
    int width, max_lines;
    std::vector<std::string> expected;
  };
  // Blanks at a line's end, the tab and carriage return included, go before the width is judged;
  // otherwise "ab" at 3 would end in a mark. The mark also stands for lines beyond max_lines, so
  // "b" becomes "b…" though it fits by itself.
  const Case cases[] = {
      {"lines are not wrapped", "KAZANDIĞINIZ PARA\n500", 8, 3, {"KAZANDI…", "500"}},
      {"blanks at a line's end go", "ab   \t\r\ncd", 3, 3, {"ab", "cd"}},
      {"leading blanks stay", "  ab", 5, 3, {"  ab"}},
      {"lines left over end the last in a mark", "a\nb\nc", 5, 2, {"a", "b…"}},
      {"a full last line gives a letter up", "abc\nd", 3, 1, {"ab…"}},
      {"a line of a million letters", std::string(1'000'000, 'y') + "\nz", 3, 2, {"yy…", "z"}},
      {"nothing fits in nothing", "abc", 0, 3, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cut_lines(c.text, c.width, c.max_lines), c.expected) << c.name;
  }
}

TEST(Glyphs, AStackOfMarksKeepsAFew) {
  std::string text = "e";
  for (int i = 0; i < 1000; ++i) text += "\u0301";
  // The closing "f" shows that the surplus marks are dropped with their letter and do not form
  // glyphs of their own: four of the thousand stay on the "e".
  const auto g = glyphs(text + "f");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].utf8, "e\u0301\u0301\u0301\u0301");
  EXPECT_EQ(g[1].utf8, "f");
}

}  // namespace
