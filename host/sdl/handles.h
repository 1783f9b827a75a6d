#pragma once
// Owning handles for SDL's C objects: each one is freed by its own SDL call.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace host::sdl {

template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* p) const {
    if (p != nullptr) Free(p);
  }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;
using RWopsPtr = std::unique_ptr<SDL_RWops, Deleter<SDL_RWclose>>;

}  // namespace host::sdl
