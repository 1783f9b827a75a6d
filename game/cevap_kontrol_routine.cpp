/*
 * Takes one tapped answer from lock-in to verdict as a small state machine: advance() runs the
 * step held in step_, and that step sets the next step and the wait before it. judge() chooses the
 * branch, then pay_and_advance() or lose() ends the routine. All steps work directly on the
 * controller's fields, and the controller's running mark, set through lock_in(), keeps the
 * countdown and other moves out until finish() clears it.
 */
#include "game/cevap_kontrol_routine.h"

#include <string>

#include "game/facts.h"
#include "game/levels.h"
#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"
#include "host/widgets/image.h"

cevap_kontrol_routine::cevap_kontrol_routine(host::Ref<host::Object> deger_,
                                             host::Ref<yonetici2> owner_)
    : deger(std::move(deger_)), owner(std::move(owner_)) {}

cevap_kontrol_routine::~cevap_kontrol_routine() {
  finish();
}

void cevap_kontrol_routine::reset() {
  throw host::NotSupported("cevap_kontrol cannot be reset");
}

void cevap_kontrol_routine::finish() {
  // Also when a step failed half-way: a stuck mark would ignore every later tap.
  if (holds_check_) {
    if (auto* o = owner.get_if()) o->answer_check_running_ = false;
    // Makes a second call harmless: the destructor calls finish() again, perhaps when a later
    // check already holds the mark.
    holds_check_ = false;
  }
}

bool cevap_kontrol_routine::advance() {
  const int step = step_;
  // Cleared before the step runs, so a step that throws is not repeated: the next call falls to
  // default and ends.
  step_ = -1;
  switch (step) {
    case 0:
      holds_check_ = true;  // first: a failing step must not leave the mark behind
      owner->lock_in();
      current_wait_ = 0.3f;
      step_ = 1;
      return true;
    case 1:
      return judge();
    case 2:
      return pay_and_advance();
    case 3:
      return lose();
    default:
      return false;
  }
}

bool cevap_kontrol_routine::judge() {
  yonetici2& y = *owner;
  const bool match = game::is_right(y, *deger);
  host::Image& image = *deger->get<host::Image>();
  eski_renk = image.color();
  if (match) {
    image.set_color(host::colors::green);
    const auto rung = static_cast<std::size_t>(y.hangi - 1);
    y.audioSource->play_one_shot(rung < y.alkislar.size() ? y.alkislar[rung] : y.alkis, 1);
    y.engine().clock().set_time_scale(game::kSlowTimeScale);
    current_wait_ = 0.03f;
    step_ = 2;
  } else {
    image.set_color(host::colors::red);
    y.audioSource->play_one_shot(y.ahh, 1);
    current_wait_ = 0.5f;
    step_ = 3;
  }
  return true;
}

bool cevap_kontrol_routine::pay_and_advance() {
  yonetici2& y = *owner;
  auto& engine = y.engine();
  engine.clock().set_time_scale(1);
  if (levels::in_play(y.hangi)) {
    y.time_left = 0;
    y.puan = levels::row(y.hangi).prize;
    // After this frame: the steps below still run.
    if (y.hangi == levels::kLast) engine.load_scene(game::kWinScene);
  }
  engine.log().info("kazandınız");
  // Uses the level just won, so it must come before the increment: level 1 lights entry 0.
  y.paralar.at(static_cast<std::size_t>(y.hangi - 1))->set_color(host::colors::red);
  y.hangi = y.hangi + 1;
  // Needs puan already set, because it writes the winnings line; for level 13 it returns at once.
  y.soru_ekle(y.hangi);
  deger->get<host::Image>()->set_color(eski_renk);
  engine.log().info("hangi" + std::to_string(y.hangi));
  finish();
  return false;
}

bool cevap_kontrol_routine::lose() {
  yonetici2& y = *owner;
  deger->get<host::Image>()->set_color(eski_renk);
  if (y.hangi <= levels::kLast) {
    // Replaces the time-out amount stored by soru_ekle(): a wrong answer at level 7 keeps 1000,
    // since 7 is not below itself, and at level 8 keeps 15000.
    y.kayip_puan = levels::wrong_keep(y.hangi);
    y.txt_kayip_puan->set_text(game::kWinningsLead + std::to_string(y.kayip_puan));
    y.kayipettin_pnl->set_active(true);
    y.show_right_answer();
    y.ended_ = true;
  }
  finish();
  return false;
}
