#pragma once
// Culture-aware upper-casing (Turkish i -> İ, ı -> I; English i -> I). The case rules come from
// a backend: ICU's (locale_icu.cpp) where ICU is built, the browser's Intl (web/locale_intl.cpp)
// in the web build. Both pass the same table of cases.

#include <string>
#include <string_view>

namespace host {

class Locale {
 public:
  Locale();  // the culture named by LC_ALL, LC_CTYPE or LANG, first one set; "en_US" when none

  void set_culture(std::string_view name);  // "tr_TR", "tr_TR.UTF-8", "tr-TR", "en_US", ...
  const std::string& culture() const { return culture_; }  // ICU form, e.g. "tr_TR"

  // The whole UTF-8 text in capitals; invalid bytes come back as U+FFFD.
  std::string upper(std::string_view utf8) const;

  // "tr_TR.UTF-8@euro" -> "tr_TR"; a browser's "tr-TR" -> "tr_TR"; "C" and "POSIX" -> "en_US".
  static std::string culture_from_posix(std::string_view name);
  static std::string culture_from_environment();
  // Whether the backend knows the culture's language ("tr_TR", "en", "C"), so that its case
  // rules apply; an unknown one ("garbage") would silently get the root rules.
  static bool known(std::string_view name);

 private:
  std::string culture_;
};

}  // namespace host
