#pragma once
// The engine: scenes, the frame, the clock, routines and delayed calls, and the services that
// components reach through Component::engine().
//
// One frame, in this order:
//   1. the clock advances by the real frame time times the time-scale factor
//   2. input: queued taps reach their components (a button runs its bindings)
//   3. update() of every component on a shown object (see for_each_shown)
//   4. routines and delayed calls that are due
//   5. the scene switch, if one was requested
//
// The frame on demand (docs/ARCHITECTURE.md, "The frame"). A front-end waits for input or for
// next_frame_in(), then steps with the real time since the last step, and draws only when
// picture_changed(), calling picture_drawn() once the picture is shown:
//   next_frame_in()     real seconds until a frame is due: a queued tap or scene load (0), the
//                       frame after one that ran a tap, timed work or a load (0: presentation
//                       that follows the game in update shows it there), the next routine step
//                       or delayed call, or a frame a component asked for with request_frame()
//                       during the last step; kNever when only input can change anything, and
//                       while paused
//   picture_changed()   a widget setter, a show or hide, a move or a scene load since the last
//                       drawing; a front-end adds its own reasons (a resize, an exposed window)
// A front-end that steps every 1/60 s anyway sees the same game: these only say when to skip.
//
// Every entry point into component code runs inside guard(): an exception is caught, one log
// line names it and where it happened, and the frame goes on. Writes made before it stay.
// Running out of memory is the exception: std::bad_alloc ends the run through the caller.

#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/clock.h"
#include "host/core/ref.h"
#include "host/core/routine.h"
#include "host/core/scene.h"
#include "host/core/viewport.h"
#include "host/services/ads.h"
#include "host/services/audio.h"
#include "host/services/locale.h"
#include "host/services/log.h"
#include "host/services/random.h"
#include "host/services/store.h"

namespace host {

class Component;

class Engine {
 public:
  // The owner chooses the advert network (house adverts, a test's fake); MissingReference when
  // it passes none, since every advert placement reaches for it.
  explicit Engine(std::unique_ptr<AdNetwork> ads);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Services; a front-end replaces the silent audio before loading.
  void set_audio(std::unique_ptr<AudioOutput> audio) { audio_ = std::move(audio); }
  void set_store(std::unique_ptr<Store> store) { store_ = std::move(store); }  // memory by default
  Store& store() { return *store_; }
  AudioOutput& audio() { return *audio_; }
  // The player's sound switch: muting also silences what is already playing.
  void set_muted(bool muted);
  bool muted() const { return muted_; }
  AdNetwork& ads() { return *ads_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Locale& locale() { return locale_; }
  Log& log() { return log_; }
  SceneRegistry& scenes() { return registry_; }

  // Scene manager.
  void load_scene(std::string_view path);      // returns at once; switches after this frame
  void load_scene_now(std::string_view path);  // switches now: start-up and tools, not in a frame
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  Scene* scene() { return scene_.get(); }
  long scene_loads() const { return scene_loads_; }  // loads so far, the first one included
  bool load_pending() const { return !pending_scene_.empty(); }

  // The first shown object of that name (see for_each_shown), as a search by name finds what a
  // player could see or use.
  Ref<Object> find(std::string_view name);

  // Every shown object, active itself and below active parents: the survivors, then the
  // scene's roots, each depth first with parents before children. That is the draw order, so a
  // later object is drawn and hit above an earlier one. `visit(Object&)` returns nothing (go on
  // into the children) or a Walk. It runs no game code of its own; a visitor that does may add
  // objects, which the walk then reaches, as nothing is destroyed before the frame's end.
  template <class F>
  void for_each_shown(F&& visit);

  // Every object, hidden ones too, depth first (tests and tools look into hidden panels).
  template <class F>
  void for_each_object(F&& visit);

  // The screen: front-ends set it at start and on every resize or rotation. Each change, and
  // each scene start, tells every component of the scene (on_viewport_changed), hidden or not.
  const Viewport& viewport() const { return viewport_; }
  void set_viewport(const Viewport& viewport);

  // Paused, nothing moves: no clock, no input, no updates, no timed work (step does nothing).
  // Front-ends pause when the game loses focus or goes to the background; each change tells
  // every component (on_pause_changed), so that a scene can show that it is paused.
  bool paused() const { return paused_; }
  void set_paused(bool paused);

  // Whether the player has used a keyboard in this run: key hints are shown only then.
  bool keyboard_used() const { return keyboard_used_; }
  void note_keyboard() { keyboard_used_ = true; }

  // Whether the screen takes taps or clicks; a front-end without one (keys only) says so, so
  // that scenes tell the player only of the input there is.
  bool has_pointer() const { return has_pointer_; }
  void set_has_pointer(bool has) { has_pointer_ = has; }

  // Whether the player surely has keys (a desktop window, a terminal). A phone's browser cannot
  // tell until one is pressed (keyboard_used).
  bool has_keyboard() const { return has_keyboard_ || keyboard_used_; }
  void set_has_keyboard(bool has) { has_keyboard_ = has; }

  void step(float real_seconds);  // one frame; nothing while paused
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  float next_frame_in() const;             // kNever while held()
  void request_frame(float real_seconds);  // from a component: the next frame within that

  // The frame gate, one for every front-end, which keeps only how it waits. Game time stands
  // still while paused or while an interstitial covers the scene (held()); otherwise a frame
  // `real_seconds` after the last one steps by that time, but a stall beyond the wait the last
  // frame planned (`planned_seconds`; kNever for "until input") is not game time: a dragged
  // window, a stalled tab, a stopped terminal.
  static constexpr float kMaxStall = 0.1f;
  bool held() const { return paused_ || ads_->shown_interstitial() != nullptr; }
  void step_after(float real_seconds, float planned_seconds);

  // Whether the picture on screen is out of date: a change in the scene, or an advert that came
  // or went, since the last picture_drawn().
  bool picture_changed();
  void mark_changed() { changed_ = whole_ = true; }
  void mark_changed(const Rect& area);  // only there, on the canvas: a widget's own look
  // Where the picture changed since the last drawing, when that is known: a front-end that
  // keeps its last picture may draw only there. Empty once a change touched the whole of it.
  const std::vector<Rect>& changed_areas() const { return areas_; }
  bool changed_everywhere() const { return whole_; }
  void picture_drawn();
  // Where a banner of a size sits on the canvas, for a front-end that draws by parts: a banner
  // that comes, goes or changes then marks only its place. Unset, it marks the whole picture.
  void set_banner_place(std::function<Rect(AdSize)> place) { banner_place_ = std::move(place); }
  // Device pixels per canvas unit, set by the front-end: lets presentation ask for a frame when
  // a move becomes visible rather than every frame.
  float pixels_per_unit() const { return pixels_per_unit_; }
  void set_pixels_per_unit(float scale) { pixels_per_unit_ = scale > 0 ? scale : 1; }
  void tap(Ref<Component> target);  // press()ed in the next frame's input step

  // Routines and delayed calls, hosted by a component and gone with it.
  void start_routine(Component& host, std::unique_ptr<Routine> routine);
  void invoke(Component& host, std::string operation, float delay);
  std::size_t routine_count() const { return routines_.size(); }
  std::size_t pending_invoke_count() const { return invokes_.size(); }

  // Runs f, logging instead of propagating what it throws. Returns whether it completed.
  template <class F>
  bool guard(std::string_view where, F&& f);
  template <class F>
  bool guard(const Component& c, std::string_view step, F&& f);  // names the component

 private:
  struct RunningRoutine {
    Ref<Component> host;
    std::unique_ptr<Routine> routine;
    double due;
    long frame;  // last advanced in this frame; a routine moves at most once a frame
    bool finished = false;
  };
  struct DelayedCall {
    Ref<Component> host;
    std::string operation;
    double due;
    long frame;
  };
  template <class F, class Report>
  bool guarded(std::string_view where, F&& f, Report&& report_error);
  void report(std::string_view where, const std::exception& e);
  void report(const Component& c, std::string_view step, const std::exception& e);
  void switch_scene(const std::string& path);
  void start_scene(const std::vector<std::shared_ptr<Component>>& components);
  bool run_due_work();  // whether any ran
  void notify(void (Component::*hook)(), std::string_view step);
  // One step for each component in turn, each guarded on its own.
  void run_step(const std::vector<std::shared_ptr<Component>>& components,
                void (Component::*hook)(), std::string_view step);
  bool advance(RunningRoutine& running);

  Clock clock_;
  Random random_;
  Locale locale_;
  Log log_;
  SceneRegistry registry_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<AdNetwork> ads_;
  std::unique_ptr<Store> store_;

  std::unique_ptr<Scene> scene_;
  std::vector<std::shared_ptr<Object>> survivors_;
  std::string pending_scene_;
  bool quit_requested_ = false;
  bool muted_ = false;
  int busy_ = 0;  // inside a frame or a scene switch
  Viewport viewport_;
  bool paused_ = false;
  bool keyboard_used_ = false;
  bool has_pointer_ = true;
  bool has_keyboard_ = false;
  long scene_loads_ = 0;
  bool changed_ = true;
  bool whole_ = true;
  // The adverts as they stood when a picture was last decided on and last drawn: not the
  // scene's tree. They come on another thread, so one that arrives between the two is not in
  // the picture drawn (a picture drawn in parts leaves out the banner's), and counts as new.
  struct Adverts {
    const void* banner = nullptr;
    AdSize banner_size;
    const void* interstitial = nullptr;
  };
  Adverts adverts_now() const;
  std::optional<Adverts> decided_;
  Adverts drawn_;
  std::function<Rect(AdSize)> banner_place_;
  std::vector<Rect> areas_;   // a few; past that, the whole picture
  float requested_ = kNever;  // by components during the last step
  float pixels_per_unit_ = 1;

  std::vector<Ref<Component>> taps_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<DelayedCall> invokes_;
};

template <class F>
bool Engine::guard(std::string_view where, F&& f) {
  return guarded(where, std::forward<F>(f), [&](const std::exception& e) { report(where, e); });
}

template <class F>
bool Engine::guard(const Component& c, std::string_view step, F&& f) {
  return guarded(step, std::forward<F>(f), [&](const std::exception& e) { report(c, step, e); });
}

template <class F, class Report>
bool Engine::guarded(std::string_view where, F&& f, Report&& report_error) {
  try {
    f();
    return true;
  } catch (const std::bad_alloc&) {
    throw;  // no frame can go on without memory: the run ends, and says why
  } catch (const std::exception& e) {
    report_error(e);
  } catch (...) {
    log_.error(std::string("unknown error in ") + std::string(where));
  }
  return false;
}

template <class F>
void Engine::for_each_shown(F&& visit) {
  for (std::size_t i = 0; i < survivors_.size(); ++i) {
    if (!for_each_shown_in(*survivors_[i], visit)) return;
  }
  if (!scene_) return;
  for (std::size_t i = 0; i < scene_->roots().size(); ++i) {
    if (!for_each_shown_in(*scene_->roots()[i], visit)) return;
  }
}

template <class F>
void Engine::for_each_object(F&& visit) {
  for (std::size_t i = 0; i < survivors_.size(); ++i) {
    auto keep = survivors_[i];
    keep->walk(visit);
  }
  if (!scene_) return;
  for (std::size_t i = 0; i < scene_->roots().size(); ++i) {
    auto keep = scene_->roots()[i];
    keep->walk(visit);
  }
}

}  // namespace host
