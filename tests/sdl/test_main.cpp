// The SDL tests need no display and no sound card: SDL draws into memory and plays to nothing,
// unless the environment already names drivers.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef __SANITIZE_ADDRESS__
  // Mesa's OpenGL, the off-screen driver's default, leaks a little each time SDL unloads it,
  // out of our reach; sanitised runs draw their windows with SDL's own software renderer.
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
