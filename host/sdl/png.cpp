#include "host/sdl/png.h"

#include <png.h>

namespace host::sdl {

namespace {
// SDL's ARGB8888 is a native-endian 32-bit word: B, G, R, A in memory on little-endian machines.
constexpr png_uint_32 kFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
}  // namespace

bool encode_png(const SDL_Surface& picture, std::vector<std::uint8_t>& out) {
  if (picture.format == nullptr || picture.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.w);
  image.height = static_cast<png_uint_32>(picture.h);
  image.format = kFormat;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels, picture.pitch,
                                nullptr) == 0) {
    return false;
  }
  out.resize(size);
  const bool written = png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels,
                                                 picture.pitch, nullptr) != 0;
  out.resize(written ? size : 0);
  return written;
}

SurfacePtr load_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    SDL_SetError("%s: %s", path.c_str(), image.message);
    return nullptr;
  }
  image.format = kFormat;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                    static_cast<int>(image.height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    png_image_free(&image);
    return nullptr;
  }
  if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
    SDL_SetError("%s: %s", path.c_str(), image.message);
    return nullptr;  // the read freed what it held
  }
  return surface;
}

}  // namespace host::sdl
