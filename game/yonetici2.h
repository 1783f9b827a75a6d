#pragma once
// yonetici2: the game controller of the quiz scene. It holds every piece of per-game state,
// sets up the question of each level with its jokers, judges taps through the answer check
// routine, runs the countdown and the jokers, and restarts the game.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/soru.h"
#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/routine.h"
#include "host/widgets/audio_source.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

class yonetici2 : public host::Component {
 public:
  using List = std::vector<std::string>;
  template <class T>
  using Ref = host::Ref<T>;

  Ref<host::Label> soru_txt;                                    // the question
  Ref<host::Label> sorua_txt, sorub_txt, soruc_txt, sorud_txt;  // options A to D
  std::vector<Ref<host::Label>> paralar;                        // the ladder; entry 0 is level 1
  Ref<host::Button> yari_jokr;                                  // the 50:50 joker
  List sorular, sorua, sorub, soruc, sorud, cevap;              // present; the game never uses them
  std::vector<Ref<host::Button>> cevap_buttonlari;              // answer buttons A to D
  std::string cevapp;                                           // text of the correct option
  int ilk_satir = 0, son_satir = 5, dogru_cevap = 0;            // present; never read
  Ref<soru> sr;                                                 // the question bank
  int hangi = 0;                                                // level, 1 to 12 in play
  int rnd_soru = 0;                                             // index of the question on screen
  std::string telefon_yanit;                                    // the correct option, for the phone
  Ref<host::Label> telefon_text;
  Ref<host::Object> telefon_panel;
  Ref<host::Button> telefon_button;
  std::string seyirci_yanit;  // present; never read or written
  Ref<host::Object> seyirci_panel;
  Ref<host::Button> seyirci_button;
  std::vector<Ref<host::Image>> barlar;  // audience bars, same order as cevap_buttonlari
  Ref<host::Object> cekiliyorum_pnl;     // walk-away panel
  Ref<host::Label> txt_puan;             // the winnings line
  std::int32_t puan = 0;                 // winnings
  Ref<host::Button> cekiliyorum_button;  // the walk-away joker; never touched
  Ref<host::Object> kayipettin_pnl;      // loss panel
  Ref<host::Label> txt_kayip_puan;
  Ref<host::Label> dogru_cevap_txt;  // the loss panel's line naming the right option
  std::int32_t kayip_puan = 0;       // what the player keeps on a loss now
  Ref<host::Image> timer_bar;
  float max_time = 0;  // the countdown's full length, scaled seconds
  float time_left = 0;
  Ref<host::Label> timer_txt;
  host::AudioClip ahh, alkis, telefon;  // groan, applause, phone ring
  // Applause that grows with the level, entry 0 for level 1; alkis plays where there is none.
  std::vector<host::AudioClip> alkislar;
  Ref<host::AudioSource> audioSource;

  yonetici2();

  void start() override;   // the game start
  void update() override;  // the countdown, unless a move of this frame has run it already

  void soru_ekle(int hangisi);  // puts the question of a level on screen
  std::unique_ptr<host::Routine> cevap_kontrol(Ref<host::Object> deger);  // not yet started

  void yari_jokeri();
  void telefon_jokeri();
  void telefon_panel_aktiflik();
  void seyirci_jokeri();
  void seyirci_panel_aktiflik();
  void cekiliyorum_jokeri();
  void tekrar_oyna();

  // An answer is locked in: from the tap until its verdict's panel or the next question. A
  // locked answer is final: the countdown stands still, and no other answer and no joker takes
  // a tap or a key.
  bool answer_check_running() const { return answer_check_running_; }

  // Once the loss or walk-away panel is shown the game is over: the countdown stops and nothing
  // the player does changes the result shown.
  bool ended() const { return ended_; }

  // Option A to D (0 to 3) was cleared by the 50:50 joker: it shows no text and takes no tap and
  // no key until the next question writes it again.
  bool option_cleared(std::size_t option) const;

 private:
  friend class cevap_kontrol_routine;
  friend class button_kontrol;
  // Whether a move of the player's counts now. The countdown is brought up to this frame
  // first: a move delivered in the frame whose time ran out comes after the end.
  bool takes_move();
  void count_down();  // once a frame
  void time_out();
  void lock_in();  // an answer tapped: the check begins
  void prepare_jokers(int level, int index);
  void telefonses();
  void use_up(host::Button& joker);
  void open_panel(const Ref<host::Object>& panel, const Ref<host::Button>& joker);
  void close_panel(const Ref<host::Object>& panel);

  void show_right_answer();  // after a loss: the right option lit, and named on the panel

  bool answer_check_running_ = false;
  bool ended_ = false;
  long counted_frame_ = -1;  // the clock's frame the countdown last ran in
  long lock_ins_ = 0;
  std::deque<long> calls_;  // per phone call still ringing, the lock-ins before it was made
};
