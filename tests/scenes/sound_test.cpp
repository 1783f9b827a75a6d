// What a player hears: the quiz played with a recording audio output, each moment of the game
// checked against the clips it plays, in order.

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/sound_cues.h"
#include "tests/game/quiz_fixture.h"

namespace {

class SoundTest : public QuizTest {
 protected:
  // Clip names played since the last call.
  std::vector<std::string> heard() {
    auto& plays = driver.audio().plays;
    std::vector<std::string> names;
    for (std::size_t i = played_; i < plays.size(); ++i) names.push_back(plays[i].clip);
    played_ = plays.size();
    return names;
  }
  const std::vector<std::string>& stops() { return driver.audio().stops; }
  bool notice_shown() { return driver.shown("Garanti"); }

  std::size_t played_ = 0;
};

using Clips = std::vector<std::string>;

TEST_F(SoundTest, RightAnswersLockInThenApplaudLongerEachLevelAndSafeAmountsChime) {
  answer(true);
  EXPECT_EQ(heard(), (Clips{"kilit", "alkis1"}));
  // The next question is up: its applause fades, so the next lock-in is heard.
  driver.step(kFrame);
  EXPECT_EQ(driver.audio().fades, (Clips{"alkis1"}));
  EXPECT_FALSE(notice_shown());
  answer(true);  // 1.000 is safe now
  driver.step(kFrame);
  EXPECT_EQ(heard(), (Clips{"kilit", "alkis2", "garanti"}));
  ASSERT_TRUE(notice_shown());
  EXPECT_EQ(driver.text("Garanti"), "1.000 GARANTİ");
  driver.run_for(3);
  EXPECT_FALSE(notice_shown());  // a notice, not a new part of the stage
  reach(7);
  heard();
  answer(true);
  driver.step(kFrame);
  EXPECT_EQ(heard(), (Clips{"kilit", "alkis7", "garanti"}));
  EXPECT_EQ(driver.text("Garanti"), "15.000 GARANTİ");
}

TEST_F(SoundTest, AWrongAnswerGroansOnceAndTheCountdownBehindThePanelStaysQuiet) {
  answer(false);
  EXPECT_EQ(heard(), (Clips{"kilit", "ahh"}));
  driver.run_for(30);           // the countdown has stopped with the game
  EXPECT_EQ(heard(), Clips{});  // no ticks and no buzzer for a game already over
}

TEST_F(SoundTest, ATimeOutTicksTheLastFiveSecondsThenBuzzes) {
  run_until([&] { return shown(game().kayipettin_pnl); }, 30);
  driver.run(30);
  EXPECT_EQ(heard(), (Clips{"tik", "tik", "tik", "tik", "tik", "sure_doldu"}));
}

TEST_F(SoundTest, EachJokerHasItsSoundAndTheRingStopsWhenTheFriendSpeaks) {
  ASSERT_TRUE(press_key("Y"));
  driver.step(kFrame);
  EXPECT_EQ(heard(), (Clips{"yari"}));

  ASSERT_TRUE(press_key("T"));
  EXPECT_EQ(heard(), (Clips{"telefon"}));
  run_until([&] { return shown(game().telefon_panel); }, 2);
  EXPECT_TRUE(stops().empty());
  driver.step(kFrame);  // the frame that shows the message
  EXPECT_EQ(stops(), (Clips{"telefon"}));
  ASSERT_TRUE(press_key("Escape"));

  ASSERT_TRUE(press_key("S"));
  driver.step(kFrame);
  EXPECT_EQ(heard(), (Clips{"seyirci"}));
  ASSERT_TRUE(press_key("Escape"));
  driver.step(kFrame);
  EXPECT_EQ(stops(), (Clips{"telefon", "seyirci"}));  // the murmur ends with its panel

  ASSERT_TRUE(press_key("K"));
  driver.step(kFrame);
  EXPECT_EQ(heard(), (Clips{"cekil"}));
  driver.run_for(30);
  EXPECT_FALSE(shown(game().kayipettin_pnl));  // walked away: no time-out comes behind it
  EXPECT_EQ(heard(), Clips{});
}

TEST_F(SoundTest, TheMillionGetsTheLongestApplauseAndTheWinScreenAFanfare) {
  reach(12);
  heard();
  answer(true);
  driver.step(kFrame);
  EXPECT_EQ(heard(), (Clips{"kilit", "alkis12", "zafer"}));
  EXPECT_NE(driver.find("Tebrikler"), nullptr);
  ASSERT_TRUE(press_key("M"));  // the win screen has its speaker too
  EXPECT_TRUE(engine().muted());
}

TEST_F(SoundTest, MutedNothingPlaysAndWhatWasPlayingStops) {
  ASSERT_TRUE(press_key("T"));
  ASSERT_TRUE(press_key("M"));
  EXPECT_TRUE(engine().muted());
  EXPECT_EQ(stops(), (Clips{"*"}));
  heard();
  run_until([&] { return shown(game().telefon_panel); }, 2);
  ASSERT_TRUE(press_key("Escape"));
  ASSERT_TRUE(press_key("Y"));
  ASSERT_TRUE(press_key("S"));
  ASSERT_TRUE(press_key("Escape"));
  answer(true);
  answer(true);
  answer(false);
  driver.run_for(60);
  EXPECT_EQ(heard(), Clips{});

  ASSERT_TRUE(press_key("M"));  // and back on
  EXPECT_FALSE(engine().muted());
  ASSERT_TRUE(press_key("Return"));
  answer(false);
  EXPECT_EQ(heard(), (Clips{"kilit", "ahh"}));
}

}  // namespace
