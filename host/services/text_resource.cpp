#include "host/services/text_resource.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace host {

FileTooLarge::FileTooLarge(const std::string& path, std::uintmax_t limit)
    : std::runtime_error(path + " is larger than " + size_text(limit)), limit_(limit) {}

std::string size_text(std::uintmax_t bytes) {
  constexpr std::uintmax_t kKiB = 1024, kMiB = kKiB * 1024, kGiB = kMiB * 1024;
  for (const auto& [unit, name] : {std::pair{kGiB, " GiB"}, {kMiB, " MiB"}, {kKiB, " KiB"}}) {
    if (bytes >= unit && bytes % unit == 0) return std::to_string(bytes / unit) + name;
  }
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> read_file(const std::string& path, std::uintmax_t max_bytes) {
  // A directory opens as a stream on Linux and then reads as empty text.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  // Sized before it is read: a huge (or sparse) file is refused without taking the memory.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > max_bytes) throw FileTooLarge(path, max_bytes);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    if (text.size() + got > max_bytes) throw FileTooLarge(path, max_bytes);
    text.append(buffer, got);
  }
  if (in.bad()) return std::nullopt;
  return text;
}

std::shared_ptr<const TextResource> make_text_resource(std::string name, std::string text) {
  return std::make_shared<const TextResource>(TextResource{std::move(name), std::move(text)});
}

namespace {

// Well-formed sequences by lead byte (Unicode table 3-7): how many trail bytes follow and the
// range of the first one, which is what shuts out overlongs, surrogates and values past U+10FFFF.
struct Lead {
  int trails;  // -1: never a lead byte
  unsigned char low = 0x80, high = 0xBF;
};

Lead lead_of(unsigned char b) {
  if (b < 0x80) return {0};
  if (b < 0xC2) return {-1};  // a trail byte, or the overlong leads C0 and C1
  if (b < 0xE0) return {1};
  if (b == 0xE0) return {2, 0xA0};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b < 0xF0) return {2};
  if (b == 0xF0) return {3, 0x90};
  if (b < 0xF4) return {3};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {-1};
}

}  // namespace

std::string to_valid_utf8(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  std::size_t valid_from = 0;  // start of the run of well-formed bytes not yet copied
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = lead_of(static_cast<unsigned char>(text[i]));
    // The longest prefix that can still start a well-formed sequence; a shorter one than the
    // lead asks for is replaced as one unit, and decoding goes on at the byte that broke it.
    std::size_t n = 1;
    while (lead.trails >= static_cast<int>(n) && i + n < text.size()) {
      const auto b = static_cast<unsigned char>(text[i + n]);
      const unsigned char low = n == 1 ? lead.low : 0x80;
      const unsigned char high = n == 1 ? lead.high : 0xBF;
      if (b < low || b > high) break;
      ++n;
    }
    if (lead.trails + 1 != static_cast<int>(n)) {
      out.append(text.substr(valid_from, i - valid_from));
      out.append(kReplacement);
      valid_from = i + n;
    }
    i += n;
  }
  out.append(text.substr(valid_from));
  return out;
}

}  // namespace host
