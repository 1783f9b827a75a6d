#include "host/sdl/assets.h"

#include <SDL.h>

#include "host/text_resource.h"

namespace host::sdl {

RWopsPtr open_asset(const std::string& path) {
#ifndef __ANDROID__
  if (!path.empty() && path.front() != '/') {
    std::unique_ptr<char, Deleter<SDL_free>> base(SDL_GetBasePath());
    if (base) {
      if (RWopsPtr beside(SDL_RWFromFile((base.get() + path).c_str(), "rb")); beside) return beside;
    }
  }
#endif
  return RWopsPtr(SDL_RWFromFile(path.c_str(), "rb"));
}

std::optional<std::vector<std::uint8_t>> read_asset(const std::string& path,
                                                    std::uintmax_t max_bytes) {
  RWopsPtr file = open_asset(path);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> data;
  if (const Sint64 size = SDL_RWsize(file.get()); size > 0) {
    if (static_cast<std::uintmax_t>(size) > max_bytes) throw FileTooLarge(path, max_bytes);
    data.reserve(static_cast<std::size_t>(size));
  }
  std::uint8_t buffer[65536];
  // SDL_RWread tells an error and the end of the file alike; a directory errs at once.
  for (std::size_t got; (got = SDL_RWread(file.get(), buffer, 1, sizeof buffer)) > 0;) {
    if (data.size() + got > max_bytes) throw FileTooLarge(path, max_bytes);
    data.insert(data.end(), buffer, buffer + got);
  }
  if (data.empty()) return std::nullopt;
  return data;
}

}  // namespace host::sdl
