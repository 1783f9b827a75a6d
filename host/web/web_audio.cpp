#include "host/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// clang-format off
EM_JS(int, js_audio_ready, (), { return Module.audio && Module.audio.context ? 1 : 0; });

// 16-bit samples into an AudioBuffer at their own rate; the context resamples when it plays.
EM_JS(void, js_add_clip, (const char* name, const short* samples, int count, int rate), {
  const audio = Module.audio;
  try {
    const buffer = audio.context.createBuffer(1, count, rate);
    const channel = buffer.getChannelData(0);
    const from = samples >> 1;
    for (let i = 0; i < count; ++i) channel[i] = HEAP16[from + i] / 32768;
    audio.clips[UTF8ToString(name)] = buffer;
  } catch (e) {
    console.info("yarisma: sound " + UTF8ToString(name) + " cannot be made (" + e + ")");
  }
});
// clang-format on

// clang-format off
EM_JS(void, js_play, (const char* name, float volume), {
  const audio = Module.audio;
  const buffer = audio && audio.clips[UTF8ToString(name)];
  if (!buffer) return;
  try {
    const source = audio.context.createBufferSource();
    source.buffer = buffer;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(audio.context.destination);
    const playing = audio.playing || (audio.playing = new Set());
    const entry = { name: UTF8ToString(name), source: source, gain: gain };
    playing.add(entry);
    source.onended = () => playing.delete(entry);
    source.start();
  } catch (e) {
    // A suspended or closed context: the game goes on without this sound.
  }
});
// clang-format on

// Every copy of the clip still sounding, its gain ramped down to silence, then stopped.
// clang-format off
EM_JS(void, js_fade, (const char* name, float seconds), {
  const audio = Module.audio;
  if (!audio || !audio.playing) return;
  const which = UTF8ToString(name);
  const now = audio.context.currentTime;
  for (const entry of Array.from(audio.playing)) {
    if (entry.name !== which) continue;
    try {
      entry.gain.gain.setValueAtTime(entry.gain.gain.value, now);
      entry.gain.gain.linearRampToValueAtTime(0, now + seconds);
      entry.source.stop(now + seconds);
    } catch (e) {
      // already ended
    }
  }
});
// clang-format on

// A short buzz where the device has one (most phones; not iOS Safari, not desktops).
// clang-format off
EM_JS(void, js_vibrate, (int ms), {
  try {
    if (navigator.vibrate) navigator.vibrate(ms);
  } catch (e) {
    // refused without a gesture, or not allowed here
  }
});
// clang-format on

// Every copy of the clip still sounding; all of them for an empty name.
// clang-format off
EM_JS(void, js_stop, (const char* name), {
  const audio = Module.audio;
  if (!audio || !audio.playing) return;
  const which = UTF8ToString(name);
  for (const entry of Array.from(audio.playing)) {
    if (which !== "" && entry.name !== which) continue;
    try {
      entry.source.stop();
    } catch (e) {
      // already ended
    }
    audio.playing.delete(entry);
  }
});
// clang-format on

}  // namespace

namespace host::web {

void WebAudio::open() {
  if (opened_ || !js_audio_ready()) return;
  opened_ = true;
  if (!bank_) return;
  std::vector<const ClipRecipe*> order;
  for (const auto& clip : bank_->clips) order.push_back(&clip);
  std::stable_sort(order.begin(), order.end(),
                   [](auto* a, auto* b) { return a->priority < b->priority; });
  for (const ClipRecipe* clip : order) {
    const std::vector<std::int16_t> samples = clip->make();
    js_add_clip(clip->name.c_str(), samples.data(), static_cast<int>(samples.size()), bank_->rate);
  }
}

void WebAudio::play(const AudioClip& clip, float volume) {
  if (!clip) return;
  if (bank_) {
    for (const auto& recipe : bank_->clips) {
      if (recipe.name == clip.name && recipe.vibrate_ms > 0) js_vibrate(recipe.vibrate_ms);
    }
  }
  if (opened_) js_play(clip.name.c_str(), volume);
}

void WebAudio::fade(const AudioClip& clip, float seconds) {
  if (opened_ && clip) js_fade(clip.name.c_str(), std::isfinite(seconds) ? seconds : 0.0f);
}

void WebAudio::stop(const AudioClip& clip) {
  if (opened_ && clip) js_stop(clip.name.c_str());
}

void WebAudio::stop_all() {
  if (opened_) js_stop("");
}

}  // namespace host::web
