// The game in an SDL window, or a picture of it (--screenshot).
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "app/front_ends.h"
#include "app/setup.h"
#include "host/sdl/frontend.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/startup_error.h"
#include "host/services/offline_ads.h"
#include "host/services/stop_signals.h"

namespace app {

namespace {

// A path the player typed is the player's: relative to where they are, not to the game's folder
// (which the asset lookup tries first, for the game's own files).
std::string own_path(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

// The fonts when known without a search: the player's file, or the platform's usual one.
std::optional<host::sdl::FontFiles> fonts_at_hand(const Options& o) {
  if (!o.font.empty()) return host::sdl::FontFiles{own_path(o.font), ""};
  if (const char* env = std::getenv("YARISMA_FONT"); env != nullptr && *env != '\0') {
    return host::sdl::FontFiles{own_path(env), ""};
  }
  return host::sdl::usual_fonts();
}

// Fixed frames: the same command draws the same picture. The signal that stopped it, or 0 once
// the picture is written.
int take_picture(host::sdl::Frontend& frontend, host::OfflineAdNetwork& ads, const Options& o,
                 const host::StopSignals& signals) {
  for (long frame = 1; frame <= o.frames; ++frame) {
    if (const int signal = signals.caught()) return signal;
    ads.deliver_due();
    for (const auto& press : o.presses) {
      if (press.frame == frame) frontend.press_key(press.key);
    }
    frontend.pump_events();
    frontend.frame(1.0f / 60);
  }
  if (const int signal = signals.caught()) return signal;
  // A pipe whose reader does not read holds the picture up until a signal ends the run.
  if (!frontend.save_png(o.screenshot, [&signals] { return signals.caught() != 0; })) {
    return signals.caught();
  }
  return 0;
}
// A desktop session names its display; without one SDL would still start, on its off-screen
// driver, and the game would wait where nobody sees it. SDL_VIDEODRIVER is the player's choice.
bool no_display_named() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
  const auto named = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return !named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

int play_in_window(const Options& o, const Game& game) {
  const bool picture = !o.screenshot.empty();
  if (!picture && no_display_named()) {
    throw host::sdl::NoDisplay(
        "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it in a "
        "desktop session, play it in a terminal with --terminal, or draw a picture without one "
        "with --screenshot FILE.png");
  }
  // Before SDL starts: it leaves the handlers of signals that already have one alone.
  std::optional<host::StopSignals> signals;
  if (picture) signals.emplace();
  // House adverts arrive at once in a picture, which shows what a player sees after a moment,
  // and before the frame after their request, so that the same command draws the same picture.
  auto network = picture
                     ? std::make_unique<host::OfflineAdNetwork>(
                           std::chrono::milliseconds(0), host::OfflineAdNetwork::Delivery::Caller)
                     : std::make_unique<host::OfflineAdNetwork>();
  host::OfflineAdNetwork& ads = *network;
  host::Engine engine(std::move(network));
  engine.log().set_sink(say_log(o));
  const std::string start = prepare(engine, o, game);
  if (start.empty()) return 2;

  host::sdl::Display display{o.width, o.height, o.fullscreen, picture, static_cast<float>(o.dpi)};
  // A search for the font overlaps opening the window; a font at hand needs no thread for it.
  auto at_hand = fonts_at_hand(o);
  host::sdl::Frontend frontend =
      at_hand ? host::sdl::Frontend(engine, display, std::move(*at_hand))
              : host::sdl::Frontend(engine, display, host::sdl::platform_fonts);
  choose_store(engine, o, host::sdl::app_data_folder);  // SDL's, made if missing
  engine.load_scene_now(start);
  if (picture) {
    const int signal = take_picture(frontend, ads, o, *signals);
    return signal == 0 ? 0 : 128 + signal;
  }
  // A benchmark's stopwatch: the first picture's moment, as a line on the descriptor it names.
  // Only a whole number names one: anything else says nothing anywhere.
  if (const char* named = std::getenv("YARISMA_FIRST_FRAME_FD"); named != nullptr) {
    const std::string_view text(named);
    int fd = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
    if (error == std::errc() && end == text.data() + text.size() && fd >= 0) {
      frontend.on_first_frame([fd] { (void)!::write(fd, "shown\n", 6); });
    }
  }
  auto audio = std::make_unique<host::sdl::SdlAudio>(engine.log(), game.sounds);
  host::sdl::SdlAudio* sound = audio.get();
  engine.set_audio(std::move(audio));
  frontend.run(o.frames, [sound] { sound->open(); });
  return 0;
}

// The window's run, its failures said in one line each; no display is the caller's to handle,
// since the terminal may still play.
int play(const Options& o, const Game& game) {
  int code = 1;
  try {
    code = play_in_window(o, game);
  } catch (const std::bad_alloc&) {
    say(kOutOfMemory);
    code = 1;
  } catch (const host::sdl::NoDisplay& e) {
    host::sdl::release_sdl();
    throw NoDisplay(e.what(), e.exit_code());
  } catch (const host::sdl::StartupError& e) {
    say(e.what());
    code = e.exit_code();
  } catch (const std::exception& e) {
    say(e.what());
    code = 1;
  }
  host::sdl::release_sdl();
  return code;
}

}  // namespace

extern const FrontEnd window_front_end{"window", true, false, play};

}  // namespace app
