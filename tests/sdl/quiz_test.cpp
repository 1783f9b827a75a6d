// The front-end on the game's own quiz scene: input through SDL's event queue reaches the answer
// check, and the picture that `yarisma --screenshot` writes shows four filled option boxes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/core/engine.h"
#include "host/input/tap_target.h"
#include "host/sdl/frontend.h"
#include "host/sdl/handles.h"
#include "host/sdl/png.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

using host::Rect;
using host::Vec2;

constexpr const char* kAnswerKeys[] = {"A", "B", "C", "D"};

Rect answer_rect(host::Engine& engine, const char* key) {
  auto button = host::button_for_key(engine, key);
  if (!button) throw std::runtime_error(std::string("no answer button for key ") + key);
  return button->object().rect().world_rect();
}

class QuizInput : public ::testing::Test {
 protected:
  QuizInput() {
    scenes::register_game_scenes(engine.scenes());
    frontend = std::make_unique<host::sdl::Frontend>(engine, host::sdl::Display{960, 600},
                                                     host::sdl::platform_fonts);
    engine.load_scene_now(scenes::kQuizScene);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    frame();
  }
  ~QuizInput() override {
    frontend.reset();
    host::sdl::release_sdl();
  }
  void frame() {
    frontend->pump_events();
    frontend->frame(1.0f / 60);
  }

  host::Engine engine{std::make_unique<support::FakeAdNetwork>()};
  std::unique_ptr<host::sdl::Frontend> frontend;
};

TEST_F(QuizInput, AClickOnAnAnswerStartsItsCheck) {
  const Rect r = answer_rect(engine, "C");
  const Vec2 at = frontend->window_view().to_window(Vec2{r.x + r.w / 2, r.y + r.h / 2});
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&e);
  }
  ASSERT_EQ(engine.routine_count(), 0u);
  frame();
  EXPECT_EQ(engine.routine_count(), 1u);
}

TEST_F(QuizInput, AnAnswerKeyStartsItsCheck) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&e);
  frame();
  EXPECT_EQ(engine.routine_count(), 1u);
}

// Reads the picture named by YARISMA_QUIZ_PNG, written by the executable in an earlier test.
TEST(QuizPicture, TheFourOptionBoxesShowABoxAndText) {
  const char* path = std::getenv("YARISMA_QUIZ_PNG");
  ASSERT_NE(path, nullptr);
  host::sdl::SurfacePtr png = host::sdl::load_png(path);
  ASSERT_TRUE(png) << SDL_GetError();
  ASSERT_EQ(png->w, 1280);
  ASSERT_EQ(png->h, 720);

  // Where the boxes are comes from the scene itself, as a headless engine lays it out.
  support::TestDriver driver(scenes::register_game_scenes);
  driver.run(30);
  const host::Color box{0.04f, 0.09f, 0.32f, 1};
  for (const char* key : kAnswerKeys) {
    const Rect r = answer_rect(driver.engine(), key);
    int filled = 0, bright = 0, seen = 0;
    for (float y = r.y + r.h * 0.25f; y < r.y + r.h * 0.75f; y += 2) {
      for (float x = r.x + r.w * 0.1f; x < r.x + r.w * 0.9f; x += 2) {
        const auto* row = static_cast<const Uint8*>(png->pixels) + static_cast<int>(y) * png->pitch;
        SDL_Color c{};
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[static_cast<int>(x)], png->format, &c.r,
                    &c.g, &c.b, &c.a);
        ++seen;
        filled += std::abs(c.r - box.r * 255) < 8 && std::abs(c.g - box.g * 255) < 8 &&
                  std::abs(c.b - box.b * 255) < 8;
        bright += c.r + c.g + c.b > 600;
      }
    }
    SCOPED_TRACE(key);
    EXPECT_GT(filled, seen / 2);  // the box is drawn
    EXPECT_GT(bright, 20);        // and its option text is on it
  }
}

}  // namespace
