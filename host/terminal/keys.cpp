/*
 * Turns one curses code into a quit, a resize, a named key or nothing, testing `function_key`
 * first because it decides how the number is read.
 */
#include "host/terminal/keys.h"

#include <curses.h>

#include "host/input/keys.h"

namespace host::terminal {

namespace {
constexpr int kCtrlC = 3;
}

KeyPress key_press(int code, bool function_key) {
  using Kind = KeyPress::Kind;
  if (function_key) {
    switch (code) {
      case KEY_RESIZE:
        return {Kind::Resize, {}};
      case KEY_ENTER:
        return {Kind::Named, keys::kReturn};
      case KEY_UP:
        return {Kind::Named, keys::kUp};
      case KEY_DOWN:
        return {Kind::Named, keys::kDown};
      case KEY_LEFT:
        return {Kind::Named, keys::kLeft};
      case KEY_RIGHT:
        return {Kind::Named, keys::kRight};
      default:
        return {};
    }
  }
  // Tested before the name lookup, so a shortcut on Q cannot be reached by typing it here.
  if (code == 'q' || code == 'Q' || code == kCtrlC) return {Kind::Quit, {}};
  std::string name = key_of_character(code);
  if (name.empty()) return {};
  return {Kind::Named, std::move(name)};
}

}  // namespace host::terminal
