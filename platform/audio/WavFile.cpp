#include "platform/audio/WavFile.h"

#include <cstdio>

#include "platform/audio/WaveOut.h"

namespace platform {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& samples) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size());
  std::vector<uint8_t> out;
  out.reserve(44 + samples.size() + 1);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataSize + (dataSize & 1));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);                // PCM
  Put16(out, 1);                // mono
  Put32(out, kWaveSampleRate);  // samples per second
  Put32(out, kWaveSampleRate);  // bytes per second
  Put16(out, 1);                // block alignment
  Put16(out, 8);                // bits per sample
  PutTag(out, "data");
  Put32(out, dataSize);
  out.insert(out.end(), samples.begin(), samples.end());
  if (dataSize & 1) out.push_back(0);  // chunks are padded to even length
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
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform
