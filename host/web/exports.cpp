#include "host/web/exports.h"

#include <emscripten/emscripten.h>

#include "host/services/locale.h"

namespace {

host::web::Frontend* page_frontend = nullptr;  // not owned: the page's, for its lifetime
std::function<std::string()> page_game_state;
std::string page_state;  // the last answer to yarisma_state, read by the page before the next

}  // namespace

namespace host::web {

void install(Frontend& frontend, std::function<std::string()> game_state) {
  page_frontend = &frontend;
  page_game_state = std::move(game_state);
}

}  // namespace host::web

extern "C" {

// Seconds until the next frame is wanted; Infinity for none until an event; -1 after quitting.
EMSCRIPTEN_KEEPALIVE double yarisma_frame(double now_ms) {
  return page_frontend != nullptr ? page_frontend->frame(now_ms) : -1;
}

EMSCRIPTEN_KEEPALIVE void yarisma_resize(double css_width, double css_height, double ratio) {
  if (page_frontend != nullptr) {
    page_frontend->resize(static_cast<float>(css_width), static_cast<float>(css_height),
                          static_cast<float>(ratio));
  }
}

EMSCRIPTEN_KEEPALIVE void yarisma_pointer(int phase, int pointer, double x, double y) {
  if (page_frontend == nullptr) return;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (phase == 0) page_frontend->pointer_down(pointer, fx, fy);
  if (phase == 1) page_frontend->pointer_up(pointer, fx, fy);
  if (phase == 2) page_frontend->pointer_cancel(pointer);
}

EMSCRIPTEN_KEEPALIVE void yarisma_key(const char* name) {
  if (page_frontend != nullptr && name != nullptr) page_frontend->key(name);
}

EMSCRIPTEN_KEEPALIVE void yarisma_hidden(int hidden) {
  if (page_frontend != nullptr) page_frontend->set_hidden(hidden != 0);
}

// The page's control for a read part pressed (by a screen reader, or Enter on it).
EMSCRIPTEN_KEEPALIVE void yarisma_press(const char* id) {
  if (page_frontend != nullptr && id != nullptr) page_frontend->press(id);
}

EMSCRIPTEN_KEEPALIVE void yarisma_read(double now_ms) {
  if (page_frontend != nullptr) page_frontend->read(now_ms);
}

EMSCRIPTEN_KEEPALIVE void yarisma_first_touch() {
  if (page_frontend != nullptr) page_frontend->first_touch();
}

// The page's case rules for a culture, as the game applies them (for the page's tests).
EMSCRIPTEN_KEEPALIVE const char* yarisma_upper(const char* culture, const char* text) {
  static std::string upper;  // read by the page before the next call
  host::Locale locale;
  locale.set_culture(culture != nullptr ? culture : "");
  upper = locale.upper(text != nullptr ? text : "");
  return upper.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* yarisma_state() {
  if (page_frontend == nullptr) return "{}";
  const std::string game = page_game_state ? page_game_state() : "{}";
  page_state = "{\"page\":" + page_frontend->describe() + ",\"game\":" + game + '}';
  return page_state.c_str();
}

}  // extern "C"
