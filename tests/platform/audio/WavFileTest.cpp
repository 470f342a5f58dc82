/*
 * Checks the bytes that EncodeWav lays out and the file that WriteWavFile puts on disk. The
 * little-endian readers Get32 and Get16 pick the numeric header fields out of the encoded vector
 * by offset, while the letter marks are compared as strings. Once the encoder's layout is pinned,
 * its output serves as the expected content of the written file.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

// The top byte is widened before its shift, since a value of 128 or more shifted by 24 would not
// fit the int that a uint8_t promotes to.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

TEST(WavFile, HeaderDescribesUnsigned8BitMono22050AndPadsOddData) {
  const std::vector<uint8_t> samples = {128, 255, 0};
  const std::vector<uint8_t> wav = EncodeWav(samples);
  // Three samples follow the 44-byte header and one pad byte makes the data even: 48 bytes in all.
  // The size at offset 4 is therefore 40, while the data size at offset 40 stays 3, without the
  // pad.
  ASSERT_EQ(wav.size(), 44u + 4u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(Get32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Get32(wav, 16), 16u);
  EXPECT_EQ(Get16(wav, 20), 1);
  EXPECT_EQ(Get16(wav, 22), 1);
  EXPECT_EQ(Get32(wav, 24), 22050u);
  EXPECT_EQ(Get32(wav, 28), 22050u);
  EXPECT_EQ(Get16(wav, 32), 1);
  EXPECT_EQ(Get16(wav, 34), 8);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(Get32(wav, 40), 3u);
  EXPECT_EQ(std::vector<uint8_t>(wav.begin() + 44, wav.begin() + 47), samples);
}

TEST(WavFile, WritesFileAndReportsAnUnwritablePath) {
  // The process id keeps test runs going on at the same time from writing the same file.
  const std::string path = ::testing::TempDir() + "wavfile_test_" + std::to_string(getpid()) + ".wav";
  std::string error;
  ASSERT_TRUE(WriteWavFile(path, {1, 2}, error)) << error;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, EncodeWav({1, 2}));
  std::remove(path.c_str());
  EXPECT_FALSE(WriteWavFile("/nonexistent-dir/x.wav", {1}, error));
  EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos);
}

}  // namespace
}  // namespace platform
