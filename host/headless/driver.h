#pragma once
// The headless driver: an engine with recorded audio and the advert network its owner passes,
// stepped frame by frame. Tests and tools build one, load a scene and poke it like a player.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/engine.h"
#include "host/headless/recording_audio.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host::headless {

class Driver {
 public:
  // `register_scenes` fills the engine's registry; `prepare` may seed or script the engine;
  // then `start` is loaded at once (empty: the first scene of the build). MissingReference when
  // `ads` is null.
  Driver(std::unique_ptr<AdNetwork> ads, const std::function<void(SceneRegistry&)>& register_scenes,
         std::string_view start = {}, const std::function<void(Engine&)>& prepare = {});

  Engine& engine() { return engine_; }
  AdNetwork& ads() { return engine_.ads(); }
  RecordingAudio& audio() { return *audio_; }
  Log& log() { return engine_.log(); }

  void step(float real_seconds = 1.0f / 60);                  // one frame
  void run(int frames, float real_seconds = 1.0f / 60);       // several
  void run_for(float real_seconds, float frame = 1.0f / 60);  // frames until that much real time

  Object& object(std::string_view name);    // MissingReference when there is none shown
  Object* find(std::string_view name);      // nullptr when there is none shown
  Object* find_any(std::string_view name);  // hidden objects too (tests read panels)
  bool shown(std::string_view name);        // exists and is active in the hierarchy
  template <class T>
  T& get(std::string_view name) {
    return *object(name).get<T>();
  }
  const std::string& text(std::string_view name) { return get<Label>(name).text(); }

  // Queues a tap on the named button for the next frame. False when that button would ignore it.
  bool tap(std::string_view button);
  void tap_and_step(std::string_view button, float real_seconds = 1.0f / 60);

 private:
  Engine engine_;
  RecordingAudio* audio_;
};

}  // namespace host::headless
