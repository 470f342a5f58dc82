#pragma once

#include "platform/core/Exception.h"

namespace platform {

// Raised when picture data (BMP, JPEG, PNG, a picture's stored form) cannot be read, or a
// bitmap size cannot be made.
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

}  // namespace platform
