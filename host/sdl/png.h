#pragma once
// Pictures as PNG through libpng (which the font renderer loads anyway), in SDL's 32-bit ARGB
// surfaces: written for screenshots, read back by tests and tools.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/sdl/handles.h"

namespace host::sdl {

// The whole file in memory, so that the caller checks every write of it. False on failure.
bool encode_png(const SDL_Surface& argb8888, std::vector<std::uint8_t>& out);

// Writes bytes to path, made or emptied first, checking every write and the close: a full disk
// must not pass for a saved picture. It never waits on a reader: a pipe with none is
// refused at once (ENXIO), and one whose reader stops reading is given up as soon as `stopped`
// says so (asked at least every 100 ms). 0 once written, else errno: ECANCELED when stopped. A
// regular file that could not be written whole is removed.
int write_picture_file(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       const std::function<bool()>& stopped);

// An ARGB8888 surface, or none with SDL's error set to why.
SurfacePtr load_png(const std::string& path);

}  // namespace host::sdl
