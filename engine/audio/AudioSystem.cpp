#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"

namespace {
struct State {
  std::vector<AudioVoice*> voices;
  std::unique_ptr<AudioMixer> defaultMixer;
  // Added beside the default mixer; a destroyed one drops out.
  std::vector<Ref<AudioMixer>> added;
  // This block's mixers: the default one, then the added ones still alive.
  std::vector<AudioMixer*> mixing;
  SDL_AudioDeviceID device = 0;
  bool startedSdl = false;
  bool capture = false;
  std::vector<float> captured;
  std::vector<float> block;
  double pendingFrames = 0.0;
  AudioPoint listener;
  AudioPoint right{1.0f, 0.0f, 0.0f};
};

// Never destroyed: voices and mixers held in statics elsewhere may unregister during exit.
State& S() {
  static State* s = new State();
  return *s;
}

// Beyond this much queued audio the device is behind; new blocks are dropped rather than
// letting the latency grow.
constexpr double kMaxQueuedSeconds = 0.15;
// When the device runs dry (start-up, a stalled frame) this much silence goes in first, so that
// frame-time jitter does not turn into a crackle on every frame.
constexpr double kCushionSeconds = 0.04;
constexpr double kLowWaterSeconds = 0.005;

void QueueSilence(SDL_AudioDeviceID device, double seconds) {
  std::vector<float> silence(static_cast<size_t>(seconds * AudioSystem::kSampleRate) * AudioSystem::kChannels, 0.0f);
  SDL_QueueAudio(device, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
}

// ALSA prints its own errors to the terminal when there is no sound card, before we say so in one
// line; its messages go to the debug log instead. SDL loads the library itself, so it is reached
// the same way here (the handle stays open so the handler stays set).
extern "C" void AlsaToDebugLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  (void)file, (void)line, (void)function, (void)err;
  if (!Debug::DebugEnabled()) return;
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  Debug::LogDebug(std::string("audio: alsa: ") + text);
}

void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW);
  if (!alsa) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaToDebugLog);
}

constexpr Uint32 QueueBytes(double seconds) {
  return static_cast<Uint32>(seconds * AudioSystem::kSampleRate) * AudioSystem::kChannels * sizeof(float);
}
}  // namespace

void AudioSystem::Start(bool headless) {
  State& s = S();
  if (headless || s.device) return;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("audio: no sound device (") + SDL_GetError() + "), mixing to memory");
    return;
  }
  s.startedSdl = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 512;
  SDL_AudioSpec have{};
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!s.device) {
    Debug::Log(std::string("audio: no sound device (") + SDL_GetError() + "), mixing to memory");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.startedSdl = false;
    return;
  }
  SDL_PauseAudioDevice(s.device, 0);
}

void AudioSystem::Shutdown() {
  State& s = S();
  if (s.device) SDL_CloseAudioDevice(s.device);
  s.device = 0;
  if (s.startedSdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.startedSdl = false;
}

bool AudioSystem::HasDevice() { return S().device != 0; }

void AudioSystem::Update(double dt) {
  State& s = S();
  if (!(dt > 0.0)) return;
  // A long stall is not caught up in one go; the sound simply skips ahead.
  s.pendingFrames += std::min(dt, 0.25) * kSampleRate;
  int frames = static_cast<int>(s.pendingFrames);
  s.pendingFrames -= frames;
  if (frames > 0) Render(frames);
}

void AudioSystem::Render(int frames) {
  State& s = S();
  DefaultMixer();
  if (s.device && SDL_GetQueuedAudioSize(s.device) < QueueBytes(kLowWaterSeconds))
    QueueSilence(s.device, kCushionSeconds);
  std::erase_if(s.added, [](const Ref<AudioMixer>& m) { return !m; });
  s.mixing.assign(1, s.defaultMixer.get());
  for (const Ref<AudioMixer>& m : s.added) s.mixing.push_back(m.get());
  auto mixed = [&](const AudioMixer* m) { return std::find(s.mixing.begin(), s.mixing.end(), m) != s.mixing.end(); };
  while (frames > 0) {
    int n = std::min(frames, kBlockFrames);
    frames -= n;
    for (AudioMixer* m : s.mixing) m->PrepareBuses(n);
    AudioMixerGroup* fallback = s.defaultMixer->master();
    for (AudioVoice* v : s.voices) {
      AudioMixerGroup* g = v->output.get();
      if (!g || !mixed(g->audioMixer())) g = fallback;
      v->Render(g->Bus(), n, kSampleRate, s.listener, s.right);
    }
    s.block.assign(static_cast<size_t>(n) * 2, 0.0f);
    for (AudioMixer* m : s.mixing) {
      m->ProcessBuses(n, kSampleRate);
      const float* master = m->master()->Bus();
      for (int k = 0; k < 2 * n; ++k) s.block[static_cast<size_t>(k)] += master[k];
    }
    // The output is clipped hard at full scale; the mix is meant to stay well below it.
    for (float& x : s.block) x = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
    if (s.capture) s.captured.insert(s.captured.end(), s.block.begin(), s.block.end());
    if (s.device) {
      if (SDL_GetQueuedAudioSize(s.device) < QueueBytes(kMaxQueuedSeconds))
        SDL_QueueAudio(s.device, s.block.data(), static_cast<Uint32>(s.block.size() * sizeof(float)));
    }
  }
}

void AudioSystem::SetCapture(bool on) { S().capture = on; }
const std::vector<float>& AudioSystem::Captured() { return S().captured; }
void AudioSystem::ClearCaptured() { S().captured.clear(); }

AudioMixer& AudioSystem::DefaultMixer() {
  State& s = S();
  if (!s.defaultMixer) s.defaultMixer = AudioMixer::CreateDefault();
  return *s.defaultMixer;
}

void AudioSystem::ResetState() {
  State& s = S();
  s.defaultMixer.reset();
  DefaultMixer();
  s.capture = false;
  s.captured.clear();
  s.pendingFrames = 0.0;
  s.listener = AudioPoint{};
  s.right = AudioPoint{1.0f, 0.0f, 0.0f};
}

void AudioSystem::SetListener(const AudioPoint& position, const AudioPoint& right) {
  State& s = S();
  s.listener = position;
  float len = std::sqrt(right.x * right.x + right.y * right.y + right.z * right.z);
  s.right = len > 1e-6f ? AudioPoint{right.x / len, right.y / len, right.z / len} : AudioPoint{1.0f, 0.0f, 0.0f};
}

AudioPoint AudioSystem::listenerPosition() { return S().listener; }

void AudioSystem::RegisterVoice(AudioVoice* v) { S().voices.push_back(v); }
void AudioSystem::UnregisterVoice(AudioVoice* v) { std::erase(S().voices, v); }
void AudioSystem::AddMixer(AudioMixer& mixer) {
  State& s = S();
  if (&mixer != s.defaultMixer.get() && std::find(s.added.begin(), s.added.end(), &mixer) == s.added.end())
    s.added.emplace_back(&mixer);
}
void AudioSystem::RemoveMixer(AudioMixer& mixer) { std::erase(S().added, &mixer); }
size_t AudioSystem::VoiceCount() { return S().voices.size(); }
void AudioSystem::ReleaseEffect(const AudioEffect* effect) {
  for (AudioVoice* v : S().voices) v->ReleaseEffect(effect);
}
