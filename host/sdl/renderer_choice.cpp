#include "host/sdl/renderer_choice.h"

#include <system_error>

namespace host::sdl {

namespace {
// A render node: the device a GPU driver offers for drawing. Without one, SDL's OpenGL renderer
// would run on Mesa's software rasterizer.
bool has_render_node(const std::filesystem::path& dri) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(dri, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}
}  // namespace

RendererKind choose_renderer(std::string_view video_driver, const char* asked,
                             const std::filesystem::path& dri) {
  if (asked != nullptr && *asked != '\0') return RendererKind::Asked;
  if (video_driver == "offscreen" || video_driver == "dummy") return RendererKind::Software;
#if defined(__linux__) && !defined(__ANDROID__)
  return has_render_node(dri) ? RendererKind::Accelerated : RendererKind::Software;
#else
  (void)dri;
  (void)has_render_node;
  return RendererKind::Accelerated;
#endif
}

}  // namespace host::sdl
