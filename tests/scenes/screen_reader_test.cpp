/*
 * Drives the quiz scene frame by frame and checks what a screen reader would be given: the parts
 * on show, the part in focus, and the lines to speak. Each test steps the engine through the
 * fixture's frame helper, which reads the screen and adds the new lines to one running transcript.
 * The tests then check the returned reading for what stands on the screen now, and the transcript
 * for what was said, in what order and how often.
 */
#include "scenes/screen_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "game/queries.h"
#include "game/yonetici2.h"
#include "scenes/keepers.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

class ScreenReaderTest : public ::testing::Test {
 protected:
  support::TestDriver driver{scenes::register_game_scenes};
  // One reader serves the whole test, since whether a line is news depends on what it read in
  // earlier frames.
  scenes::ScreenReader reader;
  std::vector<std::string> said;

  yonetici2& game() { return driver.get<yonetici2>("Yonetici"); }
  // A frame, then what a front-end reads after it.
  host::Reading frame() {
    driver.step();
    host::Reading r = reader.read(driver.engine());
    said.insert(said.end(), r.say.begin(), r.say.end());
    return r;
  }
  static std::vector<std::string> ids(const std::vector<host::ReadPart>& parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.push_back(p.id);
    return out;
  }
  // The result points into r, so it is valid only while that reading lives; null means no part has
  // the id.
  static const host::ReadPart* part(const host::Reading& r, const std::string& id) {
    for (const auto& p : r.parts) {
      if (p.id == id) return &p;
    }
    return nullptr;
  }
  std::size_t count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(said.begin(), said.end(), line));
  }
};

TEST_F(ScreenReaderTest, TheBoardIsReadInOneOrderWithTheLadderTopDownAtEveryLevel) {
  const host::Reading first = frame();
  const std::vector<std::string> board{
      "Soru",        "Cevap_A",    "Cevap_B",       "Cevap_C",
      "Cevap_D",     "YariJokeri", "TelefonJokeri", "SeyirciJokeri",
      "CekilJokeri", "Kazanc",     "Sure",          "Odul",
      "Ses"};
  EXPECT_EQ(ids(first.parts), board);
  EXPECT_EQ(first.focus, "Soru");
  const std::string question = game().soru_txt->text();
  // A first game: how to answer, once, after the question it comes with.
  const std::string how_to = scenes::HowToPlay::text_for(driver.engine());
  EXPECT_EQ(said, (std::vector<std::string>{"1. soru, 500 için: " + question, how_to}));
  EXPECT_TRUE(frame().say.empty()) << "nothing new, nothing said";

  const auto ladder = [&](const host::Reading& r) {
    std::vector<std::string> items;
    for (const auto& item : part(r, "Odul")->items) items.push_back(item.text);
    return items;
  };
  const std::vector<std::string> before = ladder(first);
  ASSERT_EQ(before.size(), 12u);
  EXPECT_EQ(before.front(), "12. soru: 1.000.000");
  // Index i holds level 12 - i, so index 5 is level 7.
  EXPECT_EQ(before[5], "7. soru: 15.000 GARANTİ");
  EXPECT_EQ(before.back(), "1. soru: 500");
  EXPECT_TRUE(part(first, "Odul")->items.back().on);

  // A right answer: its verdict, the winnings it brings, then the next question, each once.
  driver.engine().tap(game::right_option(game()));
  // Stepping through frame() gathers the lines spoken on the way. The bound of 1000 ends a game
  // that never moves on, and the assertion after the loop then fails.
  for (int frames = 0; game().hangi == 1 && frames < 1000; ++frames) frame();
  ASSERT_EQ(game().hangi, 2);
  frame();
  const std::string next = "2. soru, 1.000 için: " + game().soru_txt->text();
  // Entries 0 and 1 are the first question and how to answer; the verdict, the winnings and the
  // next question make five, so the indexes below are in range.
  ASSERT_GE(said.size(), 5u);
  EXPECT_TRUE(std::regex_match(said[2], std::regex("DOĞRU\\. [A-D]: .+"))) << said[2];
  EXPECT_EQ(said[3], "KAZANDIĞINIZ PARA: 500");
  EXPECT_EQ(said.back(), next);
  EXPECT_EQ(count(next), 1u);
  EXPECT_EQ(count(how_to), 1u);
  EXPECT_EQ(ladder(frame()), before) << "the ladder keeps its order as the level moves";
}

TEST_F(ScreenReaderTest, FiftyFiftyTakesTwoOptionsAwayAndUsedJokersStayReadAsUsed) {
  frame();
  driver.tap("YariJokeri");
  driver.run(5);
  const host::Reading r = frame();
  int options = 0;
  // Searching from position 0 only makes this a prefix test: Cevap_A counts, an id with the text
  // further in does not.
  for (const auto& p : r.parts) options += p.id.rfind("Cevap_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(options, 2);
  ASSERT_TRUE(part(r, "YariJokeri"));
  EXPECT_TRUE(part(r, "YariJokeri")->disabled);
  EXPECT_EQ(part(r, "YariJokeri")->text, "50:50");
  EXPECT_FALSE(part(r, "TelefonJokeri")->disabled);
}

TEST_F(ScreenReaderTest, TheAudiencePanelIsADialogThatSaysEachShareBesideItsLetterOnce) {
  frame();
  // Drops the opening lines, so the size of 1 checked at the end counts the dialog's line alone.
  said.clear();
  driver.tap("SeyirciJokeri");
  driver.run(5);
  const host::Reading r = frame();
  const host::ReadPart& dialog = r.parts.back();
  EXPECT_EQ(dialog.role, host::ReadRole::Dialog);
  EXPECT_EQ(dialog.text, "SEYİRCİ JOKERİ");
  // Its close control, then the sound switch, which stands above every panel.
  ASSERT_GE(dialog.items.size(), 2u);
  EXPECT_EQ(dialog.items.end()[-2].text, "KAPAT");
  EXPECT_EQ(dialog.items.back().text, "Ses açık");
  EXPECT_EQ(dialog.items.back().role, host::ReadRole::Toggle);
  const std::vector<std::string> board = ids(r.parts);
  EXPECT_EQ(board.back(), "SeyirciPaneli");
  // With the panel open the sound switch is listed inside the dialog only, so it is not met twice.
  EXPECT_EQ(std::count(board.begin(), board.end(), "Ses"), 0);
  frame();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(std::regex_match(
      said[0], std::regex("SEYİRCİ JOKERİ\\. .+\\. A yüzde \\d+, B yüzde \\d+, C yüzde \\d+, "
                          "D yüzde \\d+")))
      << said[0];
}

}  // namespace

// Play again loads the quiz scene anew; the new game's first question is news even when the
// random draw gives the question the last game began with.
TEST_F(ScreenReaderTest, PlayAgainSaysTheFirstQuestionEvenWhenItIsTheLastGamesFirst) {
  driver.engine().random().seed(7);
  driver.engine().load_scene_now(scenes::kQuizScene);
  frame();
  const std::string question = game().soru_txt->text();
  said.clear();
  // Seeding again with the same number restarts the draw; without it the second game could begin
  // with another question, and the repeat would go untested.
  driver.engine().random().seed(7);
  driver.engine().load_scene_now(scenes::kQuizScene);
  frame();
  ASSERT_EQ(game().soru_txt->text(), question) << "the same draw, the same question";
  EXPECT_EQ(said, std::vector<std::string>{"1. soru, 500 için: " + question});
}
