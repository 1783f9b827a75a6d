#include "host/sdl/keys.h"

namespace host::sdl {

std::string key_name(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_ENTER:
    case SDLK_RETURN2:
      return "Return";
    case SDLK_AC_BACK:
      return "Escape";
    case SDLK_KP_0:
      return "0";
    default:
      break;
  }
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return std::string(1, static_cast<char>('1' + key - SDLK_KP_1));
  return SDL_GetKeyName(key);
}

}  // namespace host::sdl
