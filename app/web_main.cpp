// The game in a browser: the scenes on the web front-end, and the read-only state the page's
// tests query (window.yarisma.state(), only on a page opened with its test hooks).
#include "ads/InterstitialReklam.h"
#include "game/facts.h"
#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"
#include "host/services/offline_ads.h"
#include "host/web/culture.h"
#include "host/web/exports.h"
#include "host/web/frontend.h"
#include "host/web/json.h"
#include "host/web/local_store.h"
#include "scenes/scenes.h"
#include "scenes/screen_reader.h"
#include "scenes/synth.h"

namespace {

using host::web::json_number;
using host::web::json_string;

std::string json_strings(const std::vector<std::string>& items) {
  std::string json;
  for (const auto& item : items) json += (json.empty() ? "" : ",") + json_string(item);
  return '[' + json + ']';
}

std::string game_state(host::Engine& engine) {
  const host::Scene* scene = engine.scene();
  std::string json = "{\"scene\":" + json_string(scene != nullptr ? scene->path() : "");
  auto manager = engine.find(game::kManagerObject);
  if (auto game = manager ? manager->get<yonetici2>() : host::Ref<yonetici2>{}) {
    const game::Shown s = game::shown(*game);
    json += ",\"level\":" + std::to_string(s.level) + ",\"prize\":" + std::to_string(s.prize) +
            ",\"timeLeft\":" + json_number(s.time_left) +
            ",\"question\":" + json_string(s.question) + ",\"phone\":" + json_string(s.phone) +
            ",\"right\":" + json_string(s.right) + ",\"options\":" + json_strings(s.options) +
            ",\"panels\":" + json_strings(s.panels) +
            ",\"checking\":" + (s.checking ? "true" : "false") +
            ",\"ended\":" + (s.ended ? "true" : "false");
  }
  // The adverts as the tests wait for them: the banner shown, the full-screen one arrived and
  // not shown yet.
  const auto& placement = InterstitialReklam::Instance;
  const bool ready = placement && placement->interstitial && placement->interstitial->loaded();
  json += std::string(",\"banner\":") + (engine.ads().visible_banner() ? "true" : "false") +
          ",\"advertReady\":" + (ready ? "true" : "false");
  return json + '}';
}

}  // namespace

int main() {
  // The page keeps these for its lifetime: main returns, the runtime stays.
  static host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  engine.set_store(std::make_unique<host::web::LocalStore>(engine.log()));
  engine.locale().set_culture(host::web::page_culture());
  scenes::register_game_scenes(engine.scenes());
  static scenes::ScreenReader reader;
  static host::web::Frontend frontend(
      engine, [](host::Engine& e) { return reader.read(e); }, scenes::synth::sound_bank());
  engine.load_scene_now(engine.scenes().first());
  host::web::install(frontend, [] { return game_state(engine); });
  return 0;
}
