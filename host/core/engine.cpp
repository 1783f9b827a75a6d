#include "host/core/engine.h"

#include <algorithm>
#include <cmath>

#include "host/core/component.h"

namespace host {

namespace {
// Marks the engine busy for a scope, also when the scope ends by an exception.
struct Busy {
  explicit Busy(int& depth) : depth_(depth) { ++depth_; }
  ~Busy() { --depth_; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
  int& depth_;
};
}  // namespace

Engine::Engine(std::unique_ptr<AdNetwork> ads)
    : audio_(std::make_unique<SilentAudio>()),
      ads_(std::move(ads)),
      store_(std::make_unique<MemoryStore>()) {
  if (!ads_) throw MissingReference("an engine needs an advert network from its owner");
}

Engine::~Engine() {
  if (scene_) scene_->destroy();
  scene_.reset();
  routines_.clear();
  invokes_.clear();
  survivors_.clear();
}

void Engine::report(std::string_view where, const std::exception& e) {
  log_.error(error_kind(e) + ": " + e.what() + " (in " + std::string(where) + ")");
}

void Engine::report(const Component& c, std::string_view step, const std::exception& e) {
  // Never throw from here: this runs inside the handler.
  std::string object = c.attached() ? c.object().name() : std::string("?");
  log_.error(error_kind(e) + ": " + e.what() + " (in " + c.type_name() + "." + std::string(step) +
             " on '" + object + "')");
}

void Engine::load_scene(std::string_view path) {
  if (registry_.find(path) == nullptr) {
    throw NotSupported("scene '" + std::string(path) + "' is not in the build");
  }
  pending_scene_ = std::string(path);
}

void Engine::load_scene_now(std::string_view path) {
  // Destroying the scene under a running handler would pull it from under its own feet.
  if (busy_ > 0) throw NotSupported("load_scene_now during a frame or a load; use load_scene");
  if (registry_.find(path) == nullptr) {
    throw NotSupported("scene '" + std::string(path) + "' is not in the build");
  }
  pending_scene_.clear();
  switch_scene(std::string(path));
}

void Engine::switch_scene(const std::string& path) {
  Busy busy(busy_);
  if (scene_) {
    for (auto& survivor : scene_->release_survivors()) survivors_.push_back(std::move(survivor));
    scene_->destroy();
    scene_.reset();
  }
  // What the old scene hosted goes with it.
  std::erase_if(routines_, [](const auto& r) { return !r->host; });
  std::erase_if(invokes_, [](const DelayedCall& d) { return !d.host; });

  scene_ = std::make_unique<Scene>(*this, path);
  ++scene_loads_;
  changed_ = whole_ = true;
  const SceneData* data = registry_.find(path);
  guard("scene data of " + path, [&] { (*data)(*scene_); });

  std::vector<std::shared_ptr<Component>> created;
  for (std::size_t i = 0; i < scene_->roots().size(); ++i) {
    auto keep = scene_->roots()[i];
    keep->walk([&](Object& o) {
      for (const auto& c : o.components()) created.push_back(c);
    });
  }
  start_scene(created);
}

void Engine::start_scene(const std::vector<std::shared_ptr<Component>>& components) {
  run_step(components, &Component::awake, "awake");
  run_step(components, &Component::start, "start");
  run_step(components, &Component::layout, "layout");
  // Last: a scene's layout places what the grids arranged at start for the screen it is on.
  run_step(components, &Component::on_viewport_changed, "on_viewport_changed");
}

void Engine::notify(void (Component::*hook)(), std::string_view step) {
  std::vector<std::shared_ptr<Component>> all;
  for_each_object([&](Object& o) {
    for (const auto& c : o.components()) all.push_back(c);
  });
  run_step(all, hook, step);
}

void Engine::run_step(const std::vector<std::shared_ptr<Component>>& components,
                      void (Component::*hook)(), std::string_view step) {
  // Written once: each guarded call is code of its own, which a browser compiles at the start.
  for (const auto& c : components) guard(*c, step, [&] { ((*c).*hook)(); });
}

void Engine::set_viewport(const Viewport& viewport) {
  if (viewport == viewport_) return;
  viewport_ = viewport;
  changed_ = whole_ = true;  // the same scene, laid out anew
  notify(&Component::on_viewport_changed, "on_viewport_changed");
}

void Engine::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  changed_ = whole_ = true;  // a scene may show that it is paused
  notify(&Component::on_pause_changed, "on_pause_changed");
}

Ref<Object> Engine::find(std::string_view name) {
  Ref<Object> found;
  for_each_shown([&](Object& o) {
    if (o.name() != name) return Walk::Into;
    found = o.ref();
    return Walk::Stop;
  });
  return found;
}

void Engine::tap(Ref<Component> target) {
  taps_.push_back(std::move(target));
}

void Engine::set_muted(bool muted) {
  if (muted && !muted_) audio_->stop_all();
  muted_ = muted;
}

void Engine::step_after(float real_seconds, float planned_seconds) {
  if (held()) return;
  const float most = kMaxStall + (std::isfinite(planned_seconds) ? planned_seconds : 0.0f);
  step(real_seconds > 0 ? std::min(real_seconds, most) : 0.0f);  // NaN and below: no time
}

Engine::Adverts Engine::adverts_now() const {
  Adverts now;
  const auto banner = ads_->visible_banner();
  now.banner = banner.get();
  if (banner) now.banner_size = banner->size();
  now.interstitial = ads_->shown_interstitial().get();
  return now;
}

bool Engine::picture_changed() {
  const Adverts now = adverts_now();
  decided_ = now;
  if (now.interstitial != drawn_.interstitial) {
    mark_changed();
  } else if (now.banner != drawn_.banner) {
    if (!banner_place_) {
      mark_changed();
    } else {
      if (drawn_.banner) mark_changed(banner_place_(drawn_.banner_size));
      if (now.banner) mark_changed(banner_place_(now.banner_size));
    }
  }
  return changed_;
}

void Engine::picture_drawn() {
  changed_ = whole_ = false;
  areas_.clear();
  drawn_ = decided_ ? *decided_ : adverts_now();
  decided_.reset();
}

void Engine::step(float real_seconds) {
  if (paused_) return;
  Busy busy(busy_);
  clock_.begin_frame(real_seconds);
  requested_ = kNever;
  const long loads = scene_loads_;

  auto taps = std::move(taps_);
  taps_.clear();
  for (const auto& target : taps) {
    if (auto* c = target.get_if()) c->press();
  }

  // Nothing is destroyed during a frame (the switch waits for its end), so plain pointers hold;
  // indices, because an update may add components.
  for_each_shown([this](Object& o) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
      Component* c = o.components()[i].get();
      guard(*c, "update", [c] { c->update(); });
    }
  });

  const bool ran = run_due_work();

  if (!pending_scene_.empty()) {
    std::string path = std::exchange(pending_scene_, {});
    switch_scene(path);
  }
  // After a tap, timed work or a load, one more frame: what follows the game in update (the
  // ladder's marker, a bar's tint, a new scene's first update) shows it in the next one.
  if (!taps.empty() || ran || scene_loads_ != loads) request_frame(0);
}

void Engine::mark_changed(const Rect& area) {
  constexpr std::size_t kMostAreas = 8;
  changed_ = true;
  if (whole_) return;
  if (areas_.size() == kMostAreas) {
    whole_ = true;
    areas_.clear();
    return;
  }
  areas_.push_back(area);
}

void Engine::request_frame(float real_seconds) {
  requested_ = std::min(requested_, real_seconds > 0 ? real_seconds : 0.0f);  // NaN: now
}

float Engine::next_frame_in() const {
  if (held()) return kNever;  // nothing moves until the player resumes or closes the advert
  if (!taps_.empty() || !pending_scene_.empty()) return 0;
  float soonest = requested_;
  const double now = clock_.time();
  const float scale = clock_.time_scale();
  // Work due now (made this frame, it waits for the next one) wants the next frame at once.
  auto consider = [&](double due) {
    if (due <= now) {
      soonest = 0;
    } else if (scale > 0) {
      soonest = std::min(soonest, static_cast<float>((due - now) / scale));
    }
  };
  for (const auto& r : routines_) {
    if (!r->finished && r->host) consider(r->due);
  }
  for (const auto& d : invokes_) {
    if (d.host) consider(d.due);
  }
  return soonest;
}

void Engine::start_routine(Component& host, std::unique_ptr<Routine> routine) {
  if (!routine) throw MissingReference("start_routine: no routine");
  auto running = std::make_shared<RunningRoutine>(
      RunningRoutine{ref_to(host), std::move(routine), 0, clock_.frame()});
  if (advance(*running)) routines_.push_back(std::move(running));
}

bool Engine::advance(RunningRoutine& running) {
  bool more = false;
  Component& host = *running.host;
  if (!guard(host, "routine", [&] { more = running.routine->advance(); })) more = false;
  if (more) {
    running.due = clock_.time() + running.routine->current_wait();
    running.frame = clock_.frame();
  }
  running.finished = !more;
  return more;
}

void Engine::invoke(Component& host, std::string operation, float delay) {
  invokes_.push_back({ref_to(host), std::move(operation), clock_.time() + delay, clock_.frame()});
}

bool Engine::run_due_work() {
  const double now = clock_.time();
  const long frame = clock_.frame();
  bool ran = false;

  auto snapshot = routines_;
  for (auto& running : snapshot) {
    if (!running->host) {
      running->finished = true;
    } else if (!running->finished && running->frame < frame && now >= running->due) {
      advance(*running);
      ran = true;
    }
  }
  std::erase_if(routines_, [](const auto& r) { return r->finished; });

  // Delayed calls made while these run are due in a later frame at the earliest.
  std::vector<DelayedCall> due;
  std::erase_if(invokes_, [&](const DelayedCall& d) {
    if (!d.host) return true;
    if (d.frame < frame && now >= d.due) {
      due.push_back(d);
      return true;
    }
    return false;
  });
  for (const auto& call : due) {
    if (auto* c = call.host.get_if()) {
      guard(*c, call.operation, [&] { c->call_any(call.operation); });
    }
  }
  return ran || !due.empty();
}

}  // namespace host
