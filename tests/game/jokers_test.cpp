/*
 * Uses the quiz's four lifelines, on the keys Y, T, S and K, in the real scene and checks labels,
 * panels, clock speed, sound and ads after each. Two parameterized suites cover which options the
 * halving joker clears and how a cleared option answers to taps and keys. The plain tests cover
 * the phone, audience and walk-away panels, the ad, and jokers that fail on a missing reference.
 * Each test starts from a freshly loaded scene, and press_key queues a tap and steps one frame, so
 * effects can be checked right after it.
 */
#include <array>
#include <string>
#include <vector>

#include "tests/game/quiz_fixture.h"

namespace {

// Returns copies in A to D order, so a snapshot taken before a key press keeps the old texts.
std::array<std::string, 4> option_labels(yonetici2& g) {
  return {g.sorua_txt->text(), g.sorub_txt->text(), g.soruc_txt->text(), g.sorud_txt->text()};
}

struct FiftyCase {
  int correct;               // 0..3 for A..D
  std::array<bool, 4> kept;  // which labels still show text
};

class FiftyFiftyTest : public QuizTest, public ::testing::WithParamInterface<FiftyCase> {};

TEST_P(FiftyFiftyTest, ClearsTheFirstTwoWrongOptions) {
  // Find a question whose answer sits where this case needs it.
  while (true) {
    // Draws level 1 questions until the answer sits on the wanted button. This needs level 1 to be
    // able to yield an answer at each of the four positions.
    game().soru_ekle(1);
    if (game().cevap_buttonlari[static_cast<std::size_t>(GetParam().correct)]->object().name() ==
        game().cevapp) {
      break;
    }
  }
  // Taken before the key press, because an answer is judged by the button's name. The joker may
  // empty the label but must leave the name alone.
  const auto names = std::array<std::string, 4>{
      game().cevap_buttonlari[0]->object().name(), game().cevap_buttonlari[1]->object().name(),
      game().cevap_buttonlari[2]->object().name(), game().cevap_buttonlari[3]->object().name()};
  ASSERT_TRUE(press_key("Y"));
  const auto labels = option_labels(game());
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(!labels[j].empty(), GetParam().kept[j]) << "option " << j;
    EXPECT_EQ(game().cevap_buttonlari[j]->object().name(), names[j]);  // names stay
  }
  EXPECT_FALSE(game().yari_jokr->interactable);
  EXPECT_EQ(game().yari_jokr->target_image->color(), host::colors::grey);
  EXPECT_FALSE(press_key("Y"));  // used up
}

// Wrong options are cleared from A onward until two are gone. With B correct, A and C go; with C
// correct, A and B go. D keeps its text in all four cases, even when it is wrong.
INSTANTIATE_TEST_SUITE_P(Positions, FiftyFiftyTest,
                         ::testing::Values(FiftyCase{0, {true, false, false, true}},
                                           FiftyCase{1, {false, true, false, true}},
                                           FiftyCase{2, {false, false, true, true}},
                                           FiftyCase{3, {false, false, true, true}}),
                         [](const auto& info) {
                           // The std::string comes first so that the plus appends a character;
                           // adding a char to the bare literal would move a pointer instead.
                           // Position 2 gives "CorrectC".
                           return std::string("Correct") + "ABCD"[info.param.correct];
                         });

// An empty box is no option: a tap on it, or its key, is a slip and changes nothing, until the
// next question writes the box again.
enum class Reach { TapOnTheBox, Letter, Digit, PastTheHitTest };

// Runs the same scenario for each way a tap can arrive. Three ways ask the host which button takes
// the tap or key; the last hands the button over directly, so the game itself has to turn it down.
class ClearedOptionTest : public QuizTest, public ::testing::WithParamInterface<Reach> {
 protected:
  // Whether the way reached a button; the tap, if any, is queued for the next frame.
  bool try_option(std::size_t i) {
    const auto& button = game().cevap_buttonlari[i];
    host::Ref<host::Button> reached;
    switch (GetParam()) {
      case Reach::TapOnTheBox: {
        const host::Rect r = button->object().rect().world_rect();
        reached = host::button_at(engine(), {r.x + r.w / 2, r.y + r.h / 2});
        break;
      }
      case Reach::Letter:
        // Builds a key of one character from the option's index: 2 gives "C" here and "3" in the
        // digit case.
        reached = host::button_for_key(engine(), std::string(1, "ABCD"[i]));
        break;
      case Reach::Digit:
        reached = host::button_for_key(engine(), std::string(1, "1234"[i]));
        break;
      case Reach::PastTheHitTest:
        reached = button;  // a tap queued before the joker cleared it
        break;
    }
    // An unset reference means the lookup found no button, so nothing is queued. A queued tap acts
    // only once the caller steps a frame.
    if (reached) engine().tap(reached);
    return static_cast<bool>(reached);
  }
};

TEST_P(ClearedOptionTest, TakesNothingUntilTheNextQuestion) {
  ASSERT_TRUE(press_key("Y"));
  std::vector<std::size_t> cleared;
  for (std::size_t i = 0; i < 4; ++i) {
    // Ties option_cleared to what the player sees: it must be true exactly when the label inside
    // the button is empty.
    EXPECT_EQ(game().option_cleared(i),
              game().cevap_buttonlari[i]->object().get_in_children<host::Label>()->text().empty());
    if (game().option_cleared(i)) cleared.push_back(i);
  }
  ASSERT_EQ(cleared.size(), 2u);
  for (std::size_t i : cleared) {
    // The lookups must find no button at a cleared box, while the direct way does reach one. In
    // both cases no answer check may start, the loss panel stays hidden and the question number
    // stays 1.
    EXPECT_EQ(try_option(i), GetParam() == Reach::PastTheHitTest);
    driver.run_for(1);
    EXPECT_EQ(engine().routine_count(), 0u);
    EXPECT_FALSE(shown(game().kayipettin_pnl));
    EXPECT_EQ(game().hangi, 1);
    EXPECT_TRUE(game().option_cleared(i));
  }
  // The next question writes every box again, and each takes taps and keys.
  answer(true);
  ASSERT_EQ(game().hangi, 2);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(game().option_cleared(i));
  // A box that was cleared before must now be reachable in every way, the direct one included, and
  // one frame is enough to start the answer check.
  EXPECT_TRUE(try_option(cleared.front()));
  driver.step(kFrame);
  EXPECT_TRUE(game().answer_check_running());
}

// The enum value is the index, so the names must stay in the order of Reach: Digit is 2 and gives
// "Digit".
std::string way_name(const ::testing::TestParamInfo<Reach>& info) {
  constexpr std::array<const char*, 4> kWays{"TapOnTheBox", "Letter", "Digit", "PastTheHitTest"};
  return kWays[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, ClearedOptionTest,
                         ::testing::Values(Reach::TapOnTheBox, Reach::Letter, Reach::Digit,
                                           Reach::PastTheHitTest),
                         way_name);

// Naming three buttons after the answer leaves D as the one wrong option. The joker clears it, but
// having found fewer than two it keeps its button usable.
TEST_F(QuizTest, FiftyFiftyWithFewerThanTwoWrongOptionsStaysAvailable) {
  for (const auto& b : game().cevap_buttonlari) b->object().set_name(game().cevapp);
  game().cevap_buttonlari[3]->object().set_name("başka");
  ASSERT_TRUE(press_key("Y"));
  EXPECT_TRUE(game().sorua_txt->text().size() > 0);
  EXPECT_TRUE(game().sorud_txt->text().empty());
  EXPECT_TRUE(game().yari_jokr->interactable);
}

TEST_F(QuizTest, PhoneRingsAtOnceAndOpensHalfAScaledSecondLater) {
  ASSERT_TRUE(press_key("T"));
  ASSERT_EQ(driver.audio().plays.size(), 1u);
  EXPECT_EQ(driver.audio().plays[0].clip, "telefon");
  EXPECT_EQ(driver.audio().plays[0].volume, 1);
  EXPECT_FALSE(shown(game().telefon_panel));
  // The button stays usable until the panel opens, so a second press in that gap is still
  // accepted.
  EXPECT_TRUE(game().telefon_button->interactable);

  // The two waits bracket the delay: the panel is still closed after 0.4 seconds and open after
  // 0.55.
  driver.run_for(0.4f);
  EXPECT_FALSE(shown(game().telefon_panel));
  driver.run_for(0.15f);
  EXPECT_TRUE(shown(game().telefon_panel));
  EXPECT_FLOAT_EQ(factor(), 0.01f);
  EXPECT_FALSE(game().telefon_button->interactable);
  EXPECT_EQ(game().telefon_button->target_image->color(), host::colors::grey);

  ASSERT_TRUE(press_key("Escape"));
  EXPECT_FALSE(shown(game().telefon_panel));
  EXPECT_EQ(factor(), 1);
}

TEST_F(QuizTest, SecondPhoneTapBeforeThePanelSchedulesASecondRun) {
  ASSERT_TRUE(press_key("T"));
  ASSERT_TRUE(press_key("T"));
  EXPECT_EQ(driver.audio().plays.size(), 2u);
  EXPECT_EQ(engine().pending_invoke_count(), 2u);
  // The first run slows the clock, so the second one waits its last frame at 0.01.
  driver.run_for(2.5f);
  // The presses are a frame apart, so the second call has about 1/60 second left when the first
  // slows the clock. At 0.01 that lasts about 1.67 real seconds, which together with the first
  // half second fits into 2.5.
  EXPECT_EQ(engine().pending_invoke_count(), 0u);
  EXPECT_FLOAT_EQ(factor(), 0.01f);
}

TEST_F(QuizTest, AudienceOpensAtOnceAndClosingEitherPanelRestoresSpeed) {
  ASSERT_TRUE(press_key("S"));
  EXPECT_TRUE(shown(game().seyirci_panel));
  EXPECT_FLOAT_EQ(factor(), 0.01f);
  EXPECT_FALSE(game().seyirci_button->interactable);

  // Ten real seconds at 0.01 take a tenth of a second off the countdown.
  const float before = game().time_left;
  driver.run_for(10);
  EXPECT_NEAR(before - game().time_left, 0.1f, 0.01f);

  // call_any runs the operation by name at once, without the phone's delay, so both panels are
  // open together.
  game().call_any("telefonses");  // both panels open
  game().telefon_panel_aktiflik();
  // Closing one panel sets the speed straight back to 1, although the other is still open.
  EXPECT_EQ(factor(), 1);
  EXPECT_TRUE(shown(game().seyirci_panel));
  ASSERT_TRUE(press_key("Escape"));
  EXPECT_FALSE(shown(game().seyirci_panel));
}

// The clock keeps its full speed here, so the countdown has to be stopped by itself. Twenty
// seconds pass, more than the 15 that level 1 allows, so a countdown still running would have
// brought up the loss panel.
TEST_F(QuizTest, WalkingAwayShowsItsPanelAndStopsTheCountdown) {
  ASSERT_TRUE(press_key("K"));
  EXPECT_TRUE(shown(game().cekiliyorum_pnl));
  EXPECT_EQ(factor(), 1);
  EXPECT_TRUE(game().cekiliyorum_button->interactable);
  const float left = game().time_left;
  driver.run(60 * 20, kFrame);
  EXPECT_EQ(game().time_left, left);
  EXPECT_FALSE(shown(game().kayipettin_pnl));
  ASSERT_TRUE(press_key("Return"));  // play again from the walk-away panel
  driver.step(kFrame);
  EXPECT_FALSE(shown(game().cekiliyorum_pnl));
  EXPECT_EQ(game().hangi, 1);
}

// The first joker comes too early for the ad, the second shows it, and the third finds it spent.
// Jokers load no replacement, so the load count stays at 1 until a new game.
TEST_F(QuizTest, InterstitialShowsOnceAndOnlyAfterItArrived) {
  auto& ads = driver.ads();
  ASSERT_EQ(ads.interstitials().size(), 1u);
  ASSERT_TRUE(press_key("Y"));
  EXPECT_EQ(ads.calls.show, 0);  // not arrived yet
  ads.arrive_all();
  ASSERT_TRUE(press_key("K"));
  EXPECT_EQ(ads.calls.show, 1);
  ads.close_shown();
  game().cekiliyorum_jokeri();  // its panel now covers the key's button
  EXPECT_EQ(ads.calls.show, 1);
  EXPECT_EQ(ads.calls.load_interstitial, 1);

  // A new game loads a new one; the shared placement is the new scene's.
  game().tekrar_oyna();
  driver.step(kFrame);
  // The counters carry on across the new game, so 2 means one load for each game.
  EXPECT_EQ(ads.calls.load_interstitial, 2);
  EXPECT_TRUE(InterstitialReklam::Instance);
  EXPECT_EQ(ads.calls.make_banner, 2);
  EXPECT_EQ(ads.banners().back()->unit_id(), "yarisma/android/banner");
  EXPECT_EQ(ads.banners().back()->size().width, 320);
}

// The missing placement makes each joker throw before it changes anything. Both exceptions end up
// in the log, so there are two errors while labels, button and panel stay as they were.
TEST_F(QuizTest, WithoutTheSharedPlacementAJokerFailsBeforeItsEffect) {
  InterstitialReklam::Instance = {};
  const auto labels = option_labels(game());
  ASSERT_TRUE(press_key("Y"));
  ASSERT_TRUE(press_key("K"));
  EXPECT_EQ(option_labels(game()), labels);
  EXPECT_TRUE(game().yari_jokr->interactable);
  EXPECT_FALSE(shown(game().cekiliyorum_pnl));
  EXPECT_EQ(driver.log().error_count(), 2u);
  EXPECT_NE(driver.log().lines().back().text.find("MissingReference"), std::string::npos);
  const float left = game().time_left;
  driver.step(kFrame);
  EXPECT_LT(game().time_left, left);  // the game goes on
}

// Calling the joker directly lets the exception reach the test instead of the log. The panel and
// the slow clock come before the use of the button, so both stay in effect after the throw.
TEST_F(QuizTest, AudienceWithoutItsButtonStillOpensAndSlowsBeforeFailing) {
  game().seyirci_button = {};
  EXPECT_THROW(game().seyirci_jokeri(), host::MissingReference);
  EXPECT_TRUE(shown(game().seyirci_panel));
  EXPECT_FLOAT_EQ(factor(), 0.01f);
}

}  // namespace
