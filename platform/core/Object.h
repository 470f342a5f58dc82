#pragma once
// The root of every framework class: gives the class name the registry knows it by.

#include <string>
#include <string_view>

namespace platform {

class TClassInfo;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The registered class of this object (its most derived registered class), or null.
  const TClassInfo* ClassInfo() const;
  // The registered name ("TValue"); for an unregistered class its C++ name without namespaces.
  std::string ClassName() const;
  // True when the registered class or one of its registered bases has this name (any case).
  bool InheritsFrom(std::string_view className) const;
};

}  // namespace platform
