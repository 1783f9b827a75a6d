#pragma once
// Which renderer a window gets. Creating an OpenGL renderer only to find Mesa's software
// rasterizer behind it leaves Mesa mapped for the rest of the run (tens of MiB, a pool of
// threads, a slower start), so the choice is made before any renderer is created.

#include <filesystem>
#include <string_view>

namespace host::sdl {

enum class RendererKind {
  Asked,        // SDL_RENDER_DRIVER is set: SDL's choice under that hint
  Accelerated,  // a GPU is there: SDL's accelerated renderer
  Software,     // none: SDL's software renderer, straight into the window's memory
};

// `asked`: SDL_RENDER_DRIVER's value or null; `dri`: where the kernel lists render nodes
// (/dev/dri on Linux). The off-screen video driver has no GPU. Elsewhere than desktop Linux the
// platform always has one.
RendererKind choose_renderer(std::string_view video_driver, const char* asked,
                             const std::filesystem::path& dri = "/dev/dri");

}  // namespace host::sdl
