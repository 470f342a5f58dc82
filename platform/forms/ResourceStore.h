#pragma once
// The program's resources: form descriptions (found by their root's class name), bitmaps,
// cursors, pictures and other files (found by their file name inside resources/, e.g.
// "knob01.bmp"). The built-in ones are embedded at build time (cmake/EmbedResources.cmake);
// a loaded language module serves first, and what it does not hold the built-in ones serve.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TResourceKind : uint8_t { Form = 1, Bitmap = 2, Cursor = 3, Picture = 4, Data = 5 };

// One embedded file, as the generated source lists it.
struct TEmbeddedResource {
  const char* FileName;  // "TdmVentValues.txt", "knob01.bmp"
  TResourceKind Kind;
  const unsigned char* Bytes;
  size_t Size;
};

class TLanguageModule;

class TResourceStore {
 public:
  TResourceStore();
  ~TResourceStore();
  TResourceStore(const TResourceStore&) = delete;
  TResourceStore& operator=(const TResourceStore&) = delete;

  // Adds built-in resources (the generated registration function calls it). Forms are keyed
  // by the class named in their first line.
  void AddBuiltIn(std::span<const TEmbeddedResource> resources);

  // The bytes of a resource (the module's when it has one of that kind and name).
  std::optional<std::span<const uint8_t>> Find(TResourceKind kind, std::string_view name) const;
  std::vector<std::string> Names(TResourceKind kind) const;  // built-in and module, no doubles

  // Makes Module the resource module (the previous one is dropped). Null goes back to the
  // program's own resources.
  void SetLanguageModule(std::unique_ptr<TLanguageModule> module);
  const TLanguageModule* LanguageModule() const { return module_.get(); }

 private:
  struct Entry {
    TResourceKind Kind;
    std::string Name;
    std::span<const uint8_t> Bytes;
  };
  std::vector<Entry> builtIn_;
  std::unique_ptr<TLanguageModule> module_;
};

// The process-wide store, made on first use; FreeResourceStore() at exit.
TResourceStore& Resources();
void FreeResourceStore();

// The description of a root class, or none.
std::optional<std::string_view> FindFormResource(std::string_view className);
// The class named by a description's header ("object X: TClass"), or empty.
std::string FormHeaderClass(std::string_view text);

}  // namespace platform
