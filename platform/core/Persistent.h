#pragma once
// Objects that can be copied into one another and read from form descriptions.

#include "platform/core/Object.h"

namespace platform {

class TFiler;

class TPersistent : public TObject {
 public:
  // Copies Source into this object. The base asks Source to AssignTo this; when neither side
  // knows the other, EConvertError "Cannot assign a <Source> to a <this>".
  virtual void Assign(const TPersistent& source);

  // Properties with a format of their own ("Strings", binary blobs): the form reader and the
  // writer call this to find them by name.
  virtual void DefineProperties(TFiler& filer);

 protected:
  virtual void AssignTo(TPersistent& dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
  friend class TPersistentAccess;
};

}  // namespace platform
