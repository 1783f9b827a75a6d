/*
 * Feeds parse_options whole argument lists, without the program name, and checks either the
 * Options it returns or the text of the OptionError it throws. Good lists are compared field by
 * field and bad ones message by message, so rewording an error fails here as well. No case relies
 * on an earlier one, so cases can be added or moved freely.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

using app::Options;
using app::parse_options;

TEST(Options, ReadsEveryOptionInBothSpellings) {
  // The options here lean on one another: --press is refused without --screenshot, and its frames
  // must not pass the last one, so 10 and 20 need --frames 30. The two --press options, one in
  // each spelling, must add up in the order given.
  const Options o =
      parse_options({"--seed", "42", "--size=1600x900", "--locale", "tr_TR", "--font=/f.ttf",
                     "--question-file", "soru.txt", "--screenshot", "out.png", "--frames", "30",
                     "--press", "S@10", "--press=Escape@20", "--dpi", "420"});
  EXPECT_EQ(o.action, Options::Action::Play);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.width, 1600);
  EXPECT_EQ(o.height, 900);
  EXPECT_EQ(o.dpi, 420);
  EXPECT_EQ(o.locale, "tr_TR");
  EXPECT_EQ(o.font, "/f.ttf");
  EXPECT_EQ(o.question_file, "soru.txt");
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.frames, 30);
  // ASSERT rather than EXPECT, because the lines below index the vector and must not run on a
  // shorter one.
  ASSERT_EQ(o.presses.size(), 2u);
  EXPECT_EQ(o.presses[0].key, "S");
  EXPECT_EQ(o.presses[0].frame, 10);
  EXPECT_EQ(o.presses[1].key, "Escape");
  EXPECT_EQ(o.presses[1].frame, 20);
  EXPECT_TRUE(parse_options({"--fullscreen"}).fullscreen);
  EXPECT_TRUE(parse_options({"--verbose"}).verbose);
  EXPECT_EQ(parse_options({"--data-dir", "d", "--screenshot", "a.png"}).data_dir, "d");
  // Joined by =, a value may begin with dashes. As an argument of its own, --no-save in the same
  // place is taken for an option and refused below.
  EXPECT_EQ(parse_options({"--data-dir=--odd"}).data_dir, "--odd");  // said outright
}

// Each name gets "@2" appended, so "esc" is parsed from "esc@2" and must come back as "Escape",
// the one spelling stored for that key.
TEST(Options, PressTakesTheNamesOnTheButtonsInAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "A"},        {"D", "D"},          {"4", "4"},           {"y", "Y"},
      {"k", "K"},        {"Enter", "Return"}, {"ENTER", "Return"},  {"Return", "Return"},
      {"esc", "Escape"}, {"Esc", "Escape"},   {"Escape", "Escape"}, {"space", "Space"},
  };
  for (const auto& [typed, key] : cases) {
    const Options o =
        parse_options({"--screenshot", "a.png", "--press", std::string(typed) + "@2"});
    ASSERT_EQ(o.presses.size(), 1u);
    EXPECT_EQ(o.presses[0].key, key) << typed;
  }
}

TEST(Options, DefaultsPlayInAWindowAndAPictureRunsSixtyFrames) {
  const Options play = parse_options({});
  EXPECT_EQ(play.action, Options::Action::Play);
  EXPECT_FALSE(play.seed);
  EXPECT_EQ(play.width, 1280);
  EXPECT_EQ(play.height, 720);
  EXPECT_EQ(play.dpi, 0);  // the display's
  EXPECT_EQ(play.frames, 0);
  // With --screenshot and no --frames the count is no longer 0; it is also the limit that refuses
  // S@61 below.
  EXPECT_EQ(parse_options({"--screenshot", "a.png"}).frames, app::kShotFrames);
  // The largest unsigned 64-bit number, 2^64 - 1: reading the seed through a signed type would
  // lose it.
  EXPECT_EQ(parse_options({"--seed", "18446744073709551615"}).seed, 18446744073709551615u);
}

TEST(Options, ActionsWin) {
  EXPECT_EQ(parse_options({"--help"}).action, Options::Action::Help);
  EXPECT_EQ(parse_options({"-h"}).action, Options::Action::Help);
  EXPECT_EQ(parse_options({"--version"}).action, Options::Action::Version);
  EXPECT_EQ(parse_options({"--terminal"}).action, Options::Action::Terminal);
}

TEST(Options, MistakesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The --press cases with a bad key or frame also carry --screenshot, so that each list holds one
  // mistake. S@61 is the first frame past the default 60. "@@2" is split at its last @, which
  // leaves the key "@" and the frame 2, so the message names '@'.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"soru.txt"}, "unexpected argument 'soru.txt'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed wants a whole number, not '-1'"},
      {{"--seed", "12abc"}, "--seed wants a whole number, not '12abc'"},
      {{"--size", "1280"}, "--size wants WIDTHxHEIGHT, e.g. 1280x720, not '1280'"},
      {{"--size", "10x10"}, "--size 10x10 is out of range: 320x180 up to 16384x16384"},
      {{"--frames", "0", "--screenshot", "a.png"},
       "--frames wants a whole number of 1 or more, not '0'"},
      {{"--press", "S", "--screenshot", "a.png"}, "--press wants KEY@FRAME, e.g. S@10, not 'S'"},
      {{"--press", "S@x", "--screenshot", "a.png"},
       "--press wants a whole number of 1 or more, not 'x'"},
      {{"--press", "S@3"}, "--press works with --screenshot only"},
      {{"--press", "S@61", "--screenshot", "a.png"},
       "--press S@61 comes after the last frame (60)"},
      {{"--press", "ZZZ@2", "--screenshot", "a.png"},
       "--press takes a key written on a button (a letter, a digit, Enter or Esc) or Space, Up, "
       "Down, Left, Right, not 'ZZZ'"},
      {{"--press", "@@2", "--screenshot", "a.png"},
       "--press takes a key written on a button (a letter, a digit, Enter or Esc) or Space, Up, "
       "Down, Left, Right, not '@'"},
      {{"--terminal", "--screenshot", "a.png"},
       "--screenshot is for the window; it cannot go with --terminal"},
      {{"--size", "800x600", "--terminal"},
       "--size is for the window; it cannot go with --terminal"},
      {{"--terminal", "--fullscreen"},
       "--fullscreen is for the window; it cannot go with --terminal"},
      {{"--terminal", "--font", "a.ttf"}, "--font is for the window; it cannot go with --terminal"},
      {{"--terminal", "--dpi", "320"}, "--dpi is for the window; it cannot go with --terminal"},
      {{"--fullscreen", "--screenshot", "a.png"},
       "--fullscreen cannot go with --screenshot, which draws without a window"},
      {{"--dpi", "20"}, "--dpi wants the screen's pixels per inch, 60 to 960, not '20'"},
      {{"--dpi", "high"}, "--dpi wants the screen's pixels per inch, 60 to 960, not 'high'"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--font="}, "--font needs a value"},
      {{"--question-file"}, "--question-file needs a value"},
      {{"--data-dir", "--no-save"}, "--data-dir needs a value, not the option --no-save"},
      {{"--screenshot", "-h"}, "--screenshot needs a value, not the option -h"},
      {{"--font", "--verbose", "x.ttf"}, "--font needs a value, not the option --verbose"},
  };
  for (const auto& c : cases) {
    try {
      parse_options(c.args);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the next case.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const app::OptionError& e) {
      // The std::string makes this compare characters; two C strings would be compared by address.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
