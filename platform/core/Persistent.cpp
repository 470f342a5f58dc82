/*
 * Holds the default steps of a copy, which end in an error: Assign hands over to the source's
 * AssignTo, which throws through the destination unless a class overrides one of the two.
 */
#include "platform/core/Persistent.h"

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/Reader.h"

namespace platform {

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& dest) const { dest.AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  std::string from = source ? source->ClassName() : "nil";
  throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

void TComponent::ReadState(TReader& reader) { reader.ReadData(*this); }

}  // namespace platform
