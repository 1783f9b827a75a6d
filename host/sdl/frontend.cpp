#include "host/sdl/frontend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "host/input/input.h"
#include "host/input/keys.h"
#include "host/input/pointers.h"
#include "host/input/tap_target.h"
#include "host/sdl/event_wait.h"
#include "host/sdl/fonts.h"
#include "host/sdl/handles.h"
#include "host/sdl/keys.h"
#include "host/sdl/painter.h"
#include "host/sdl/png.h"
#include "host/sdl/renderer_choice.h"
#include "host/sdl/startup_error.h"

namespace host::sdl {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLongestWait = 3600;  // SDL's timeout is an int of milliseconds
constexpr double kRestAfter = 0.25;    // a wait this long ends when the sound does, to rest it
constexpr double kQuitLook = 1;        // sleeping on our own, a quit signal is seen this soon
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr SDL_FingerID kMouse = -1;  // the mouse among the fingers
#ifdef __ANDROID__
constexpr bool kSurelyKeys = false;  // a phone's window may have no keys
#else
constexpr bool kSurelyKeys = true;  // a desktop's has
#endif

[[noreturn]] void no_display(const char* what) {
  throw NoDisplay(std::string("cannot open a display (") + what + ": " + SDL_GetError() +
                  "); run it in a desktop session, or draw a picture without one with "
                  "--screenshot FILE.png");
}

// SDL's video (or, for pictures, only its events) and SDL_ttf, for the front-end's lifetime.
class Subsystems {
 public:
  explicit Subsystems(bool offscreen) : flags_(offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // text drawn scaled during a pulse
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");   // back closes panels, as Escape does
    // Either way up: the scenes lay themselves out for the screen they get.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(flags_) != 0) no_display("SDL_Init");
    if (TTF_Init() != 0) {
      SDL_QuitSubSystem(flags_);
      throw StartupError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
  }
  ~Subsystems() {
    TTF_Quit();
    SDL_QuitSubSystem(flags_);
  }
  Subsystems(const Subsystems&) = delete;
  Subsystems& operator=(const Subsystems&) = delete;

 private:
  Uint32 flags_;
};

struct Target {
  SurfacePtr surface;  // offscreen: the renderer draws here
  WindowPtr window;
  RendererPtr renderer;
};

// Whether the accelerated renderer runs on Mesa's emulation of a GPU on the CPU, as it does on a
// machine without one (and always on the off-screen driver).
bool emulated_gpu(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  if (info.name == nullptr || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without including GL for one name
  const unsigned char* name = get_string != nullptr ? get_string(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string_view gpu(reinterpret_cast<const char*>(name));
  return gpu.find("llvmpipe") != gpu.npos || gpu.find("softpipe") != gpu.npos ||
         gpu.find("Software Rasterizer") != gpu.npos;
}

// The GPU's renderer where there is a GPU. Where there is none, SDL's own software renderer:
// emulated, the GPU costs this game's frames ten times the CPU time and six times the memory,
// so the choice is made before OpenGL is ever loaded (renderer_choice.h). SDL_RENDER_DRIVER,
// when set, decides instead.
RendererPtr open_renderer(SDL_Window& window) {
  const char* video = SDL_GetCurrentVideoDriver();
  const RendererKind kind =
      choose_renderer(video != nullptr ? video : "", SDL_GetHint(SDL_HINT_RENDER_DRIVER));
  RendererPtr renderer;
  if (kind != RendererKind::Software) {
    renderer.reset(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A render node whose driver still leaves Mesa to emulate it: software after all.
    if (renderer && (kind == RendererKind::Asked || !emulated_gpu(*renderer))) return renderer;
    renderer.reset();
  }
  // Straight into the window's memory, not through a texture of an emulated GPU.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
  return renderer;
}

Target open_target(const Display& d) {
  Target t;
  if (d.offscreen) {
    t.surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!t.surface) throw StartupError(std::string("cannot make a picture: ") + SDL_GetError());
    t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
    if (!t.renderer) throw StartupError(std::string("cannot draw a picture: ") + SDL_GetError());
    return t;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (d.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  t.window.reset(SDL_CreateWindow("Yarışma", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  d.width, d.height, flags));
  if (!t.window) no_display("SDL_CreateWindow");
  SDL_SetWindowMinimumSize(t.window.get(), 320, 180);
  t.renderer = open_renderer(*t.window);
  if (!t.renderer) no_display("SDL_CreateRenderer");
  return t;
}

// What the loop sleeps on under a driver with no input: any event put on SDL's queue, from any
// thread (an advert's wake-up, a test's key), ends the sleep.
class QueueBell {
 public:
  QueueBell() { SDL_AddEventWatch(&QueueBell::ring, this); }
  ~QueueBell() { SDL_DelEventWatch(&QueueBell::ring, this); }
  QueueBell(const QueueBell&) = delete;
  QueueBell& operator=(const QueueBell&) = delete;

  void wait(double seconds) {
    std::unique_lock lock(mutex_);
    rung_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return heard_; });
    heard_ = false;
  }

 private:
  static int ring(void* self, SDL_Event* event) {
    // SDL marks the end of each poll with an event of its own: that is not news.
    if (event->type == SDL_POLLSENTINEL) return 0;
    auto& bell = *static_cast<QueueBell*>(self);
    {
      std::lock_guard lock(bell.mutex_);
      bell.heard_ = true;
    }
    bell.rung_.notify_one();
    return 0;
  }

  std::mutex mutex_;
  std::condition_variable rung_;
  bool heard_ = false;
};

}  // namespace

struct Frontend::Impl {
  Impl(Engine& e, const Display& d, const std::function<FontFiles()>& f,
       std::optional<FontFiles> known = {})
      : engine(e),
        subsystems(d.offscreen),
        // Looked up while the window opens, not while SDL starts: both read many small files,
        // and at the same time each slows the other more than it gains.
        looking(known ? std::future<FontFiles>() : std::async(std::launch::async, f)),
        target(open_target(d)),
        files(known ? std::move(*known) : looking.get()),
        fonts(files),
        painter(*target.renderer, fonts),
        house_text(e.ads().house_text()),
        asked_dpi(d.dpi) {
    update_viewport();
    engine.set_has_keyboard(kSurelyKeys);
    // A picture in memory has no video driver, and no input either.
    const char* video = SDL_GetCurrentVideoDriver();
    if (!target.window || event_wait(video != nullptr ? video : "") == EventWait::NoInput) {
      bell.emplace();
    }
    if (auto missing = fonts.missing_letters(); !missing.empty()) {
      engine.log().info("the font " + files.regular + " has no " + missing +
                        "; they show as boxes");
    }
    // An advert that arrives while the loop sleeps wakes it; SDL's queue takes events from
    // any thread.
    wake_event = SDL_RegisterEvents(1);
    if (wake_event != static_cast<Uint32>(-1)) {
      engine.ads().set_on_change([type = wake_event] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
      });
    }
  }
  ~Impl() { engine.ads().set_on_change({}); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  Engine& engine;
  Subsystems subsystems;
  std::future<FontFiles> looking;  // the font lookup, until `files` has it
  Target target;
  FontFiles files;
  Fonts fonts;
  Painter painter;
  std::string house_text;
  float asked_dpi = 0;
  bool closed = false;
  bool hidden = false;
  std::optional<QueueBell> bell;  // only where SDL's own wait would poll for nothing
  Pointers pointers{engine};
  Uint32 wake_event = 0;
  bool stale = true;  // the window lost its picture or changed size: draw even if nothing changed
  long drawn = 0;
  std::function<void()> first_shown;  // once the first picture is on screen

  Vec2 window_size() const {
    int w = 0, h = 0;
    if (target.window) {
      SDL_GetWindowSize(target.window.get(), &w, &h);
    } else {
      w = target.surface->w;
      h = target.surface->h;
    }
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  float dpi() const {
    if (asked_dpi > 0) return asked_dpi;
    float ddpi = 0;
    if (target.window) {
      const int index = SDL_GetWindowDisplayIndex(target.window.get());
      if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        return ddpi;
      }
    }
    return kDefaultDpi;
  }

  // The window's pixels in dp. Renderer pixels: a high-density window has more than points.
  void update_viewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target.renderer.get(), &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised: keep the layout it had
    const Viewport viewport =
        Viewport::of_pixels(static_cast<float>(w), static_cast<float>(h), dpi());
    engine.set_viewport(viewport);
    // Moves are paced by two pixels: a countdown's bar stepping two at 30 Hz looks no less
    // smooth than one at 60, and each frame is a present of its own.
    engine.set_pixels_per_unit(viewport.pixels_per_dp() / 2);
  }

  draw::View view() const { return draw::View::of(window_size().x, engine.viewport()); }

  void press(SDL_FingerID pointer, Vec2 window_point) {
    pointers.down(pointer, view().to_canvas(window_point));
  }
  void release(SDL_FingerID pointer, Vec2 window_point) {
    pointers.up(pointer, view().to_canvas(window_point));
  }

  Vec2 finger_point(const SDL_TouchFingerEvent& f) const {
    const Vec2 size = window_size();
    return {f.x * size.x, f.y * size.y};
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        closed = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        hidden = true;
        engine.set_paused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        hidden = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
          update_viewport();
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          engine.set_paused(true);
        }
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) hidden = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
          hidden = false;
        }
        stale = true;  // shown, exposed, resized, moved to another display: draw it again
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        painter.lost_textures();
        stale = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat == 0) press_key(key_name(e.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Touch comes as finger events; SDL's mouse copies of them would tap twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const Vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          press(kMouse, at);
        } else {
          release(kMouse, at);
        }
        break;
      }
      case SDL_FINGERDOWN:
        press(e.tfinger.fingerId, finger_point(e.tfinger));
        break;
      case SDL_FINGERUP:
        release(e.tfinger.fingerId, finger_point(e.tfinger));
        break;
      default:
        break;
    }
  }

  void press_key(std::string_view name) { key_down(engine, name); }

  void draw() {
    auto& ads = engine.ads();
    painter.begin_frame(engine.viewport());
    painter.draw_scene(engine);
    auto banner = ads.visible_banner();
    if (banner) painter.draw_banner(*banner, house_text);
    auto interstitial = ads.shown_interstitial();
    if (interstitial) painter.draw_interstitial(house_text);
  }
};

Frontend::Frontend(Engine& engine, const Display& display, const std::function<FontFiles()>& fonts)
    : impl_(std::make_unique<Impl>(engine, display, fonts)) {}

Frontend::Frontend(Engine& engine, const Display& display, FontFiles fonts)
    : impl_(std::make_unique<Impl>(engine, display, nullptr, std::move(fonts))) {}

Frontend::~Frontend() = default;

bool Frontend::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->handle(e);
  return !impl_->closed;
}

void Frontend::press_key(std::string_view name) {
  impl_->press_key(name);
}

bool Frontend::paused() const {
  return impl_->hidden || impl_->engine.held();
}

void Frontend::frame(float real_seconds, float planned_seconds) {
  auto& impl = *impl_;
  if (!impl.hidden) impl.engine.step_after(real_seconds, planned_seconds);
  if (impl.engine.picture_changed() || impl.stale) redraw();
}

void Frontend::redraw() {
  auto& impl = *impl_;
  SDL_Renderer* renderer = impl.target.renderer.get();
  // The software renderer draws into the window's own memory, which keeps the last picture:
  // where only a few widgets changed, only their part is drawn again and sent to the screen.
  impl.engine.picture_changed();  // an advert that came or went changes the whole picture
  const auto& areas = impl.engine.changed_areas();
  const bool in_part = impl.target.window && impl.painter.software() && !impl.stale &&
                       !impl.engine.changed_everywhere() && !areas.empty() && !paused();
  if (in_part) {
    const std::vector<SDL_Rect> parts = impl.painter.parts_of(areas);
    for (const SDL_Rect& part : parts) {
      impl.painter.clip_to(part);
      impl.draw();
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(impl.target.window.get(), parts.data(),
                                 static_cast<int>(parts.size()));
  } else {
    impl.draw();
    SDL_RenderPresent(renderer);
  }
  impl.painter.end_frame();
  impl.engine.picture_drawn();
  impl.stale = false;
  if (++impl.drawn == 1 && impl.first_shown) impl.first_shown();
}

void Frontend::on_first_frame(std::function<void()> shown) {
  impl_->first_shown = std::move(shown);
}

long Frontend::frames_drawn() const {
  return impl_->drawn;
}

double Frontend::wait_for_next_frame(double after_seconds, double at_most) {
  auto& impl = *impl_;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  double waited = 0;
  for (;;) {
    // Not faster than the display: vsync holds the frame on most renderers, this on the rest.
    const float due = impl.hidden ? Engine::kNever : impl.engine.next_frame_in();
    const bool now = impl.stale || impl.engine.picture_changed();
    const double wanted =
        std::min(std::max(static_cast<double>(now ? 0.0f : due), after_seconds), at_most);
    if (waited >= wanted || impl.closed || impl.engine.quit_requested()) return waited;
    // Whole milliseconds, rounded up: waking a little late finds the work due, a little early
    // would wake twice.
    double left = std::min(wanted - waited, kLongestWait);
    // A silent device still wakes its thread for every buffer: it rests whenever nothing plays,
    // however short the wait (a countdown's frames come every few milliseconds).
    auto& audio = impl.engine.audio();
    audio.rest();
    if (left > kRestAfter) {
      // Back once it is over, to let it rest.
      if (const float sounding = audio.sounding_for(); sounding > 0) {
        left = std::min(left, static_cast<double>(sounding) + 0.02);
      }
    }
    SDL_Event e;
    if (impl.bell) {
      impl.bell->wait(std::min(left, kQuitLook));
      while (SDL_PollEvent(&e)) impl.handle(e);
    } else if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(left * 1000)))) {
      impl.handle(e);
      while (SDL_PollEvent(&e)) impl.handle(e);
    }
    waited = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks;
  }
}

void Frontend::run(long max_frames, const std::function<void()>& once_shown, double max_seconds) {
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  const Uint64 began = last;
  auto ran = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - began) / ticks; };
  double planned = kFrameSeconds;  // the wait before this frame: how long a step may be
  for (long frames = 0; pump_events() && !impl_->engine.quit_requested();) {
    if (impl_->hidden) {
      SDL_WaitEventTimeout(nullptr, 100);  // nothing to show: sleep until something happens
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double elapsed = frames == 0 ? kFrameSeconds : static_cast<double>(start - last) / ticks;
    last = start;
    frame(static_cast<float>(elapsed), static_cast<float>(planned));
    if (++frames == max_frames) break;
    if (max_seconds > 0 && ran() >= max_seconds) break;
    if (frames == 1 && once_shown) once_shown();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks;
    const double rest = std::max(0.0, kFrameSeconds - spent);
    if (max_frames > 0) {
      // A counted run is a fixed number of 60 Hz frames, due or not.
      if (rest > 0.002) SDL_Delay(static_cast<Uint32>(rest * 1000));
      planned = kFrameSeconds;
    } else {
      planned = spent + wait_for_next_frame(
                            rest, max_seconds > 0 ? std::max(0.0, max_seconds - ran()) : kForever);
    }
  }
}

bool Frontend::save_png(const std::string& path, const std::function<bool()>& stopped) {
  SDL_Renderer* renderer = impl_->target.renderer.get();
  impl_->draw();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  std::vector<std::uint8_t> png;
  if (!picture ||
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                           picture->pitch) != 0 ||
      !encode_png(*picture, png)) {
    throw StartupError("cannot write the picture " + path + " (" + SDL_GetError() + ")");
  }
  const int error = write_picture_file(path, png, stopped);
  if (error == ECANCELED) return false;
  if (error != 0) {
    throw StartupError("cannot write the picture " + path + " (" +
                       (error == ENXIO ? "a pipe that nothing reads" : std::strerror(error)) + ")");
  }
  return true;
}

draw::View Frontend::window_view() const {
  return impl_->view();
}

TextCache& Frontend::text() {
  return impl_->painter.text();
}

std::string Frontend::renderer_name() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl_->target.renderer.get(), &info);
  return info.name != nullptr ? info.name : "";
}

std::string app_data_folder(const char* app) {
  char* path = SDL_GetPrefPath("", app);
  if (path == nullptr) return {};
  std::string folder = path;
  SDL_free(path);
  return folder;
}

void release_sdl() {
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace host::sdl
