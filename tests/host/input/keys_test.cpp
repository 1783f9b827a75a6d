/*
 * Checks how typed character codes become key names and how key names become the labels printed in
 * hints. The tests tie the functions together: a name that key_of_character gives must pass
 * is_key_name, and key_from_name must undo key_label.
 */
#include "host/input/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KeysTest, TypedCharactersNameTheirKeys) {
  struct Case {
    int code;
    const char* name;  // empty: no key
  };
  for (Case c : {Case{'a', "A"}, Case{'A', "A"}, Case{'z', "Z"}, Case{'0', "0"}, Case{'9', "9"},
                 Case{'\r', "Return"}, Case{'\n', "Return"}, Case{27, "Escape"}, Case{' ', "Space"},
                 Case{'@', ""}, Case{'\t', ""}, Case{127, ""}, Case{0xE7, ""}, Case{-1, ""}}) {
    EXPECT_EQ(host::key_of_character(c.code), c.name) << "code " << c.code;
  }
}

TEST(KeysTest, EveryNameACharacterGivesIsAKeyNameAndNothingElseIs) {
  // Starts at -1 so that a code below the character range is tried too, and ends at 255. An empty
  // name means no key and is skipped, since is_key_name must reject it below.
  for (int code = -1; code < 256; ++code) {
    const std::string name = host::key_of_character(code);
    if (!name.empty()) {
      EXPECT_TRUE(host::is_key_name(name)) << name;
    }
  }
  for (const char* name : {"Up", "Down", "Left", "Right"}) EXPECT_TRUE(host::is_key_name(name));
  for (const char* name : {"", "a", "Enter", "ESCAPE", "AB", "F1", "return", " "}) {
    EXPECT_FALSE(host::is_key_name(name)) << '"' << name << '"';
  }
}

TEST(KeysTest, AHintPrintsTheKeyAsTheKeyboardDoesAndReadsBackAsIt) {
  EXPECT_EQ(host::key_label("Return"), "Enter");
  EXPECT_EQ(host::key_label("Escape"), "Esc");
  EXPECT_EQ(host::key_label("Y"), "Y");
  for (const char* key : {"Return", "Escape", "Space", "Up", "Down", "Left", "Right", "A", "7"}) {
    EXPECT_EQ(host::key_from_name(host::key_label(key)), key) << key;
  }
}

}  // namespace
