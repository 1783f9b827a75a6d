#include "host/sdl/keys.h"

#include "host/input/keys.h"

namespace host::sdl {

std::string key_name(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_ENTER:
    case SDLK_RETURN2:
      return keys::kReturn;
    case SDLK_AC_BACK:
      return keys::kEscape;
    case SDLK_UP:
      return keys::kUp;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_KP_0:
      return "0";
    default:
      break;
  }
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return std::string(1, static_cast<char>('1' + key - SDLK_KP_1));
  // Printable keys and Return, Escape and Space are their characters in SDL.
  return key_of_character(static_cast<int>(key));
}

}  // namespace host::sdl
