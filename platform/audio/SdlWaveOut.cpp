// The sound card through SDL2. SDL pulls samples from its own thread; the play state is
// shared with it under one mutex, and the done signal is raised after that mutex is let go.

#include <SDL.h>

#include "platform/audio/Playback.h"
#include "platform/audio/WaveOut.h"

namespace platform {
namespace {

class TSdlWaveOut final : public TWaveOut {
 public:
  TSdlWaveOut() = default;
  ~TSdlWaveOut() override { Close(); }

  bool Open(std::string& error) override {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("no sound device: ") + SDL_GetError();
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kWaveSampleRate;
    want.format = AUDIO_U8;
    want.channels = 1;
    want.samples = 512;  // about 23 ms: stop and volume are heard within that
    want.callback = &TSdlWaveOut::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts to whatever the card takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      error = std::string("cannot open the sound device: ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    SignalDone();
    return true;
  }

  void Close() override {
    if (device_ == 0) return;
    bool cut;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cut = playback_.Active();
      playback_.Stop();
    }
    // Waits for a running callback to return.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (cut) SignalDone();
  }

  bool IsOpen() const override { return device_ != 0; }

  void Play(const uint8_t* data, size_t size, int loops) override {
    if (device_ == 0) return;
    bool cut;
    bool empty;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cut = playback_.Active();
      playback_.Start(data, size, loops);
      empty = !playback_.Active();
    }
    if (cut) SignalDone();
    if (empty) SignalDone();
  }

  void Stop() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!playback_.Active()) return;
      playback_.Stop();
    }
    SignalDone();
  }

  void SetVolume(uint16_t volume) override {
    std::lock_guard<std::mutex> lock(mutex_);
    playback_.SetVolume(volume);
  }

  bool IsPlaying() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    return playback_.Active();
  }

 private:
  static void SDLCALL Callback(void* userdata, Uint8* stream, int len) {
    static_cast<TSdlWaveOut*>(userdata)->Fill(stream, static_cast<size_t>(len));
  }

  void Fill(uint8_t* out, size_t n) {
    bool ended = false;
    size_t written;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      const bool wasActive = playback_.Active();
      written = playback_.Render(out, n);
      ended = wasActive && !playback_.Active();
    }
    for (size_t i = written; i < n; ++i) out[i] = kWaveSilence;
    if (ended) SignalDone();
  }

  SDL_AudioDeviceID device_ = 0;
  mutable std::mutex mutex_;
  TPlayback playback_;
};

}  // namespace

std::unique_ptr<TWaveOut> CreateSdlWaveOut() { return std::make_unique<TSdlWaveOut>(); }

}  // namespace platform
