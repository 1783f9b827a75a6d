#pragma once
// What a game shows, asked of the game by those who only watch it: presentation, tools, tests
// and a page's test hooks. No rule of the game reads these; the rules are yonetici2's.

#include <cstdint>
#include <string>
#include <vector>

#include "game/yonetici2.h"

namespace game {

// The option button `option` is the right one: its name is the right option's text, exactly.
bool is_right(const yonetici2& game, const host::Object& option);

// The answer button that is right; empty when none is (a question file with no such option).
host::Ref<host::Button> right_option(const yonetici2& game);

struct Shown {
  int level = 0;           // 1 to 12 in play, 13 after the last answer
  std::int32_t prize = 0;  // the winnings so far
  float time_left = 0;     // scaled seconds
  std::string question, phone;
  std::string right;                 // the right option's button name
  std::vector<std::string> options;  // the option buttons' names, A to D
  std::vector<std::string> panels;   // the panels shown, by object name
  bool checking = false;             // an answer is being judged
  bool ended = false;                // the loss or walk-away panel ended the game
};
Shown shown(const yonetici2& game);

}  // namespace game
