#include "game/second.h"

#include "host/engine.h"

second::second() {
  expose("tekrar_oyna", [this] { tekrar_oyna(); });
  expose("Cikis", [this] { Cikis(); });
}

void second::tekrar_oyna() {
  engine().load_scene("Scenes/SampleScene");
}

void second::Cikis() {
  engine().quit();
}
