#include "platform/core/ClassRegistry.h"

#include "platform/core/Collection.h"
#include "platform/core/StringList.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

namespace {
TClassRegistry* gRegistry = nullptr;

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

void FreeClassRegistry() {
  delete gRegistry;
  gRegistry = nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    if (c == &other) return true;
  return false;
}

bool TClassInfo::InheritsFrom(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    if (SameText(c->FName, name)) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    for (const TPropInfo& p : c->FProps)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c; c = c->FParent) chain.push_back(c);
  std::vector<const TPropInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const TPropInfo& p : (*it)->FProps) all.push_back(&p);
  return all;
}

const THandlerInfo* TClassInfo::FindHandler(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->FParent)
    for (const THandlerInfo& h : c->FHandlers)
      if (SameText(h.Name, name)) return &h;
  return nullptr;
}

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
  for (const auto& c : FClasses)
    if (SameText(c->FName, name)) return c.get();
  return nullptr;
}

const TClassInfo* TClassRegistry::Find(std::type_index type) const {
  for (const auto& c : FClasses)
    if (c->FType == type) return c.get();
  return nullptr;
}

const TClassInfo* TClassRegistry::ClassOf(const TObject& object) const {
  std::type_index type = typeid(object);
  if (const TClassInfo* c = Find(type)) return c;
  for (const auto& [t, info] : FCache)
    if (t == type) return info;
  // An unregistered class: its nearest registered base is the deepest class it is an
  // instance of.
  const TClassInfo* best = nullptr;
  int bestDepth = -1;
  for (const auto& c : FClasses) {
    if (!c->FIsInstance(object)) continue;
    int depth = 0;
    for (const TClassInfo* p = c->FParent; p; p = p->FParent) ++depth;
    if (depth > bestDepth) {
      best = c.get();
      bestDepth = depth;
    }
  }
  FCache.emplace_back(type, best);
  return best;
}

std::vector<const TClassInfo*> TClassRegistry::All() const {
  std::vector<const TClassInfo*> all;
  for (const auto& c : FClasses) all.push_back(c.get());
  return all;
}

TClassInfo* TClassRegistry::Add(std::string name, std::type_index type, std::type_index parent,
                                std::function<TComponent*(TComponent*)> factory,
                                std::function<bool(const TObject&)> isInstance) {
  if (Find(type)) return nullptr;
  if (Find(name))
    throw EInvalidOperation("Class " + name + " is registered for another type");
  const TClassInfo* parentInfo = nullptr;
  if (parent != std::type_index(typeid(TObject))) {
    parentInfo = Find(parent);
    if (!parentInfo)
      throw EInvalidOperation("Class " + name + " is registered before its base class");
  }
  auto info = std::make_unique<TClassInfo>();
  info->FName = std::move(name);
  info->FParent = parentInfo;
  info->FType = type;
  info->FFactory = std::move(factory);
  info->FIsInstance = std::move(isInstance);
  FClasses.push_back(std::move(info));
  FCache.clear();
  return FClasses.back().get();
}

const TClassInfo* TObject::ClassInfo() const { return Classes().ClassOf(*this); }

std::string ClassNameOf(std::type_index type) {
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
