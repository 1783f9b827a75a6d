/*
 * Exposes the win screen's two operations by name: loading the quiz scene and quitting.
 */
#include "game/second.h"

#include "game/facts.h"
#include "host/core/engine.h"

second::second() {
  expose("tekrar_oyna", [this] { tekrar_oyna(); });
  expose("Cikis", [this] { Cikis(); });
}

void second::tekrar_oyna() {
  engine().load_scene(game::kQuizScene);
}

void second::Cikis() {
  engine().quit();
}
