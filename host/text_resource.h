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

// Reads a file read-only. nullopt when it cannot be opened or read.
std::optional<std::string> read_file(const std::string& path);

std::shared_ptr<const TextResource> make_text_resource(std::string name, std::string text);

}  // namespace host
