#pragma once
// Files the game ships or is pointed at, opened through SDL's RWops so that the same call reads
// from an Android package.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/sdl/handles.h"

namespace host::sdl {

// The file, open for reading. An absolute path is opened as it is; a relative one is looked for
// beside the executable (SDL_GetBasePath), then in the working folder, and on Android in the
// package's assets. Unset when there is no such file.
RWopsPtr open_asset(const std::string& path);

// The whole file, read through open_asset(). nullopt when it is missing, unreadable or empty;
// host::FileTooLarge when it has more than max_bytes, found before they are taken (a device
// like /dev/zero has no end to read to).
std::optional<std::vector<std::uint8_t>> read_asset(const std::string& path,
                                                    std::uintmax_t max_bytes = UINTMAX_MAX);

}  // namespace host::sdl
