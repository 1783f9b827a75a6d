// The win screen: congratulations with a fanfare, the best result, play again, quit.

#include "game/levels.h"
#include "game/second.h"
#include "host/audio_source.h"
#include "host/keys.h"
#include "scenes/keepers.h"
#include "scenes/scene_builders.h"
#include "scenes/stage.h"

namespace scenes {

void build_win_scene(host::Scene& s) {
  using namespace stage;
  auto& root = canvas(s);

  auto& box = s.add_widget(root, "Kutu", {240, 150, 800, 420});
  framed(box, palette::panel, host::Shape::Rounded, palette::gold, 4, false);

  auto& title = s.add_widget(box, "Tebrikler", {40, 40, 720, 80}).add<host::Label>();
  title.set_text("TEBRİKLER!");
  title.set_size(64);
  title.set_bold(true);
  title.set_color(palette::gold);
  auto& text = s.add_widget(box, "Mesaj", {40, 140, 720, 110}).add<host::Label>();
  text.set_text("On iki soruyu da bildiniz ve " + levels::ladder_label(levels::kLast) +
                " kazandınız!");
  text.set_size(34);

  auto& best = add_best_line(s, box, {40, 250, 720, 40});
  best.set_size(28);

  auto& game = s.add_object("Oyun");
  auto& win = game.add<second>();
  game.add<host::AudioSource>();
  game.add<PlayOnStart>().clip = {"zafer"};
  auto& keeper = game.add<RecordKeeper>();
  keeper.win_amount = levels::row(levels::kLast).prize;
  keeper.best_lines = {host::ref_to(best)};
  auto again = text_button(s, box, "TekrarOyna", "TEKRAR OYNA  [Enter]", {90, 300, 300, 64},
                           palette::action);
  again.button.shortcuts = {host::keys::kReturn};
  again.button.bind(host::ref_to(win), "tekrar_oyna");
  auto quit = text_button(s, box, "Cikis", "ÇIKIŞ  [Esc]", {410, 300, 300, 64}, palette::joker);
  quit.button.shortcuts = {host::keys::kEscape};
  quit.button.bind(host::ref_to(win), "Cikis");

  add_speaker(s, root, {1200, 24, 56, 56});
  add_banner(s.add_object("Reklamlar"));
}

}  // namespace scenes
