// The quiz scene (a first game's question with its line of how to answer, each panel open, and
// the right, wrong and used-joker states) and the win scene, laid out on phone and desktop screens
// at two densities each, against the rules a phone game must keep: thumb-sized controls apart from
// each other, text that fits and reads, and a layout that fills the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/question_records.h"
#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/draw/chrome.h"
#include "host/input/tap_target.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"
#include "host/widgets/layout.h"
#include "host/widgets/text_fit.h"
#include "scenes/names.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

using host::Rect;

constexpr float kFrame = 1.0f / 60;

struct Screen {
  int w, h;
  float dpi;
};

// Each size at 160 dpi and at the density such a screen has in practice.
const Screen kScreens[] =
    {
        {720, 1280, 160},  {720, 1280, 320},  {1080, 2400, 160}, {1080, 2400, 420},
        {2400, 1080, 160}, {2400, 1080, 420}, {1280, 720, 160},  {1280, 720, 96},
        {480, 320, 160},   {480, 320, 120},   {360, 640, 160},   {360, 640, 120},
        {1280, 900, 160},  // a window a little taller than a phone held sideways
};

std::string name_of(const Screen& s) {
  std::ostringstream out;
  out << s.w << "x" << s.h << " at " << s.dpi << " dpi";
  return out.str();
}

bool visible(host::Object& o) {
  return o.has_rect() && o.rect().world_scale() > 0 && o.rect().world_rect().w > 0 &&
         o.rect().world_rect().h > 0;
}

bool inside(const host::Object& o, const host::Object* ancestor) {
  for (const host::Object* p = &o; p != nullptr; p = p->parent()) {
    if (p == ancestor) return true;
  }
  return false;
}

host::Object* child(host::Object& o, std::string_view name) {
  for (const auto& c : o.children()) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

// Gap between two rectangles: negative when they overlap.
float gap(Rect a, Rect b) {
  const float dx = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
  const float dy = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
  return std::max(dx, dy);
}

class ScreenLayout : public ::testing::Test {
 protected:
  support::TestDriver driver{scenes::register_game_scenes, {}, [](host::Engine& e) {
                               e.random().seed(7);
                               e.locale().set_culture("tr_TR");
                             }};
  host::Engine& engine() { return driver.engine(); }
  yonetici2& game() { return driver.get<yonetici2>("Yonetici"); }

  void load(const char* scene) {
    engine().load_scene_now(scene);
    driver.ads().arrive_all();
    driver.step(kFrame);
  }
  void run_until(const std::function<bool()>& done) {
    for (int i = 0; i < 60 * 60 && !done(); ++i) driver.step(kFrame);
    ASSERT_TRUE(done());
  }
  host::Ref<host::Button> answer(bool right) {
    for (const auto& b : game().cevap_buttonlari) {
      if (game::is_right(game(), b->object()) == right) return b;
    }
    return {};
  }
  void press(std::string_view key) {
    auto button = host::button_for_key(engine(), key);
    ASSERT_TRUE(button) << key;
    engine().tap(button);
    driver.step(kFrame);
    if (driver.ads().shown_interstitial()) driver.ads().close_shown();
    driver.step(kFrame);
  }

  // Every rule of the screen, for what is shown now. `focus`: the open panel, whose text is what
  // a player reads (the stage below it is dimmed).
  void check(const std::string& state, const host::Object* focus) {
    SCOPED_TRACE(state);
    const auto& v = engine().viewport();
    const host::EstimatedMeasure measure;
    std::vector<host::Object*> shown;
    engine().for_each_shown([&](host::Object& o) { shown.push_back(&o); });

    // Controls: what a tap can reach.
    std::vector<host::Object*> controls;
    for (auto* o : shown) {
      auto button = o->get<host::Button>();
      if (!button || !button->accepts_taps() || !visible(*o)) continue;
      const Rect r = o->rect().world_rect();
      if (!host::button_at(engine(), {r.x + r.w / 2, r.y + r.h / 2}).same_target(button)) continue;
      controls.push_back(o);
      EXPECT_GE(r.w, 48 - 0.01f) << o->name() << " is too narrow";
      EXPECT_GE(r.h, 48 - 0.01f) << o->name() << " is too low";
      EXPECT_TRUE(r.x >= -0.01f && r.y >= -0.01f && r.x + r.w <= v.width + 0.01f &&
                  r.y + r.h <= v.height + 0.01f)
          << o->name() << " is off the screen";
    }
    // The banner lies over the stage: it covers no control, so every tap reaches the game.
    if (auto banner = engine().ads().visible_banner()) {
      const Rect advert = host::draw::banner_rect(banner->size(), v);
      for (auto* o : controls) {
        EXPECT_GE(gap(advert, o->rect().world_rect()), 0) << "the banner covers " << o->name();
      }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        auto* a = controls[i];
        auto* b = controls[j];
        const bool walk_away = a->name() == "CekilJokeri" || b->name() == "CekilJokeri";
        EXPECT_GE(gap(a->rect().world_rect(), b->rect().world_rect()), (walk_away ? 24 : 8) - 0.01f)
            << a->name() << " and " << b->name() << " are too close";
      }
    }

    // Text: fits its box at 12 sp or more (question and options at 16), and reads against what
    // is drawn behind it.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      auto* o = shown[i];
      auto label = o->get<host::Label>();
      if (!label || label->text().empty() || !visible(*o)) continue;
      const Rect r = o->rect().world_rect();
      const auto fit = host::fit_text(measure, label->text(), {r.w, r.h}, host::style_of(*label));
      const std::string what = o->parent()->name() + "/" + o->name() + " \"" + label->text() + "\"";
      EXPECT_TRUE(fit.fits) << what << " does not fit " << r.w << "x" << r.h;
      EXPECT_GE(fit.size, 12) << what;
      EXPECT_FALSE(fit.broke_word) << what << " breaks a word";
      const bool body = o->name() == "Metin" && (o->parent()->name() == "Soru" ||
                                                 o->parent()->parent()->name() == "Cevaplar");
      if (body) {
        EXPECT_GE(fit.size, 16) << what;
      }
      if (focus != nullptr && !inside(*o, focus)) continue;
      host::Color behind = host::colors::black;
      const host::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
      for (std::size_t k = 0; k <= i; ++k) {
        auto image = shown[k]->get<host::Image>();
        if (!image || !visible(*shown[k]) || image->fill_direction() != host::FillDirection::None)
          continue;
        if (shown[k]->rect().world_rect().contains(at)) behind = host::over(behind, image->color());
      }
      EXPECT_GE(host::contrast_ratio(label->color(), behind), 4.5f) << what;
    }

    // Coverage: what is laid out spans the screen.
    Rect box{v.width, v.height, 0, 0};
    for (auto* o : shown) {
      if (!visible(*o) || (!o->get<host::Label>() && !o->get<host::Image>())) continue;
      const Rect r = o->rect().world_rect();
      if (r.w >= v.width - 0.5f && r.h >= v.height - 0.5f) continue;  // backdrops and covers
      const float x1 = std::max(box.x + box.w, r.x + r.w), y1 = std::max(box.y + box.h, r.y + r.h);
      box.x = std::min(box.x, r.x);
      box.y = std::min(box.y, r.y);
      box.w = x1 - box.x;
      box.h = y1 - box.y;
    }
    const float across = v.upright() ? box.w / v.width : box.h / v.height;
    const float along = v.upright() ? box.h / v.height : box.w / v.width;
    EXPECT_GE(across, 0.9f) << "the shorter side is not filled";
    EXPECT_GE(along, 0.8f) << "the longer side is not filled";
  }

  host::Object* panel(const host::Ref<host::Object>& p) { return p.get_if(); }

  // A first game's line of how to answer lies over nothing that is drawn: no control, no text,
  // no box, not the banner.
  void expect_clear(host::Object& line) {
    const auto& v = engine().viewport();
    const Rect r = line.rect().world_rect();
    engine().for_each_shown([&](host::Object& o) {
      if (&o == &line || !visible(o) || (!o.get<host::Label>() && !o.get<host::Image>())) return;
      const Rect other = o.rect().world_rect();
      if (other.w >= v.width - 0.5f && other.h >= v.height - 0.5f) return;  // the backdrop
      EXPECT_GE(gap(r, other), 0) << "how to play covers " << o.parent()->name() << "/" << o.name();
    });
    if (auto banner = engine().ads().visible_banner()) {
      EXPECT_GE(gap(r, host::draw::banner_rect(banner->size(), v)), 0) << "the banner covers it";
    }
  }

  // Sideways, the phone and audience panels stand beside the options: each option's letter,
  // what the friend and the bars speak of, stays in sight (a screen of 480 dp has no room for a
  // panel that reads beside them).
  void expect_letters_in_sight(host::Object& box) {
    if (engine().viewport().upright() || engine().viewport().width < 640) return;
    const Rect covered = box.rect().world_rect();
    for (const auto& button : game().cevap_buttonlari) {
      host::Object* letter = child(button->object(), "Harf");
      ASSERT_NE(letter, nullptr);
      const Rect r = letter->rect().world_rect();
      EXPECT_TRUE(r.x + r.w <= covered.x || covered.x + covered.w <= r.x ||
                  r.y + r.h <= covered.y || covered.y + covered.h <= r.y)
          << letter->get<host::Label>()->text() << " is under " << box.parent()->name();
    }
  }

  // After a loss the board shows what happened beside the panel's box: the pick kept red and
  // the right option lit, each with its word, neither more than half under the box.
  void expect_board_in_sight(host::Object& box) {
    const Rect covered = box.rect().world_rect();
    for (const auto& [button, word] :
         {std::pair{answer(false), "✗ YANLIŞ"}, std::pair{answer(true), "✓ DOĞRU"}}) {
      auto& option = button->object();
      host::Object* badge = child(option, "Karar");
      ASSERT_NE(badge, nullptr);
      EXPECT_TRUE(badge->active_in_hierarchy()) << word;
      EXPECT_EQ(badge->get<host::Label>()->text(), word);
      const Rect r = option.rect().world_rect();
      const float x0 = std::max(r.x, covered.x), x1 = std::min(r.x + r.w, covered.x + covered.w);
      const float y0 = std::max(r.y, covered.y), y1 = std::min(r.y + r.h, covered.y + covered.h);
      const float hidden = std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0);
      EXPECT_LE(hidden / (r.w * r.h), 0.5f) << word << " is under the panel";
    }
    EXPECT_TRUE(child(answer(false)->object(), "Secim")->active_in_hierarchy());
  }
};

TEST_F(ScreenLayout, EveryStateOnEveryScreenKeepsThePhoneRules) {
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(name_of(screen));
    engine().set_viewport(host::Viewport::of_pixels(static_cast<float>(screen.w),
                                                    static_cast<float>(screen.h), screen.dpi));
    // A first game on each screen: fresh records, once the last screen's quiz has been left.
    engine().load_scene_now(scenes::kWinScene);
    engine().set_store(std::make_unique<host::MemoryStore>());
    load(scenes::kQuizScene);
    check("question", nullptr);
    // Its line of how to answer, in the words of each kind of input, fits and covers nothing.
    host::Object* how_to = driver.find(scenes::names::kHowToPlay);
    ASSERT_NE(how_to, nullptr) << "a first game shows how to play";
    for (const auto& [pointer, keys] : {std::pair{true, false}, {true, true}, {false, true}}) {
      engine().set_has_pointer(pointer);
      engine().set_has_keyboard(keys);
      driver.step(kFrame);
      const std::string line = how_to->get<host::Label>()->text();
      check("how to play: " + line, nullptr);
      expect_clear(*how_to);
    }
    engine().set_has_pointer(true);

    engine().tap(answer(true));
    run_until([&] { return answer(true)->target_image->color() == host::colors::green; });
    driver.step(kFrame);  // the looks follow the verdict's colour in the next frame's update
    check("right", nullptr);
    EXPECT_FALSE(driver.shown(scenes::names::kHowToPlay)) << "gone with the first answer";

    // The second right answer reaches 1.000: its notice shows while the next question's
    // countdown runs, and covers neither that question nor a control.
    run_until([&] { return game().hangi == 2 && !game().answer_check_running(); });
    engine().tap(answer(true));
    host::Object* notice = nullptr;
    engine().for_each_object([&](host::Object& o) {
      if (o.name() == "Garanti") notice = &o;
    });
    ASSERT_NE(notice, nullptr);
    run_until([&] { return notice->active_in_hierarchy(); });
    driver.step(kFrame);
    EXPECT_EQ(game().hangi, 3);
    check("safe amount notice", nullptr);
    EXPECT_GE(
        gap(notice->rect().world_rect(), game().soru_txt->object().parent()->rect().world_rect()),
        0)
        << "the notice covers the question";

    load(scenes::kQuizScene);
    engine().tap(answer(false));
    run_until([&] { return answer(false)->target_image->color() == host::colors::red; });
    driver.step(kFrame);
    check("wrong", nullptr);
    run_until([&] { return game().kayipettin_pnl->active_self(); });
    driver.step(kFrame);
    check("loss panel", panel(game().kayipettin_pnl));
    expect_board_in_sight(*game().kayipettin_pnl->children().at(0));

    load(scenes::kQuizScene);
    press("Y");
    ASSERT_FALSE(game().yari_jokr->interactable);
    check("used joker", nullptr);
    press("T");
    run_until([&] { return game().telefon_panel->active_self(); });
    check("phone panel", panel(game().telefon_panel));
    expect_letters_in_sight(*game().telefon_panel->children().at(0));
    press("Escape");
    press("S");
    check("audience panel", panel(game().seyirci_panel));
    expect_letters_in_sight(*game().seyirci_panel->children().at(0));
    // Each bar's well stands tall enough that the shares compare at a glance.
    for (const auto& bar : game().barlar) {
      EXPECT_GE(bar->object().parent()->rect().world_rect().h, 56 - 0.01f) << "a bar is a strip";
    }
    press("Escape");
    press("K");
    check("walk-away panel", panel(game().cekiliyorum_pnl));

    load(scenes::kWinScene);
    check("win screen", nullptr);
  }
  EXPECT_EQ(driver.log().error_count(), 0u);
}

}  // namespace

// Every question and option of the bank fits the boxes of every screen: they are laid out for
// the longest the game can show, not for the first question of a seed.
TEST_F(ScreenLayout, EveryQuestionAndOptionOfTheBankFitsItsBoxOnEveryScreen) {
  const host::EstimatedMeasure measure;
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(name_of(screen));
    engine().set_viewport(host::Viewport::of_pixels(static_cast<float>(screen.w),
                                                    static_cast<float>(screen.h), screen.dpi));
    load(scenes::kQuizScene);
    auto fits = [&](const host::Label& label, std::string_view text) {
      const Rect r = label.object().rect().world_rect();
      return host::fit_text(measure, text, {r.w, r.h}, host::style_of(label)).fits;
    };
    for (int level = 1; level <= 12; ++level) {
      for (const auto& r : level_records(level)) {
        EXPECT_TRUE(fits(*game().soru_txt, r.soru)) << r.soru;
        for (auto option : {r.a, r.b, r.c, r.d})
          EXPECT_TRUE(fits(*game().sorua_txt, option)) << option;
      }
    }
  }
}
