// Locale::upper by the browser's case rules (String.prototype.toLocaleUpperCase): the backend of
// the web build, where ICU is not built.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "host/services/locale.h"

namespace {

// The capitals of `length` bytes at `text`, in a malloc'd UTF-8 buffer whose length goes to
// *out_length. TextDecoder turns invalid bytes into U+FFFD as ICU does, and reads NUL as text.
// An unknown culture falls back to the browser's own rules.
// clang-format off
EM_JS(char*, intl_upper, (const char* text, int length, const char* culture, int* out_length), {
  const source = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
  const tag = UTF8ToString(culture).split("_").join("-");
  let upper;
  try {
    upper = source.toLocaleUpperCase(tag);
  } catch (e) {
    upper = source.toLocaleUpperCase();
  }
  const bytes = new TextEncoder().encode(upper);
  const out = _malloc(bytes.length + 1);
  if (out === 0) return 0;
  HEAPU8.set(bytes, out);
  HEAP32[out_length >> 2] = bytes.length;
  return out;
});
// clang-format on

// clang-format off
EM_JS(int, intl_known, (const char* culture), {
  const tag = UTF8ToString(culture).split("_").join("-");
  try {
    return Intl.DateTimeFormat.supportedLocalesOf(tag).length > 0 ? 1 : 0;
  } catch (e) {
    return 0;  // not a language tag at all
  }
});
// clang-format on

struct Free {
  void operator()(char* p) const { std::free(p); }
};

}  // namespace

namespace host {

std::string Locale::upper(std::string_view utf8) const {
  if (utf8.empty()) return {};
  int length = 0;
  std::unique_ptr<char, Free> out(
      intl_upper(utf8.data(), static_cast<int>(utf8.size()), culture_.c_str(), &length));
  if (!out) throw std::bad_alloc();
  return std::string(out.get(), static_cast<std::size_t>(length));
}

bool Locale::known(std::string_view name) {
  return intl_known(culture_from_posix(name).c_str()) != 0;
}

}  // namespace host
