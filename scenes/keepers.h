#pragma once
// The application's own parts of the quiz and win scenes: the sound switch, the records of
// finished games with the best result on the ending panels, a first game's line of how to play,
// and a clip played as a scene starts. None of them is read by a game rule.

#include <cstdint>
#include <vector>

#include "game/yonetici2.h"
#include "host/core/component.h"
#include "host/services/audio.h"
#include "host/widgets/label.h"
#include "records/records.h"

namespace scenes {

// The speaker button: a tap (or M) turns sound off or on, and the setting is kept. Its speaker
// shows waves when sound is on and a red cross-out line when it is off.
class MuteButton : public host::Component {
 public:
  host::Ref<host::Object> waves, cross;

  MuteButton();
  void start() override;
  void toggle();

 private:
  void show();
};

// Counts the game once it ends and writes the records on every ending panel: the games played
// and won, then the best result, new only when it is kept between runs. On the quiz scene it
// watches the loss and walk-away panels of `game`; on the win scene (no game) the win itself is
// the ending.
class RecordKeeper : public host::Component {
 public:
  host::Ref<yonetici2> game;
  std::int32_t win_amount = 0;  // without a game: what the win paid
  std::vector<host::Ref<host::Label>> best_lines;
  // Amounts in digits alone, as the game writes its own beside them ("KAZANDIĞINIZ PARA: 1000");
  // false: as the ladder writes them ("1.000").
  bool plain_amounts = false;

  void start() override;
  void update() override;

  // "En iyi: 1000", with its mark when new.
  static std::string best_text(const records::Records& r, bool new_best, bool plain);

 private:
  void keep(records::Ending how, std::int32_t amount);
  bool kept_ = false;
};

// A first game's line of how to answer, for the input there is (a tap, a key, or both). It shows
// from the first question until the player's first move of the game — an answer locked in, the
// time run out, walking away, or leaving the quiz — and is kept as seen with the records, so it
// shows again only where none are kept (fresh or damaged records; under --no-save, once a run).
class HowToPlay : public host::Component {
 public:
  host::Ref<yonetici2> game;
  host::Ref<host::Label> line;

  void start() override;
  void update() override;
  void on_disable() override;  // the quiz is left with the line still shown

  static std::string text_for(const host::Engine& engine);

 private:
  void seen();
  bool shown_ = false;
};

class PlayOnStart : public host::Component {
 public:
  host::AudioClip clip;
  void start() override;
};

}  // namespace scenes
