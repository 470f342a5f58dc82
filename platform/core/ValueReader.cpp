/*
 * Decodes tagged values: each public read takes a kind byte, then the payload that this kind
 * prescribes, all through one TStreamReader that checks the bounds. A kind that does not fit the
 * request ends in KindError, which throws EReadError. Lists are read as ReadListBegin, values
 * while EndOfList is false, then ReadListEnd. SkipValue walks the same format without keeping
 * anything, recursing for nested values.
 */
#include "platform/core/ValueReader.h"

#include "platform/core/Codepage.h"
#include "platform/core/Exception.h"

namespace platform {

namespace {
constexpr int kMaxDepth = 64;

// Being noreturn, it can end a function that returns a value without a return after it.
[[noreturn]] void KindError(TValueKind kind, const char* wanted) {
  throw EReadError(std::string("Invalid property value: ") + wanted + " expected, value kind " +
                   std::to_string(static_cast<int>(kind)) + " found");
}
}  // namespace

TValueKind TValueReader::NextValue() const {
  // The reader is copied, so the cursor that moves is the copy's. At the end of the data this
  // throws, and so does EndOfList.
  TStreamReader peek = in_;
  return static_cast<TValueKind>(peek.ReadByte());
}

TValueKind TValueReader::ReadValue() { return static_cast<TValueKind>(in_.ReadByte()); }

void TValueReader::ReadListBegin() {
  TValueKind k = ReadValue();
  if (k != TValueKind::vaList) KindError(k, "a list");
}

void TValueReader::ReadListEnd() {
  // EndOfList only looks at the terminator; it is consumed here, and omitting this call would
  // leave it as the next value's kind.
  TValueKind k = ReadValue();
  if (k != TValueKind::vaNull) KindError(k, "the end of a list");
}

std::string TValueReader::ReadString() {
  TValueKind k = ReadValue();
  switch (k) {
    case TValueKind::vaString:
      return in_.ReadShortString();
    case TValueKind::vaLString:
      return in_.ReadString(in_.ReadCount(1));
    case TValueKind::vaUTF8String: {
      std::string utf8 = in_.ReadString(in_.ReadCount(1));
      return Utf16ToCp1252(Utf8ToUtf16(utf8));
    }
    case TValueKind::vaWString: {
      // The count is in 16-bit units, so it is checked at 2 bytes each before memory is reserved
      // for it.
      size_t n = in_.ReadCount(2);
      std::u16string w;
      w.reserve(n);
      for (size_t i = 0; i < n; ++i) w.push_back(static_cast<char16_t>(in_.ReadUInt16()));
      return Utf16ToCp1252(w);
    }
    default:
      KindError(k, "a string");
  }
}

int64_t TValueReader::ReadInt64() {
  TValueKind k = ReadValue();
  switch (k) {
    case TValueKind::vaInt8:
      // The cast to a signed type comes before widening: byte FF gives -1, not 255.
      return static_cast<int8_t>(in_.ReadByte());
    case TValueKind::vaInt16:
      return in_.ReadInt16();
    case TValueKind::vaInt32:
      return in_.ReadInt32();
    case TValueKind::vaInt64:
      return in_.ReadInt64();
    default:
      KindError(k, "an integer");
  }
}

int32_t TValueReader::ReadInteger() {
  // The whole reader is saved so that a value outside 32 bits is still unread when the exception
  // leaves.
  TStreamReader save = in_;
  int64_t v = ReadInt64();
  if (v < INT32_MIN || v > INT32_MAX) {
    in_ = save;
    throw EReadError("Integer " + std::to_string(v) + " out of range");
  }
  return static_cast<int32_t>(v);
}

double TValueReader::ReadFloat() {
  // Only peeked, because an integer kind is handed to ReadInt64, which consumes the kind byte
  // itself.
  TValueKind k = NextValue();
  if (k == TValueKind::vaExtended || k == TValueKind::vaDate) {
    ReadValue();
    return in_.ReadDouble();
  }
  if (k == TValueKind::vaSingle) {
    ReadValue();
    uint32_t bits = in_.ReadUInt32();
    float f;
    static_assert(sizeof f == 4);
    __builtin_memcpy(&f, &bits, 4);
    return f;
  }
  return static_cast<double>(ReadInt64());
}

bool TValueReader::ReadBoolean() {
  TValueKind k = ReadValue();
  if (k == TValueKind::vaTrue) return true;
  if (k == TValueKind::vaFalse) return false;
  KindError(k, "a Boolean");
}

// The constants with a kind of their own carry no text, so their words are supplied here.
std::string TValueReader::ReadIdent() {
  TValueKind k = ReadValue();
  switch (k) {
    case TValueKind::vaIdent:
      return in_.ReadShortString();
    case TValueKind::vaFalse:
      return "False";
    case TValueKind::vaTrue:
      return "True";
    case TValueKind::vaNil:
      return "nil";
    case TValueKind::vaNull:
      return "Null";
    default:
      KindError(k, "an identifier");
  }
}

void TValueReader::SkipValue() { SkipValue(0); }

void TValueReader::SkipValue(int depth) {
  // Bounds the recursion that nested input can cause; depths 0 to 64 are accepted.
  if (depth > kMaxDepth) throw EReadError("Values nested too deeply");
  TValueKind k = ReadValue();
  switch (k) {
    case TValueKind::vaNull:
    case TValueKind::vaFalse:
    case TValueKind::vaTrue:
    case TValueKind::vaNil:
      return;
    case TValueKind::vaList:
      while (!EndOfList()) SkipValue(depth + 1);
      ReadListEnd();
      return;
    case TValueKind::vaInt8:
      in_.ReadBytes(1);
      return;
    case TValueKind::vaInt16:
      in_.ReadBytes(2);
      return;
    case TValueKind::vaInt32:
    case TValueKind::vaSingle:
      in_.ReadBytes(4);
      return;
    case TValueKind::vaExtended:
    case TValueKind::vaDate:
    case TValueKind::vaCurrency:
    case TValueKind::vaInt64:
      in_.ReadBytes(8);
      return;
    case TValueKind::vaString:
    case TValueKind::vaIdent:
      in_.ReadBytes(in_.ReadByte());
      return;
    case TValueKind::vaBinary:
    case TValueKind::vaLString:
    case TValueKind::vaUTF8String:
      in_.ReadBytes(in_.ReadCount(1));
      return;
    case TValueKind::vaWString:
      // ReadCount has shown that twice the count fits in the remaining bytes, so the product
      // cannot overflow.
      in_.ReadBytes(in_.ReadCount(2) * 2);
      return;
    case TValueKind::vaSet:
      // Elements have no kind byte, just a length and that many bytes; length 0 ends the set.
      while (true) {
        uint8_t n = in_.ReadByte();
        if (n == 0) return;
        in_.ReadBytes(n);
      }
    case TValueKind::vaCollection:
      // Items: optional order value, then properties (name + value) ended by 0, ended by 0.
      while (!EndOfList()) {
        // The bytes 14, 1, 0, 0 are a collection of one empty item: 1 opens its property list, the
        // first 0 closes it and the second closes the collection.
        TValueKind item = NextValue();
        if (item == TValueKind::vaInt8 || item == TValueKind::vaInt16 ||
            item == TValueKind::vaInt32)
          SkipValue(depth + 1);
        ReadListBegin();
        // The byte looked at here is a name's length; 0 is also vaNull, so the same test finds the
        // end.
        while (!EndOfList()) {
          in_.ReadShortString();
          SkipValue(depth + 1);
        }
        ReadListEnd();
      }
      ReadListEnd();
      return;
  }
  // Reached for kind bytes outside the enumeration.
  KindError(k, "a value");
}

}  // namespace platform
