// The SDL backend on SDL's own test drivers: "disk" writes what the callback produced to a
// file, an unknown driver stands for a machine without a sound device.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include <unistd.h>

#include "platform/audio/WaveOut.h"

namespace platform {
namespace {

TEST(TSdlWaveOut, PlaysTheBufferTwiceExactlyAndSignalsDone) {
  // The process id in the name keeps test runs side by side from writing to the same file.
  const std::string path = ::testing::TempDir() + "sdl_waveout_disk_" + std::to_string(getpid()) + ".raw";
  // Both variables have to be set before Open, because SDL reads them when it starts its audio
  // driver.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);

  std::vector<uint8_t> buffer(1500);
  // Values stay within 20..26 and 226..230 and so never equal the silence byte 128. That lets the
  // search below find the first played sample exactly.
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(i % 2 ? 20 + i % 7 : 230 - i % 5);

  std::mutex mutex;
  std::condition_variable cv;
  int done = 0;
  auto out = CreateSdlWaveOut();
  out->SetDoneHandler([&] {
    // SDL runs its audio callback on a thread of its own, so the counter is shared and needs the
    // lock.
    std::lock_guard<std::mutex> lock(mutex);
    ++done;
    cv.notify_all();
  });
  std::string error;
  ASSERT_TRUE(out->Open(error)) << error;
  {
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_EQ(done, 1);  // the open
  }
  out->Play(buffer.data(), buffer.size(), 2);
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate also covers a play that finished before the wait began. The time limit turns a
    // missing signal into a failure instead of a hang.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return done == 2; }));
  }
  EXPECT_FALSE(out->IsPlaying());
  // Closing comes before reading, so that the driver has finished with the file.
  out->Close();

  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t start = 0;
  while (start < raw.size() && raw[start] == 128) ++start;
  // Guards the loop below, which would otherwise index past the end of a file that is too short.
  ASSERT_GE(raw.size(), start + 2 * buffer.size());
  for (size_t i = 0; i < 2 * buffer.size(); ++i) ASSERT_EQ(raw[start + i], buffer[i % buffer.size()]) << i;
  for (size_t i = start + 2 * buffer.size(); i < raw.size(); ++i) ASSERT_EQ(raw[i], 128) << i;
  std::remove(path.c_str());
}

TEST(TSdlWaveOut, StopCutsOffAndCountsAsDone) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const std::string path = ::testing::TempDir() + "sdl_waveout_stop_" + std::to_string(getpid()) + ".raw";
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  // The length ensures that the play is still running when IsPlaying and Stop are called.
  std::vector<uint8_t> buffer(22050 * 5, 200);  // five seconds, far longer than the test
  int done = 0;
  auto out = CreateSdlWaveOut();
  out->SetDoneHandler([&] { ++done; });
  std::string error;
  ASSERT_TRUE(out->Open(error)) << error;
  out->Play(buffer.data(), buffer.size(), 1);
  out->SetVolume(0);
  EXPECT_TRUE(out->IsPlaying());
  out->Stop();
  EXPECT_FALSE(out->IsPlaying());
  // One signal comes from the open and one from Stop, which has to deliver it before it returns.
  EXPECT_EQ(done, 2);
  out->Close();
  std::remove(path.c_str());
}

// A driver name unknown to SDL makes Open fail on every machine, with or without a sound device.
// The calls after it must have no effect, and done must stay at 0.
TEST(TSdlWaveOut, MissingDeviceIsReportedAndEveryCallStaysHarmless) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto out = CreateSdlWaveOut();
  int done = 0;
  out->SetDoneHandler([&] { ++done; });
  std::string error;
  EXPECT_FALSE(out->Open(error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(out->IsOpen());
  const uint8_t data[2] = {1, 2};
  out->Play(data, 2, 1);
  out->SetVolume(100);
  out->Stop();
  out->Close();
  EXPECT_FALSE(out->IsPlaying());
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace platform
