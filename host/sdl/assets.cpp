/*
 * Opens files through SDL and loads them whole, either copied into a vector or mapped into memory.
 * AssetBytes::load() tries a mapping first where the build allows it, and otherwise falls back to
 * read_asset(), which reads through open_asset(). Both ways keep to the same byte limit and throw
 * FileTooLarge above it. A loaded object owns a mapping or a vector, and a non-null mapped_ tells
 * which.
 */
#include "host/sdl/assets.h"

#include <SDL.h>

#if !defined(__ANDROID__) && defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define YARISMA_MAP_FILES 1
#endif

#include <utility>

#include "host/services/text_resource.h"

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
  // The reported size only allows an early refusal and saves reallocations. It is negative when
  // SDL cannot tell, so the loop below checks the limit again on the bytes that arrive.
  if (const Sint64 size = SDL_RWsize(file.get()); size > 0) {
    if (static_cast<std::uintmax_t>(size) > max_bytes) throw FileTooLarge(path, max_bytes);
    data.reserve(static_cast<std::size_t>(size));
  }
  std::uint8_t buffer[65536];
  // SDL_RWread tells an error and the end of the file alike; a directory errs at once.
  for (std::size_t got; (got = SDL_RWread(file.get(), buffer, 1, sizeof buffer)) > 0;) {
    // Checked before the insert, so data never outgrows the limit: with max_bytes at 100000, a
    // first read of 65536 fits, and a second full one would make 131072 and throws.
    if (data.size() + got > max_bytes) throw FileTooLarge(path, max_bytes);
    data.insert(data.end(), buffer, buffer + got);
  }
  if (data.empty()) return std::nullopt;
  return data;
}

namespace {

#ifdef YARISMA_MAP_FILES
// The path open_asset() would open, for the system's own calls.
std::string asset_path(const std::string& path) {
  if (!path.empty() && path.front() != '/') {
    std::unique_ptr<char, Deleter<SDL_free>> base(SDL_GetBasePath());
    if (base) {
      std::string beside = base.get() + path;
      if (::access(beside.c_str(), R_OK) == 0) return beside;
    }
  }
  return path;
}
#endif

}  // namespace

std::optional<AssetBytes> AssetBytes::load(const std::string& path, std::uintmax_t max_bytes) {
  AssetBytes bytes;
#ifdef YARISMA_MAP_FILES
  const int fd = ::open(asset_path(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat info {};
    void* mapped = MAP_FAILED;
    // Only a regular file keeps its length; anything else is read, with its limit.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    if (regular && static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
      ::close(fd);
      throw FileTooLarge(path, max_bytes);
    }
    if (regular) {
      mapped =
          ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);  // the mapping stays
    // A file that is empty, not regular or could not be mapped goes on to read_asset() below, as
    // does one that failed to open.
    if (mapped != MAP_FAILED) {
      bytes.mapped_ = static_cast<const std::uint8_t*>(mapped);
      bytes.mapped_size_ = static_cast<std::size_t>(info.st_size);
      return bytes;
    }
  }
#endif
  auto read = read_asset(path, max_bytes);
  if (!read) return std::nullopt;
  bytes.read_ = std::move(*read);
  return bytes;
}

AssetBytes::~AssetBytes() {
#ifdef YARISMA_MAP_FILES
  if (mapped_ != nullptr) ::munmap(const_cast<std::uint8_t*>(mapped_), mapped_size_);
#endif
}

// The source gives up its mapping, so that only one destructor unmaps it.
AssetBytes::AssetBytes(AssetBytes&& other) noexcept
    : read_(std::move(other.read_)),
      mapped_(std::exchange(other.mapped_, nullptr)),
      mapped_size_(std::exchange(other.mapped_size_, 0)) {}

AssetBytes& AssetBytes::operator=(AssetBytes&& other) noexcept {
  if (this != &other) {
    // Takes the old mapping and unmaps it when the block ends, so overwriting the members leaks
    // nothing. Assigning an object to itself must not get here: its contents would leave with the
    // temporary.
    AssetBytes gone(std::move(*this));
    read_ = std::move(other.read_);
    mapped_ = std::exchange(other.mapped_, nullptr);
    mapped_size_ = std::exchange(other.mapped_size_, 0);
  }
  return *this;
}

}  // namespace host::sdl
