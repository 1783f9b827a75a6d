#include "scenes/sound_cues.h"

#include <array>

#include "host/core/engine.h"

namespace scenes {

namespace {

constexpr std::array<const char*, 5> kLastSeconds{"1", "2", "3", "4", "5"};

// The game's own wiring faults are the game's to report: a missing widget is simply not heard.
bool shown(const host::Ref<host::Object>& panel) {
  auto* p = panel.get_if();
  return p != nullptr && p->active_in_hierarchy();
}

bool usable(const host::Ref<host::Button>& button) {
  auto* b = button.get_if();
  return b != nullptr && b->interactable;
}

std::string text_of(const host::Ref<host::Label>& label) {
  auto* l = label.get_if();
  return l != nullptr ? l->text() : std::string();
}

}  // namespace

void SoundCues::start() {
  seen_.level = game->hangi;
  seen_.fifty_fifty_left = usable(game->yari_jokr);
  notice->object().set_active(false);
}

void SoundCues::update() {
  yonetici2& g = *game;
  host::AudioSource& out = *source;
  Seen now{g.answer_check_running(),
           usable(g.yari_jokr),
           shown(g.seyirci_panel),
           shown(g.telefon_panel),
           g.hangi,
           text_of(g.timer_txt)};

  // A new level while checking: the last check ended and the next began between two looks.
  if (now.checking && (!seen_.checking || now.level != seen_.level)) out.play_one_shot(kilit);
  if (!over_ && !now.checking && g.time_left > 0 && now.seconds != seen_.seconds) {
    for (const char* s : kLastSeconds) {
      if (now.seconds == s) out.play_one_shot(tik);
    }
  }
  if (!now.fifty_fifty_left && seen_.fifty_fifty_left) out.play_one_shot(yari);
  if (now.audience && !seen_.audience) out.play_one_shot(seyirci);
  if (!now.audience && seen_.audience) out.stop(seyirci);
  if (now.phone && !seen_.phone) out.stop(g.telefon);  // the friend speaks: no more ringing

  if (now.level == seen_.level + 1) {
    // The next question: the last answer's applause fades, so that the next lock-in is heard.
    const auto rung = static_cast<std::size_t>(seen_.level - 1);
    out.fade(seen_.level >= 1 && rung < g.alkislar.size() ? g.alkislar[rung] : g.alkis, 0.4f);
    for (const auto& [level, text] : safe_levels) {
      if (level != seen_.level) continue;
      out.play_one_shot(garanti);
      notice->set_text(text);
      notice->object().set_active(true);
      notice_left_ = notice_seconds;
    }
  }
  if (notice_left_ > 0) {
    notice_left_ -= engine().clock().unscaled_delta_time();
    if (notice_left_ <= 0) {
      notice->object().set_active(false);
    } else {
      engine().request_frame(notice_left_);  // a frame to take the notice down on time
    }
  }

  // The first ending counts; a wrong answer has its groan from the game already.
  if (!over_ && shown(g.kayipettin_pnl)) {
    over_ = true;
    if (g.time_left <= 0) out.play_one_shot(sure_doldu);
  } else if (!over_ && shown(g.cekiliyorum_pnl)) {
    over_ = true;
    out.play_one_shot(cekil);
  }
  seen_ = std::move(now);
}

}  // namespace scenes
