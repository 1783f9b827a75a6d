/*
 * Picks a language tag in JavaScript and hands it to C++ as a malloc'd UTF-8 string, which
 * page_culture() copies and frees.
 */
#include "host/web/culture.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// clang-format off
EM_JS(char*, js_page_culture, (), {
  let tag = (navigator.languages && navigator.languages[0]) || navigator.language || "en-US";
  const asked = new URLSearchParams(location.search).get("locale");
  if (asked !== null) {
    // Stays empty both for a malformed tag, which throws, and for an unsupported one; either way
    // the browser's tag is kept.
    let known = [];
    try {
      known = Intl.DateTimeFormat.supportedLocalesOf(asked);
    } catch (e) {
      // not a language tag at all
    }
    if (known.length > 0) {
      tag = known[0];
    } else {
      console.info("yarisma: the locale \"" + asked + "\" is not known here; using " + tag);
    }
  }
  const size = lengthBytesUTF8(tag) + 1;
  const out = _malloc(size);
  if (out !== 0) stringToUTF8(tag, out, size);
  return out;
});
// clang-format on

struct Free {
  // The buffer comes from _malloc, so delete would not match it.
  void operator()(char* p) const { std::free(p); }
};

}  // namespace

namespace host::web {

std::string page_culture() {
  std::unique_ptr<char, Free> tag(js_page_culture());
  // Null here means _malloc failed.
  return tag ? std::string(tag.get()) : "en-US";
}

}  // namespace host::web
