/*
 * Connects the stored records to the widgets of the quiz and win scenes. Settings and flags are
 * loaded in start(), and changes go back through records::update, whose callback edits the record
 * in place. The mute state itself lives in the engine, so the button holds no copy. RecordKeeper
 * and HowToPlay poll the game each frame, and each uses a flag to stop after its one write.
 */
#include "scenes/keepers.h"

#include "game/facts.h"
#include "game/levels.h"
#include "host/core/engine.h"
#include "host/widgets/audio_source.h"

namespace scenes {

MuteButton::MuteButton() {
  expose("toggle", [this] { toggle(); });
}

void MuteButton::start() {
  auto& e = engine();
  // The record stores "sound on" while the engine stores "muted", hence the negation.
  e.set_muted(!records::load(e.store(), e.log()).sound);
  show();
}

void MuteButton::toggle() {
  auto& e = engine();
  const bool sound = e.muted();  // muted now: the tap turns sound on
  e.set_muted(!sound);
  records::update(e.store(), e.log(), [sound](records::Records& r) { r.sound = sound; });
  show();
}

void MuteButton::show() {
  const bool on = !engine().muted();
  waves->set_active(on);
  cross->set_active(!on);
}

std::string RecordKeeper::best_text(const records::Records& r, bool new_best, bool plain) {
  std::string text =
      ::game::kBestLead + (plain ? std::to_string(r.best) : levels::amount_text(r.best));
  if (new_best) text += ::game::kNewBestMark;
  return text;
}

void RecordKeeper::start() {
  // With no game there is no panel to watch: the scene's start is the ending, and update() then
  // returns at once.
  if (!game) keep(records::Ending::Win, win_amount);
}

void RecordKeeper::update() {
  // An ending panel stays up for many frames; without kept_ each of them would count another game.
  if (kept_ || !game) return;
  yonetici2& g = *game;
  auto shown = [](const host::Ref<host::Object>& panel) {
    auto* p = panel.get_if();
    return p != nullptr && p->active_in_hierarchy();
  };
  // Loss is tested first, so it wins if both panels are up; each ending reads its own amount
  // field.
  if (shown(g.kayipettin_pnl)) {
    keep(records::Ending::Loss, g.kayip_puan);
  } else if (shown(g.cekiliyorum_pnl)) {
    keep(records::Ending::WalkAway, g.puan);
  }
}

void RecordKeeper::keep(records::Ending how, std::int32_t amount) {
  kept_ = true;
  auto& e = engine();
  bool better = false;
  // The callback sets `better` by reference, so it must be read only after this call.
  const auto r = records::update(e.store(), e.log(), [&](records::Records& kept) {
    better = records::add_result(kept, how, amount);
  });
  const std::string text = best_text(r, better && e.store().lasting(), plain_amounts);
  const std::string counts =
      ::game::kPlayedLead + std::to_string(r.played) + ::game::kWonLead + std::to_string(r.won);
  const std::string shown = counts + " · " + text;
  for (const auto& line : best_lines) line->set_text(shown);
  e.log().info("records: game " + std::to_string(r.played) + " ended with " +
               levels::amount_text(amount) + "; panel shows \"" + shown + "\"");
}

std::string HowToPlay::text_for(const host::Engine& engine) {
  // Tested first, so a device with neither pointer nor keyboard gets the key wording.
  if (!engine.has_pointer()) return "Cevaplamak için şıkkın harfine basın (A–D).";
  if (!engine.has_keyboard()) return "Cevaplamak için bir şıkka dokunun.";
  return "Bir şıkka dokunun ya da harfine basın (A–D).";
}

void HowToPlay::start() {
  auto& e = engine();
  shown_ = !records::load(e.store(), e.log()).how_to_play_seen;
  line->object().set_active(shown_);
  // With shown_ false, update() and on_disable() do nothing for the rest of the game.
  if (!shown_) return;
  line->set_text(text_for(e));
  e.log().info("records: a first game; how to play is shown until the first move");
}

void HowToPlay::update() {
  if (!shown_) return;
  if (game->answer_check_running() || game->ended()) {
    line->object().set_active(false);
    seen();
    return;
  }
  line->set_text(text_for(engine()));  // a key pressed in a browser: keys are there too
}

void HowToPlay::on_disable() {
  // seen() clears shown_, so leaving after the first move does not write again.
  if (shown_) seen();
}

void HowToPlay::seen() {
  shown_ = false;
  auto& e = engine();
  records::update(e.store(), e.log(), [](records::Records& r) { r.how_to_play_seen = true; });
  e.log().info("records: how to play seen");
}

void PlayOnStart::start() {
  object().get<host::AudioSource>()->play_one_shot(clip);
}

}  // namespace scenes
