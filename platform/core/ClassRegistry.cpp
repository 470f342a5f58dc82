/*
 * Stores one record per registered class, linked to its base's record, and answers lookups by
 * walking those links towards the root. Add builds the links, which is why a base has to be
 * registered before its descendants. Objects reach their record through their dynamic type, and
 * those of unregistered classes fall back to the nearest registered base, which is cached.
 */
#include "platform/core/ClassRegistry.h"

#include "platform/core/Collection.h"
#include "platform/core/StringList.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

namespace {
TClassRegistry* gRegistry = nullptr;

// Turns a type's mangled name into its last part, so platform::TStringList gives TStringList. If
// demangling fails the raw name is used, and free then gets a null pointer, which it accepts.
std::string CppName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  size_t colon = name.rfind("::");
  if (colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}
}  // namespace

TClassRegistry& Classes() {
  if (!gRegistry) gRegistry = new TClassRegistry();
  return *gRegistry;
}

// Class records die with the registry, so pointers to them must not be used afterwards. A later
// Classes() call starts an empty registry.
void FreeClassRegistry() {
  delete gRegistry;
  gRegistry = nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    if (c == &other) return true;
  return false;
}

bool TClassInfo::InheritsFrom(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    if (SameText(c->name_, name)) return true;
  return false;
}

// The derived class is searched first, so its property hides a base's of the same name. The
// pointer leads into a vector and may dangle once that class gains another property.
const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    for (const TPropInfo& p : c->props_)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c; c = c->parent_) chain.push_back(c);
  std::vector<const TPropInfo*> all;
  // The chain was collected from derived to base, so it is walked backwards. A name declared at
  // two levels appears twice.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const TPropInfo& p : (*it)->props_) all.push_back(&p);
  return all;
}

const THandlerInfo* TClassInfo::FindHandler(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    for (const THandlerInfo& h : c->handlers_)
      if (SameText(h.Name, name)) return &h;
  return nullptr;
}

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
  for (const auto& c : classes_)
    if (SameText(c->name_, name)) return c.get();
  return nullptr;
}

const TClassInfo* TClassRegistry::Find(std::type_index type) const {
  for (const auto& c : classes_)
    if (c->type_ == type) return c.get();
  return nullptr;
}

const TClassInfo* TClassRegistry::ClassOf(const TObject& object) const {
  std::type_index type = typeid(object);
  if (const TClassInfo* c = Find(type)) return c;
  for (const auto& [t, info] : cache_)
    if (t == type) return info;
  // An unregistered class: its nearest registered base is the deepest class it is an
  // instance of.
  const TClassInfo* best = nullptr;
  // Starts below 0 so that a class without a registered parent, at depth 0, can still be chosen.
  int bestDepth = -1;
  for (const auto& c : classes_) {
    if (!c->isInstance_(object)) continue;
    int depth = 0;
    for (const TClassInfo* p = c->parent_; p; p = p->parent_) ++depth;
    // For an unregistered subclass of TStringList, TPersistent matches at depth 0, TStrings at 1
    // and TStringList at 2, so TStringList wins.
    if (depth > bestDepth) {
      best = c.get();
      bestDepth = depth;
    }
  }
  // A null result is cached too, which spares the scan next time.
  cache_.emplace_back(type, best);
  return best;
}

std::vector<const TClassInfo*> TClassRegistry::All() const {
  std::vector<const TClassInfo*> all;
  for (const auto& c : classes_) all.push_back(c.get());
  return all;
}

TClassInfo* TClassRegistry::Add(std::string name, std::type_index type, std::type_index parent,
                                std::function<TComponent*(TComponent*)> factory,
                                std::function<bool(const TObject&)> isInstance) {
  // Checked before the name, so repeating a registration returns null instead of throwing below.
  if (Find(type)) return nullptr;
  if (Find(name))
    throw EInvalidOperation("Class " + name + " is registered for another type");
  const TClassInfo* parentInfo = nullptr;
  // TObject has no record of its own; its direct subclasses keep a null parent, which ends the
  // walks.
  if (parent != std::type_index(typeid(TObject))) {
    parentInfo = Find(parent);
    if (!parentInfo)
      throw EInvalidOperation("Class " + name + " is registered before its base class");
  }
  // Held by pointer so that records keep their address when classes_ grows; parent links, the
  // cache and builders refer to them.
  auto info = std::make_unique<TClassInfo>();
  info->name_ = std::move(name);
  info->parent_ = parentInfo;
  info->type_ = type;
  info->factory_ = std::move(factory);
  info->isInstance_ = std::move(isInstance);
  classes_.push_back(std::move(info));
  // The new class may be a nearer base for a type already cached.
  cache_.clear();
  return classes_.back().get();
}

const TClassInfo* TObject::ClassInfo() const { return Classes().ClassOf(*this); }

std::string ClassNameOf(std::type_index type) {
  // Looks for the exact type only, so an unregistered subclass reports its own C++ name, not its
  // base's.
  if (const TClassInfo* c = Classes().Find(type)) return c->Name();
  return CppName(type);
}

std::string TObject::ClassName() const { return ClassNameOf(typeid(*this)); }

bool TObject::InheritsFrom(std::string_view className) const {
  const TClassInfo* c = ClassInfo();
  return c && c->InheritsFrom(className);
}

void RegisterCoreClasses() {
  RegisterClass<TPersistent, TObject>("TPersistent");
  RegisterClass<TComponent, TPersistent>("TComponent")
      .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
  RegisterClass<TStrings, TPersistent>("TStrings");
  RegisterClass<TStringList, TStrings>("TStringList");
  RegisterClass<TCollection, TPersistent>("TCollection");
  RegisterClass<TCollectionItem, TPersistent>("TCollectionItem");
}

}  // namespace platform
