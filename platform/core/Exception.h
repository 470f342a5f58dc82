#pragma once
// The framework's exceptions: every failure the platform reports carries a message meant for a
// person (the error box shows it). Derived kinds only let callers catch a family.

#include <exception>
#include <string>

namespace platform {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Assignment between incompatible persistent objects ("Cannot assign a X to a Y").
class EConvertError : public Exception { using Exception::Exception; };
// List index out of range and similar misuse of a list.
class EListError : public Exception { using Exception::Exception; };
// Duplicate or invalid component names.
class EComponentError : public Exception { using Exception::Exception; };
// A stream could not deliver or take the bytes asked for.
class EStreamError : public Exception { using Exception::Exception; };
// Form descriptions and defined properties: the message names form, component and property.
class EReadError : public EStreamError { using EStreamError::EStreamError; };
// A class name that no registration knows.
class EClassNotFound : public EReadError { using EReadError::EReadError; };
// A named resource that the resource store does not hold.
class EResNotFound : public Exception { using Exception::Exception; };
// An operation that the object's state does not allow.
class EInvalidOperation : public Exception { using Exception::Exception; };

}  // namespace platform
