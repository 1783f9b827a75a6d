#pragma once
// Which font files the game draws with. No SDL here.

#include <optional>
#include <string>

namespace host::sdl {

struct FontFiles {
  std::string regular;
  std::string bold;  // empty: the regular face drawn bold
};

// The platform's font, or StartupError telling how to get one. Desktops ask fontconfig for
// DejaVu Sans (desktop_font.cpp); Android reads the font bundled in its assets (android_font.cpp).
FontFiles platform_fonts();
// The platform's font where it usually lies, when it is there: what platform_fonts() finds
// without a search.
std::optional<FontFiles> usual_fonts();

}  // namespace host::sdl
