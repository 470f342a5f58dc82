#pragma once
// A language module: a file beside the program holding translated resources, in this
// program's own format (little-endian):
//
//   "KVLM"  magic, 4 bytes
//   u32     version, 1
//   u32     N, the number of entries
//   N times: u8 kind (TResourceKind), u8 name length L (1..255), L name bytes (printable
//            ASCII), u32 data length D, D data bytes
//
// and nothing after the last entry. It is data only: nothing in it is run. Every length is
// checked against what remains; a file that breaks any rule, holds one kind and name twice,
// or holds a form description that does not parse or is not of the class it is filed under,
// is rejected whole, and the program's own resources serve.

#include "platform/forms/ResourceStore.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TLanguageModule {
 public:
  struct Entry {
    TResourceKind Kind;
    std::string Name;
    std::vector<uint8_t> Bytes;
  };

  // Null and a message naming the file and the fault when the bytes are not a valid module.
  static std::unique_ptr<TLanguageModule> Parse(std::span<const uint8_t> bytes,
                                                std::string_view fileName, std::string* error);
  // Reads and parses a file (at most kMaxFileSize bytes); null when missing or invalid.
  static std::unique_ptr<TLanguageModule> Load(const std::string& path, std::string* error);

  const std::string& FileName() const { return fileName_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  const Entry* Find(TResourceKind kind, std::string_view name) const;

  static constexpr size_t kMaxFileSize = 64u << 20;

 private:
  std::string fileName_;
  std::vector<Entry> entries_;
};

// The bytes of a module holding Entries (for tools and tests).
std::vector<uint8_t> BuildLanguageModule(const std::vector<TLanguageModule::Entry>& entries);

}  // namespace platform
