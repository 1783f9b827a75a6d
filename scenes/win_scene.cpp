// The win screen: congratulations with a fanfare, the best result, play again, quit. Laid out for
// the screen it is on: the box below the banner, its two buttons side by side where they fit and
// one above the other where they do not.

#include <cmath>
#include <memory>

#include "game/levels.h"
#include "game/second.h"
#include "host/input/keys.h"
#include "host/services/ads.h"
#include "host/widgets/audio_source.h"
#include "host/widgets/layout.h"
#include "scenes/keepers.h"
#include "scenes/names.h"
#include "scenes/scene_builders.h"
#include "scenes/stage.h"

namespace scenes {

namespace {

struct WinStage {
  host::Object* root;
  host::Object* box;
  host::Label* title;
  host::Label* text;
  host::Label* best;  // room for the records line
  std::shared_ptr<stage::OptionBox> again, quit;
  std::shared_ptr<stage::PauseCover> pause;
  host::Object* speaker;
};

void place(WinStage& w, const host::Viewport& v) {
  namespace L = host::layout;
  const float u = stage::text_unit(v);
  L::place(*w.root, {0, 0, v.width, v.height});
  const float m = L::clamp(v.shorter() * 0.04f, 8, 40);
  // The sound switch in the top-right corner beside the banner; where the banner leaves no
  // room there, below it, and the box below the switch.
  const float sp = L::clamp(48 * u, L::kTouch, 72);
  const float banner_right = (v.width + static_cast<float>(host::AdSize::banner().width)) / 2;
  const bool beside_banner = v.width - m - sp >= banner_right + 8;
  const float top = beside_banner ? 54 : 54 + sp + 8;
  // The box fills the screen below; its rows spread what they do not need.
  const float bw = v.width - 2 * m;
  const float bh = v.height - top - m;
  const host::Rect box{(v.width - bw) / 2, top, bw, bh};
  L::place(*w.box, box);
  place_speaker(*w.speaker, {v.width - m - sp, beside_banner ? 2.0f : 54.0f, sp, sp});
  const float pad = L::clamp(14 * u, 12, 32);
  const host::Rect inside = L::inset(box, pad, pad);
  const float button_h = L::clamp(48 * u, L::kTouch, 80);
  const bool side_by_side = inside.w >= 2 * 150 * u + 16;
  stage::set_text_size(*w.title, 34 * u, 20);
  stage::set_text_size(*w.text, 18 * u, L::kMinText);
  stage::set_text_size(*w.best, 15 * u, L::kMinText);
  stage::set_text_size(w.again->label, 15 * u, L::kMinText);
  stage::set_text_size(w.quit->label, 15 * u, L::kMinText);
  const float buttons = side_by_side ? button_h : 2 * button_h + 16;
  const auto rows = L::rows(
      inside, 12,
      {{34 * 1.17f, 0.6f}, {3 * 18 * 1.17f, 1}, {2 * 15 * 1.17f, 0.3f}, {buttons, 0, buttons}});
  L::place(w.title->object(), rows[0]);
  L::place(w.text->object(), rows[1]);
  L::place(w.best->object(), rows[2]);
  place_pause(*w.pause, v);
  if (side_by_side) {
    // Equal and mirrored about the middle, in whole 16 dp steps: they stay alike even on a
    // terminal's cells.
    const float half = std::floor((rows[3].w - 16) / 2 / 16) * 16;
    const float mid = std::round((box.x + box.w / 2) / 16) * 16;
    stage::place_button(*w.again, {mid - 8 - half, rows[3].y, half, rows[3].h});
    stage::place_button(*w.quit, {mid + 8, rows[3].y, half, rows[3].h});
  } else {
    const auto pair = L::rows(rows[3], 16, {{button_h, 1}, {button_h, 1}});
    stage::place_button(*w.again, pair[0]);
    stage::place_button(*w.quit, pair[1]);
  }
}

}  // namespace

void build_win_scene(host::Scene& s) {
  using namespace stage;
  auto& root = canvas(s);
  auto w = std::make_shared<WinStage>();
  w->root = &root;

  auto& box = s.add_widget(root, "Kutu", {0, 0, 10, 10});
  framed(box, palette::panel, host::Shape::Rounded, palette::gold, 4, false);
  w->box = &box;

  auto& title = text_line(s, box, names::kWinTitle, "TEBRİKLER!", 64);
  title.set_bold(true);
  title.set_color(palette::gold);
  w->title = &title;
  w->text = &text_line(
      s, box, names::kMessage,
      "On iki soruyu da bildiniz ve " + levels::ladder_label(levels::kLast) + " kazandınız!", 34);
  w->best = &text_line(s, box, "EnIyi", "", 24);
  w->best->set_color(palette::gold);

  auto& game = s.add_object("Oyun");
  auto& win = game.add<second>();
  game.add<host::AudioSource>();
  game.add<PlayOnStart>().clip = {"zafer"};
  auto& keeper = game.add<RecordKeeper>();
  keeper.win_amount = levels::row(levels::kLast).prize;
  keeper.best_lines = {host::ref_to(*w->best)};
  w->again = std::make_shared<OptionBox>(
      text_button(s, box, "TekrarOyna", "TEKRAR OYNA", host::keys::kReturn, palette::action));
  w->again->button.bind(host::ref_to(win), "tekrar_oyna");
  w->quit = std::make_shared<OptionBox>(
      text_button(s, box, "Cikis", "ÇIKIŞ", host::keys::kEscape, palette::joker));
  w->quit->button.bind(host::ref_to(win), "Cikis");

  w->speaker = &add_speaker(s, root);
  w->pause = std::make_shared<PauseCover>(pause_cover(s, root));

  root.add<host::Layout>().add("any", {}, [w](const host::Viewport& v) { place(*w, v); });
  add_banner(s.add_object("Reklamlar"));
}

}  // namespace scenes
