/*
 * Checks how canvas colours are reduced to a terminal's 256 or 8 colours: exact round trips, the
 * hues the stage depends on, and text that must differ from its background.
 */
#include "host/terminal/palette.h"

#include <gtest/gtest.h>

namespace {

using namespace host::terminal;
using host::Color;

// Starts at 16 because terminals let users redefine the first sixteen. The round trip can hold
// because no two of the other 240 entries are the same colour.
TEST(Palette, EveryXtermColourMapsToItself) {
  for (int i = 16; i < 256; ++i) EXPECT_EQ(nearest_256(xterm_256(i)), i);
}

TEST(Palette, TheStageKeepsItsHuesInEightColours) {
  // The order is that of the ANSI colour numbers 0 to 7, which nearest_8 returns.
  enum { black, red, green, yellow, blue, magenta, cyan, white };
  struct Case {
    const char* name;
    Color color;
    int expected;
  };
  const Case cases[] = {
      {"night behind everything", {0.02f, 0.04f, 0.18f, 1}, black},
      {"question and option boxes", {0.04f, 0.09f, 0.32f, 1}, blue},
      {"gold titles", {1.0f, 0.78f, 0.18f, 1}, yellow},
      {"play-again green", {0.05f, 0.45f, 0.25f, 1}, green},
      {"a wrong answer", {1, 0, 0, 1}, red},
      {"light blue frames", {0.55f, 0.68f, 0.95f, 1}, white},
      {"a used joker", {0.5f, 0.5f, 0.5f, 1}, white},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_8(c.color), c.expected) << c.name;
}

TEST(Palette, TextNeverVanishesIntoItsBackground) {
  const Color gold{1.0f, 0.78f, 0.18f, 1};
  // The glow is translucent, so it is blended with the box first to get one background colour.
  const Color lit = over({0.04f, 0.09f, 0.32f, 1}, {1.0f, 0.55f, 0.0f, 0.55f});  // the level glow
  // Pairs of identical colours cannot pass by mapping each side alone: one side has to give way.
  // White on light grey differs on the canvas but could still merge in a small palette.
  const std::pair<Color, Color> cases[] = {{gold, lit},
                                           {gold, gold},
                                           {host::colors::white, host::colors::white},
                                           {host::colors::black, host::colors::black},
                                           {host::colors::white, {0.76f, 0.76f, 0.76f, 1}}};
  for (const auto& [fg, bg] : cases) {
    const auto eight = cell_colors_8(fg, bg);
    EXPECT_NE(eight.fg, eight.bg);
    const auto full = cell_colors_256(fg, bg);
    EXPECT_NE(full.fg, full.bg);
  }
}

}  // namespace
