/*
 * Checks, from one table of codes, whether key_press yields a named key, a quit or nothing.
 */
#include "host/terminal/keys.h"

#include <gtest/gtest.h>

namespace {

using host::terminal::key_press;
using Kind = host::terminal::KeyPress::Kind;

TEST(Keys, CharactersNameTheShortcutsScenesList) {
  struct Case {
    int code;
    Kind kind;
    std::string name;
  };
  // Letters come out as capitals whichever case was typed, and both line-end codes give one name.
  // Quit and ignored keys must leave the name empty.
  const Case cases[] = {
      {'a', Kind::Named, "A"},       {'Y', Kind::Named, "Y"},
      {'k', Kind::Named, "K"},       {'1', Kind::Named, "1"},
      {'4', Kind::Named, "4"},       {27, Kind::Named, "Escape"},
      {'\n', Kind::Named, "Return"}, {'\r', Kind::Named, "Return"},
      {'q', Kind::Quit, ""},         {'Q', Kind::Quit, ""},
      {3, Kind::Quit, ""},           {0x15F, Kind::Ignored, ""},  // ş
  };
  for (const auto& c : cases) {
    const auto key = key_press(c.code, false);
    EXPECT_EQ(key.kind, c.kind) << c.code;
    EXPECT_EQ(key.name, c.name) << c.code;
  }
}

}  // namespace
