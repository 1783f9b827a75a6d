#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "host/input/input.h"
#include "host/terminal/grid.h"
#include "host/terminal/painter.h"
#include "host/terminal/session.h"
#include "host/terminal/terminal.h"

namespace host::terminal {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::milliseconds(33);  // the fastest it redraws
constexpr auto kNoEnd = Clock::time_point::max();       // a wait for a key, a signal or an advert
constexpr int kLateKeys = 32;  // keys answered per frame once its time is up

// Keeps the log off the screen while curses owns it, and hands its lines to the sink afterwards
// (which prints the errors, and the rest only when asked to).
class LogHold {
 public:
  LogHold(Log& log, std::function<void(const LogLine&)> sink) : log_(log), sink_(std::move(sink)) {
    if (!sink_) {
      sink_ = [](const LogLine& line) {
        if (line.level == LogLevel::Error) std::fprintf(stderr, "%s\n", line.text.c_str());
      };
    }
    log_.set_sink([this](const LogLine& line) {
      if (line.level == LogLevel::Error || held_.size() < Log::kCapacity) held_.push_back(line);
    });
  }
  ~LogHold() {
    log_.set_sink(sink_);
    for (const auto& line : held_) sink_(line);
  }
  LogHold(const LogHold&) = delete;
  LogHold& operator=(const LogHold&) = delete;

  void error(const std::string& text) { held_.push_back({LogLevel::Error, text}); }

 private:
  Log& log_;
  std::function<void(const LogLine&)> sink_;
  std::vector<LogLine> held_;
};

class Loop {
 public:
  Loop(Engine& engine, Session& session, const StopSignals& signals)
      : engine_(engine), session_(session), signals_(signals) {
    // An advert that arrives while nothing else is due wakes the wait to be drawn.
    engine_.ads().set_on_change(session_.waker());
  }
  ~Loop() { engine_.ads().set_on_change({}); }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // A frame comes when the engine has one due, a key asks for one, or the terminal changed size,
  // but no faster than kFrame; it writes the screen only when the picture changed (curses then
  // sends only the cells that differ). A counted run (max_frames) takes a frame every kFrame.
  int play(long max_frames) {
    engine_.note_keyboard();  // a terminal is played with keys: their hints show from the start
    engine_.set_has_pointer(false);
    // Its finest step: bars move by eighths of a cell.
    engine_.set_pixels_per_unit(8 / kCellWidth);
    auto last = Clock::now();
    float planned = std::chrono::duration<float>(kFrame).count();
    for (long frame = 1;; ++frame) {
      if (const int signal = signals_.caught()) return 128 + signal;
      if (engine_.quit_requested() || quit_) return 0;
      const auto start = Clock::now();
      const float real = std::chrono::duration<float>(start - last).count();
      last = start;
      if (!too_small()) engine_.set_viewport(viewport_of(session_.cols(), session_.rows()));
      // Nothing moves while the player cannot see it: a small terminal (the engine holds the
      // game under an advert).
      if (!too_small()) engine_.step_after(real, planned);
      if (stale_ || engine_.picture_changed()) draw();
      if (frame == max_frames) return 0;
      // Never sooner than kFrame: a countdown's bar asks a frame for every eighth of a cell it
      // moves, more than 30 a second on a wide terminal.
      take_keys_until(start + kFrame, max_frames > 0 ? start + kFrame : next_due(start));
      planned = std::chrono::duration<float>(Clock::now() - start).count();
    }
  }

 private:
  bool too_small() const { return session_.cols() < kMinCols || session_.rows() < kMinRows; }

  // When the next frame is due, a frame after `start` at the soonest; kNoEnd when only a key,
  // a signal or an advert can bring one.
  Clock::time_point next_due(Clock::time_point start) {
    constexpr float kDay = 86400;  // further off is never, as far as a wait goes
    const float due = too_small() ? Engine::kNever : engine_.next_frame_in();
    if (!(due < kDay)) return kNoEnd;
    const auto in = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(due));
    return start + std::max<Clock::duration>(in, kFrame);
  }

  void draw() {
    auto& ads = engine_.ads();
    const int cols = session_.cols(), rows = session_.rows();
    // Where only a few widgets changed, the last picture is drawn again only there: a
    // countdown's frame costs its bar and its number, not the whole stage.
    const bool in_part = picture_ && !stale_ && !engine_.changed_everywhere() &&
                         !engine_.changed_areas().empty() && !too_small() &&
                         !ads.shown_interstitial() && picture_->cols() == cols &&
                         picture_->rows() == rows;
    if (in_part) {
      auto cells = cells_changed(*picture_, {engine_.viewport().width, engine_.viewport().height},
                                 engine_.changed_areas(), &memory_);
      // What changed under the banner is not seen (a banner that comes or goes draws it all).
      if (ads.visible_banner()) {
        for (CellRect& c : cells) c = c.intersect(below_banner(*picture_));
      }
      picture_->limit_to(std::move(cells));
    } else {
      picture_.emplace(cols, rows);
      memory_.forget_thin();
    }
    engine_.picture_drawn();
    stale_ = false;
    Screen& screen = *picture_;
    if (too_small()) {
      draw_too_small(screen);
    } else if (ads.shown_interstitial()) {
      draw_interstitial(screen, ads.house_text());
    } else {
      const bool banner = ads.visible_banner() != nullptr;
      draw_scene(engine_, screen, &memory_, banner ? below_banner(screen).row : 0);
      draw_help(screen);
      if (banner) draw_banner(screen, ads.house_text());
    }
    session_.show(screen);
    screen.lift_limit();
  }

  // Waits until `due`, answering keys as they come; a key that gives the engine work moves the
  // end to `floor` (the next frame's earliest time), a resize ends the wait to redraw at once.
  // Keys already typed are answered even when the frame overran its time, so a slow frame
  // never locks the player out; a storm of them still lets the next frame through.
  void take_keys_until(Clock::time_point floor, Clock::time_point due) {
    for (int late = 0; !quit_ && signals_.caught() == 0;) {
      const auto asked = Clock::now();
      // Whole milliseconds, rounded up: waking a hair early would mean waking twice a frame.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - asked);
      if (due != kNoEnd && left.count() <= 0 && ++late > kLateKeys) return;
      constexpr long kLongest = 24L * 3600 * 1000;  // ms a wait for a time may take: a day
      const int timeout =
          due == kNoEnd ? -1 : static_cast<int>(std::clamp<long>(left.count(), 0, kLongest));
      const auto key = session_.next_key(timeout);
      if (!key) {
        const auto now = Clock::now();
        if (now >= due) return;
        // Back early with nothing: a signal or an advert, which may have given the engine work,
        // or input gone, which comes back at once: no spinning, it waits out a frame.
        std::this_thread::sleep_until(std::min(due, asked + kFrame));
        if (due == kNoEnd) return;
        continue;
      }
      if (key->kind == KeyPress::Kind::Resize) {
        stale_ = true;
        session_.forget_shown();
        return;
      }
      press(*key);
      if (stale_ || (!too_small() && engine_.next_frame_in() == 0) || engine_.picture_changed()) {
        due = std::min(due, floor);
      }
    }
  }

  void press(const KeyPress& key) {
    if (key.kind == KeyPress::Kind::Quit) {
      quit_ = true;
      return;
    }
    if (too_small()) return;  // the player cannot see what the key would do
    auto& ads = engine_.ads();
    if (ads.shown_interstitial()) {
      ads.close_shown();  // any key, like the close control of a full-screen advert
      return;
    }
    if (key.kind != KeyPress::Kind::Named) return;
    key_down(engine_, key.name);
  }

  Engine& engine_;
  Session& session_;
  const StopSignals& signals_;
  bool quit_ = false;
  bool stale_ = true;              // the terminal changed size: write it all again
  std::optional<Screen> picture_;  // the last frame drawn
  PaintMemory memory_;
};

}  // namespace

int run(Engine& engine, const Options& options) {
  LogHold log(engine.log(), options.log);
  try {
    StopSignals signals;
    Session session(options.locale);
    Loop loop(engine, session, signals);
    return loop.play(options.max_frames);
  } catch (const std::bad_alloc&) {
    throw;  // the terminal is back to normal by now; the caller says it ran out of memory
  } catch (const std::exception& e) {
    // The session has ended by now: the message lands on a normal terminal.
    log.error(std::string("terminal: ") + e.what());
  } catch (...) {
    log.error("terminal: unknown error");
  }
  return 1;
}

}  // namespace host::terminal
