/*
 * Play arms the shared playback state, and advancing the clock then pulls samples through it into
 * the recording and finds where the play ends. One mutex guards the state, and events are logged
 * while it is held. The done signal is raised after the mutex is released, because the handler may
 * call back into the device and std::mutex is not recursive.
 */
#include "platform/audio/RecorderWaveOut.h"

#include <algorithm>

#include "platform/audio/WavFile.h"

namespace platform {

void TRecorderWaveOut::SetOpenFailure(std::string message) {
  std::lock_guard<std::mutex> lock(mutex_);
  openFailure_ = std::move(message);
}

void TRecorderWaveOut::AddEvent(EventKind kind, size_t bytes, int loops) {
  // Callers hold mutex_ and change the volume first, so the event carries the new one.
  events_.push_back(Event{sampleClock_, kind, bytes, loops, playback_.Volume()});
}

bool TRecorderWaveOut::Open(std::string& error) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The message stays set, so Open keeps failing until an empty one replaces it.
    if (!openFailure_.empty()) {
      error = openFailure_;
      return false;
    }
    if (open_) return true;
    open_ = true;
    AddEvent(EventKind::Open);
  }
  SignalDone();
  return true;
}

void TRecorderWaveOut::Close() {
  bool cut = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open_) return;
    cut = playback_.Active();
    playback_.Stop();
    open_ = false;
    AddEvent(EventKind::Close);
  }
  if (cut) SignalDone();
}

bool TRecorderWaveOut::IsOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

void TRecorderWaveOut::Play(const uint8_t* data, size_t size, int loops) {
  bool cut = false;
  bool empty = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open_) return;
    cut = playback_.Active();
    if (cut) AddEvent(EventKind::Stop);
    playback_.Start(data, size, loops);
    AddEvent(EventKind::Play, size, loops < 1 ? 1 : loops);
    empty = !playback_.Active();
    if (empty) AddEvent(EventKind::End);
  }
  // Two signals are possible: one for the play cut off, one for a new play that had nothing to
  // render.
  if (cut) SignalDone();
  if (empty) SignalDone();
}

void TRecorderWaveOut::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open_ || !playback_.Active()) return;
    playback_.Stop();
    AddEvent(EventKind::Stop);
  }
  SignalDone();
}

void TRecorderWaveOut::SetVolume(uint16_t volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return;
  playback_.SetVolume(volume);
  AddEvent(EventKind::Volume);
}

bool TRecorderWaveOut::IsPlaying() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return playback_.Active();
}

void TRecorderWaveOut::AdvanceSamples(uint64_t n) {
  while (n > 0) {
    bool ended = false;
    {
      // The lock is taken afresh each round, so a play started by the handler gets the samples
      // still left in n.
      std::lock_guard<std::mutex> lock(mutex_);
      if (!open_) {
        // While closed the clock runs on but nothing is recorded, so output_ can be shorter than
        // the clock.
        sampleClock_ += n;
        return;
      }
      if (!playback_.Active()) {
        output_.insert(output_.end(), n, kWaveSilence);
        sampleClock_ += n;
        return;
      }
      const size_t chunk = static_cast<size_t>(std::min<uint64_t>(n, 1u << 20));
      const size_t at = output_.size();
      output_.resize(at + chunk);
      const size_t played = playback_.Render(output_.data() + at, chunk);
      // Render stops early at the end of a play; the unused tail is trimmed and stays in n.
      output_.resize(at + played);
      sampleClock_ += played;
      n -= played;
      if (!playback_.Active()) {
        AddEvent(EventKind::End);
        ended = true;
      }
    }
    if (ended) SignalDone();
  }
}

void TRecorderWaveOut::AdvanceMs(uint64_t ms) {
  uint64_t from;
  uint64_t to;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Rounding the running total, not the step, avoids drift: with 55 ms steps the totals are 1212
    // and 2425 samples, so the second step yields 1213.
    from = totalMs_ * kWaveSampleRate / 1000;
    totalMs_ += ms;
    to = totalMs_ * kWaveSampleRate / 1000;
  }
  AdvanceSamples(to - from);
}

uint64_t TRecorderWaveOut::SampleClock() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sampleClock_;
}

std::vector<uint8_t> TRecorderWaveOut::Output() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return output_;
}

std::vector<TRecorderWaveOut::Event> TRecorderWaveOut::Events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

void TRecorderWaveOut::ClearRecording() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The clock is kept, so later events do not restart at sample 0.
  output_.clear();
  events_.clear();
}

bool TRecorderWaveOut::WriteWav(const std::string& path, std::string& error) const {
  return WriteWavFile(path, Output(), error);
}

}  // namespace platform
