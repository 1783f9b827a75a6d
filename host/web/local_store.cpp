#include "host/web/local_store.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// clang-format off
// 1 and *text (malloc'd) when the key holds a document, 0 when it is missing, -1 when the
// storage cannot be read.
EM_JS(int, js_store_read, (const char* key, char** text), {
  let value;
  try {
    value = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return -1;
  }
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  if (out === 0) return -1;
  stringToUTF8(value, out, size);
  HEAP32[text >> 2] = out;
  return 1;
});

// An empty string when kept, else why not.
EM_JS(char*, js_store_write, (const char* key, const char* text, int length), {
  let why = "";
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, length));
  } catch (e) {
    why = String(e && e.name ? e.name : e);
  }
  const size = lengthBytesUTF8(why) + 1;
  const out = _malloc(size);
  if (out !== 0) stringToUTF8(why, out, size);
  return out;
});

// The key it was moved to (malloc'd), beside earlier ones and never over one; null when it
// could not be moved: the damaged copy then stays where it is.
EM_JS(char*, js_store_set_aside, (const char* key, const char* aside), {
  let kept = null;
  try {
    const storage = window.localStorage;
    const value = storage.getItem(UTF8ToString(key));
    if (value === null) return 0;
    const base = UTF8ToString(aside);
    for (let n = 0; n < 1000 && kept === null; ++n) {
      const name = n === 0 ? base : base + "." + n;
      if (storage.getItem(name) === null) kept = name;
    }
    if (kept === null) return 0;
    storage.setItem(kept, value);
    storage.removeItem(UTF8ToString(key));
  } catch (e) {
    return 0;
  }
  const size = lengthBytesUTF8(kept) + 1;
  const out = _malloc(size);
  if (out !== 0) stringToUTF8(kept, out, size);
  return out;
});
// clang-format on

struct Free {
  void operator()(char* p) const { std::free(p); }
};

std::string key(std::string_view name) {
  return "yarisma/" + std::string(name);
}

}  // namespace

namespace host::web {

Store::Read LocalStore::read(std::string_view name) {
  if (auto it = unsaved_.find(name); it != unsaved_.end())
    return {Read::Status::Ok, it->second, {}};
  if (stuck_.contains(name)) return {};
  char* raw = nullptr;
  const int status = js_store_read(key(name).c_str(), &raw);
  std::unique_ptr<char, Free> text(raw);
  if (status == 0) return {};
  if (status < 0 || !text) return {Read::Status::Unreadable, {}, "the storage cannot be read"};
  if (std::strlen(text.get()) > kMaxBytes)
    return {Read::Status::Unreadable, {}, "larger than 1 MiB"};
  return {Read::Status::Ok, text.get(), {}};
}

bool LocalStore::write(std::string_view name, std::string_view text) {
  if (!stuck_.contains(name)) {
    std::unique_ptr<char, Free> why(
        js_store_write(key(name).c_str(), text.data(), static_cast<int>(text.size())));
    if (why && *why == '\0') {
      if (auto it = unsaved_.find(name); it != unsaved_.end()) unsaved_.erase(it);
      return true;
    }
    if (!failed_) {
      failed_ = true;
      log_.info("cannot keep " + where(name) + " (" + (why ? why.get() : "no memory") +
                "); the game goes on without saving");
    }
  }
  // Kept for the rest of this visit: the game's own counts still add up.
  unsaved_.insert_or_assign(std::string(name), std::string(text));
  return false;
}

Store::Aside LocalStore::set_aside(std::string_view name) {
  std::unique_ptr<char, Free> kept(
      js_store_set_aside(key(name).c_str(), key(std::string(name) + ".bad").c_str()));
  if (kept) return {true, "the browser's storage (" + std::string(kept.get()) + ")"};
  stuck_.emplace(name);
  return {false, "the storage refused"};
}

std::unique_ptr<Store::Hold> LocalStore::hold(std::string_view) {
  // A page's script runs alone: another tab's write comes between two of ours, never inside.
  return std::make_unique<Hold>();
}

std::string LocalStore::where(std::string_view name) const {
  return "the browser's storage (" + key(name) + ")";
}

}  // namespace host::web
