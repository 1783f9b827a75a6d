/*
 * Reads a file's bytes into one string, and wraps named text as a shared, immutable resource.
 */
#include "host/text_resource.h"

#include <fstream>
#include <sstream>

namespace host {

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file sets failbit on out only, so it yields an empty string, not nullopt.
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

std::shared_ptr<const TextResource> make_text_resource(std::string name, std::string text) {
  return std::make_shared<const TextResource>(TextResource{std::move(name), std::move(text)});
}

}  // namespace host
