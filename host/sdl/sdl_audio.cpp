#include "host/sdl/sdl_audio.h"

#include <SDL.h>
#ifdef __linux__
#include <dlfcn.h>
#include <pthread.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "host/services/pcm_mixer.h"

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

using Clip = std::shared_ptr<const PcmMixer::Samples>;

// The clips, made on a thread of their own: all of them take a good part of a second of CPU,
// which the first moments of play must not wait for. They are made in the bank's order of
// priority; a clip asked for before it is made is waited for.
class ClipMaker {
 public:
  explicit ClipMaker(std::shared_ptr<const SoundBank> bank)
      : bank_(std::move(bank)), clips_(bank_->clips.size()), worker_([this] { make(); }) {}
  ~ClipMaker() {
    cancel_ = true;
    worker_.join();
  }
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // The clip of that name, once made; none for a name the bank does not know, or when making
  // the clips failed.
  Clip get(std::string_view name) {
    const auto index = index_of(name);
    if (!index) return nullptr;
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] { return clips_[*index] != nullptr || failed_; });
    return clips_[*index];
  }
  // Without waiting: none while it is still to be made.
  Clip made(std::string_view name) {
    const auto index = index_of(name);
    if (!index) return nullptr;
    std::lock_guard lock(mutex_);
    return clips_[*index];
  }

 private:
  std::optional<std::size_t> index_of(std::string_view name) const {
    for (std::size_t i = 0; i < bank_->clips.size(); ++i) {
      if (bank_->clips[i].name == name) return i;
    }
    return std::nullopt;
  }
  void make() {
#ifdef __linux__
    pthread_setname_np(pthread_self(), "clips");  // for a look from outside: top, a benchmark
#endif
    try {
      std::vector<std::size_t> order(bank_->clips.size());
      std::iota(order.begin(), order.end(), std::size_t{0});
      std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return bank_->clips[a].priority < bank_->clips[b].priority;
      });
      for (std::size_t i : order) {
        if (cancel_) return;
        auto clip = std::make_shared<const PcmMixer::Samples>(bank_->clips[i].make());
        {
          std::lock_guard lock(mutex_);
          clips_[i] = std::move(clip);
        }
        made_.notify_all();
      }
    } catch (const std::exception&) {  // out of memory: the clips not made stay unheard
      {
        std::lock_guard lock(mutex_);
        failed_ = true;
      }
      made_.notify_all();
    }
  }

  const std::shared_ptr<const SoundBank> bank_;
  std::mutex mutex_;
  std::condition_variable made_;
  std::vector<Clip> clips_;  // by the bank's index; none until made
  bool failed_ = false;
  std::atomic<bool> cancel_ = false;
  std::thread worker_;  // last: it starts once the rest is ready
};

// The audio subsystem, the device (closed for a rest and opened again in the same format) and
// what it plays. The clips are the bank's own rate and format, mono: SDL converts them to
// whatever the hardware takes.
struct SdlAudio::Sound {
  explicit Sound(std::shared_ptr<const SoundBank> bank)
      : rate(bank->rate), mixer(kVoices), clips(std::move(bank)) {
    quiet_alsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (!open()) {
      std::string why = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw std::runtime_error(why);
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
    want.freq = rate;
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

  int rate;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec have{};
  PcmMixer mixer;
  ClipMaker clips;  // after the mixer: the mixer's voices hold clips, not the other way round
};

SdlAudio::SdlAudio(Log& log, std::shared_ptr<const SoundBank> bank)
    : log_(log), bank_(bank ? std::move(bank) : std::make_shared<const SoundBank>()) {}

SdlAudio::~SdlAudio() = default;

void SdlAudio::open() {
  if (opened_) return;
  opened_ = true;
  try {
    sound_ = std::make_unique<Sound>(bank_);
  } catch (const std::exception& e) {
    log_.info(std::string("no sound (") + e.what() + "); the game plays silent");
  }
}

void SdlAudio::play(const AudioClip& clip, float volume) {
  open();
  if (!sound_) return;
  if (!known(clip.name)) {
    // A clip name the scene data made up: say so once, keep playing.
    if (unknown_.insert(clip.name).second) log_.error("no sound clip named '" + clip.name + "'");
    return;
  }
  Clip samples = sound_->clips.get(clip.name);
  if (!samples) {
    if (unknown_.insert("").second) log_.error("sound stopped: no memory for its clips");
    return;
  }
  if (!sound_->open()) {
    if (unknown_.insert("").second) log_.error(std::string("sound stopped: ") + SDL_GetError());
    return;
  }
  Locked lock(sound_->device);
  sound_->mixer.play(std::move(samples), volume);  // every voice busy: this one goes unheard
}

bool SdlAudio::known(std::string_view name) const {
  return std::any_of(bank_->clips.begin(), bank_->clips.end(),
                     [&](const ClipRecipe& c) { return c.name == name; });
}

void SdlAudio::stop(const AudioClip& clip) {
  if (!sound_) return;
  const Clip samples = sound_->clips.made(clip.name);  // one still to be made is not playing
  if (!samples) return;
  Locked lock(sound_->device);
  sound_->mixer.stop(*samples);
}

void SdlAudio::fade(const AudioClip& clip, float seconds) {
  if (!sound_) return;
  const Clip samples = sound_->clips.made(clip.name);
  if (!samples) return;
  const float length = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 10.0f) : 0.0f;
  Locked lock(sound_->device);
  sound_->mixer.fade(*samples, static_cast<std::size_t>(length * static_cast<float>(sound_->rate)));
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
