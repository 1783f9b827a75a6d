#pragma once
// Key names: what every front-end reports for a key, what scene data lists in Button::shortcuts
// and what --press takes. One list, so that a key a scene binds is a key a player can press.

#include <string>
#include <string_view>

namespace host {

namespace keys {
inline constexpr char kReturn[] = "Return";  // Enter, keypad Enter
inline constexpr char kEscape[] = "Escape";  // Esc, a phone's back key
inline constexpr char kSpace[] = "Space";
inline constexpr char kUp[] = "Up";
inline constexpr char kDown[] = "Down";
inline constexpr char kLeft[] = "Left";
inline constexpr char kRight[] = "Right";
}  // namespace keys

// The key a typed character stands for: a letter names its capital ("a" and "A" are one key), a
// digit itself, and space, Enter (CR or LF) and Esc their names. Empty for any other character.
std::string key_of_character(int code);

// Whether `name` is one of the names above or a capital letter or digit.
bool is_key_name(std::string_view name);

// What a keyboard prints on the key, for hints on buttons: "Enter" for Return, "Esc" for
// Escape, the name itself for any other key.
std::string key_label(std::string_view name);

// A key name as a person types it, in any case, with the names printed on keyboards taken too:
// "esc" -> "Escape", "Enter" -> "Return", "y" -> "Y". Empty when it names no key.
std::string key_from_name(std::string_view typed);

}  // namespace host
