#pragma once
// Pictures as PNG through libpng (which the font renderer loads anyway), in SDL's 32-bit ARGB
// surfaces: written for screenshots, read back by tests and tools.

#include <cstdint>
#include <string>
#include <vector>

#include "host/sdl/handles.h"

namespace host::sdl {

// The whole file in memory, so that the caller checks every write of it. False on failure.
bool encode_png(const SDL_Surface& argb8888, std::vector<std::uint8_t>& out);

// An ARGB8888 surface, or none with SDL's error set to why.
SurfacePtr load_png(const std::string& path);

}  // namespace host::sdl
