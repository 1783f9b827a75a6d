/*
 * Turns POSIX or browser locale names into the underscore form kept in culture_, with en_US as the
 * fallback.
 */
#include "host/services/locale.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace host {

Locale::Locale() : culture_(culture_from_environment()) {}

void Locale::set_culture(std::string_view name) {
  culture_ = culture_from_posix(name);
}

std::string Locale::culture_from_posix(std::string_view name) {
  // With neither mark present the search gives npos, and substr keeps the whole name.
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en_US";
  std::string culture(name);
  std::replace(culture.begin(), culture.end(), '-', '_');
  return culture;
}

std::string Locale::culture_from_environment() {
  for (const char* variable : std::array{"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set but empty counts as unset, so the next one decides.
    if (value != nullptr && *value != '\0') return culture_from_posix(value);
  }
  return "en_US";
}

}  // namespace host
