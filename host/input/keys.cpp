/*
 * Converts between character codes, typed words, key names and printed labels. Two constant tables
 * serve the longer names: one is searched to recognise a name, the other to swap it for its
 * printed word or back. A single character goes through the character conversion instead, and an
 * empty string means no key. Nothing here changes state, so calls may come in any order.
 */
#include "host/input/keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {

namespace {
constexpr int kEscapeCode = 27;
// is_key_name() refuses a longer name that is missing here, and key_from_name() knows it only if
// kPrinted has it.
constexpr std::array kNamed{keys::kReturn, keys::kEscape, keys::kSpace, keys::kUp,
                            keys::kDown,   keys::kLeft,   keys::kRight};

// Keys whose keyboards print another word on them than their name.
struct Printed {
  const char* name;
  const char* printed;
};
constexpr std::array kPrinted{Printed{keys::kReturn, "Enter"}, Printed{keys::kEscape, "Esc"}};
}  // namespace

std::string key_of_character(int code) {
  if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    return std::string(1, static_cast<char>(code));
  }
  if (code == '\n' || code == '\r') return keys::kReturn;
  if (code == kEscapeCode) return keys::kEscape;
  if (code == ' ') return keys::kSpace;
  return {};
}

bool is_key_name(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
  for (std::string_view named : kNamed) {
    if (name == named) return true;
  }
  return false;
}

std::string key_label(std::string_view name) {
  for (const Printed& p : kPrinted) {
    if (name == p.name) return p.printed;
  }
  return std::string(name);
}

std::string key_from_name(std::string_view typed) {
  // The cast keeps a byte above 127 from turning negative where char is signed. "y" becomes 'y' -
  // 'a' + 'A', which is "Y".
  if (typed.size() == 1) return key_of_character(static_cast<unsigned char>(typed[0]));
  const auto same = [typed](std::string_view name) {
    // Lengths are compared first because std::equal takes only the start of the second range and
    // would read past a shorter name.
    return typed.size() == name.size() &&
           std::equal(typed.begin(), typed.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) ==
                    std::tolower(static_cast<unsigned char>(b));
           });
  };
  for (const Printed& p : kPrinted) {
    if (same(p.printed)) return p.name;
  }
  for (std::string_view named : kNamed) {
    if (same(named)) return std::string(named);
  }
  return {};
}

}  // namespace host
