/*
 * Checks random draws at two levels. SeededSource is tested for its bounds: ints leave max out,
 * floats may reach both ends, and the arithmetic has to hold at the limits of the types. Random
 * sits on top of a source, so its tests cover seeding, replacing the source with a scripted one,
 * and the record of draws it keeps while recording is on. Fixed seeds make the outcome the same on
 * each run.
 */
#include "host/services/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <ostream>
#include <set>
#include <vector>

namespace host {
namespace {

struct IntRange {
  int min, max;
  // GoogleTest prints a failing case's parameter with this; the round bracket shows that max is
  // left out.
  friend std::ostream& operator<<(std::ostream& os, IntRange r) {
    return os << "[" << r.min << ", " << r.max << ")";
  }
};

class SeededIntTest : public testing::TestWithParam<IntRange> {};

TEST_P(SeededIntTest, DrawsCoverTheRangeButNeverMax) {
  const auto [min, max] = GetParam();
  SeededSource source(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = source.next_int(min, max);
    ASSERT_GE(value, min);
    ASSERT_LT(value, max);
    seen.insert(value);
  }
  // With the draws held inside [min, max), a set of max - min values means that each value came
  // up. Widened before subtracting, as the width of a range such as INT_MIN to INT_MAX does not
  // fit an int.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(max) - min));
}

INSTANTIATE_TEST_SUITE_P(Ranges, SeededIntTest,
                         testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-3, 3},
                                         IntRange{5, 15}, IntRange{INT_MIN, INT_MIN + 3},
                                         IntRange{INT_MAX - 3, INT_MAX}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so -3 is
                           // written Minus3. Negated as long long because -INT_MIN overflows an
                           // int.
                           auto number = [](int n) {
                             return n < 0 ? "Minus" + std::to_string(-static_cast<long long>(n))
                                          : std::to_string(n);
                           };
                           return "From" + number(info.param.min) + "To" + number(info.param.max);
                         });

TEST(SeededSourceTest, EmptyOrReversedIntRangeGivesMin) {
  SeededSource source(1);
  // For the last pair max - min overflows an int, so the order of the ends has to be settled
  // without that subtraction.
  for (const auto [min, max] : {IntRange{4, 4}, IntRange{5, 2}, IntRange{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(source.next_int(min, max), min) << min << ".." << max;
  }
}

struct FloatRange {
  const char* name;
  float min, max;
  friend std::ostream& operator<<(std::ostream& os, FloatRange r) {
    return os << "[" << r.min << ", " << r.max << "]";
  }
};

class FloatFromStepTest : public testing::TestWithParam<FloatRange> {};

TEST_P(FloatFromStepTest, EndsAreExactAndEverythingBetweenStaysInside) {
  const auto [name, min, max] = GetParam();
  constexpr auto kSteps = SeededSource::kFloatSteps;
  EXPECT_EQ(SeededSource::float_from_step(0, min, max), min);
  EXPECT_EQ(SeededSource::float_from_step(kSteps, min, max), max);

  // In the reversed range step 0 gives 1 and the last step gives -1, so the bounds are put in
  // order first.
  const float lo = std::min(min, max), hi = std::max(min, max);
  // The steps next to an end are where rounding could carry a value past it.
  for (const std::uint32_t step : {1u, 2u, kSteps / 3, kSteps / 2, kSteps - 2, kSteps - 1}) {
    const float value = SeededSource::float_from_step(step, min, max);
    EXPECT_GE(value, lo) << "step " << step;
    EXPECT_LE(value, hi) << "step " << step;
  }
}

// EveryFloat spans more than the largest float, so max - min taken in float would be infinite.
INSTANTIATE_TEST_SUITE_P(
    Ranges, FloatFromStepTest,
    testing::Values(FloatRange{"Unit", 0.f, 1.f}, FloatRange{"AroundZero", -1.f, 1.f},
                    FloatRange{"InsideTheUnit", 0.1f, 0.7f},
                    FloatRange{"LargeToTiny", -1000.f, 1e-3f}, FloatRange{"OnePoint", 2.5f, 2.5f},
                    FloatRange{"Reversed", 1.f, -1.f},
                    FloatRange{"EveryFloat", std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeededSourceTest, FloatDrawsStayInRange) {
  SeededSource source(7);
  for (int i = 0; i < 2000; ++i) {
    const float value = source.next_float(-0.5f, 0.25f);
    ASSERT_GE(value, -0.5f);
    ASSERT_LE(value, 0.25f);
  }
}

// Int and float draws alternate, so two results are equal only if both kinds repeat. A count of 50
// gives 100 values.
std::vector<float> take(Random& random, int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(static_cast<float>(random.range(0, 1000)));
    out.push_back(random.range(0.f, 1.f));
  }
  return out;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  Random a, b;
  a.seed(2024);
  b.seed(2024);
  const auto first = take(a, 50);
  EXPECT_EQ(first, take(b, 50));

  a.seed(2024);  // reseeding starts the sequence over
  EXPECT_EQ(first, take(a, 50));

  b.seed(2025);
  EXPECT_NE(first, take(b, 50));
}

TEST(RandomTest, RecordsScriptedDrawsInOrder) {
  Random random;
  random.install(
      std::make_unique<ScriptedSource>(std::vector<int>{3, 99}, std::vector<float>{0.25f}));
  random.record(true);

  EXPECT_EQ(random.range(0, 10), 3);
  EXPECT_EQ(random.range(0.f, 1.f), 0.25f);
  EXPECT_EQ(random.range(0, 5), 99);  // the script wins over the range
  EXPECT_EQ(random.range(2, 4), 2);   // past the script: min
  EXPECT_EQ(random.range(1.5f, 2.f), 1.5f);

  random.record(false);
  // Drawn with recording off, so it must not turn up in draws().
  random.range(0, 10);

  const std::vector<Draw> expected = {
      {Draw::Kind::Int, 0, 10, 3}, {Draw::Kind::Float, 0, 1, 0.25f},   {Draw::Kind::Int, 0, 5, 99},
      {Draw::Kind::Int, 2, 4, 2},  {Draw::Kind::Float, 1.5f, 2, 1.5f},
  };
  const auto& draws = random.draws();
  // Checked before the loop, which indexes expected by the size of draws.
  ASSERT_EQ(draws.size(), expected.size());
  for (std::size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].kind, expected[i].kind) << "draw " << i;
    EXPECT_EQ(draws[i].min, expected[i].min) << "draw " << i;
    EXPECT_EQ(draws[i].max, expected[i].max) << "draw " << i;
    EXPECT_EQ(draws[i].value, expected[i].value) << "draw " << i;
  }
}

}  // namespace
}  // namespace host
