#pragma once
// The page's culture for upper-casing: `?locale=` when the browser knows it, else the
// browser's own language. An unknown `?locale=` falls back with one console line.

#include <string>

namespace host::web {

std::string page_culture();  // a BCP 47 tag, "tr-TR"; "en-US" when the browser names none

}  // namespace host::web
