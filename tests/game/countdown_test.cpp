/*
 * Checks the countdown: what the label and the bar show in a frame, when running out ends the
 * game, and that a move arriving late changes nothing. Several tests set time_left straight to the
 * moment they need, step the driver by a chosen frame length and read the game back. The late-move
 * suite crosses the levels with the kinds of move and the two frames in which one can arrive.
 */
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "game/levels.h"
#include "tests/game/quiz_fixture.h"

namespace {

TEST_F(QuizTest, FirstFrameShowsTheFullLengthThenCounts) {
  driver.step(0.25f);
  EXPECT_EQ(game().timer_txt->text(), "15");
  EXPECT_FLOAT_EQ(game().time_left, 14.75f);
  EXPECT_FLOAT_EQ(game().timer_bar->fill(), 14.75f / 15);
}

struct Rounding {
  float left;
  const char* shown;
};

class CountdownLabelTest : public QuizTest, public ::testing::WithParamInterface<Rounding> {};

TEST_P(CountdownLabelTest, ShowsTheValueBeforeSubtractionRoundedHalfToEven) {
  game().time_left = GetParam().left;
  driver.step(0.1f);
  EXPECT_EQ(game().timer_txt->text(), GetParam().shown);
  EXPECT_FLOAT_EQ(game().time_left, GetParam().left - 0.1f);
}

// 14.5 and 13.5 both show 14, and 2.5 shows 2: a half goes to the even neighbour, where rounding
// halves up would give 15, 14 and 3. By the same rule 0.5 shows 0 while time is still left.
INSTANTIATE_TEST_SUITE_P(Values, CountdownLabelTest,
                         ::testing::Values(Rounding{15, "15"}, Rounding{14.5f, "14"},
                                           Rounding{13.5f, "14"}, Rounding{0.6f, "1"},
                                           Rounding{0.5f, "0"}, Rounding{2.5f, "2"}),
                         [](const auto& info) {
                           // A stream prints 14.5 where std::to_string would give 14.500000. The
                           // dot is replaced further down because gtest wants just letters, digits
                           // and underscores in a test name.
                           std::ostringstream left;
                           left << info.param.left;  // 14.5 -> Left14_5Shows14
                           std::string name = "Left" + left.str() + "Shows" + info.param.shown;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// The remaining time is not clamped: 0.3 less 0.5 leaves -0.2, and the bar shows 0 for it. The
// second frame must leave -0.2 as it is, since an ended game no longer counts down.
TEST_F(QuizTest, TheFrameThatRunsTheCountdownOutEmptiesTheBarAndEndsTheGame) {
  game().time_left = 0.3f;
  driver.step(0.5f);
  EXPECT_EQ(game().timer_txt->text(), "0");
  EXPECT_FLOAT_EQ(game().time_left, -0.2f);
  EXPECT_EQ(game().timer_bar->fill(), 0);
  EXPECT_TRUE(shown(game().kayipettin_pnl));
  EXPECT_TRUE(game().ended());
  driver.step(kFrame);
  EXPECT_EQ(game().timer_txt->text(), "0");  // not written in a time-out
  EXPECT_FLOAT_EQ(game().time_left, -0.2f);
}

// A stalled phone: the last 0.3 s of a level and then a frame of a whole second. A move the
// player made meanwhile reaches the game in that frame or the next one, after the time ran out:
// the time-out stands, with the level's amount, and nothing else happens.
enum class Late { WalkAway, RightAnswer, WrongAnswer };
struct LateMove {
  int level;
  Late move;
  bool same_frame;  // delivered in the frame that ran the time out, else in the next one
};

class LateMoveTest : public QuizTest, public ::testing::WithParamInterface<LateMove> {
 protected:
  void queue_move() {
    switch (GetParam().move) {
      case Late::WalkAway:
        engine().tap(game().cekiliyorum_button);
        break;
      case Late::RightAnswer:
        engine().tap(answer_button(true));
        break;
      case Late::WrongAnswer:
        engine().tap(answer_button(false));
        break;
    }
  }
};

TEST_P(LateMoveTest, TheTimeOutStandsWithTheLevelsAmount) {
  const int level = GetParam().level;
  reach(level);
  driver.ads().arrive_all();  // a walk-away that counted would show the advert
  const std::int32_t winnings = game().puan;
  game().time_left = 0.3f;
  // A tap queued here is delivered by the one-second step, in which the 0.3 runs out; queued after
  // that step, it reaches the game in the first frame of run_for().
  if (GetParam().same_frame) queue_move();
  driver.step(1.0f);
  if (!GetParam().same_frame) queue_move();
  driver.run_for(3);

  const std::string expected =
      "MALESEF SÜRE DOLDU. KAZANDIĞINIZ PARA: " + std::to_string(levels::row(level).timeout_keep);
  EXPECT_TRUE(shown(game().kayipettin_pnl));
  EXPECT_EQ(game().txt_kayip_puan->text(), expected);
  EXPECT_FALSE(shown(game().cekiliyorum_pnl));
  EXPECT_EQ(engine().routine_count(), 0u);
  EXPECT_EQ(game().hangi, level);
  EXPECT_EQ(game().puan, winnings);
  EXPECT_EQ(driver.ads().calls.show, 0);
  EXPECT_EQ(driver.log().error_count(), 0u);
}

std::vector<LateMove> every_level_and_late_move() {
  std::vector<LateMove> cases;
  for (int level = 1; level <= levels::kLast; ++level) {
    for (Late move : {Late::WalkAway, Late::RightAnswer, Late::WrongAnswer}) {
      for (bool same_frame : {true, false}) cases.push_back({level, move, same_frame});
    }
  }
  return cases;
}

std::string late_move_name(const ::testing::TestParamInfo<LateMove>& info) {
  // Indexed by the value of Late, so the order here must follow the enumerators.
  constexpr std::array<const char*, 3> kMoves{"WalkAway", "RightAnswer", "WrongAnswer"};
  return "Level" + std::to_string(info.param.level) +
         kMoves[static_cast<std::size_t>(info.param.move)] +
         (info.param.same_frame ? "InThatFrame" : "InTheNextFrame");
}

INSTANTIATE_TEST_SUITE_P(Levels, LateMoveTest, ::testing::ValuesIn(every_level_and_late_move()),
                         late_move_name);

// Zero already counts as run out, and the frame takes nothing off it: time_left stays at exactly
// 0.
TEST_F(QuizTest, ExactlyZeroIsATimeOutThatNamesTheRightOptionOnce) {
  game().time_left = 0;
  driver.step(kFrame);
  EXPECT_TRUE(shown(game().kayipettin_pnl));
  EXPECT_EQ(game().time_left, 0);
  EXPECT_EQ(game().txt_kayip_puan->text(), "MALESEF SÜRE DOLDU. KAZANDIĞINIZ PARA: 0");
  // The right option: lit on the board, named on the panel.
  auto right = answer_button(true);
  EXPECT_EQ(right->target_image->color(), host::colors::green);
  const auto& buttons = game().cevap_buttonlari;
  const auto at = std::find_if(buttons.begin(), buttons.end(),
                               [&](const auto& b) { return b.same_target(right); });
  const std::string letter(1, static_cast<char>('A' + (at - buttons.begin())));
  EXPECT_EQ(game().dogru_cevap_txt->text(), "Doğru cevap: " + letter + ": " + game().cevapp);
  // Over: nothing writes the panel again.
  game().txt_kayip_puan->set_text("");
  driver.run(10, kFrame);
  EXPECT_EQ(game().txt_kayip_puan->text(), "");
}

TEST_F(QuizTest, AMissingLabelFreezesTheCountdownButAMissingBarDoesNot) {
  auto label = game().timer_txt;
  // The label is written before the subtraction, so a missing one fails the frame first: three
  // frames, three logged errors and the time unchanged. The bar comes after the subtraction, so
  // without it the 0.5 is still taken off.
  game().timer_txt = {};
  const float left = game().time_left;
  driver.run(3);
  EXPECT_EQ(game().time_left, left);
  EXPECT_EQ(driver.log().error_count(), 3u);

  game().timer_txt = label;
  game().timer_bar = {};
  driver.step(0.5f);
  EXPECT_FLOAT_EQ(game().time_left, left - 0.5f);
}

}  // namespace
