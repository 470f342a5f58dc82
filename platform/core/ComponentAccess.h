#pragma once
// The framework's own access to the protected steps of a component (the form reader calls
// Loaded and ReadState). Not for use by components themselves.

#include "platform/core/Component.h"

namespace platform {

class TComponentAccess {
 public:
  static void Loaded(TComponent& c) { c.Loaded(); }
  static void ReadState(TComponent& c, TReader& reader) { c.ReadState(reader); }
};

}  // namespace platform
