#include "host/sdl/sdl_audio.h"

#include <SDL.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <map>
#include <stdexcept>

#include "host/pcm_mixer.h"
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

constexpr std::size_t kVoices = 16;  // applause, a notice's chime and the ticks may overlap

// Held while the main thread touches what the audio thread mixes; nothing while the device rests.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~Locked() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

// The audio subsystem, the device (closed for a rest and opened again in the same format) and
// what it plays. The clips are the synthesiser's own rate and format, mono: SDL converts them to
// whatever the hardware takes.
struct SdlAudio::Sound {
  Sound() : mixer(kVoices) {
    quiet_alsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (!open()) {
      std::string why = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw std::runtime_error(why);
    }
    for (const auto& clip : synth::kClips) {
      clips.emplace(clip.name, std::make_shared<const PcmMixer::Samples>(clip.make(synth::kRate)));
    }
  }
  ~Sound() {
    close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool open() {
    if (device != 0) return true;
    SDL_AudioSpec want{};
    want.freq = synth::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 256;  // a tap's sound starts soon after it, and closing waits for one buffer
    want.callback = [](void* self, Uint8* bytes, int length) {
      static_cast<Sound*>(self)->mixer.mix(
          {reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length) / 2});
    };
    want.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return false;
    SDL_PauseAudioDevice(device, 0);
    return true;
  }
  void close() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    mixer.stop_all();  // a clip cut by the close does not sound on when it opens again
  }

  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec have{};
  PcmMixer mixer;
  std::map<std::string, std::shared_ptr<const PcmMixer::Samples>, std::less<>> clips;
};

SdlAudio::SdlAudio(Log& log) : log_(log) {}

SdlAudio::~SdlAudio() = default;

void SdlAudio::open() {
  if (opened_) return;
  opened_ = true;
  try {
    sound_ = std::make_unique<Sound>();
  } catch (const std::exception& e) {
    log_.info(std::string("no sound (") + e.what() + "); the game plays silent");
  }
}

void SdlAudio::play(const AudioClip& clip, float volume) {
  open();
  if (!sound_) return;
  auto it = sound_->clips.find(clip.name);
  if (it == sound_->clips.end()) {
    // A clip name the scene data made up: say so once, keep playing.
    if (unknown_.insert(clip.name).second) log_.error("no sound clip named '" + clip.name + "'");
    return;
  }
  if (!sound_->open()) {
    if (unknown_.insert("").second) log_.error(std::string("sound stopped: ") + SDL_GetError());
    return;
  }
  Locked lock(sound_->device);
  sound_->mixer.play(it->second, volume);  // every voice busy: this one goes unheard
}

void SdlAudio::stop(const AudioClip& clip) {
  if (!sound_) return;
  auto it = sound_->clips.find(clip.name);
  if (it == sound_->clips.end()) return;
  Locked lock(sound_->device);
  sound_->mixer.stop(*it->second);
}

void SdlAudio::stop_all() {
  if (!sound_) return;
  Locked lock(sound_->device);
  sound_->mixer.stop_all();
}

float SdlAudio::sounding_for() const {
  if (!sound_ || sound_->device == 0) return 0;
  Locked lock(sound_->device);
  if (sound_->mixer.playing() == 0) return 0;
  // What is left to mix, and the buffer the device still has to play.
  const auto left = sound_->mixer.samples_left() + sound_->have.samples;
  return static_cast<float>(left) / static_cast<float>(sound_->have.freq);
}

int SdlAudio::voices_playing() const {
  if (!sound_) return 0;
  Locked lock(sound_->device);
  return static_cast<int>(sound_->mixer.playing());
}

void SdlAudio::rest() {
  if (!sound_ || sound_->device == 0) return;
  {
    Locked lock(sound_->device);
    if (sound_->mixer.playing() != 0) return;
  }
  sound_->close();
}

}  // namespace host::sdl
