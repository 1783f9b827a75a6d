/*
 * Answers questions about a running game without changing it; is_right() is the shared test, and
 * shown() copies the state into a snapshot, skipping references that are empty.
 */
#include "game/queries.h"

namespace game {

bool is_right(const yonetici2& game, const host::Object& option) {
  // Works because soru_ekle() names each button after its option's text; renaming a button
  // elsewhere would break the verdict.
  return option.name() == game.cevapp;
}

host::Ref<host::Button> right_option(const yonetici2& game) {
  for (const auto& button : game.cevap_buttonlari) {
    if (button && is_right(game, button->object())) return button;
  }
  return {};
}

Shown shown(const yonetici2& game) {
  Shown s;
  s.level = game.hangi;
  s.prize = game.puan;
  s.time_left = game.time_left;
  if (game.soru_txt) s.question = game.soru_txt->text();
  if (game.telefon_text) s.phone = game.telefon_text->text();
  for (const auto& button : game.cevap_buttonlari) {
    if (!button) continue;
    s.options.push_back(button->object().name());
    // With two equal options the last match stays, though the text is the same.
    if (is_right(game, button->object())) s.right = button->object().name();
  }
  for (const auto& panel :
       {game.telefon_panel, game.seyirci_panel, game.cekiliyorum_pnl, game.kayipettin_pnl}) {
    if (panel && panel->active_in_hierarchy()) s.panels.push_back(panel->name());
  }
  s.checking = game.answer_check_running();
  s.ended = game.ended();
  return s;
}

}  // namespace game
