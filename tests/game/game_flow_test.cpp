/*
 * Plays the quiz through its endings and restarts: the climb to the win screen, wrong answers,
 * time-outs, answers locked in at the last moment, and jokers tried while an answer is being
 * judged. Tests queue taps and keys, step frames through the driver, then read the game, the
 * engine, and the advert and audio records. An answer check runs as an engine routine, so a
 * routine_count() of 0 marks its end. Waits count in scaled time, and factor() gives the clock's
 * current speed, so real and scaled seconds differ while a right answer shows green.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/levels.h"
#include "tests/game/quiz_fixture.h"

namespace {

// Entry level - 1 is what the player holds after a right answer at that level: kLadder[3] is the
// 3000 held once level 4 is passed. The amounts are literals, so a change in the game's own table
// shows up as a failure.
constexpr std::array<int, 12> kLadder{500,   1000,  2000,  3000,   5000,   7500,
                                      15000, 30000, 60000, 125000, 250000, 1000000};

TEST_F(QuizTest, AWholeGameOfRightAnswersClimbsTheLadderToTheWinScreen) {
  EXPECT_EQ(game().hangi, 1);
  EXPECT_EQ(game().txt_puan->text(), "KAZANDIĞINIZ PARA: 0");
  EXPECT_EQ(game().max_time, 15);
  auto paralar = game().paralar;

  for (int level = 1; level <= 12; ++level) {
    answer(true);
    // The twelfth right answer leads to the win scene, so the game's fields are read after levels
    // 1 to 11 alone. The log outlives the switch and is checked for all twelve, up to hangi13.
    if (level < 12) {
      EXPECT_EQ(game().hangi, level + 1);
      EXPECT_EQ(game().puan, kLadder[static_cast<std::size_t>(level - 1)]);
      EXPECT_EQ(game().txt_puan->text(), "KAZANDIĞINIZ PARA: " + std::to_string(game().puan));
      for (int i = 0; i < 12; ++i) {
        // After level 3, entries 0 to 2 must be red and entries 3 to 11 must not.
        EXPECT_EQ(paralar[static_cast<std::size_t>(i)]->color() == host::colors::red, i < level)
            << "after level " << level << ", ladder entry " << i;
      }
    }
    EXPECT_TRUE(driver.log().contains("hangi" + std::to_string(level + 1)));
  }
  EXPECT_TRUE(driver.log().contains("kazandınız"));
  EXPECT_EQ(driver.log().error_count(), 0u);
  EXPECT_EQ(engine().scene()->path(), "Scenes/SecondScene");
  EXPECT_EQ(factor(), 1);

  ASSERT_TRUE(press_key("Return"));  // play again
  driver.step(kFrame);
  EXPECT_EQ(engine().scene()->path(), "Scenes/SampleScene");
  EXPECT_EQ(game().hangi, 1);
  EXPECT_EQ(game().puan, 0);
  EXPECT_EQ(game().max_time, 15);
  EXPECT_EQ(game().timer_txt->text(), "15");
  for (const auto& joker : {game().yari_jokr, game().telefon_button, game().seyirci_button,
                            game().cekiliyorum_button}) {
    EXPECT_TRUE(joker->interactable);
  }
}

TEST_F(QuizTest, TheTwelfthRightAnswerPaysTheMillionAndRequestsTheWinScene) {
  reach(12);
  const std::string question = game().soru_txt->text();
  // Stepped by hand: the runner would switch scenes at the end of this very frame.
  auto check = game().cevap_kontrol(answer_button(true)->object().ref());
  // The check pauses twice, before the verdict and during the green, so two advances return true
  // and the third runs it to its end. Advancing by hand skips the waiting. At that point the win
  // scene is requested but not yet loaded, which leaves the game's last state readable: hangi is
  // 13, one past the last level.
  ASSERT_TRUE(check->advance());
  ASSERT_TRUE(check->advance());
  EXPECT_FALSE(check->advance());
  EXPECT_EQ(game().hangi, 13);
  EXPECT_EQ(game().puan, 1000000);
  EXPECT_EQ(game().time_left, 0);
  EXPECT_EQ(game().soru_txt->text(), question);
  EXPECT_EQ(game().paralar[11]->color(), host::colors::red);
  EXPECT_TRUE(engine().load_pending());
  EXPECT_EQ(factor(), 1);
  EXPECT_THROW(check->reset(), host::NotSupported);
}

struct Ending {
  int level;
  int kept;
};
std::string ending_name(const ::testing::TestParamInfo<Ending>& info) {
  return "Level" + std::to_string(info.param.level) + "Keeps" + std::to_string(info.param.kept);
}

class WrongAnswerTest : public QuizTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(WrongAnswerTest, KeepsTheSafeAmountPassed) {
  reach(GetParam().level);
  auto button = answer_button(false);
  // Taken before the tap, because the red of the verdict must be gone again by the time the loss
  // panel stands.
  const host::Color before = button->target_image->color();
  answer(false);
  EXPECT_EQ(game().kayip_puan, GetParam().kept);
  EXPECT_EQ(game().txt_kayip_puan->text(), "KAZANDIĞINIZ PARA: " + std::to_string(GetParam().kept));
  EXPECT_TRUE(shown(game().kayipettin_pnl));
  EXPECT_EQ(button->target_image->color(), before);
  EXPECT_EQ(game().hangi, GetParam().level);
}

// The safe amounts are 1000, held from level 3 on because level 2 pays it, and 15000, held from
// level 8 on because level 7 pays it. A wrong answer at level 7 therefore falls from 7500 to 1000.
INSTANTIATE_TEST_SUITE_P(Levels, WrongAnswerTest,
                         ::testing::Values(Ending{1, 0}, Ending{2, 0}, Ending{3, 1000},
                                           Ending{4, 1000}, Ending{5, 1000}, Ending{6, 1000},
                                           Ending{7, 1000}, Ending{8, 15000}, Ending{9, 15000},
                                           Ending{10, 15000}, Ending{11, 15000}, Ending{12, 15000}),
                         ending_name);

// The answer check's waits, in scaled seconds: 0.3 before the verdict, 0.03 of green (about
// three real seconds at the slowed clock), 0.5 of red before the loss panel.
class AnswerWaitTest : public QuizTest {
 protected:
  // Scaled seconds on the game's clock until `done`, in frames of 1/100 real second.
  float scaled_until(const std::function<bool()>& done) {
    float scaled = 0;
    for (float real = 0; !done(); real += 0.01f) {
      if (real > 10) {
        ADD_FAILURE() << "gave up waiting";
        break;
      }
      // A frame is counted at the speed in force before its step. At the slowed clock 0.01 real
      // seconds count as 0.0001, so the 0.03 of green takes about 300 frames, or three real
      // seconds, well inside the limit of ten.
      scaled += 0.01f * factor();
      driver.step(0.01f);
    }
    return scaled;
  }
};

TEST_F(AnswerWaitTest, ARightAnswerIsJudgedAfterThreeTenthsAndPaidAfterThreeHundredthsOfGreen) {
  auto button = answer_button(true);
  const host::Color before = button->target_image->color();
  engine().tap(button);
  driver.step(0);  // the tap starts the check; no time passes
  EXPECT_NEAR(scaled_until([&] { return button->target_image->color() != before; }), 0.3f, 0.015f);
  EXPECT_EQ(button->target_image->color(), host::colors::green);
  EXPECT_EQ(factor(), 0.01f);
  // This measurement starts where the first one stopped, at the frame that turned green. The
  // tolerance is a tenth of the one above because the wait is too: both allow five percent.
  EXPECT_NEAR(scaled_until([&] { return game().hangi == 2; }), 0.03f, 0.0015f);
  EXPECT_EQ(factor(), 1);
  EXPECT_EQ(button->target_image->color(), before);
}

TEST_F(AnswerWaitTest, AWrongAnswerShowsRedForHalfASecondBeforeTheLossPanel) {
  auto button = answer_button(false);
  const host::Color before = button->target_image->color();
  engine().tap(button);
  driver.step(0);
  EXPECT_NEAR(scaled_until([&] { return button->target_image->color() != before; }), 0.3f, 0.015f);
  EXPECT_EQ(button->target_image->color(), host::colors::red);
  EXPECT_EQ(factor(), 1);
  EXPECT_NEAR(scaled_until([&] { return shown(game().kayipettin_pnl); }), 0.5f, 0.015f);
  EXPECT_EQ(button->target_image->color(), before);
}

class TimeOutTest : public QuizTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TimeOutTest, ShowsTheTimeOutMessageWithTheLevelsAmount) {
  reach(GetParam().level);
  // Makes sure that the panel found by the wait below was opened by the countdown and was not
  // already there.
  EXPECT_FALSE(shown(game().kayipettin_pnl));
  run_until([&] { return shown(game().kayipettin_pnl); }, 200);
  EXPECT_EQ(game().txt_kayip_puan->text(),
            "MALESEF SÜRE DOLDU. KAZANDIĞINIZ PARA: " + std::to_string(GetParam().kept));
}

// A time-out has amounts of its own: at level 7 it keeps 15000, where a wrong answer keeps 1000.
INSTANTIATE_TEST_SUITE_P(Levels, TimeOutTest,
                         ::testing::Values(Ending{2, 0}, Ending{5, 1000}, Ending{7, 15000}),
                         ending_name);

// Once the game has ended on a panel, its result stands: 200 seconds later the panel says the
// same, the countdown has not moved and no time-out was declared behind it.
TEST_F(QuizTest, AnEndedGameKeepsItsResultWhateverTheCountdownWasAt) {
  struct Case {
    const char* name;
    int level;
    bool walk_away;
    std::string panel_text;  // the line with the amount
    std::int32_t amount;     // puan for a walk-away, kayip_puan for a loss
  };
  const Case cases[] = {
      {"walks away at level 9 holding 30.000", 9, true, "KAZANDIĞINIZ PARA: 30000", 30000},
      {"answers wrong at level 7", 7, false, "KAZANDIĞINIZ PARA: 1000", 1000},
      {"answers wrong at level 2", 2, false, "KAZANDIĞINIZ PARA: 0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one driver, so each begins by restarting the game; the step after it lets
    // the new scene load before reach() plays on.
    game().tekrar_oyna();
    driver.step(kFrame);
    reach(c.level);
    auto& ads = driver.ads();
    ads.arrive_all();
    if (c.walk_away) {
      ASSERT_TRUE(press_key("K"));
      ads.close_shown();  // the advert the walk-away shows
      driver.step(kFrame);
    } else {
      answer(false);
    }
    auto& panel = c.walk_away ? game().cekiliyorum_pnl : game().kayipettin_pnl;
    ASSERT_TRUE(shown(panel));
    auto amount_line = [&]() -> std::string {
      if (!c.walk_away) return game().txt_kayip_puan->text();
      // The walk-away amount has no field in the game to read it from here, so it is looked up by
      // name below the panel's first child. If it is not found, the empty string fails the
      // comparison.
      for (const auto& child : panel->children()[0]->children()) {
        if (child->name() == "Tutar") return child->get<host::Label>()->text();
      }
      return "";
    };
    EXPECT_EQ(amount_line(), c.panel_text);
    const float left = game().time_left;
    const std::string right = game().dogru_cevap_txt->text();
    for (int i = 0; i < 200 * 60; ++i) driver.step(kFrame);
    EXPECT_EQ(amount_line(), c.panel_text);
    EXPECT_EQ(c.walk_away ? game().puan : game().kayip_puan, c.amount);
    EXPECT_EQ(game().time_left, left);
    // After a walk-away the loss panel must stay hidden, or a time-out was declared behind the
    // result.
    EXPECT_EQ(shown(game().kayipettin_pnl), !c.walk_away);
    EXPECT_EQ(game().dogru_cevap_txt->text(), right);
    if (!c.walk_away) {
      EXPECT_EQ(right.rfind("Doğru cevap: ", 0), 0u);
      EXPECT_NE(right.find(game().cevapp), std::string::npos);
      EXPECT_EQ(answer_button(true)->target_image->color(), host::colors::green);
    }
  }
}

// An answer locked in with a moment left: the countdown stands from the tap, so the verdict
// shown is the one that counts, right or wrong, however long the frames that follow.
struct LastMoment {
  int level;
  float left;  // scaled seconds when the tap arrives
  bool right;
};

class LastMomentTest : public QuizTest, public ::testing::WithParamInterface<LastMoment> {};

TEST_P(LastMomentTest, TheVerdictShownStandsWithItsAmount) {
  const auto [level, left, right] = GetParam();
  reach(level);
  // The extra frame allows for the step that delivers the tap. What is left after that step is
  // read back into stands and not computed.
  game().time_left = left + kFrame;
  auto button = answer_button(right);
  engine().tap(button);
  driver.step(kFrame);
  ASSERT_TRUE(game().answer_check_running());
  const float stands = game().time_left;
  const host::Color verdict = right ? host::colors::green : host::colors::red;
  bool verdict_shown = false;
  // A right answer at the last level replaces the scene, so the loop below ends on a new scene
  // load as well as on the end of the routine.
  const long loads = engine().scene_loads();
  for (float t = 0; engine().routine_count() != 0 && engine().scene_loads() == loads; t += 0.25f) {
    ASSERT_LT(t, 60) << "gave up waiting";
    driver.step(0.25f);  // a stalled phone's frames
    // Remembered across frames, because the button has its old colour back once the check is over.
    verdict_shown = verdict_shown || button->target_image->color() == verdict;
    // The frame that ends the check moves on to the next countdown or to the loss panel, so the
    // two expectations below hold just while the check is still running.
    if (engine().routine_count() == 0) break;
    EXPECT_EQ(game().time_left, stands);
    EXPECT_FALSE(game().ended());
  }
  EXPECT_TRUE(verdict_shown);
  if (right && level == levels::kLast) {
    EXPECT_EQ(engine().scene()->path(), "Scenes/SecondScene");
  } else if (right) {
    EXPECT_EQ(game().hangi, level + 1);
    EXPECT_EQ(game().puan, levels::row(level).prize);
    EXPECT_FALSE(shown(game().kayipettin_pnl));
    // The next level starts with its full countdown: the frame that ended the check takes nothing
    // off it.
    EXPECT_EQ(game().time_left, levels::row(level + 1).countdown);
  } else {
    const std::string kept = "KAZANDIĞINIZ PARA: " + std::to_string(levels::wrong_keep(level));
    EXPECT_TRUE(shown(game().kayipettin_pnl));
    EXPECT_EQ(game().txt_kayip_puan->text(), kept);
    // Gives a late time-out the chance to overwrite the panel; the same amount must still be there
    // afterwards.
    driver.run_for(5);
    EXPECT_EQ(game().txt_kayip_puan->text(), kept);
  }
  EXPECT_EQ(driver.log().error_count(), 0u);
}

std::vector<LastMoment> every_level_with_a_moment_left() {
  std::vector<LastMoment> cases;
  for (int level = 1; level <= levels::kLast; ++level) {
    // Each value would run out during a wrong answer's check if the countdown went on: 0.05 and
    // 0.2 within the 0.3 before the verdict, 0.4 within the 0.5 of red that follows.
    for (float left : {0.05f, 0.2f, 0.4f}) {
      for (bool right : {true, false}) cases.push_back({level, left, right});
    }
  }
  return cases;
}

std::string last_moment_name(const ::testing::TestParamInfo<LastMoment>& info) {
  // Rounded because a float such as 0.05f times 100 need not be exactly 5, and cutting it off
  // could give 4. Whole hundredths also keep a dot out of the test name.
  return "Level" + std::to_string(info.param.level) + "With" +
         std::to_string(std::lround(info.param.left * 100)) + "HundredthsLeft" +
         (info.param.right ? "Right" : "Wrong");
}

INSTANTIATE_TEST_SUITE_P(Levels, LastMomentTest,
                         ::testing::ValuesIn(every_level_with_a_moment_left()), last_moment_name);

// A locked answer is final: from the tap to the verdict's panel or the next question, no joker
// takes a tap or a key, and a call already ringing does not go through.
enum class Moment { WithTheTap, Waiting, Verdict };
struct LockedJoker {
  const char* key;
  Moment moment;
  bool right;
};

class LockedJokerTest : public QuizTest, public ::testing::WithParamInterface<LockedJoker> {};

TEST_P(LockedJokerTest, TakesNoTapAndNoKey) {
  const auto [key, moment, right] = GetParam();
  reach(4);  // 2.000 won, 1.000 safe: a walk-away that counted would pay more than a loss
  // With adverts ready, a walk-away that got through would show one, so the count of 0 below means
  // something.
  driver.ads().arrive_all();
  const auto joker = host::button_for_key(engine(), key);
  ASSERT_TRUE(joker);
  auto button = answer_button(right);
  engine().tap(button);
  // Both taps are queued for the same frame with the answer first. In the other two moments the
  // check is already running when the key is pressed.
  if (moment == Moment::WithTheTap) {
    engine().tap(joker);
    driver.step(kFrame);
  } else {
    driver.step(kFrame);
    if (moment == Moment::Verdict) {
      const host::Color verdict = right ? host::colors::green : host::colors::red;
      run_until([&] { return button->target_image->color() == verdict; });
    }
    ASSERT_TRUE(game().answer_check_running());
    ASSERT_TRUE(press_key(key));
  }
  run_until([&] { return engine().routine_count() == 0; });
  driver.run_for(2);  // long enough for a call to go through

  for (const auto& j : {game().yari_jokr, game().telefon_button, game().seyirci_button}) {
    EXPECT_TRUE(j->interactable);
  }
  EXPECT_FALSE(shown(game().telefon_panel));
  EXPECT_FALSE(shown(game().seyirci_panel));
  EXPECT_FALSE(shown(game().cekiliyorum_pnl));
  EXPECT_EQ(driver.ads().calls.show, 0);
  for (const auto* option :
       {&game().sorua_txt, &game().sorub_txt, &game().soruc_txt, &game().sorud_txt}) {
    EXPECT_FALSE((*option)->text().empty());  // no 50:50
  }
  if (right) {
    EXPECT_EQ(game().hangi, 5);
    EXPECT_EQ(game().puan, 3000);
    EXPECT_EQ(factor(), 1);
  } else {
    EXPECT_TRUE(shown(game().kayipettin_pnl));
    EXPECT_EQ(game().txt_kayip_puan->text(), "KAZANDIĞINIZ PARA: 1000");
  }
}

std::vector<LockedJoker> every_joker_while_locked() {
  std::vector<LockedJoker> cases;
  for (const char* key : {"Y", "T", "S", "K"}) {
    for (Moment moment : {Moment::WithTheTap, Moment::Waiting, Moment::Verdict}) {
      for (bool right : {true, false}) cases.push_back({key, moment, right});
    }
  }
  return cases;
}

std::string locked_joker_name(const ::testing::TestParamInfo<LockedJoker>& info) {
  // Indexed by the value of Moment, so the order here must follow the enumerators.
  constexpr std::array<const char*, 3> kMoments{"WithTheTap", "Waiting", "AtTheVerdict"};
  return std::string("Key") + info.param.key +
         kMoments[static_cast<std::size_t>(info.param.moment)] +
         (info.param.right ? "Right" : "Wrong");
}

INSTANTIATE_TEST_SUITE_P(Jokers, LockedJokerTest, ::testing::ValuesIn(every_joker_while_locked()),
                         locked_joker_name);

TEST_F(QuizTest, ACallStillRingingWhenAnAnswerIsLockedInDoesNotGoThrough) {
  ASSERT_TRUE(press_key("T"));
  answer(true);
  driver.run_for(2);
  EXPECT_FALSE(shown(game().telefon_panel));
  EXPECT_EQ(factor(), 1);
  EXPECT_TRUE(game().telefon_button->interactable);  // not used up
  const auto& stops = driver.audio().stops;
  EXPECT_NE(std::find(stops.begin(), stops.end(), "telefon"), stops.end());
  // On the next question the friend is there to call.
  ASSERT_TRUE(press_key("T"));
  // Enough for a call to go through, so the longer run above would have opened the panel had the
  // first call survived the answer.
  driver.run_for(0.6f);
  EXPECT_TRUE(shown(game().telefon_panel));
  EXPECT_FALSE(game().telefon_button->interactable);
}

TEST_F(QuizTest, TapsDuringAnAnswerCheckAreIgnored) {
  auto right = answer_button(true);
  engine().tap(right);
  driver.step(kFrame);
  engine().tap(right);
  engine().tap(answer_button(false));
  driver.step(kFrame);
  // One routine, not three: the second tap on the right option and the tap on a wrong one started
  // no check of their own. The 500 below shows that the prize was paid once.
  EXPECT_EQ(engine().routine_count(), 1u);
  run_until([&] { return engine().routine_count() == 0; });
  EXPECT_EQ(game().hangi, 2);
  EXPECT_EQ(game().puan, 500);
  EXPECT_FALSE(shown(game().kayipettin_pnl));
  // Once the check is over, taps count again.
  answer(true);
  EXPECT_EQ(game().hangi, 3);
}

TEST_F(QuizTest, ANewGameStartsAtNormalSpeedEvenFromASlowedClock) {
  ASSERT_TRUE(press_key("S"));  // audience: the clock nearly stops
  EXPECT_FLOAT_EQ(factor(), 0.01f);
  // Opened by hand, with no answer given, so that the new game is asked for while the clock still
  // runs at 0.01.
  game().kayipettin_pnl->set_active(true);
  ASSERT_TRUE(press_key("Return"));
  driver.step(kFrame);
  EXPECT_EQ(game().hangi, 1);
  EXPECT_EQ(factor(), 1);
  EXPECT_TRUE(game().seyirci_button->interactable);
  EXPECT_FALSE(shown(game().seyirci_panel));
}

TEST_F(QuizTest, RestartDuringAnAnswerCheckEndsThatCheckWithTheOldScene) {
  reach(3);
  engine().tap(answer_button(true));
  driver.step(kFrame);
  ASSERT_EQ(engine().routine_count(), 1u);
  game().tekrar_oyna();
  driver.step(kFrame);
  EXPECT_EQ(engine().routine_count(), 0u);
  // Longer than a right answer's check takes, 0.3 seconds and then about three of green, so a
  // check that had survived the restart would have moved the new game off level 1 by now.
  driver.run_for(5);
  EXPECT_EQ(game().hangi, 1);
  EXPECT_EQ(game().puan, 0);
  EXPECT_EQ(driver.log().error_count(), 0u);
}

}  // namespace
