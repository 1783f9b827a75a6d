#pragma once
// The game's font: found once at start-up, opened at each pixel size that labels ask for.

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/sdl/font_files.h"
#include "host/sdl/handles.h"

namespace host::sdl {

// The letters the game's texts need beyond ASCII: Turkish, and its quotation marks.
inline constexpr char32_t kTurkishLetters[] = U"çğıöşüÇĞİÖŞÜâî“”’";

// One open face for each weight, set to the size asked for: a face per size would cost a
// quarter of a megabyte each, and sizes change only when a text is rendered anew.
class Fonts {
 public:
  static constexpr int kMinSize = 6;
  static constexpr int kMaxSize = 400;

  explicit Fonts(const FontFiles& files);  // StartupError when a file is missing or no font

  TTF_Font& at(int pixels, bool bold);  // valid until the next call; the size is clamped
  std::string missing_letters();        // of kTurkishLetters, in UTF-8; empty when all are there

 private:
  struct Face {
    std::vector<std::uint8_t> data;  // the file; empty when drawn bold from the regular one
    FontPtr font;                    // reads `data` while it is open
    int size = 0;
  };

  Face faces_[2];  // regular, bold
};

}  // namespace host::sdl
