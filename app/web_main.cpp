// The game in a browser: the scenes on the web front-end, and the read-only state the page's
// tests query (window.yarisma.state()).
#include "game/facts.h"
#include "game/yonetici2.h"
#include "host/core/engine.h"
#include "host/services/offline_ads.h"
#include "host/web/culture.h"
#include "host/web/exports.h"
#include "host/web/frontend.h"
#include "host/web/json.h"
#include "host/web/local_store.h"
#include "scenes/scenes.h"

namespace {

using host::web::json_number;
using host::web::json_string;

std::string game_state(host::Engine& engine) {
  const host::Scene* scene = engine.scene();
  std::string json = "{\"scene\":" + json_string(scene != nullptr ? scene->path() : "");
  auto manager = engine.find(game::kManagerObject);
  if (auto game = manager ? manager->get<yonetici2>() : host::Ref<yonetici2>{}) {
    std::string right, options;
    for (const auto& button : game->cevap_buttonlari) {
      if (!button) continue;
      if (button->object().name() == game->cevapp) right = button->object().name();
      if (!options.empty()) options += ',';
      options += json_string(button->object().name());
    }
    std::string panels;
    for (const auto& panel :
         {game->telefon_panel, game->seyirci_panel, game->cekiliyorum_pnl, game->kayipettin_pnl}) {
      if (!panel || !panel->active_in_hierarchy()) continue;
      if (!panels.empty()) panels += ',';
      panels += json_string(panel->name());
    }
    json +=
        ",\"level\":" + std::to_string(game->hangi) + ",\"prize\":" + std::to_string(game->puan) +
        ",\"timeLeft\":" + json_number(game->time_left) +
        ",\"question\":" + json_string(game->soru_txt ? game->soru_txt->text() : "") +
        ",\"phone\":" + json_string(game->telefon_text ? game->telefon_text->text() : "") +
        ",\"right\":" + json_string(right) + ",\"options\":[" + options + "]" + ",\"panels\":[" +
        panels + "]" + ",\"checking\":" + (game->answer_check_running() ? "true" : "false");
  }
  return json + '}';
}

}  // namespace

int main() {
  // The page keeps these for its lifetime: main returns, the runtime stays.
  static host::Engine engine(std::make_unique<host::OfflineAdNetwork>());
  engine.set_store(std::make_unique<host::web::LocalStore>(engine.log()));
  engine.locale().set_culture(host::web::page_culture());
  scenes::register_game_scenes(engine.scenes());
  static host::web::Frontend frontend(
      engine, {{"Soru", "TelefonPaneli", "SeyirciPaneli", "CekilPaneli", "KaybettinPaneli",
                "Tebrikler", "Mesaj"},
               "Sure",
               10});
  engine.load_scene_now(engine.scenes().first());
  host::web::install(frontend, [] { return game_state(engine); });
  return 0;
}
