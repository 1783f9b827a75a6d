// The renderer a window gets, decided before any OpenGL is loaded.

#include "host/sdl/renderer_choice.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/core/engine.h"
#include "host/sdl/desktop_font.h"
#include "host/sdl/frontend.h"
#include "tests/app/demo_scene.h"
#include "tests/support/fake_ads.h"

// POSIX leaves it to the program to declare this; the spawn below hands it to the child.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using host::sdl::RendererKind;

class RendererChoiceTest : public ::testing::Test {
 protected:
  RendererChoiceTest() {
    // A subdirectory among the entries must not be taken for a render node.
    fs::create_directories(no_gpu / "by-path");
    fs::create_directories(gpu);
    // The temporary stream creates an empty file and closes it at once; only the name matters to
    // these cases.
    std::ofstream(no_gpu / "card0");  // a display without a render node: simpledrm
    std::ofstream(gpu / "card0");
    std::ofstream(gpu / "renderD128");
  }
  ~RendererChoiceTest() override { fs::remove_all(root); }
  // The process id keeps test processes running side by side out of each other's directories. It
  // must stay declared before the two paths built from it.
  const fs::path root = fs::temp_directory_path() / ("dri_" + std::to_string(::getpid()));
  const fs::path no_gpu = root / "none";
  const fs::path gpu = root / "gpu";
};

TEST_F(RendererChoiceTest, AGpuRendererOnlyWhereThereIsAGpuOrSdlIsAskedFor) {
  struct Case {
    const char* name;
    const char* video;
    // Null stands for an unset variable; an empty string, as in the wayland case, counts as unset
    // too.
    const char* asked;
    fs::path dri;
    RendererKind kind;
  };
  // A named driver wins over everything, with a GPU or without. Next, off-screen means software
  // even beside a render node, and only then does the directory decide.
  const Case cases[] = {
      {"x11 without a render node", "x11", nullptr, no_gpu, RendererKind::Software},
      {"wayland without a render node", "wayland", "", no_gpu, RendererKind::Software},
      {"no /dev/dri at all", "x11", nullptr, root / "missing", RendererKind::Software},
      {"x11 with a render node", "x11", nullptr, gpu, RendererKind::Accelerated},
      {"off-screen, even with a GPU", "offscreen", nullptr, gpu, RendererKind::Software},
      {"SDL_RENDER_DRIVER=opengl without a GPU", "x11", "opengl", no_gpu, RendererKind::Asked},
      {"SDL_RENDER_DRIVER=software with a GPU", "x11", "software", gpu, RendererKind::Asked},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::sdl::choose_renderer(c.video, c.asked, c.dri), c.kind) << c.name;
  }
}

// Run in a child process of its own (below): whatever the parent loaded stays out of its maps.
TEST(RendererChoiceChild, DISABLED_AWindowWithoutAGpuMapsNoOpenGl) {
  host::Engine engine(std::make_unique<support::FakeAdNetwork>());
  demo::register_scenes(engine.scenes());
  host::sdl::Frontend frontend(engine, host::sdl::Display{640, 360, false, false},
                               host::sdl::platform_fonts);
  engine.load_scene_now(demo::kStage);
  frontend.frame(1.0f / 60);
  // The kernel lists every file mapped into the process here, so a library loaded by any route
  // shows up by its path. It is read after a frame and while the front-end is alive, when whatever
  // drawing needs is already loaded.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    for (const char* gl : {"libGL", "libEGL_mesa", "libgallium", "_dri.so", "libGLX_mesa"}) {
      EXPECT_EQ(line.find(gl), std::string::npos) << line;
    }
  }
  host::sdl::release_sdl();
}

TEST(RendererChoice, AWindowWithoutAGpuLoadsNoOpenGl) {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  // With no driver named, a windowed one is assumed. The result is only meaningful where software
  // is the choice, so elsewhere the test skips.
  if (host::sdl::choose_renderer(video != nullptr ? video : "x11",
                                 std::getenv("SDL_RENDER_DRIVER")) != RendererKind::Software) {
    GTEST_SKIP() << "this machine has a GPU, or SDL_RENDER_DRIVER is set";
  }
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=RendererChoiceChild.*";
  // Without this flag the filter would select the child test but its DISABLED_ prefix would keep
  // it from running.
  std::string disabled = "--gtest_also_run_disabled_tests";
  // posix_spawn wants mutable, null-terminated strings, so the arguments live in std::string
  // objects that outlast the call.
  char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child killed by a signal has no exit status, so WIFEXITED comes first; a crash then fails as
  // a mapped library does.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child mapped OpenGL";
}

}  // namespace
