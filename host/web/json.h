/*
 * Each function returns one complete JSON value, quotes included, for the front-end to join into
 * larger messages.
 */
#pragma once
// The little JSON the page reads: strings quoted and escaped, numbers as JavaScript reads them.

#include <cstdio>
#include <string>
#include <string_view>

namespace host::web {

inline std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

inline std::string json_number(double value) {
  // JSON has no form for NaN, which alone is unequal to itself, or for infinities.
  if (!(value == value) || value > 1e300 || value < -1e300) return "null";
  char text[32];
  // Keeps six significant digits: 1234.567 becomes 1234.57.
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

}  // namespace host::web
