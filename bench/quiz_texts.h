#pragma once
// How many texts a quiz frame draws (every shown label with something to say), and one with the
// audience panel open: the window floors draw as many.

#include <memory>

#include "host/core/engine.h"
#include "host/input/tap_target.h"
#include "host/services/offline_ads.h"
#include "host/widgets/label.h"
#include "scenes/scenes.h"

namespace bench {

// `panel`: with the audience panel open (its key, as a player opens it).
inline int quiz_texts(bool panel = false) {
  host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  scenes::register_game_scenes(engine.scenes());
  engine.load_scene_now(scenes::kQuizScene);
  engine.step(0);
  if (panel) {
    if (auto b = host::button_for_key(engine, "S")) engine.tap(b);
    engine.step(0);
  }
  int n = 0;
  engine.for_each_shown([&n](host::Object& o) {
    if (auto label = o.get<host::Label>(); label && !label->text().empty()) ++n;
  });
  return n;
}

}  // namespace bench
