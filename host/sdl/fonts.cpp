#include "host/sdl/fonts.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/sdl/assets.h"
#include "host/sdl/startup_error.h"
#include "host/services/text_resource.h"

namespace host::sdl {

namespace {

constexpr const char* kHowToGetOne = "install fonts-dejavu-core, or pass --font FILE.ttf";

// Far above any real font (large CJK collections are some tens of MiB): what is bigger is not
// a font, and reading it would only eat memory.
constexpr std::uintmax_t kMaxFontBytes = std::uintmax_t{256} << 20;

AssetBytes read_font(const std::string& path) {
#ifndef __ANDROID__
  // A device or a pipe (/dev/zero) never ends: only a file on disk can be a font.
  std::error_code error;
  if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
    throw StartupError("the font file " + path + " is not a regular file; " + kHowToGetOne);
  }
#endif
  std::optional<AssetBytes> data;
  try {
    data = AssetBytes::load(path, kMaxFontBytes);
  } catch (const FileTooLarge& e) {
    throw StartupError("the font file " + path + " is larger than " + size_text(e.limit()) +
                       ", more than any font; " + kHowToGetOne);
  }
  if (!data) throw StartupError("cannot read the font file " + path + "; " + kHowToGetOne);
  return std::move(*data);
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

Fonts::Fonts(const FontFiles& files) {
  for (bool bold : {false, true}) {
    const bool own_face = bold && !files.bold.empty();
    const std::string& path = own_face ? files.bold : files.regular;
    Face& face = faces_[bold ? 1 : 0];
    // In memory: FreeType reading a file piece by piece makes the first frame twice as slow.
    if (!bold || own_face) face.data = read_font(path);
    face.source = own_face || !bold ? &*face.data : &*faces_[0].data;
    face.made_bold = bold && !own_face;
    face.font = open(face, 28);
    if (!face.font) {
      throw StartupError("cannot use " + path + " as a font (" + TTF_GetError() + "); " +
                         kHowToGetOne);
    }
    face.size = 28;
  }
}

FontPtr Fonts::open(const Face& face, int pixels) {
  const auto& data = *face.source;
  FontPtr font(
      TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixels));
  if (font && face.made_bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  // Unhinted, as a phone draws text: hinting runs each glyph's TrueType program at every size,
  // once for the shaper's advance and once for the glyph, an eighth of a start's instructions.
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

TTF_Font& Fonts::at(int pixels, bool bold) {
  pixels = std::clamp(pixels, kMinSize, kMaxSize);
  Face& face = faces_[bold ? 1 : 0];
  if (face.size != pixels) {
    if (TTF_SetFontSize(face.font.get(), pixels) != 0) {
      throw std::runtime_error(std::string("cannot size the font: ") + TTF_GetError());
    }
    face.size = pixels;
  }
  return *face.font;
}

std::string Fonts::missing_letters() {
  std::string missing;
  TTF_Font& font = at(28, false);
  for (char32_t c : std::u32string_view(kTurkishLetters)) {
    if (!TTF_GlyphIsProvided32(&font, static_cast<Uint32>(c))) append_utf8(missing, c);
  }
  return missing;
}

}  // namespace host::sdl
