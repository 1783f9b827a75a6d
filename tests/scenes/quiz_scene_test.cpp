#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/yonetici2.h"
#include "host/button.h"
#include "host/grid_layout.h"
#include "host/hit_test.h"
#include "host/keys.h"
#include "scenes/scenes.h"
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

}  // namespace
