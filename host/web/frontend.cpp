#include "host/web/frontend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

#include "host/input/input.h"
#include "host/input/keys.h"
#include "host/input/tap_target.h"
#include "host/web/json.h"
#include "host/widgets/label.h"
#include "host/widgets/pause.h"

namespace {

// clang-format off
EM_JS(void, js_reading, (const char* json), {
  if (Module.onReading) Module.onReading(JSON.parse(UTF8ToString(json)));
});

EM_JS(void, js_log, (int error, const char* text), {
  const line = "yarisma: " + UTF8ToString(text);
  if (error) console.error(line); else console.debug(line);
});

EM_JS(void, js_wake, (), {
  if (Module.wake) Module.wake();
});

// The reading is brought up to date in the page's idle time, never in a frame: there it made
// the frame, the page's layout after it and the canvas's copy for the screen longer than the
// wait for the next frame on a slow phone, and that frame came a display frame late. Not before
// `after_ms`, in idle time with room before the page wakes for the next frame (the browser's
// idle periods do not count that wake) for twice what the copies took lately: a copy that
// changed the page is followed by the page's own painting of it. Once `wait_ms` more have
// passed, at the next idle time whatever its room. The page is laid out there too, not in the
// next frame.
EM_JS(void, js_read_when_idle, (double after_ms, double wait_ms), {
  const asked = performance.now();
  const read = () => {
    const start = performance.now();
    Module._yarisma_read(start);
    void document.body.offsetWidth;
    Module.readCost = Math.max(performance.now() - start, (Module.readCost || 0) * 0.9);
  };
  if (typeof requestIdleCallback !== 'function') {
    setTimeout(read, after_ms);
    return;
  }
  const attempt = (deadline) => {
    const now = performance.now();
    const waited = now - asked;
    const room = Math.min(deadline.timeRemaining(), Module.wakeAt - now);
    if (!deadline.didTimeout && (waited < after_ms ||
                                 (room < 2 * (Module.readCost || 0) && waited < after_ms + wait_ms))) {
      requestIdleCallback(attempt, { timeout: Math.max(1, after_ms + wait_ms - waited) });
      return;
    }
    read();
  };
  requestIdleCallback(attempt, { timeout: after_ms + wait_ms });
});

// When the page wakes for the next frame the module wants: half a display frame before it.
EM_JS(void, js_next_frame_at, (double at_ms), {
  Module.wakeAt = at_ms - 1000 / 120;
});

// The stage's size as the page measured it while the module compiled; 0 when it gave none.
EM_JS(int, js_first_size, (float* size), {
  const s = Module.firstSize;
  if (!s) return 0;
  HEAPF32[size >> 2] = s.width;
  HEAPF32[(size >> 2) + 1] = s.height;
  HEAPF32[(size >> 2) + 2] = s.ratio;
  return 1;
});
// clang-format on

constexpr const char* kCloseAdvert = "ReklamKapat";  // the read name of the advert's close control
constexpr const char* kResume = "Devam";             // the read name of the pause cover's way on
constexpr double kFirstFrame = 1000.0 / 60;
constexpr double kNeverMs = 1e300;
// While only animations run, the reading is brought up to date this often, not after each
// frame: the walk over every shown widget and its copy for the page cost as much as drawing the
// frame. A countdown's news waits a fifth of a second, and as long again at most for idle time.
constexpr double kReadEveryMs = 200;

// The texts of the labels in and under `o` in reading order (rows from the top, each from the
// left: an option's letter before its text); labels on buttons are left to the buttons' own
// names unless `buttons` is set.
void collect_text(host::Object& o, bool buttons, std::string& out) {
  struct Piece {
    float row, x;
    std::string_view text;
  };
  std::vector<Piece> pieces;
  host::for_each_shown_in(o, [&](host::Object& shown) {
    if (!buttons && shown.get<host::Button>()) return host::Walk::Past;
    if (auto label = shown.get<host::Label>(); label && !label->text().empty()) {
      const host::Rect r = shown.has_rect() ? shown.rect().world_rect() : host::Rect{};
      pieces.push_back({std::round((r.y + r.h / 2) / 4), r.x, label->text()});
    }
    return host::Walk::Into;
  });
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.row != b.row ? a.row < b.row : a.x < b.x;
  });
  for (const Piece& p : pieces) {
    if (!out.empty()) out += ' ';
    out += p.text;
  }
}

// Whether a text has a letter or a digit to read out: ASCII, or Latin (Turkish) beyond it.
bool has_letters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || u == 0xC3 || u == 0xC4 || u == 0xC5;
  });
}

// A key hint such as "[Enter]" is for the eye; a screen reader reads the words before it.
std::string without_key_hints(std::string text) {
  for (auto open = text.find('['); open != std::string::npos; open = text.find('[')) {
    const auto close = text.find(']', open);
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
  }
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

namespace host::web {

Frontend::Frontend(Engine& engine, Reader reader, std::shared_ptr<const SoundBank> sounds)
    : engine_(engine), reader_(std::move(reader)), house_text_(engine.ads().house_text()) {
  auto audio = std::make_unique<WebAudio>(std::move(sounds));
  audio_ = audio.get();
  engine_.set_audio(std::move(audio));
  engine_.log().set_sink([](const LogLine& line) {
    js_log(line.level == LogLevel::Error ? 1 : 0, line.text.c_str());
  });
  // An advert that arrives while the page sleeps between frames is shown at once, and a banner
  // repaints only its own place.
  engine_.ads().set_on_change([] { js_wake(); });
  engine_.set_banner_place(
      [&engine = engine_](AdSize size) { return banner_rect(size, engine.viewport()); });
  // The first scene is then laid out once, for this screen, not again when the page resizes.
  if (float size[3]; js_first_size(size) != 0) resize(size[0], size[1], size[2]);
}

bool Frontend::paused() const {
  return hidden_ || engine_.held();
}

double Frontend::frame(double now_ms) {
  const double elapsed = last_ms_ < 0 ? kFirstFrame : now_ms - last_ms_;
  last_ms_ = now_ms;
  auto& ads = engine_.ads();
  if (!hidden_) engine_.step_after(static_cast<float>(elapsed / 1000), planned_);
  if (redraw_ || engine_.picture_changed()) {
    if (redraw_ || engine_.changed_everywhere()) read_now_ = true;
    const auto banner = ads.visible_banner();
    const auto cover = ads.shown_interstitial();
    const int w = std::max(1, static_cast<int>(std::lround(css_w_ * ratio_)));
    const int h = std::max(1, static_cast<int>(std::lround(css_h_ * ratio_)));
    // The canvas keeps its last picture: where only a few widgets changed, only their part of
    // it is painted again.
    const auto& areas = engine_.changed_areas();
    auto draw = [&] {
      painter_.draw_scene(engine_);
      if (banner) painter_.draw_banner(*banner, house_text_);
      if (cover) painter_.draw_interstitial(house_text_);
    };
    if (!redraw_ && !engine_.changed_everywhere() && !areas.empty() &&
        painter_.begin_parts(engine_.viewport(), w, h, areas)) {
      while (painter_.next_part()) draw();
    } else {
      painter_.begin_frame(engine_.viewport(), w, h);
      draw();
    }
    painter_.end_frame();
    engine_.picture_drawn();
    redraw_ = false;
    mirror_due_ = mirror_stale_ = true;
  }
  if (engine_.quit_requested()) return -1;
  planned_ = paused() ? Engine::kNever : engine_.next_frame_in();
  js_next_frame_at(planned_ == Engine::kNever ? kNeverMs : now_ms + planned_ * 1000.0);
  // The first picture goes out before its screen-reader copy, and what the player did is read
  // at the first idle time after its picture. Otherwise the idle time is asked for by the first
  // frame after the pacing's wait, or ahead by the last frame before it.
  if (mirror_due_ && (!read_asked_ || (read_now_ && !read_asked_now_))) {
    const double after = read_now_ ? 0 : std::max(0.0, read_ms_ + kReadEveryMs - now_ms);
    if (after <= 0 || planned_ * 1000.0 >= after) {
      read_asked_ = true;
      read_asked_now_ = read_now_;
      js_read_when_idle(after, kReadEveryMs);
    }
  }
  return planned_;
}

void Frontend::read(double now_ms) {
  read_asked_ = read_asked_now_ = false;
  if (!mirror_due_) return;
  update_reading();
  mirror_due_ = read_now_ = false;
  read_ms_ = now_ms;
}

void Frontend::resize(float css_width, float css_height, float pixel_ratio) {
  css_w_ = std::max(css_width, 1.0f);
  css_h_ = std::max(css_height, 1.0f);
  ratio_ = pixel_ratio > 0 ? pixel_ratio : 1;
  // A CSS pixel is the browser's dp: 160 dpi at a ratio of 1, as Android counts.
  const Viewport viewport =
      Viewport::of_pixels(css_w_ * ratio_, css_h_ * ratio_, kDefaultDpi * ratio_);
  if (!(viewport == engine_.viewport())) engine_.set_viewport(viewport);
  // Moves are paced by the CSS pixel, not the device's: every frame is the browser's whole
  // frame on the main thread whatever its size, and a bar that creeps a third of a CSS pixel
  // a frame looks no smoother for three times the frames.
  engine_.set_pixels_per_unit(viewport.pixels_per_dp() / ratio_);
  redraw_ = true;
}

void Frontend::set_hidden(bool hidden) {
  // Hidden, the game pauses as on the desktop, and comes back paused, under its overlay.
  if (hidden) engine_.set_paused(true);
  hidden_ = hidden;
  last_ms_ = -1;  // the time away is not game time
  pointers_.clear();
  redraw_ = true;
}

Vec2 Frontend::canvas_point(float css_x, float css_y) const {
  return painter_.view().to_canvas({css_x * ratio_, css_y * ratio_});
}

void Frontend::pointer_down(int pointer, float css_x, float css_y) {
  pointers_.down(pointer, canvas_point(css_x, css_y));
}

void Frontend::pointer_up(int pointer, float css_x, float css_y) {
  read_now_ = true;
  pointers_.up(pointer, canvas_point(css_x, css_y));
}

void Frontend::pointer_cancel(int pointer) {
  read_now_ = true;
  pointers_.cancel(pointer);
}

void Frontend::key(std::string_view name) {
  read_now_ = true;
  key_down(engine_, name);
}

void Frontend::press(std::string_view id) {
  read_now_ = true;
  // The cover's own control, or any other while paused, only resumes, as a touch does.
  if (touch_resumes(engine_) || id == kResume) return;
  if (id == kCloseAdvert) {
    if (engine_.ads().shown_interstitial()) engine_.ads().close_shown();
    return;
  }
  auto it = pressable_.find(id);
  if (it == pressable_.end()) return;
  const Ref<Button>& button = it->second;
  if (!button || !button->accepts_taps()) return;
  // Only what a tap on the canvas would reach: a panel that opened since still blocks it.
  const Rect r = button->object().rect().world_rect();
  if (button_at(engine_, {r.x + r.w / 2, r.y + r.h / 2}).same_target(button)) engine_.tap(button);
}

Rect Frontend::to_css(Rect canvas) const {
  const Rect device = painter_.view().to_window(canvas);
  return {device.x / ratio_, device.y / ratio_, device.w / ratio_, device.h / ratio_};
}

void Frontend::update_mirror() {
  std::vector<Mirrored> shown;
  if (engine_.paused()) {
    // Paused, the cover is the one control: pressing it resumes, as a touch anywhere does.
    engine_.for_each_shown([&](Object& o) {
      if (!o.get<ShownWhilePaused>() || !o.has_rect()) return;
      std::string label;
      collect_text(o, true, label);
      shown.push_back({{}, o.name(), label, to_css(o.rect().world_rect())});
    });
  } else if (engine_.ads().shown_interstitial()) {
    // An advert covers everything: its close control is the one thing to press.
    shown.push_back({{},
                     kCloseAdvert,
                     std::string(kAdvertTag) + ": kapat",
                     to_css(interstitial_close(engine_.viewport()))});
  } else {
    engine_.for_each_shown([&](Object& o) {
      auto button = o.get<Button>();
      if (!button || !button->accepts_taps() || !o.has_rect()) return;
      const Rect r = o.rect().world_rect();
      if (!button_at(engine_, {r.x + r.w / 2, r.y + r.h / 2}).same_target(button)) return;
      std::string label;
      collect_text(o, true, label);
      label = without_key_hints(label);
      // A button drawn with symbols only (the speaker) is named by its object.
      if (!has_letters(label)) label = o.name();
      shown.push_back({button, o.name(), label, to_css(r)});
    });
  }
  std::string json = "[";
  for (const Mirrored& m : shown) {
    if (json.size() > 1) json += ',';
    json += "{\"name\":" + json_string(m.name) + ",\"label\":" + json_string(m.label) +
            ",\"rect\":[" + json_number(m.css.x) + ',' + json_number(m.css.y) + ',' +
            json_number(m.css.w) + ',' + json_number(m.css.h) + "]}";
  }
  json += ']';
  mirror_ = std::move(shown);
  mirror_sent_ = std::move(json);
}

// The engine's own covers go over whatever the scene reads: the pause, or a full-screen advert.
void Frontend::add_cover(Reading& reading) {
  ReadPart cover;
  cover.role = ReadRole::Dialog;
  std::string said;
  if (engine_.paused()) {
    engine_.for_each_shown([&](Object& o) {
      if (!o.get<ShownWhilePaused>() || !cover.id.empty()) return;
      cover.id = o.name();
      cover.where = o.ref();
      // Its first line is its title; the rest says how to go on, and is its one control.
      ReadPart resume;
      resume.id = kResume;
      resume.role = ReadRole::Button;
      resume.where = o.ref();
      for_each_shown_in(o, [&](Object& shown) {
        auto label = shown.get<Label>();
        if (!label || label->text().empty()) return;
        (cover.text.empty() ? cover.text : resume.text) = label->text();
      });
      said = cover.text + ". " + resume.text;
      cover.items.push_back(std::move(resume));
    });
  } else if (engine_.ads().shown_interstitial()) {
    cover.id = "Reklam";
    cover.text = kAdvertTag;
    ReadPart text;
    text.id = "Reklam/Metin";
    text.text = house_text_;
    ReadPart close;
    close.id = kCloseAdvert;
    close.role = ReadRole::Button;
    close.text = "Reklamı kapat";
    cover.items = {text, close};
    said = std::string(kAdvertTag) + ": " + house_text_;
  }
  if (cover.id != cover_said_ && !said.empty()) reading.say.push_back(said);
  cover_said_ = cover.id;
  if (!cover.id.empty()) reading.parts.push_back(std::move(cover));
}

namespace {

constexpr const char* role_name(ReadRole role) {
  switch (role) {
    case ReadRole::Heading:
      return "heading";
    case ReadRole::Text:
      return "text";
    case ReadRole::Status:
      return "status";
    case ReadRole::List:
      return "list";
    case ReadRole::Item:
      return "item";
    case ReadRole::Button:
      return "button";
    case ReadRole::Toggle:
      return "toggle";
    case ReadRole::Dialog:
      return "dialog";
  }
  return "text";
}

}  // namespace

void Frontend::update_reading() {
  Reading reading = reader_ ? reader_(engine_) : Reading{};
  add_cover(reading);
  pressable_.clear();
  const Rect close = to_css(interstitial_close(engine_.viewport()));
  std::function<void(const std::vector<ReadPart>&, std::string&)> parts =
      [&](const std::vector<ReadPart>& list, std::string& json) {
        json += '[';
        for (const ReadPart& p : list) {
          if (json.back() != '[') json += ',';
          if (p.button) pressable_.emplace(p.id, p.button);
          json += "{\"id\":" + json_string(p.id) + ",\"role\":\"" + role_name(p.role) +
                  "\",\"text\":" + json_string(p.text);
          const bool placed = p.where && p.where->active_in_hierarchy() && p.where->has_rect();
          if (placed || p.id == kCloseAdvert) {
            const Rect r = placed ? to_css(p.where->rect().world_rect()) : close;
            json += ",\"rect\":[" + json_number(r.x) + ',' + json_number(r.y) + ',' +
                    json_number(r.w) + ',' + json_number(r.h) + ']';
          }
          if (p.disabled) json += ",\"disabled\":true";
          if (p.on) json += ",\"on\":true";
          if (!p.items.empty()) {
            json += ",\"items\":";
            parts(p.items, json);
          }
          json += '}';
        }
        json += ']';
      };
  std::string json;
  parts(reading.parts, json);
  std::string message = "{\"say\":[";
  for (const std::string& line : reading.say) {
    if (message.back() != '[') message += ',';
    message += json_string(line);
  }
  message += "],\"focus\":" + json_string(reading.focus);
  const bool changed = json != reading_sent_;
  if (changed) {
    message += ",\"parts\":" + json;
    reading_sent_ = std::move(json);
  }
  if (changed || !reading.say.empty() || !reading.focus.empty())
    js_reading((message + '}').c_str());
}

std::string Frontend::describe() {
  // Made when asked: only the tests ask, and the game's pages never pay for it.
  if (std::exchange(mirror_stale_, false)) update_mirror();
  return "{\"paused\":" + std::string(paused() ? "true" : "false") +
         ",\"enginePaused\":" + (engine_.paused() ? "true" : "false") +
         ",\"nextFrameIn\":" + json_number(planned_) +
         ",\"hidden\":" + (hidden_ ? "true" : "false") + ",\"size\":[" + json_number(css_w_) + ',' +
         json_number(css_h_) + "],\"buttons\":" + mirror_sent_ + '}';
}

}  // namespace host::web
