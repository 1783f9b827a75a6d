#pragma once
// Keys as the front-end reads them: the names scene data lists in Button::shortcuts, or one of
// the keys the front-end keeps for itself.

#include <string>

namespace host::terminal {

struct KeyPress {
  enum class Kind { Ignored, Named, Quit, Resize };
  Kind kind = Kind::Ignored;
  std::string name;  // for Named: a key name (host/input/keys.h)
};

// `code` as curses reports it: a character, or a key code when `function_key`.
// Letters name their capital, so "a" and "A" are one key; q and Ctrl-C quit (Ctrl-C only
// arrives as a key when signals are off).
KeyPress key_press(int code, bool function_key);

}  // namespace host::terminal
