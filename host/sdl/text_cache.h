#pragma once
// Label text as textures. Rendering text is the costly part of a frame, so a text is rendered
// once for its layout and colour and kept while it is drawn; entries not drawn for a while are
// dropped. The colour is rendered in, since a software renderer tints a texture ten times slower
// than it copies one; only the opacity, which fades animate, is applied when drawing.

#include <SDL.h>

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/draw/pixel_fit.h"
#include "host/sdl/fonts.h"
#include "host/sdl/handles.h"
#include "host/widgets/label.h"

namespace host::sdl {

struct TextBlock {
  TexturePtr texture;  // the text in its colour on clear; fade with SDL_SetTextureAlphaMod
  int w = 0, h = 0;
  int size = 0;  // the pixel size it fitted at
  long last_used = 0;
};

struct TextLayout {
  std::string text;
  int size = 0;  // pixels asked for; shrunk a step at a time until the text fits the box
  int min_size =
      0;  // pixels it may shrink to (host/widgets/text_fit.h); below `size` or it does not
  bool bold = false;
  std::uint8_t r = 255, g = 255, b = 255;
  Align align = Align::Center;
  bool wrap = true;
  int box_w = 0, box_h = 0;  // pixels; 0 means no limit
  auto operator<=>(const TextLayout&) const = default;
};

class TextCache {
 public:
  static constexpr long kKeepFrames = 300;  // whole frames undrawn: about five seconds of them

  TextCache(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

  const TextBlock* get(const TextLayout& layout);  // nullptr for an empty text
  void end_frame(bool whole);                      // drops what went undrawn too long
  void clear() { entries_.clear(); }               // the renderer lost its textures

  std::size_t size() const { return entries_.size(); }
  long renders() const { return renders_; }

 private:
  static constexpr std::size_t kWidthsKept = 4096;  // of measured pieces, then forgotten

  TextBlock render(const TextLayout& layout);
  draw::Fitted lay_out(const TextLayout& layout);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  std::map<TextLayout, TextBlock> entries_;
  std::unordered_map<std::string, int> widths_;  // by size, weight and text
  long frame_ = 0;
  long renders_ = 0;
};

}  // namespace host::sdl
