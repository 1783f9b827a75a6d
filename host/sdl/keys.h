#pragma once
// Key names as scene data lists them in Button::shortcuts.

#include <SDL.h>

#include <string>

namespace host::sdl {

// The key's name (host/input/keys.h), with the keys that mean the same folded together: keypad
// digits are digits, keypad Enter is Return, Android's back key is Escape. Empty for a key no scene
// can bind.
std::string key_name(SDL_Keycode key);

}  // namespace host::sdl
