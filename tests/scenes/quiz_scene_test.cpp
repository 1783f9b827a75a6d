#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/input/input.h"
#include "host/input/keys.h"
#include "host/input/tap_target.h"
#include "host/widgets/button.h"
#include "host/widgets/grid_layout.h"
#include "scenes/looks.h"
#include "scenes/names.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"
#include "tests/support/test_driver.h"
#include "ui/AnimationController.h"

namespace {

class QuizSceneTest : public ::testing::Test {
 protected:
  support::TestDriver driver{scenes::register_game_scenes};
  yonetici2& game() { return driver.get<yonetici2>("Yonetici"); }
};

TEST_F(QuizSceneTest, EveryButtonIsBoundToAPublicOperationAndItsKeysCanBePressed) {
  for (const char* path : {scenes::kQuizScene, scenes::kWinScene}) {
    driver.engine().load_scene_now(path);
    int buttons = 0;
    driver.engine().for_each_object([&](host::Object& o) {
      auto button = o.get<host::Button>();
      if (!button) return;
      ++buttons;
      EXPECT_FALSE(button->on_tap.empty()) << path << ": " << o.name();
      for (const auto& binding : button->on_tap) {
        EXPECT_TRUE(binding.target->has_operation(binding.operation))
            << path << ": " << o.name() << " -> " << binding.operation;
      }
      // A name no front-end reports would leave the button without its key.
      for (const auto& key : button->shortcuts) {
        EXPECT_TRUE(host::is_key_name(key)) << path << ": " << o.name() << " key " << key;
      }
    });
    EXPECT_GT(buttons, 0);
  }
  EXPECT_EQ(driver.log().error_count(), 0u);
}

// A first game's line of how to answer speaks of the input there is: a tap where the screen
// takes taps, a key where there surely are keys, and keys in a phone's browser once one is used.
TEST_F(QuizSceneTest, HowToPlayNamesOnlyTheInputThereIs) {
  struct Case {
    const char* front_end;
    bool pointer, keys;
    bool tap, key;  // what the line tells of
  };
  const Case cases[] = {
      {"a phone's browser", true, false, true, false},
      {"a window", true, true, true, true},
      {"a terminal", false, true, false, true},
  };
  const auto line = [&] {
    driver.step();
    return driver.text(scenes::names::kHowToPlay);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.front_end);
    driver.engine().set_has_pointer(c.pointer);
    driver.engine().set_has_keyboard(c.keys);
    const std::string text = line();
    EXPECT_EQ(text.find("dokunun") != std::string::npos, c.tap) << text;
    EXPECT_EQ(text.find("basın (A–D)") != std::string::npos, c.key) << text;
  }
  driver.engine().set_has_pointer(true);
  driver.engine().set_has_keyboard(false);
  driver.engine().note_keyboard();  // a key pressed on the phone's keyboard
  EXPECT_NE(line().find("ya da harfine basın"), std::string::npos);
}

TEST_F(QuizSceneTest, EveryShortcutReachesOneButtonAtATime) {
  // On the open stage each key names one button; A-D and 1-4 are the answers.
  for (const char* key : {"A", "B", "C", "D", "1", "2", "3", "4", "Y", "T", "S", "K"}) {
    EXPECT_TRUE(host::button_for_key(driver.engine(), key)) << key;
  }
  EXPECT_TRUE(host::button_for_key(driver.engine(), "A")
                  .same_target(host::button_for_key(driver.engine(), "1")));
  // Panels are hidden, so their keys reach nothing yet.
  EXPECT_FALSE(host::button_for_key(driver.engine(), "Escape"));
  EXPECT_FALSE(host::button_for_key(driver.engine(), "Return"));
}

TEST_F(QuizSceneTest, TheGridKeepsItsStartCellsWhileTheLayoutMovesTheBoxesOnARotation) {
  auto& grid = *driver.object("Cevaplar").get<host::GridLayout>();
  const auto answers = driver.object("Cevaplar").rect().size();
  const host::Vec2 cells{(answers.x - 24) / 2, (answers.y - 20) / 2};  // sized at start
  EXPECT_FLOAT_EQ(grid.cell_size().x, cells.x);
  EXPECT_FLOAT_EQ(grid.cell_size().y, cells.y);
  auto boxes = [&] {
    std::set<std::pair<float, float>> corners;
    for (const auto& b : game().cevap_buttonlari) {
      const auto r = b->object().rect().world_rect();
      corners.insert({r.x, r.y});
    }
    return corners;
  };
  EXPECT_EQ(boxes().size(), 4u);
  driver.engine().set_viewport({360, 640, 320});  // turned upright
  EXPECT_FLOAT_EQ(grid.cell_size().x, cells.x);
  EXPECT_FLOAT_EQ(grid.cell_size().y, cells.y);
  // One above the other now, each across the column.
  std::set<float> lefts;
  for (const auto& corner : boxes()) lefts.insert(corner.first);
  EXPECT_EQ(lefts.size(), 1u);
  EXPECT_EQ(boxes().size(), 4u);
}

TEST_F(QuizSceneTest, TheTitleHolderIsTheSharedAnimatorHolderAfterEachLoad) {
  auto first = AnimationController::Instance;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->animator);
  EXPECT_FALSE(first->object().survives_loads());
  game().tekrar_oyna();
  driver.step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(AnimationController::Instance);
  EXPECT_EQ(AnimationController::Instance->object().name(), "Baslik");
}

// The keys are written on the buttons only once the player has used a keyboard; taps alone
// leave the captions plain.
TEST_F(QuizSceneTest, KeyHintsAppearAfterAKeyAndNeverForTaps) {
  auto caption = [&] { return game().yari_jokr->object().get_in_children<host::Label>()->text(); };
  EXPECT_EQ(caption(), "50:50");
  driver.tap("TelefonJokeri");
  driver.run(60);
  EXPECT_EQ(caption(), "50:50");
  host::key_down(driver.engine(), "Escape");
  driver.step();
  EXPECT_EQ(caption(), "50:50 [Y]");
  // A new game keeps knowing the player has keys.
  game().tekrar_oyna();
  driver.step();
  driver.step();
  EXPECT_EQ(caption(), "50:50 [Y]");
}

TEST_F(QuizSceneTest, PausedNothingMovesAndTheCoverSaysHowToGoOn) {
  driver.step();
  const float left = game().time_left;
  driver.engine().set_paused(true);
  EXPECT_TRUE(driver.shown("Duraklatildi"));
  driver.run(600);
  EXPECT_EQ(game().time_left, left);
  const auto way_on = [&] {
    for (const auto& child : driver.object("Duraklatildi").children()) {
      if (child->name() == "Mesaj") return child->get<host::Label>()->text();
    }
    return std::string();
  };
  EXPECT_EQ(way_on(), "Devam etmek için ekrana dokunun ya da bir tuşa basın.");
  EXPECT_TRUE(host::touch_resumes(driver.engine()));
  EXPECT_FALSE(driver.shown("Duraklatildi"));
  driver.step();
  EXPECT_LT(game().time_left, left);
  // Where the screen takes no taps (the terminal) the cover offers a key only.
  driver.engine().set_has_pointer(false);
  driver.engine().set_paused(true);
  EXPECT_EQ(way_on(), "Devam etmek için bir tuşa basın.");
}

// Where the screen is short the ladder folds into the levels that matter, and a tap on it
// shows the whole ladder over the stage until the next tap.
TEST_F(QuizSceneTest, TheFoldedLadderOpensAndClosesOnATap) {
  driver.engine().set_viewport({360, 640, 320});
  driver.step();
  auto& strip = *driver.object("Odul").get<scenes::LadderStrip>();
  auto shown_levels = [&] {
    int n = 0;
    for (const auto& e : strip.entries) n += e->rect().world_scale() > 0 ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(strip.is_strip());
  EXPECT_EQ(shown_levels(), 5);  // 1 in play, 2 and 3 next, 7 safe, 12 the top; 2 is safe too
  // Each entry reads as one line, its level beside its amount; the lines' entries stand in
  // columns; the light on the level in play stays inside its own entry.
  const auto at = [&](int level) {
    return strip.entries.at(static_cast<std::size_t>(level - 1))->rect().world_rect();
  };
  EXPECT_EQ(strip.entries.at(6)->get<host::Label>()->text(), "7 · 15.000");
  EXPECT_FLOAT_EQ(at(1).x, at(7).x);
  EXPECT_FLOAT_EQ(at(1).w, at(7).w);
  EXPECT_FLOAT_EQ(at(2).x, at(12).x);
  EXPECT_LT(at(1).y, at(7).y);
  const host::Rect light = driver.object("Isik").rect().world_rect();
  EXPECT_EQ(light, at(1));
  ASSERT_TRUE(driver.tap("Odul"));
  driver.step();
  EXPECT_TRUE(strip.is_open());
  EXPECT_EQ(shown_levels(), 12);
  ASSERT_TRUE(driver.tap("Odul"));
  driver.step();
  EXPECT_FALSE(strip.is_open());
  // Sideways it is the whole ladder again, and not a button.
  driver.engine().set_viewport({1280, 720, 160});
  EXPECT_FALSE(strip.is_strip());
  EXPECT_EQ(shown_levels(), 12);
  EXPECT_EQ(strip.entries.at(6)->get<host::Label>()->text(), "15.000");
  EXPECT_FALSE(driver.tap("Odul"));
}

// The option tapped looks locked in from the tap to the verdict, which then shows as a word.
TEST_F(QuizSceneTest, ATappedOptionIsLockedInUntilTheVerdictShowsItsWord) {
  driver.step();
  host::Ref<host::Button> wrong;
  for (const auto& b : game().cevap_buttonlari) {
    if (!game::is_right(game(), b->object())) wrong = b;
  }
  auto& look = *wrong->object().get<scenes::stage::OptionLook>();
  driver.engine().tap(wrong);
  driver.step();
  EXPECT_TRUE(look.locked());
  EXPECT_FLOAT_EQ(wrong->target_image->outline_width(), 6);
  driver.run_for(0.4f);
  EXPECT_FALSE(look.locked());
  EXPECT_FALSE(wrong->object().get_in_children<host::Label>()->text().empty());  // text stays
  bool said = false;
  for (const auto& child : wrong->object().children()) {
    if (child->name() == "Karar" && child->active_self()) {
      said = child->get<host::Label>()->text() == "✗ YANLIŞ";
    }
  }
  EXPECT_TRUE(said);
}

// Walking away is congratulated only with a prize in hand; the panel writes its amount as the
// game writes its winnings.
TEST_F(QuizSceneTest, AWalkAwayIsCongratulatedOnlyForAPrize) {
  struct Case {
    bool answer_first;
    std::string amount, message;
  };
  const Case cases[] = {
      {false, "KAZANDIĞINIZ PARA: 0", "Ödül kazanmadan yarışmadan çekildiniz."},
      {true, "KAZANDIĞINIZ PARA: 500", "Ödülünüzü alıp yarışmadan çekildiniz. Tebrikler!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    driver.engine().load_scene_now(scenes::kQuizScene);
    driver.step();
    if (c.answer_first) {
      driver.engine().tap(game::right_option(game()));
      for (int i = 0; i < 60 * 60 && game().hangi == 1; ++i) driver.step();
      ASSERT_EQ(game().hangi, 2);
    }
    game().cekiliyorum_jokeri();
    driver.ads().close_shown();
    driver.step();
    std::string amount, message;
    for (const auto& child : game().cekiliyorum_pnl->children().at(0)->children()) {
      if (child->name() == "Tutar") amount = child->get<host::Label>()->text();
      if (child->name() == "Mesaj") message = child->get<host::Label>()->text();
    }
    EXPECT_EQ(amount, c.amount);
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
