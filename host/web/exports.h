#pragma once
// The functions the page calls (Module._yarisma_*), on the one front-end of the page.

#include <functional>
#include <string>

#include "host/web/frontend.h"

namespace host::web {

// Makes `frontend` the page's; `game_state` adds a JSON object of the game's own facts to the
// page's read-only state query. Both live as long as the page.
void install(Frontend& frontend, std::function<std::string()> game_state);

}  // namespace host::web
