#pragma once
// The game's font: found once at start-up, opened at each pixel size that labels ask for.

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/sdl/assets.h"
#include "host/sdl/font_files.h"
#include "host/sdl/handles.h"

namespace host::sdl {

// The letters the game's texts need beyond ASCII: Turkish, and its quotation marks.
inline constexpr char32_t kTurkishLetters[] = U"çğıöşüÇĞİÖŞÜâî“”’";

// A few open faces for each weight, each set to one size: a face costs a quarter of a megabyte,
// and changing a face's size makes every glyph again.
class Fonts {
 public:
  static constexpr int kMinSize = 6;
  static constexpr int kMaxSize = 400;

  explicit Fonts(const FontFiles& files);  // StartupError when a file is missing or no font

  TTF_Font& at(int pixels, bool bold);  // valid until the next call; the size is clamped
  std::string missing_letters();        // of kTurkishLetters, in UTF-8; empty when all are there

 private:
  static constexpr std::size_t kSizesOpen = 3;
  struct Sized {
    FontPtr font;
    int size = 0;
    std::uint64_t used = 0;  // when last asked for
  };
  struct Face {
    std::optional<AssetBytes> data;  // the file; none when bold is made from regular
    const AssetBytes* source{};      // the file it reads, while open
    bool made_bold = false;          // regular letters drawn bold
    std::array<Sized, kSizesOpen> open;
  };
  static FontPtr open(const Face& face, int pixels);

  Face faces_[2];  // regular, bold
  std::uint64_t uses_ = 0;
};

}  // namespace host::sdl
