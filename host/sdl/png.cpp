/*
 * Converts between 32-bit surfaces in memory and PNG bytes, and puts finished bytes on disk or
 * into a pipe. Encoding and writing are separate steps joined only by a byte vector, so a picture
 * that fails to encode need never touch the target path. Reading goes straight from a path to a
 * new surface. Both directions share one pixel layout, so rows are passed to libpng as they lie,
 * with the surface's own pitch.
 */
#include "host/sdl/png.h"

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  // The second call sets size to the bytes really written; a failure here leaves the vector empty,
  // while the earlier returns leave it as it was.
  out.resize(written ? size : 0);
  return written;
}

int write_picture_file(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       const std::function<bool()>& stopped) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat info {};
  // Asked while the file is open, because the clean-up below may remove a regular file but must
  // leave a pipe or device in place.
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  int error = 0;
  for (std::size_t done = 0; error == 0 && done < bytes.size();) {
    if (stopped && stopped()) {
      error = ECANCELED;
      break;
    }
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n >= 0) {
      // A write may take only part: of 100000 bytes with 65536 taken, the next round offers the
      // remaining 34464.
      done += static_cast<std::size_t>(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{fd, POLLOUT, 0};  // a full pipe: wait for room, a signal or the next look
      ::poll(&ready, 1, 100);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  // An earlier error is kept, since it is the cause.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0 && regular) ::unlink(path.c_str());
  return error;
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
    // The begun read still holds libpng's memory, which only a finished read would release by
    // itself.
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
