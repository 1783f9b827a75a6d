#include "host/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "host/sdl/handles.h"
#include "host/synth.h"

namespace host::sdl {

namespace {

#ifdef __linux__
extern "C" void alsa_says_nothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints each step of its search for a card to stderr; without a card that is a screenful
// before our own line says there is no sound. SDL loads ALSA itself, so it is reached the same
// way; the handler stays for the process, as ALSA's is process-wide.
void quiet_alsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return false;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
      set(alsa_says_nothing);
    }
    return true;  // kept loaded: the handler lives in it
  }();
  (void)done;
}
#else
void quiet_alsa() {}
#endif

// The audio subsystem and the mixer's device, closed in the reverse order. The device may be
// closed for a rest and opened again in the same format; the subsystem stays.
class Device {
 public:
  Device() {
    quiet_alsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (!open()) {
      std::string why = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw std::runtime_error(why);
    }
  }
  ~Device() {
    close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool open() {
    if (open_) return true;
    // A short buffer: a tap's sound starts soon after it, and closing waits for one buffer.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 512) != 0) return false;
    Mix_AllocateChannels(16);  // applause, a notice's chime and the ticks may overlap
    open_ = true;
    return true;
  }
  void close() {
    if (open_) Mix_CloseAudio();
    open_ = false;
  }
  bool is_open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

struct MixerAudio::Mixer {
  Mixer() {
    for (const auto& clip : synth::kClips) {
      const auto bytes = synth::wav(clip.make(synth::kRate), synth::kRate);
      SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
      ChunkPtr chunk(Mix_LoadWAV_RW(rw, 1));  // converts to the device's format, owns a copy
      if (!chunk) throw std::runtime_error(std::string(clip.name) + ": " + Mix_GetError());
      clips.emplace(clip.name, std::move(chunk));
    }
  }
  Device device;  // before the clips, so that it closes after them
  std::map<std::string, ChunkPtr, std::less<>> clips;
};

MixerAudio::MixerAudio(Log& log) : log_(log) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::open() {
  if (opened_) return;
  opened_ = true;
  try {
    mixer_ = std::make_unique<Mixer>();
  } catch (const std::exception& e) {
    log_.info(std::string("no sound (") + e.what() + "); the game plays silent");
  }
}

void MixerAudio::play(const AudioClip& clip, float volume) {
  open();
  if (!mixer_) return;
  if (!mixer_->device.open()) {
    if (unknown_.insert("").second) log_.error(std::string("sound stopped: ") + Mix_GetError());
    return;
  }
  auto it = mixer_->clips.find(clip.name);
  if (it == mixer_->clips.end()) {
    // A clip name the scene data made up: say so once, keep playing.
    if (unknown_.insert(clip.name).second) log_.error("no sound clip named '" + clip.name + "'");
    return;
  }
  // The volume goes on a free channel before the clip starts there, so no sample is too loud.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;  // every channel busy: this one goes unheard
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, it->second.get(), 0) < 0) return;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 && channels > 0) {
    const Uint64 bytes_per_second =
        static_cast<Uint64>(rate) * static_cast<Uint64>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const Uint64 ms = bytes_per_second > 0 ? it->second->alen * 1000ULL / bytes_per_second : 0;
    silent_at_ = std::max(silent_at_, SDL_GetTicks64() + ms);
  }
}

}  // namespace host::sdl

namespace host::sdl {

void MixerAudio::stop(const AudioClip& clip) {
  if (!mixer_ || !mixer_->device.is_open()) return;
  auto it = mixer_->clips.find(clip.name);
  if (it == mixer_->clips.end()) return;
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == it->second.get()) {
      Mix_HaltChannel(channel);
    }
  }
}

void MixerAudio::stop_all() {
  if (mixer_ && mixer_->device.is_open()) Mix_HaltChannel(-1);
}

float MixerAudio::sounding_for() const {
  if (!mixer_ || !mixer_->device.is_open() || Mix_Playing(-1) == 0) return 0;
  const Uint64 now = SDL_GetTicks64();
  // A clip still heard past its length (a slow device) gets another look a little later.
  return silent_at_ > now ? static_cast<float>(silent_at_ - now) / 1000 : 0.05f;
}

void MixerAudio::rest() {
  if (mixer_ && mixer_->device.is_open() && Mix_Playing(-1) == 0) mixer_->device.close();
}

}  // namespace host::sdl
