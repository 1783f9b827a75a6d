#include "host/terminal/keys.h"

#include <curses.h>

namespace host::terminal {

namespace {
constexpr int kEscape = 27, kCtrlC = 3;
}

KeyPress key_press(int code, bool function_key) {
  using Kind = KeyPress::Kind;
  if (function_key) {
    switch (code) {
      case KEY_RESIZE:
        return {Kind::Resize, {}};
      case KEY_ENTER:
        return {Kind::Named, "Return"};
      case KEY_UP:
        return {Kind::Named, "Up"};
      case KEY_DOWN:
        return {Kind::Named, "Down"};
      case KEY_LEFT:
        return {Kind::Named, "Left"};
      case KEY_RIGHT:
        return {Kind::Named, "Right"};
      default:
        return {};
    }
  }
  if (code == 'q' || code == 'Q' || code == kCtrlC) return {Kind::Quit, {}};
  if (code == kEscape) return {Kind::Named, "Escape"};
  if (code == '\n' || code == '\r') return {Kind::Named, "Return"};
  if (code == ' ') return {Kind::Named, "Space"};
  if (code >= 'a' && code <= 'z')
    return {Kind::Named, std::string(1, static_cast<char>(code - 'a' + 'A'))};
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    return {Kind::Named, std::string(1, static_cast<char>(code))};
  }
  return {};
}

}  // namespace host::terminal
