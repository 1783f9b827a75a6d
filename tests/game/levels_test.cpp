/*
 * Checks how amounts are written as text and which label and safe mark each level of the ladder
 * has.
 */
#include "game/levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Dots are set every three digits from the right, so 500 gets none and 1000 gets one. The smallest
// 64-bit value is included because its positive counterpart does not fit the type.
TEST(LevelsTest, AmountsAreGroupedByThousandsWithDots) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {500, "500"},
      {1000, "1.000"},
      {7500, "7.500"},
      {125000, "125.000"},
      {1000000, "1.000.000"},
      {2147483647, "2.147.483.647"},
      {-15000, "-15.000"},
      {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(levels::amount_text(amount), text);
}

TEST(LevelsTest, TheLadderReadsItsPrizesBottomToTopWithTheSafeRungs) {
  const std::vector<std::string> ladder{"500",    "1.000",   "2.000",   "3.000",
                                        "5.000",  "7.500",   "15.000",  "30.000",
                                        "60.000", "125.000", "250.000", "1.000.000"};
  std::vector<std::string> read;
  std::vector<int> safe;
  // Levels count from 1 and kLast is itself a level, so the loop includes it.
  for (int level = 1; level <= levels::kLast; ++level) {
    read.push_back(levels::ladder_label(level));
    if (levels::is_safe(level)) safe.push_back(level);
  }
  EXPECT_EQ(read, ladder);
  EXPECT_EQ(safe, (std::vector<int>{2, 7}));
}

}  // namespace
