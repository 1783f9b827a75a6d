#pragma once
// Key names as scene data lists them in Button::shortcuts.

#include <SDL.h>

#include <string>

namespace host::sdl {

// SDL's name for the key ("A", "7", "F1"), with the keys that mean the same folded together:
// keypad digits are digits, keypad Enter is "Return", Android's back key is "Escape".
// Empty for a key SDL has no name for.
std::string key_name(SDL_Keycode key);

}  // namespace host::sdl
