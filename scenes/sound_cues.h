#pragma once
// The sounds of the quiz that the game itself does not play, heard from what the player sees
// change: an answer locked in, the last five seconds, a time-out, the 50:50 and audience
// jokers, a safe amount reached (with its notice on screen), walking away. It also cuts the
// phone ring short when the friend's message appears. Presentation only: no game rule reads it.

#include <string>
#include <utility>
#include <vector>

#include "game/yonetici2.h"
#include "host/core/component.h"
#include "host/widgets/audio_source.h"
#include "host/widgets/label.h"

namespace scenes {

class SoundCues : public host::Component {
 public:
  host::Ref<yonetici2> game;
  host::Ref<host::AudioSource> source;
  host::AudioClip kilit, tik, sure_doldu, yari, seyirci, garanti, cekil;
  // A safe amount is reached by a right answer at one of these levels; the notice says so.
  std::vector<std::pair<int, std::string>> safe_levels;
  host::Ref<host::Label> notice;
  float notice_seconds = 2.5f;  // real seconds on screen

  void start() override;
  void update() override;

 private:
  struct Seen {
    bool checking = false, fifty_fifty_left = true, audience = false, phone = false;
    int level = 0;
    std::string seconds;
  };
  Seen seen_;
  bool over_ = false;  // the game has ended; the countdown running behind a panel is not news
  float notice_left_ = 0;
};

}  // namespace scenes
