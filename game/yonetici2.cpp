#include "game/yonetici2.h"

#include <array>
#include <cmath>
#include <string>

#include "ads/InterstitialReklam.h"
#include "game/cevap_kontrol_routine.h"
#include "game/facts.h"
#include "game/levels.h"
#include "game/phone_messages.h"
#include "game/queries.h"
#include "host/core/engine.h"

namespace {

// Whole seconds for the countdown label; a value exactly halfway goes to the even neighbour.
long round_half_even(float seconds) {
  float whole = std::floor(seconds);
  float rest = seconds - whole;
  long n = static_cast<long>(whole);
  if (rest > 0.5f || (rest == 0.5f && n % 2 != 0)) ++n;
  return n;
}

}  // namespace

yonetici2::yonetici2() {
  // A table and one kind of call: a call written out for each is a function of its own, which
  // a browser compiles before the first question.
  struct Exposed {
    const char* name;
    void (yonetici2::*run)();
    bool is_public;  // the phone's voice is the game's own delayed call, never a button's
  };
  static constexpr Exposed kOperations[] = {
      {"yari_jokeri", &yonetici2::yari_jokeri, true},
      {"telefon_jokeri", &yonetici2::telefon_jokeri, true},
      {"telefonses", &yonetici2::telefonses, false},
      {"telefon_panel_aktiflik", &yonetici2::telefon_panel_aktiflik, true},
      {"seyirci_jokeri", &yonetici2::seyirci_jokeri, true},
      {"seyirci_panel_aktiflik", &yonetici2::seyirci_panel_aktiflik, true},
      {"cekiliyorum_jokeri", &yonetici2::cekiliyorum_jokeri, true},
      {"tekrar_oyna", &yonetici2::tekrar_oyna, true},
  };
  for (const Exposed& op : kOperations) {
    auto call = [this, run = op.run] { (this->*run)(); };
    if (op.is_public) {
      expose(op.name, call);
    } else {
      expose_private(op.name, call);
    }
  }
}

void yonetici2::start() {
  // A restart from a panel that slowed the clock must not begin nearly frozen.
  engine().clock().set_time_scale(1);
  kayip_puan = 0;
  puan = 0;
  sr = engine().find(game::kManagerObject)->get<soru>();
  hangi = 1;
  soru_ekle(1);
  // The frame this scene was loaded in was the last game's time.
  counted_frame_ = engine().clock().frame();
  audioSource = object().get<host::AudioSource>();
}

void yonetici2::soru_ekle(int hangisi) {
  if (!levels::in_play(hangisi)) return;
  const soru::Level lists = sr->level(hangisi);
  const auto& row = levels::row(hangisi);
  const List& questions = *lists.questions;
  const int count = static_cast<int>(questions.size());
  rnd_soru = engine().random().range(0, count);
  for (int i = 0; i < count; ++i) {
    if (i == rnd_soru) {
      const auto at = static_cast<std::size_t>(i);
      // Each option once, in a loop: the same statements written out four times are code the
      // browser compiles before the first question.
      const std::array<const List*, 4> options{lists.a, lists.b, lists.c, lists.d};
      const std::array<Ref<host::Label>*, 4> texts{&sorua_txt, &sorub_txt, &soruc_txt, &sorud_txt};
      for (std::size_t k = 0; k < options.size(); ++k) {
        const std::string& option = options[k]->at(at);
        cevap_buttonlari.at(k)->object().set_name(option);
        (*texts[k])->set_text(option);
      }
      for (const auto& button : cevap_buttonlari) button->interactable = true;
      soru_txt->set_text(questions.at(at));
      cevapp = lists.answers->at(at);
      telefon_yanit = lists.answers->at(at);
      prepare_jokers(hangisi, i);
    }
    txt_puan->set_text(game::kWinningsLead + std::to_string(puan));
    max_time = row.countdown;
    time_left = row.countdown;
    kayip_puan = row.timeout_keep;
  }
}

void yonetici2::prepare_jokers(int level, int index) {
  const soru::Level lists = sr->level(level);
  const auto at = static_cast<std::size_t>(index);
  const phone::Options options{lists.a->at(at), lists.b->at(at), lists.c->at(at), lists.d->at(at),
                               lists.answers->at(at)};
  auto& random = engine().random();

  if (level <= 2) {
    telefon_text->set_text(phone::fixed_message(level, options));
  } else {
    const auto& locale = engine().locale();
    auto phone_candidates =
        phone::candidates(level, options, [&](const std::string& s) { return locale.upper(s); });
    int pick = random.range(0, static_cast<int>(phone_candidates.size()));
    telefon_text->set_text(phone_candidates.at(static_cast<std::size_t>(pick)));
  }

  const auto& row = levels::row(level);
  const int mode = random.range(1, 3);
  if (mode == 1) {
    const float weighted = random.range(row.weighted_min, row.weighted_max);
    for (std::size_t j = 0; j < cevap_buttonlari.size(); ++j) {
      if (game::is_right(*this, cevap_buttonlari[j]->object())) {
        barlar.at(j)->set_fill(weighted / 100.0f);
      } else {
        barlar.at(j)->set_fill(random.range(1.0f, row.weighted_other_max) / 100.0f);
      }
    }
  } else {
    for (std::size_t j = 0; j < cevap_buttonlari.size(); ++j) {
      barlar.at(j)->set_fill(random.range(1.0f, row.flat_max) / 100.0f);
    }
  }
}

void yonetici2::update() {
  count_down();
}

// Taps and keys reach the game before its update: the time the frame covers is counted first,
// so that a stall that ran the countdown out ends the game before any move delivered after it.
bool yonetici2::takes_move() {
  // The countdown's own fault (a missing label) is its own: logged, and the move still judged.
  engine().guard(*this, "update", [this] { count_down(); });
  return !ended_ && !answer_check_running_;
}

void yonetici2::count_down() {
  const long frame = engine().clock().frame();
  if (frame == counted_frame_) return;
  counted_frame_ = frame;
  // An ended game stays as it ended; a locked-in answer is judged, never overtaken by time.
  if (ended_ || answer_check_running_) return;
  const float left = time_left;
  if (left > 0) {
    timer_txt->set_text(std::to_string(round_half_even(left)));
    time_left = time_left - engine().clock().delta_time();
    timer_bar->set_fill(time_left / max_time);
  }
  // In the frame that ran it out: a move delivered after that frame is too late.
  if (time_left <= 0) time_out();
}

void yonetici2::lock_in() {
  answer_check_running_ = true;
  ++lock_ins_;
  // A call still ringing is dropped: the answer it was for is given.
  if (!calls_.empty()) audioSource->stop(telefon);
}

void yonetici2::time_out() {
  kayipettin_pnl->set_active(true);
  txt_kayip_puan->set_text(game::kTimeOutLead + std::to_string(kayip_puan));
  show_right_answer();
  ended_ = true;
}

void yonetici2::show_right_answer() {
  constexpr const char* kLetters[] = {"A", "B", "C", "D"};
  for (std::size_t i = 0; i < cevap_buttonlari.size() && i < 4; ++i) {
    auto& button = *cevap_buttonlari[i];
    if (!game::is_right(*this, button.object())) continue;
    button.target_image->set_color(host::colors::green);
    if (dogru_cevap_txt) {
      dogru_cevap_txt->set_text(std::string("Doğru cevap: ") + kLetters[i] + ": " + cevapp);
    }
    return;
  }
}

bool yonetici2::option_cleared(std::size_t option) const {
  return !cevap_buttonlari.at(option)->interactable;
}

std::unique_ptr<host::Routine> yonetici2::cevap_kontrol(Ref<host::Object> deger) {
  return std::make_unique<cevap_kontrol_routine>(std::move(deger), host::ref_to(*this));
}

void yonetici2::use_up(host::Button& joker) {
  joker.interactable = false;
  joker.target_image->set_color(host::colors::grey);
}

void yonetici2::yari_jokeri() {
  if (!takes_move()) return;
  InterstitialReklam::Instance->GameOver();
  int cleared = 0;
  for (const auto& button : cevap_buttonlari) {
    if (game::is_right(*this, button->object())) continue;
    button->object().get_in_children<host::Label>()->set_text({});
    // An empty box is no option: a tap on it is a slip of the thumb, not an answer.
    button->interactable = false;
    if (++cleared == 2) {
      use_up(*yari_jokr);
      return;
    }
  }
}

void yonetici2::telefon_jokeri() {
  if (!takes_move()) return;
  audioSource->play_one_shot(telefon, 1);
  calls_.push_back(lock_ins_);
  invoke("telefonses", 0.5f);
}

// The references are read one step at a time: a missing button still leaves the panel open.
void yonetici2::open_panel(const Ref<host::Object>& panel, const Ref<host::Button>& joker) {
  panel->set_active(true);
  engine().clock().set_time_scale(game::kSlowTimeScale);
  use_up(*joker);
}

void yonetici2::close_panel(const Ref<host::Object>& panel) {
  panel->set_active(false);
  engine().clock().set_time_scale(1);
}

void yonetici2::telefonses() {
  // An answer locked in or a game over while it rang: the call does not go through, and the
  // joker is not used up. Calls are answered in the order they were made.
  const long made_at = calls_.empty() ? lock_ins_ : calls_.front();
  if (!calls_.empty()) calls_.pop_front();
  if (ended_ || made_at != lock_ins_) {
    audioSource->stop(telefon);
    return;
  }
  open_panel(telefon_panel, telefon_button);
}

void yonetici2::telefon_panel_aktiflik() {
  close_panel(telefon_panel);
}

void yonetici2::seyirci_jokeri() {
  if (!takes_move()) return;
  open_panel(seyirci_panel, seyirci_button);
}

void yonetici2::seyirci_panel_aktiflik() {
  close_panel(seyirci_panel);
}

void yonetici2::cekiliyorum_jokeri() {
  if (!takes_move()) return;
  InterstitialReklam::Instance->GameOver();
  cekiliyorum_pnl->set_active(true);
  ended_ = true;
}

void yonetici2::tekrar_oyna() {
  engine().load_scene(game::kQuizScene);
}
