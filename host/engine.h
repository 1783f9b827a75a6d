#pragma once
// The engine: scenes, the frame, the clock, routines and delayed calls, and the services that
// components reach through Component::engine().
//
// One frame, in this order:
//   1. the clock advances by the real frame time times the time-scale factor
//   2. input: queued taps run their buttons' bindings
//   3. update() of every component on an active object
//   4. routines and delayed calls that are due
//   5. the scene switch, if one was requested
//
// Every entry point into component code runs inside guard(): an exception is caught, one log
// line names it and where it happened, and the frame goes on. Writes made before it stay.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ads.h"
#include "host/audio.h"
#include "host/clock.h"
#include "host/locale.h"
#include "host/log.h"
#include "host/random.h"
#include "host/ref.h"
#include "host/routine.h"
#include "host/scene.h"

namespace host {

class Button;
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
  AudioOutput& audio() { return *audio_; }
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

  // Objects of the loaded scene and the survivors, depth first; only active ones, as a search
  // by name finds what a player could see or use.
  Ref<Object> find(std::string_view name);
  template <class F>
  void for_each_object(F&& visit);

  void step(float real_seconds);        // one frame
  void tap(const Ref<Button>& button);  // queued for the next frame's input step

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
  void report(std::string_view where, const std::exception& e);
  void report(const Component& c, std::string_view step, const std::exception& e);
  void update_tree(Object& object);
  Ref<Object> find_in(Object& object, std::string_view name);
  void switch_scene(const std::string& path);
  void start_scene(const std::vector<std::shared_ptr<Component>>& components);
  void run_due_work();
  bool advance(RunningRoutine& running);

  Clock clock_;
  Random random_;
  Locale locale_;
  Log log_;
  SceneRegistry registry_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<AdNetwork> ads_;

  std::unique_ptr<Scene> scene_;
  std::vector<std::shared_ptr<Object>> survivors_;
  std::string pending_scene_;
  bool quit_requested_ = false;
  int busy_ = 0;  // inside a frame or a scene switch
  long scene_loads_ = 0;

  std::vector<Ref<Button>> taps_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<DelayedCall> invokes_;
};

template <class F>
bool Engine::guard(std::string_view where, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    report(where, e);
  } catch (...) {
    log_.error(std::string("unknown error in ") + std::string(where));
  }
  return false;
}

template <class F>
bool Engine::guard(const Component& c, std::string_view step, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    report(c, step, e);
  } catch (...) {
    log_.error(std::string("unknown error in ") + std::string(step));
  }
  return false;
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
