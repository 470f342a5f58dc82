/*
 * Builds a whole WAV image in memory, header first and samples after it, then writes it to disk in
 * one call. Failures come back as a message naming the path.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/WaveOut.h"

namespace platform {
namespace {

// Writes little-endian fields into a buffer sized up front (no growing inserts).
void Put32(uint8_t* at, uint32_t v) {
  // Low byte first: 22050 is 0x5622 and is stored as 22 56 00 00.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}
void PutTag(uint8_t* at, const char* tag) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(tag[i]);
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& samples) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size());
  const size_t padding = dataSize & 1;  // chunks are padded to even length
  std::vector<uint8_t> out(44 + samples.size() + padding, 0);
  uint8_t* h = out.data();
  PutTag(h + 0, "RIFF");
  // Counts everything after this field, 44 - 8 = 36 header bytes included. Three samples need one
  // pad byte: this field holds 40, the data size stays 3 and the file has 48 bytes.
  Put32(h + 4, static_cast<uint32_t>(36 + dataSize + padding));
  PutTag(h + 8, "WAVE");
  PutTag(h + 12, "fmt ");
  Put32(h + 16, 16);
  Put16(h + 20, 1);                // PCM
  Put16(h + 22, 1);                // mono
  Put32(h + 24, kWaveSampleRate);  // samples per second
  // Equals the sample rate because a mono 8-bit sample is one byte.
  Put32(h + 28, kWaveSampleRate);  // bytes per second
  Put16(h + 32, 1);                // block alignment
  Put16(h + 34, 8);                // bits per sample
  PutTag(h + 36, "data");
  Put32(h + 40, dataSize);
  std::copy(samples.begin(), samples.end(), out.begin() + 44);
  return out;
}

bool WriteWavFile(const std::string& path, const std::vector<uint8_t>& samples, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeWav(samples);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot create " + path;
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose flushes buffered bytes, so it can fail after a good fwrite; it also runs after a short
  // write, so the handle is released.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform
