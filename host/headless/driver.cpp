/*
 * Wraps an engine so that a caller can step it and reach objects by name. Construction does the
 * set-up and loads the start scene; a tap then waits in the engine until the next step. find() and
 * object() see active objects, while find_any() and shown() search hidden ones too.
 */
#include "host/headless/driver.h"

namespace host::headless {

Driver::Driver(std::unique_ptr<AdNetwork> ads,
               const std::function<void(SceneRegistry&)>& register_scenes, std::string_view start,
               const std::function<void(Engine&)>& prepare)
    : engine_(std::move(ads)) {
  auto audio = std::make_unique<RecordingAudio>();
  // The engine takes ownership next, so the raw pointer is taken before the move.
  audio_ = audio.get();
  engine_.set_audio(std::move(audio));
  register_scenes(engine_.scenes());
  if (prepare) prepare(engine_);
  engine_.load_scene_now(start.empty() ? std::string_view(engine_.scenes().first()) : start);
}

void Driver::step(float real_seconds) {
  engine_.step(real_seconds);
}

void Driver::run(int frames, float real_seconds) {
  for (int i = 0; i < frames; ++i) engine_.step(real_seconds);
}

void Driver::run_for(float real_seconds, float frame) {
  // Whole frames: run_for(1, 0.3) makes four steps, 1.2 seconds in total. The frame must be
  // positive for the loop to advance.
  for (float t = 0; t < real_seconds; t += frame) engine_.step(frame);
}

Object* Driver::find(std::string_view name) {
  return engine_.find(name).get_if();
}

Object* Driver::find_any(std::string_view name) {
  Object* found = nullptr;
  engine_.for_each_object([&](Object& o) {
    // The walk goes on after a match, so this test keeps the first of duplicates.
    if (found == nullptr && o.name() == name) found = &o;
  });
  return found;
}

bool Driver::shown(std::string_view name) {
  Object* o = find_any(name);
  return o != nullptr && o->active_in_hierarchy();
}

Object& Driver::object(std::string_view name) {
  Object* o = find(name);
  if (o == nullptr) throw MissingReference("no shown object named '" + std::string(name) + "'");
  return *o;
}

bool Driver::tap(std::string_view name) {
  auto button = object(name).get<Button>();
  if (!button) throw MissingReference("'" + std::string(name) + "' is not a button");
  engine_.tap(button);
  return button->accepts_taps();
}

void Driver::tap_and_step(std::string_view name, float real_seconds) {
  tap(name);
  step(real_seconds);
}

}  // namespace host::headless
