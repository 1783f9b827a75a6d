// The floor the web app's start is measured against: a page that loads a WebAssembly module
// and draws one frame on a full-page canvas, and nothing else.
#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, draw_one_frame, (), {
  const canvas = document.getElementById("canvas");
  canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
  canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
  const ctx = canvas.getContext("2d", { alpha: false });
  ctx.fillStyle = "#0d1a5c";
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  requestAnimationFrame(() => performance.mark("bare-first-frame"));
});
// clang-format on

int main() {
  draw_one_frame();
  return 0;
}
