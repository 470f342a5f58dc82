#pragma once
// The class and published-property registry. Each folder's Register<Folder>Classes()
// (RegisterCoreClasses, values::RegisterValuesClasses, ...) registers its classes explicitly,
// base classes first; the start-up routine (startup/Startup.h) calls every one of them:
//
//   RegisterClass<TValue, TValueLinkComponent>("TValue")
//       .Boolean("Enabled", &TValue::GetEnabled, &TValue::SetEnabled, true)
//       .Integer("Tag", &TValue::GetTag, &TValue::SetTag, 0)
//       .Set("Styles", &TValue::GetStyles, &TValue::SetStyles, kStyleNames)
//       .Component<TValue>("DevTrensferLinksFrom", &TValue::GetNone, &TValue::SetTransfer)
//       .Event("OnChange", &TValue::OnChange);
//   RegisterClass<TdmVentValues, TDataModule>("TdmVentValues")
//       .Handler("VS_VTChange", &TdmVentValues::VS_VTChange);
//
// Properties keep their registration order (the reader applies them in the order a
// description writes them; the order matters for writers and tools). Getters and setters are
// member functions or callables taking the object. Registering a class a second time is a
// no-op, so every test may call the registration functions.

#include "platform/core/Component.h"
#include "platform/core/Exception.h"

#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

enum class TPropKind {
  Integer,    // 32-bit; optional identifiers for integers (colours, cursors)
  Boolean,
  Enum,       // by identifier, value = position in the name list
  Set,        // [a, b]: bit n = name n
  String,     // 8-bit
  Float,
  Object,     // a sub-object read in place through the getter (Font.Height, Strings.Strings)
  Component,  // a reference to another component, with a class check
  Method,     // an event bound to a root's handler by name
};

// Maps an identifier to an integer for Integer properties (clBlack, crDefault); false when
// the identifier is not one of them.
using TIdentToInt = bool (*)(std::string_view ident, int32_t& value);

struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  int64_t Default = 0;  // ordinal kinds
  bool HasDefault = false;
  std::vector<std::string> Names;  // Enum and Set identifiers
  TIdentToInt IdentToInt = nullptr;
  std::type_index RefType = typeid(void);     // Component: the class a reference must have
  std::type_index MethodType = typeid(void);  // Method: the std::function type of the event

  std::function<int64_t(TPersistent&)> GetOrd;
  std::function<void(TPersistent&, int64_t)> SetOrd;
  std::function<std::string(TPersistent&)> GetStr;
  std::function<void(TPersistent&, const std::string&)> SetStr;
  std::function<double(TPersistent&)> GetFloat;
  std::function<void(TPersistent&, double)> SetFloat;
  std::function<TPersistent*(TPersistent&)> GetObject;
  std::function<TComponent*(TPersistent&)> GetComponent;
  // False (and nothing set) when the component is not of RefType.
  std::function<bool(TPersistent&, TComponent*)> SetComponent;
  // Assigns a bound handler (a std::any holding a MethodType) to the event.
  std::function<void(TPersistent&, const std::any&)> SetMethod;
  std::function<bool(TPersistent&)> MethodAssigned;
};

// A handler a root class offers to its descriptions by name.
struct THandlerInfo {
  std::string Name;
  std::type_index Type = typeid(void);  // std::function type it binds to
  std::function<std::any(TComponent& root)> Bind;
};

class TClassInfo {
 public:
  const std::string& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  std::type_index Type() const { return type_; }
  // Makes an instance with Create<T>(owner); null for classes that cannot be made by name.
  bool CanCreate() const { return static_cast<bool>(factory_); }
  TComponent* CreateInstance(TComponent* owner) const { return factory_(owner); }

  bool InheritsFrom(const TClassInfo& other) const;
  bool InheritsFrom(std::string_view name) const;
  // Own properties in registration order (without the bases').
  std::span<const TPropInfo> OwnProperties() const { return props_; }
  // Searches this class, then its bases (any case).
  const TPropInfo* FindProperty(std::string_view name) const;
  // Every property, bases first.
  std::vector<const TPropInfo*> AllProperties() const;
  // The handler of that name of this class or the nearest base that has one, so a derived
  // root's registration of a name replaces the base's binding.
  const THandlerInfo* FindHandler(std::string_view name) const;
  std::span<const THandlerInfo> OwnHandlers() const { return handlers_; }
  // Does Object's dynamic type derive from this class?
  bool IsInstance(const TObject& object) const { return isInstance_(object); }

 private:
  friend class TClassRegistry;
  template <class T>
  friend class TClassBuilder;
  std::string name_;
  const TClassInfo* parent_ = nullptr;
  std::type_index type_ = typeid(void);
  std::function<TComponent*(TComponent*)> factory_;
  std::function<bool(const TObject&)> isInstance_;
  std::vector<TPropInfo> props_;
  std::vector<THandlerInfo> handlers_;
};

class TClassRegistry {
 public:
  const TClassInfo* Find(std::string_view name) const;  // any case
  const TClassInfo* Find(std::type_index type) const;
  // The registered class of an object: its own, else the nearest registered base.
  const TClassInfo* ClassOf(const TObject& object) const;
  std::vector<const TClassInfo*> All() const;

  // Used by RegisterClass; returns null when Type is already registered.
  TClassInfo* Add(std::string name, std::type_index type, std::type_index parent,
                  std::function<TComponent*(TComponent*)> factory,
                  std::function<bool(const TObject&)> isInstance);

 private:
  std::vector<std::unique_ptr<TClassInfo>> classes_;
  mutable std::vector<std::pair<std::type_index, const TClassInfo*>> cache_;
};

// The process-wide registry, created on first use; FreeClassRegistry() releases it at exit.
TClassRegistry& Classes();
void FreeClassRegistry();

// The registered name of a C++ class, or its C++ name without namespaces when it has none.
std::string ClassNameOf(std::type_index type);

// Registers TPersistent, TComponent and the other classes of platform/core.
void RegisterCoreClasses();

namespace detail {
template <class T>
T& As(TPersistent& o) { return static_cast<T&>(o); }

template <class F>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Function = std::function<R(A...)>;
  template <class M>
  static Function Bind(C* self, M m) {
    return [self, m](A... a) -> R { return (self->*m)(std::forward<A>(a)...); };
  }
};
}  // namespace detail

// Adds properties and handlers to one registered class. A builder for a class that was
// registered before ignores everything.
template <class T>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassInfo* info) : info_(info) {}

  template <class G, class S>
  TClassBuilder& Integer(std::string name, G get, S set, int32_t def = 0,
                         TIdentToInt idents = nullptr) {
    TPropInfo& p = Add(std::move(name), TPropKind::Integer);
    p.Default = def;
    p.HasDefault = true;
    p.IdentToInt = idents;
    p.GetOrd = [get](TPersistent& o) -> int64_t {
      return static_cast<int32_t>(std::invoke(get, detail::As<T>(o)));
    };
    p.SetOrd = [set](TPersistent& o, int64_t v) {
      std::invoke(set, detail::As<T>(o), static_cast<int32_t>(v));
    };
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Boolean(std::string name, G get, S set, bool def = false) {
    TPropInfo& p = Add(std::move(name), TPropKind::Boolean);
    p.Default = def ? 1 : 0;
    p.HasDefault = true;
    p.GetOrd = [get](TPersistent& o) -> int64_t {
      return std::invoke(get, detail::As<T>(o)) ? 1 : 0;
    };
    p.SetOrd = [set](TPersistent& o, int64_t v) { std::invoke(set, detail::As<T>(o), v != 0); };
    return *this;
  }

  // E is the C++ enumeration; Names[i] is the identifier of value i.
  template <class E, class G, class S>
  TClassBuilder& Enum(std::string name, G get, S set, std::vector<std::string> names,
                      E def = E{}) {
    return Ordinal<E>(std::move(name), TPropKind::Enum, get, set, std::move(names), def);
  }

  // S is the C++ set type (an integer or an enum of bits); bit n belongs to Names[n].
  template <class SetT, class G, class S>
  TClassBuilder& Set(std::string name, G get, S set, std::vector<std::string> names,
                     SetT def = SetT{}) {
    return Ordinal<SetT>(std::move(name), TPropKind::Set, get, set, std::move(names), def);
  }

  template <class G, class S>
  TClassBuilder& String(std::string name, G get, S set) {
    TPropInfo& p = Add(std::move(name), TPropKind::String);
    p.GetStr = [get](TPersistent& o) -> std::string {
      return std::string(std::invoke(get, detail::As<T>(o)));
    };
    p.SetStr = [set](TPersistent& o, const std::string& v) {
      std::invoke(set, detail::As<T>(o), v);
    };
    return *this;
  }

  template <class G, class S>
  TClassBuilder& Float(std::string name, G get, S set) {
    TPropInfo& p = Add(std::move(name), TPropKind::Float);
    p.GetFloat = [get](TPersistent& o) -> double {
      return static_cast<double>(std::invoke(get, detail::As<T>(o)));
    };
    p.SetFloat = [set](TPersistent& o, double v) { std::invoke(set, detail::As<T>(o), v); };
    return *this;
  }

  // Get returns the sub-object (pointer or reference); it is read in place.
  template <class G>
  TClassBuilder& Object(std::string name, G get) {
    TPropInfo& p = Add(std::move(name), TPropKind::Object);
    p.GetObject = [get](TPersistent& o) -> TPersistent* {
      decltype(auto) r = std::invoke(get, detail::As<T>(o));
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(r)>>) {
        return r;
      } else {
        return &r;
      }
    };
    return *this;
  }

  // A reference to a component of class Ref (or derived); Set receives Ref* (null clears).
  template <class Ref, class G, class S>
  TClassBuilder& Component(std::string name, G get, S set) {
    TPropInfo& p = Add(std::move(name), TPropKind::Component);
    p.RefType = typeid(Ref);
    p.GetComponent = [get](TPersistent& o) -> TComponent* {
      return std::invoke(get, detail::As<T>(o));
    };
    p.SetComponent = [set](TPersistent& o, TComponent* c) -> bool {
      Ref* r = c ? dynamic_cast<Ref*>(c) : nullptr;
      if (c && !r) return false;
      std::invoke(set, detail::As<T>(o), r);
      return true;
    };
    return *this;
  }

  // An event: Member is the std::function field named after the property.
  template <class F, class Owner>
  TClassBuilder& Event(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    TPropInfo& p = Add(std::move(name), TPropKind::Method);
    p.MethodType = typeid(F);
    p.SetMethod = [member](TPersistent& o, const std::any& h) {
      detail::As<T>(o).*member = h.has_value() ? std::any_cast<const F&>(h) : F();
    };
    p.MethodAssigned = [member](TPersistent& o) {
      return static_cast<bool>(detail::As<T>(o).*member);
    };
    return *this;
  }

  // An event set through a setter (for events whose assignment does more than store, e.g.
  // OnFormat also choosing the custom format): F is the std::function type, Set(T&, const F&),
  // Assigned(T&) -> bool.
  template <class F, class S, class G>
  TClassBuilder& Event(std::string name, S set, G assigned) {
    TPropInfo& p = Add(std::move(name), TPropKind::Method);
    p.MethodType = typeid(F);
    p.SetMethod = [set](TPersistent& o, const std::any& h) {
      std::invoke(set, detail::As<T>(o), h.has_value() ? std::any_cast<const F&>(h) : F());
    };
    p.MethodAssigned = [assigned](TPersistent& o) {
      return static_cast<bool>(std::invoke(assigned, detail::As<T>(o)));
    };
    return *this;
  }

  // A handler of this root class, bound by name from its descriptions. Registering a name
  // that a base registered replaces the base's binding for this class and its descendants.
  template <class M>
  TClassBuilder& Handler(std::string name, M method) {
    if (!info_) return *this;
    using Traits = detail::MethodTraits<M>;
    using F = typename Traits::Function;
    THandlerInfo h;
    h.Name = std::move(name);
    h.Type = typeid(F);
    h.Bind = [method](TComponent& root) -> std::any {
      T* self = dynamic_cast<T*>(&root);
      if (!self) return std::any();
      return std::any(Traits::Bind(self, method));
    };
    info_->handlers_.push_back(std::move(h));
    return *this;
  }

  const TClassInfo* Info() const { return info_; }

 private:
  // An enumeration or set property: identifiers in the description, V in the object.
  template <class V, class G, class S>
  TClassBuilder& Ordinal(std::string name, TPropKind kind, G get, S set,
                         std::vector<std::string> names, V def) {
    TPropInfo& p = Add(std::move(name), kind);
    p.Names = std::move(names);
    p.Default = static_cast<int64_t>(def);
    p.HasDefault = true;
    p.GetOrd = [get](TPersistent& o) -> int64_t {
      return static_cast<int64_t>(std::invoke(get, detail::As<T>(o)));
    };
    p.SetOrd = [set](TPersistent& o, int64_t v) {
      std::invoke(set, detail::As<T>(o), static_cast<V>(v));
    };
    return *this;
  }

  TPropInfo& Add(std::string name, TPropKind kind) {
    if (!info_) {
      scratch_ = TPropInfo{};
      return scratch_;
    }
    info_->props_.push_back(TPropInfo{});
    TPropInfo& p = info_->props_.back();
    p.Name = std::move(name);
    p.Kind = kind;
    return p;
  }
  TClassInfo* info_;
  TPropInfo scratch_;
};

// Registers T as a subclass of Base (which must be registered already, except for TObject).
// Component classes that can be constructed from an owner get a factory.
template <class T, class Base>
TClassBuilder<T> RegisterClass(std::string name) {
  static_assert(std::is_base_of_v<Base, T>);
  std::function<TComponent*(TComponent*)> factory;
  if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                std::is_constructible_v<T, TComponent*>) {
    factory = [](TComponent* owner) -> TComponent* { return Create<T>(owner); };
  }
  auto isInstance = [](const TObject& o) { return dynamic_cast<const T*>(&o) != nullptr; };
  return TClassBuilder<T>(
      Classes().Add(std::move(name), typeid(T), typeid(Base), factory, isInstance));
}

}  // namespace platform
