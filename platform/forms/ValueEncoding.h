#pragma once
// Turns a parsed value into the framework's value-kind bytes, the form in which a class's
// own property reader (DefineProperty) takes it.

#include "platform/forms/FormText.h"

#include <cstdint>
#include <vector>

namespace platform {

std::vector<uint8_t> EncodeFormValue(const TFormValue& value);

}  // namespace platform
