#pragma once
// The value kinds of the framework's binary value stream (one byte before each value).

#include <cstdint>

namespace platform {

enum class TValueKind : uint8_t {
  vaNull = 0,       // end of a list
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,   // written here as an 8-byte double
  vaString = 6,     // length byte, bytes
  vaIdent = 7,      // length byte, bytes
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,    // 32-bit length, bytes
  vaSet = 11,       // idents as length byte + bytes, ended by an empty one
  vaLString = 12,   // 32-bit length, bytes
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,   // 32-bit count of UTF-16 units, the units
  vaInt64 = 19,
  vaUTF8String = 20,  // 32-bit length, UTF-8 bytes
};

}  // namespace platform
