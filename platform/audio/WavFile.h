#pragma once
// PCM WAV files in the device's format (22050 Hz, unsigned 8-bit, mono).

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

bool WriteWavFile(const std::string& path, const std::vector<uint8_t>& samples, std::string& error);
// The 44-byte header followed by the samples.
std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& samples);

}  // namespace platform
