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

// The whole file's bytes, as read_asset() finds them. Where the system can, the file is mapped
// rather than read: a font is read only where it is used, a fraction of it.
class AssetBytes {
 public:
  static std::optional<AssetBytes> load(const std::string& path,
                                        std::uintmax_t max_bytes = UINTMAX_MAX);
  ~AssetBytes();
  AssetBytes(AssetBytes&& other) noexcept;
  AssetBytes& operator=(AssetBytes&& other) noexcept;
  AssetBytes(const AssetBytes&) = delete;
  AssetBytes& operator=(const AssetBytes&) = delete;

  const std::uint8_t* data() const { return mapped_ != nullptr ? mapped_ : read_.data(); }
  std::size_t size() const { return mapped_ != nullptr ? mapped_size_ : read_.size(); }

 private:
  AssetBytes() = default;
  std::vector<std::uint8_t> read_;
  const std::uint8_t* mapped_ = nullptr;
  std::size_t mapped_size_ = 0;
};

}  // namespace host::sdl
