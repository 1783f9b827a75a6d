// Locale::upper by ICU's case rules: the backend wherever ICU is built.
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "host/services/locale.h"

namespace host {

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// Runs one ICU conversion into a buffer of `guess` units, and once more at the exact size ICU
// asked for when the guess was short.
template <class Text, class Convert>
Text convert(std::int32_t guess, Convert convert_into) {
  Text out(static_cast<std::size_t>(guess), {});
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t length = convert_into(out.data(), guess, status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    length = convert_into(out.data(), length, status);
  }
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
  out.resize(static_cast<std::size_t>(length));
  return out;
}

}  // namespace

std::string Locale::upper(std::string_view utf8) const {
  if (utf8.empty()) return {};
  if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("Locale::upper: text too long");
  }
  const auto source_length = static_cast<std::int32_t>(utf8.size());

  // UTF-8 never needs more UTF-16 units than it has bytes, even with every byte substituted.
  const auto utf16 = convert<std::u16string>(
      source_length, [&](UChar* out, std::int32_t capacity, UErrorCode& status) {
        std::int32_t length = 0;
        u_strFromUTF8WithSub(out, capacity, &length, utf8.data(), source_length, kReplacement,
                             nullptr, &status);
        return length;
      });

  const auto utf16_length = static_cast<std::int32_t>(utf16.size());
  const auto upper = convert<std::u16string>(
      utf16_length, [&](UChar* out, std::int32_t capacity, UErrorCode& status) {
        return u_strToUpper(out, capacity, utf16.data(), utf16_length, culture_.c_str(), &status);
      });

  const auto upper_length = static_cast<std::int32_t>(upper.size());
  // A UTF-16 unit takes at most three UTF-8 bytes; a surrogate pair takes four for two.
  const auto utf8_guess = static_cast<std::int32_t>(std::min<std::int64_t>(
      std::int64_t{3} * upper_length, std::numeric_limits<std::int32_t>::max()));
  return convert<std::string>(
      utf8_guess, [&](char* out, std::int32_t capacity, UErrorCode& status) {
        std::int32_t length = 0;
        u_strToUTF8(out, capacity, &length, upper.data(), upper_length, &status);
        return length;
      });
}

bool Locale::known(std::string_view name) {
  const std::string culture = culture_from_posix(name);
  char language[ULOC_LANG_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(culture.c_str(), language, ULOC_LANG_CAPACITY, &status);
  if (U_FAILURE(status) || language[0] == '\0') return false;
  // Only languages ICU has data for count; "xx" parses as a language but has none.
  for (std::int32_t i = 0, n = uloc_countAvailable(); i < n; ++i) {
    char available[ULOC_LANG_CAPACITY] = {};
    UErrorCode s = U_ZERO_ERROR;
    uloc_getLanguage(uloc_getAvailable(i), available, ULOC_LANG_CAPACITY, &s);
    if (U_SUCCESS(s) && std::strcmp(available, language) == 0) return true;
  }
  return false;
}

}  // namespace host
