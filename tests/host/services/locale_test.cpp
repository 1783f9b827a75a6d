/*
 * Checks that text is upper-cased by the rules of a culture, that broken UTF-8 still gives usable
 * text, and that POSIX locale names and environment variables lead to the expected culture.
 * upper_cases() reads its table at run time from the path in YARISMA_UPPER_CASES, while the other
 * tests carry theirs inline. The environment variables belong to the whole process, so a fixture
 * saves them before a test and restores them after it.
 */
#include "host/services/locale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace host {
namespace {

struct UpperCase {
  std::string culture, text, upper;
};

// The shared table of cases, which the browser's backend is tested against as well.
std::vector<UpperCase> upper_cases() {
  std::ifstream file(YARISMA_UPPER_CASES);
  std::vector<UpperCase> cases;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    // With no tab at all, first is npos and first + 1 wraps to 0, so the second search finds
    // nothing either and the one check below covers both. For "tr_TR\ti\tİ" first is 5 and second
    // is 7, which makes the text substr(6, 1).
    const auto first = line.find('\t'), second = line.find('\t', first + 1);
    if (second == std::string::npos) {
      ADD_FAILURE() << "a case line without two tabs: " << line;
      continue;
    }
    cases.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                     line.substr(second + 1)});
  }
  return cases;
}

TEST(LocaleTest, UpperCasesByTheCulture) {
  const auto cases = upper_cases();
  // A file that cannot be opened reads as no lines, and the loop below would then pass without
  // checking anything.
  ASSERT_FALSE(cases.empty()) << "cannot read " << YARISMA_UPPER_CASES;
  for (const auto& c : cases) {
    Locale locale;
    locale.set_culture(c.culture);
    EXPECT_EQ(locale.upper(c.text), c.upper) << c.culture << ": " << c.text;
  }
}

TEST(LocaleTest, InvalidBytesBecomeReplacementCharacters) {
  Locale locale;
  locale.set_culture("tr_TR");
  // std::string rather than const char*, so that the case with a NUL in it keeps its three bytes.
  const struct {
    std::string text, upper;
  } cases[] = {
      {"a\xFFz", "A\uFFFDZ"},                            // a byte that never starts a character
      {"i\xC4", "İ\uFFFD"},                              // cut off before the second byte of ı
      {"\xE2\x80i", "\uFFFDİ"},                          // a three-byte mark cut short
      {std::string("a\0b", 3), std::string("A\0B", 3)},  // NUL is text, not the end
  };
  for (const auto& c : cases) EXPECT_EQ(locale.upper(c.text), c.upper) << c.text;
}

TEST(LocaleTest, CultureFromPosix) {
  const struct {
    const char* posix;
    const char* culture;
  } cases[] = {
      {"tr_TR", "tr_TR"},
      {"tr_TR.UTF-8", "tr_TR"},
      {"tr_TR.UTF-8@euro", "tr_TR"},
      {"de_DE@euro", "de_DE"},
      {"C", "en_US"},
      {"C.UTF-8", "en_US"},
      {"POSIX", "en_US"},
      {"", "en_US"},
      {"en_GB", "en_GB"},
      {"tr-TR", "tr_TR"},  // a browser's language tag
  };
  for (const auto& c : cases) EXPECT_EQ(Locale::culture_from_posix(c.posix), c.culture) << c.posix;

  Locale locale;
  locale.set_culture("tr_TR.UTF-8@euro");
  EXPECT_EQ(locale.culture(), "tr_TR");
}

// Sets the locale variables for one test and puts the process's own values back afterwards.
class LocaleEnvironmentTest : public testing::Test {
 protected:
  static constexpr std::array kNames{"LC_ALL", "LC_CTYPE", "LANG"};

  void SetUp() override {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // Copied into a string at once, as a later setenv() may overwrite what getenv() points to. A
      // variable that is not set stays nullopt, which is not the same as empty.
      if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kNames.size(); ++i) set(kNames[i], saved_[i]);
  }
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::array<std::optional<std::string>, kNames.size()> saved_;
};

TEST_F(LocaleEnvironmentTest, FirstSetVariableWins) {
  using Env = std::optional<std::string>;
  const struct {
    Env lc_all, lc_ctype, lang;
    const char* culture;
  } cases[] = {
      {{}, {}, {}, "en_US"},           {{}, {}, "tr_TR.UTF-8", "tr_TR"},
      {{}, "tr_TR", "en_GB", "tr_TR"}, {"de_DE", "tr_TR", "en_GB", "de_DE"},
      {"", "tr_TR", "en_GB", "tr_TR"},  // set but empty counts as unset
      {"C", "tr_TR", {}, "en_US"},
  };
  // Each turn sets or unsets all three, so nothing is left over from the case before.
  for (const auto& c : cases) {
    set("LC_ALL", c.lc_all);
    set("LC_CTYPE", c.lc_ctype);
    set("LANG", c.lang);
    EXPECT_EQ(Locale::culture_from_environment(), c.culture) << "expected " << c.culture;
    // A new Locale starts from the environment, so it is made after the variables are set.
    EXPECT_EQ(Locale().culture(), c.culture);
  }
}

}  // namespace
}  // namespace host
