/*
 * Reads a language module from a file or from bytes, looks up its entries, and builds the bytes of
 * a new one. Load gathers the file in memory and hands it to Parse, which checks the header and
 * then the entries one by one, copying them into a module that is returned only when the whole
 * input has passed. BuildLanguageModule writes the layout that Parse reads, so the two must change
 * together.
 */
#include "platform/forms/LanguageModule.h"

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/StreamReader.h"
#include "platform/forms/FormParser.h"

#include <cstdio>

namespace platform {

namespace {
constexpr char kMagic[4] = {'K', 'V', 'L', 'M'};
constexpr uint32_t kVersion = 1;
// The smallest entry: kind, name length, one name byte, data length.
constexpr size_t kMinEntrySize = 1 + 1 + 1 + 4;

// The range mirrors the values of TResourceKind, so a new kind has to be added here as well, or
// Parse refuses modules that use it.
bool ValidKind(uint8_t k) { return k >= 1 && k <= 5; }
}  // namespace

// The result points into entries_, so it lives no longer than the module.
const TLanguageModule::Entry* TLanguageModule::Find(TResourceKind kind,
                                                    std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.Kind == kind && SameText(e.Name, name)) return &e;
  return nullptr;
}

std::unique_ptr<TLanguageModule> TLanguageModule::Parse(std::span<const uint8_t> bytes,
                                                        std::string_view fileName,
                                                        std::string* error) {
  // Gives callers one way out: it fills in the message if they asked for one and returns null. A
  // partly filled module is destroyed on the way.
  auto fail = [&](const std::string& what) -> std::unique_ptr<TLanguageModule> {
    if (error) *error = "Language module " + std::string(fileName) + " rejected: " + what;
    return nullptr;
  };
  if (bytes.size() > kMaxFileSize) return fail("file too large");
  try {
    TStreamReader in(bytes);
    auto magic = in.ReadBytes(4);
    for (int i = 0; i < 4; ++i)
      if (magic[static_cast<size_t>(i)] != static_cast<uint8_t>(kMagic[i]))
        return fail("not a language module (bad magic)");
    uint32_t version = in.ReadUInt32();
    if (version != kVersion) return fail("version " + std::to_string(version) + " not supported");
    uint32_t count = in.ReadUInt32();
    // Must come before the reserve below, or a tiny file could demand a huge allocation. With 20
    // bytes left, at most 20 / 7 = 2 entries can follow.
    if (count > in.Remaining() / kMinEntrySize)
      return fail("entry count " + std::to_string(count) + " exceeds the file");
    auto module = std::make_unique<TLanguageModule>();
    module->fileName_ = std::string(fileName);
    module->entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      std::string at = "entry " + std::to_string(i);
      uint8_t kind = in.ReadByte();
      if (!ValidKind(kind)) return fail(at + ": unknown kind " + std::to_string(kind));
      uint8_t nameLength = in.ReadByte();
      if (nameLength == 0) return fail(at + ": empty name");
      std::string name = in.ReadString(nameLength);
      for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
          return fail(at + ": name with a character that is not printable ASCII");
      uint32_t length = in.ReadUInt32();
      if (length > in.Remaining())
        return fail(at + " (" + name + "): data length " + std::to_string(length) +
                    " exceeds the file");
      auto data = in.ReadBytes(length);
      // Compared with the entries stored so far, before this one is added. It makes the first
      // match in Find the only match.
      if (module->Find(static_cast<TResourceKind>(kind), name))
        return fail(at + ": " + name + " appears twice");
      if (static_cast<TResourceKind>(kind) == TResourceKind::Form) {
        // A description that does not even parse, or that is of another class, would stop the
        // program when its form is made: the whole module is refused instead.
        std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
        // The store finds a form by its entry name, so that name has to agree with the class in
        // the description's header.
        if (!SameText(FormHeaderClass(text), name))
          return fail(at + ": the description is not one of class " + name);
        try {
          // Parsed only to see whether it throws; the result is dropped and the text itself is
          // stored.
          ParseFormText(text, name);
        } catch (const EReadError& e) {
          return fail(at + ": " + e.Message());
        }
      }
      // The bytes are copied, so the module does not depend on the caller's buffer.
      module->entries_.push_back(
          Entry{static_cast<TResourceKind>(kind), name, std::vector<uint8_t>(data.begin(), data.end())});
    }
    if (!in.AtEnd()) return fail(std::to_string(in.Remaining()) + " bytes after the last entry");
    return module;
  } catch (const EReadError& e) {
    return fail(std::string("truncated (") + e.what() + ")");
  }
}

std::unique_ptr<TLanguageModule> TLanguageModule::Load(const std::string& path,
                                                       std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = "Language module " + path + " not found";
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  bool tooLarge = false;
  while (true) {
    size_t n = std::fread(buffer, 1, sizeof buffer, f);
    if (n == 0) break;
    // Tested before the insert, so the buffer never grows beyond kMaxFileSize. A file of exactly
    // that size is still accepted.
    if (bytes.size() + n > kMaxFileSize) {
      tooLarge = true;
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart and has
  // to be asked before fclose.
  bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (tooLarge) {
    if (error) *error = "Language module " + path + " rejected: file too large";
    return nullptr;
  }
  if (readError) {
    if (error) *error = "Language module " + path + " could not be read";
    return nullptr;
  }
  return Parse(bytes, path, error);
}

std::vector<uint8_t> BuildLanguageModule(const std::vector<TLanguageModule::Entry>& entries) {
  // 12 is magic, version and count at 4 bytes each; 6 is kind, name length and data length (1 + 1
  // + 4). One entry with a 5-byte name and 10 data bytes gives 12 + 6 + 5 + 10 = 33.
  size_t total = 12;
  for (const TLanguageModule::Entry& e : entries) total += 6 + e.Name.size() + e.Bytes.size();
  std::vector<uint8_t> out;
  out.reserve(total);
  auto u32 = [&out](uint32_t v) {
    // Lowest byte first, whatever the machine's own order: version 1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  for (char c : kMagic) out.push_back(static_cast<uint8_t>(c));
  u32(kVersion);
  u32(static_cast<uint32_t>(entries.size()));
  for (const TLanguageModule::Entry& e : entries) {
    // The length is stored in one byte, and Parse refuses an empty name.
    if (e.Name.empty() || e.Name.size() > 255)
      throw EInvalidOperation("Language module entry name must have 1 to 255 characters");
    out.push_back(static_cast<uint8_t>(e.Kind));
    out.push_back(static_cast<uint8_t>(e.Name.size()));
    for (char c : e.Name) out.push_back(static_cast<uint8_t>(c));
    u32(static_cast<uint32_t>(e.Bytes.size()));
    for (uint8_t b : e.Bytes) out.push_back(b);
  }
  return out;
}

}  // namespace platform
