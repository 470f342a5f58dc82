#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised when picture data (BMP, JPEG, PNG, a picture's stored form) cannot be read.
class EInvalidGraphic : public std::runtime_error {
 public:
  explicit EInvalidGraphic(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
