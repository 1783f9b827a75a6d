#pragma once
// A packaged text file, read whole into one string.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct TextResource {
  std::string name;
  std::string text;
};

// Reads a file read-only. nullopt when it cannot be opened or read, or is not a regular file.
std::optional<std::string> read_file(const std::string& path);

// The text with each maximal ill-formed subsequence (the Unicode "maximal subpart": overlongs,
// surrogates and code points past U+10FFFF included) replaced by U+FFFD; valid text is unchanged.
std::string to_valid_utf8(std::string_view text);

std::shared_ptr<const TextResource> make_text_resource(std::string name, std::string text);

}  // namespace host
