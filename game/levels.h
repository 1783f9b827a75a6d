#pragma once
// The per-level rules of the game, one row per level.

#include <array>
#include <cstdint>
#include <string>

namespace levels {

struct Row {
  float countdown;                   // scaled seconds to answer
  std::int32_t timeout_keep;         // kept when the countdown runs out
  std::int32_t prize;                // winnings after a correct answer
  float weighted_min, weighted_max;  // audience, weighted mode: the correct option's bar
  float weighted_other_max;          // audience, weighted mode: every other bar, from 1
  float flat_max;                    // audience, flat mode: every bar, from 1
};

// clang-format off
inline constexpr std::array<Row, 12> kRows{{
    // countdown keep   prize    correct bar  other  flat
    {15,  0,     500,     80, 95, 10, 33},
    {15,  0,     1000,    70, 90, 10, 33},
    {45,  1000,  2000,    70, 85, 12, 33},
    {45,  1000,  3000,    65, 80, 15, 33},
    {45,  1000,  5000,    60, 70, 25, 33},
    {45,  1000,  7500,    45, 50, 30, 33},
    {45,  15000, 15000,   40, 60, 35, 35},  // 15000 on a time-out, yet 1000 after a wrong answer
    {80,  15000, 30000,   35, 50, 35, 35},
    {80,  15000, 60000,   35, 45, 40, 40},
    {80,  15000, 125000,  30, 45, 35, 40},
    {100, 15000, 250000,  35, 55, 50, 45},
    {100, 15000, 1000000, 35, 40, 40, 50},
}};
// clang-format on

inline constexpr int kLast = 12;

inline bool in_play(int level) {
  return level >= 1 && level <= kLast;
}
inline const Row& row(int level) {
  return kRows.at(static_cast<std::size_t>(level - 1));
}

// The safe levels: their prizes (1.000 and 15.000) are kept after a wrong answer further up.
inline constexpr std::array<int, 2> kSafeLevels{2, 7};

inline bool is_safe(int level) {
  for (int safe : kSafeLevels) {
    if (safe == level) return true;
  }
  return false;
}

// Kept after a wrong answer at `level`: the prize of the highest safe level passed, else 0.
inline std::int32_t wrong_keep(int level) {
  std::int32_t kept = 0;
  for (int safe : kSafeLevels) {
    if (safe < level) kept = row(safe).prize;
  }
  return kept;
}

// An amount as the game writes it, thousands grouped by dots: "7.500", "1.000.000".
std::string amount_text(std::int64_t amount);

// The level's rung on the prize ladder: its prize, written as the game writes amounts.
inline std::string ladder_label(int level) {
  return amount_text(row(level).prize);
}

}  // namespace levels
