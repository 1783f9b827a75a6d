#include "game/button_kontrol.h"

#include "game/facts.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"

button_kontrol::button_kontrol() {
  expose("tikla", [this] { tikla(); });
}

void button_kontrol::start() {
  yonetici2 = engine().find(game::kManagerObject)->get<::yonetici2>();
}

void button_kontrol::tikla() {
  auto& controller = *yonetici2;
  // One answer at a time (two overlapping checks would pay twice), and none once time is up.
  if (!controller.takes_move()) return;
  start_routine(controller.cevap_kontrol(object().ref()));
}
