#pragma once
// A packaged text file, read whole into one string.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

struct TextResource {
  std::string name;
  std::string text;
};

// A file that is larger than its reader takes; checked before anything is read.
class FileTooLarge : public std::runtime_error {
 public:
  FileTooLarge(const std::string& path, std::uintmax_t limit);
  std::uintmax_t limit() const { return limit_; }

 private:
  std::uintmax_t limit_;
};

// "16 MiB", "512 KiB", "100 bytes": a size limit as a person reads it.
std::string size_text(std::uintmax_t bytes);

// Reads a file read-only. nullopt when it cannot be opened or read, or is not a regular file;
// FileTooLarge when it has more than max_bytes (also when it grows past them while read).
std::optional<std::string> read_file(const std::string& path,
                                     std::uintmax_t max_bytes = UINTMAX_MAX);

// The text with each maximal ill-formed subsequence (the Unicode "maximal subpart": overlongs,
// surrogates and code points past U+10FFFF included) replaced by U+FFFD; valid text is unchanged.
std::string to_valid_utf8(std::string_view text);

std::shared_ptr<const TextResource> make_text_resource(std::string name, std::string text);

}  // namespace host
