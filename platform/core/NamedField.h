#pragma once
// The fields of a root (a data module, form or frame) that stand for components of its
// description. Each is written once, with its class and name, and binds itself to the
// component of that name when the description has been read, in the root's loaded step before
// anything else of it runs:
//
//   class TdmVentValues : public platform::TDataModule {
//    public:
//     KAVEO_FIELD(ventdata::TVentSettingValue, VS_VT);  // dm.VS_VT->AsInteger(), *dm.VS_VT
//   };
//
// A field reads like a pointer to its component (null until bound). A component that is
// missing, or of another class, is an EComponentError naming the root, the component and the
// class the field expects. A derived root adds its own fields the same way; they bind after
// the base's, once the whole description (the base's and its changes) has been read.

#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class TComponent;
class TNamedFieldBase;

// A root's fields in declaration order.
class TRootFields {
 public:
  TRootFields() = default;
  TRootFields(const TRootFields&) = delete;
  TRootFields& operator=(const TRootFields&) = delete;

  void Add(TNamedFieldBase& field) { fields_.push_back(&field); }
  int Count() const { return static_cast<int>(fields_.size()); }
  // Binds every field to the component of its name that Root owns.
  void Bind(TComponent& root);

 private:
  std::vector<TNamedFieldBase*> fields_;
};

class TNamedFieldBase {
 public:
  TNamedFieldBase(const TNamedFieldBase&) = delete;
  TNamedFieldBase& operator=(const TNamedFieldBase&) = delete;

  const char* Name() const { return name_; }

 protected:
  TNamedFieldBase(TRootFields& fields, const char* name) : name_(name) { fields.Add(*this); }
  ~TNamedFieldBase() = default;

 private:
  friend class TRootFields;
  // Takes Component when it is of the field's class (null clears); false when it is not.
  virtual bool Accept(TComponent* component) = 0;
  virtual std::type_index ExpectedType() const = 0;

  const char* name_;
};

template <class T>
class TNamedField final : public TNamedFieldBase {
 public:
  TNamedField(TRootFields& fields, const char* name) : TNamedFieldBase(fields, name) {}

  T* operator->() const { return component_; }
  T& operator*() const { return *component_; }
  operator T*() const { return component_; }

 private:
  bool Accept(TComponent* component) override;
  std::type_index ExpectedType() const override { return typeid(T); }

  T* component_ = nullptr;
};

template <class T>
bool TNamedField<T>::Accept(TComponent* component) {
  component_ = dynamic_cast<T*>(component);
  return component_ != nullptr;
}

}  // namespace platform

// Declares the field Name of class Type in the body of a root class (see the header comment).
#define KAVEO_FIELD(Type, Name) ::platform::TNamedField<Type> Name{RootFields(), #Name}
