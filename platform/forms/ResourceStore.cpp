/*
 * Keeps the built-in resources and an optional language module behind one lookup, in which the
 * module is asked first. Built-in entries only point at the embedded bytes, while module entries
 * point into the module, so what a lookup returns is valid only as long as its source. The single
 * store is created by Resources and dropped by FreeResourceStore.
 */
#include "platform/forms/ResourceStore.h"

#include "platform/core/Component.h"
#include "platform/forms/LanguageModule.h"

#include <cctype>

namespace platform {

namespace {
TResourceStore* gStore = nullptr;

std::string_view Stem(std::string_view fileName) {
  size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}
}  // namespace

// Defined here because the header only declares TLanguageModule, and destroying the unique_ptr
// member needs the complete type.
TResourceStore::TResourceStore() = default;
TResourceStore::~TResourceStore() = default;

TResourceStore& Resources() {
  if (!gStore) gStore = new TResourceStore();
  return *gStore;
}

void FreeResourceStore() {
  delete gStore;
  // Cleared so that a later Resources call makes a new store and FindFormResource reports none.
  gStore = nullptr;
}

// Reads only the first words and does not validate the rest. "object dmVentValues: TdmVentValues"
// gives TdmVentValues; without a colon the single word after the keyword is taken as the class.
// Any other first word gives an empty string.
std::string FormHeaderClass(std::string_view text) {
  size_t i = 0;
  auto skip = [&]() {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  auto word = [&]() {
    size_t start = i;
    while (i < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
      ++i;
    return text.substr(start, i - start);
  };
  skip();
  std::string_view kw = word();
  if (!SameText(kw, "object") && !SameText(kw, "inherited") && !SameText(kw, "inline")) return {};
  skip();
  std::string_view first = word();
  skip();
  if (i < text.size() && text[i] == ':') {
    ++i;
    skip();
    return std::string(word());
  }
  return std::string(first);
}

void TResourceStore::AddBuiltIn(std::span<const TEmbeddedResource> resources) {
  for (const TEmbeddedResource& r : resources) {
    std::span<const uint8_t> bytes(r.Bytes, r.Size);
    std::string name;
    if (r.Kind == TResourceKind::Form) {
      std::string_view text(reinterpret_cast<const char*>(r.Bytes), r.Size);
      name = FormHeaderClass(text);
      // Without a readable header the file name serves: "TdmVentValues.txt" is filed as
      // TdmVentValues.
      if (name.empty()) name = std::string(Stem(r.FileName));
    } else {
      name = r.FileName;
    }
    bool replaced = false;
    for (Entry& e : builtIn_)
      if (e.Kind == r.Kind && SameText(e.Name, name)) {
        // A later resource of the same kind and name takes the place of the earlier one, so names
        // stay unique within a kind.
        e.Bytes = bytes;
        replaced = true;
      }
    if (!replaced) builtIn_.push_back(Entry{r.Kind, std::move(name), bytes});
  }
}

std::optional<std::span<const uint8_t>> TResourceStore::Find(TResourceKind kind,
                                                              std::string_view name) const {
  if (module_)
    if (const TLanguageModule::Entry* e = module_->Find(kind, name))
      return std::span<const uint8_t>(e->Bytes);
  for (const Entry& e : builtIn_)
    if (e.Kind == kind && SameText(e.Name, name)) return e.Bytes;
  return std::nullopt;
}

std::vector<std::string> TResourceStore::Names(TResourceKind kind) const {
  std::vector<std::string> names;
  auto add = [&](const std::string& n) {
    for (const std::string& have : names)
      if (SameText(have, n)) return;
    names.push_back(n);
  };
  for (const Entry& e : builtIn_)
    if (e.Kind == kind) add(e.Name);
  if (module_)
    for (const TLanguageModule::Entry& e : module_->Entries())
      if (e.Kind == kind) add(e.Name);
  return names;
}

void TResourceStore::SetLanguageModule(std::unique_ptr<TLanguageModule> module) {
  // Destroys the previous module, so spans and views obtained from it must no longer be used.
  module_ = std::move(module);
}

std::optional<std::string_view> FindFormResource(std::string_view className) {
  // Reads gStore directly, so a lookup does not create a store.
  if (!gStore) return std::nullopt;
  auto bytes = gStore->Find(TResourceKind::Form, className);
  if (!bytes) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace platform
