#pragma once
// The answer check: one routine per tap, hosted by the tapped button's button_kontrol.
//   step 0  wait 0.3 s
//   step 1  judge: green, applause, the clock slowed, wait 0.03 s; or red, a groan, wait 0.5 s
//   step 2  pay the level, light the ladder, set up the next question (the win scene after 12)
//   step 3  the amount kept and the loss panel
// From the tap to its end the answer is locked in: the countdown stands and no joker acts, so
// nothing but this verdict ends the game meanwhile.

#include "host/core/geometry.h"
#include "host/core/object.h"
#include "host/core/routine.h"

class yonetici2;

class cevap_kontrol_routine final : public host::Routine {
 public:
  cevap_kontrol_routine(host::Ref<host::Object> deger, host::Ref<yonetici2> owner);
  ~cevap_kontrol_routine() override;

  bool advance() override;
  float current_wait() const override { return current_wait_; }
  void reset() override;  // NotSupported

  int step() const { return step_; }

 private:
  bool judge();
  bool pay_and_advance();
  bool lose();
  void finish();

  int step_ = 0;  // -1 while a step runs and after the end
  float current_wait_ = 0;
  host::Ref<host::Object> deger;  // the tapped answer button
  host::Ref<yonetici2> owner;
  host::Color eski_renk;      // the button's colour before the check
  bool holds_check_ = false;  // this routine marked the controller as judging
};
