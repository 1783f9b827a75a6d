// The desktop corner: fontconfig finds the font. Android builds android_font.cpp instead.

#include "host/sdl/desktop_font.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <utility>

#include "host/sdl/fonts.h"
#include "host/sdl/startup_error.h"

namespace host::sdl {

namespace {

using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The file fontconfig offers for `name`, if it has every letter the game writes. A desktop
// without DejaVu may offer another family: that is fine as long as Turkish text shows.
std::string match(FcConfig* config, const char* name) {
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
  if (!pattern) return {};
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr font(FcFontMatch(config, pattern.get(), &result), FcPatternDestroy);
  if (!font) return {};
  FcChar8* file = nullptr;
  FcCharSet* letters = nullptr;
  if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  if (FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &letters) != FcResultMatch) return {};
  for (char32_t c : std::u32string_view(kTurkishLetters)) {
    if (!FcCharSetHasChar(letters, static_cast<FcChar32>(c))) return {};
  }
  return reinterpret_cast<const char*>(file);
}

}  // namespace

std::optional<FontFiles> usual_fonts() {
  // Where fonts-dejavu-core puts them: starting fontconfig takes longer than opening the window.
  constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (access(kRegular, R_OK) != 0) return std::nullopt;
  return FontFiles{kRegular, access(kBold, R_OK) == 0 ? kBold : ""};
}

FontFiles platform_fonts() {
  if (auto usual = usual_fonts()) return std::move(*usual);
  return fontconfig_fonts();
}

FontFiles fontconfig_fonts() {
  ConfigPtr config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  FontFiles files;
  if (config) {
    files.regular = match(config.get(), "DejaVu Sans");
    files.bold = match(config.get(), "DejaVu Sans:bold");
  }
  if (files.bold == files.regular) files.bold.clear();  // no bold face: drawn bold instead
  if (files.regular.empty()) {
    throw StartupError(
        "no font with Turkish letters found (looked for DejaVu Sans); install "
        "fonts-dejavu-core, or pass --font FILE.ttf");
  }
  return files;
}

}  // namespace host::sdl
