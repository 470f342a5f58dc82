#include "platform/core/ValueReader.h"

#include "platform/core/Codepage.h"
#include "platform/core/Exception.h"

namespace platform {

namespace {
constexpr int kMaxDepth = 64;

[[noreturn]] void KindError(TValueKind kind, const char* wanted) {
  throw EReadError(std::string("Invalid property value: ") + wanted + " expected, value kind " +
                   std::to_string(static_cast<int>(kind)) + " found");
}
}  // namespace

TValueKind TValueReader::NextValue() const {
  TStreamReader peek = FIn;
  return static_cast<TValueKind>(peek.ReadByte());
}

TValueKind TValueReader::ReadValue() { return static_cast<TValueKind>(FIn.ReadByte()); }

void TValueReader::ReadListBegin() {
  TValueKind k = ReadValue();
  if (k != TValueKind::vaList) KindError(k, "a list");
}

void TValueReader::ReadListEnd() {
  TValueKind k = ReadValue();
  if (k != TValueKind::vaNull) KindError(k, "the end of a list");
}

std::string TValueReader::ReadString() {
  TValueKind k = ReadValue();
  switch (k) {
    case TValueKind::vaString:
      return FIn.ReadShortString();
    case TValueKind::vaLString:
      return FIn.ReadString(FIn.ReadCount(1));
    case TValueKind::vaUTF8String: {
      std::string utf8 = FIn.ReadString(FIn.ReadCount(1));
      return Utf16ToCp1252(Utf8ToUtf16(utf8));
    }
    case TValueKind::vaWString: {
      size_t n = FIn.ReadCount(2);
      std::u16string w;
      w.reserve(n);
      for (size_t i = 0; i < n; ++i) w.push_back(static_cast<char16_t>(FIn.ReadUInt16()));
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
      return static_cast<int8_t>(FIn.ReadByte());
    case TValueKind::vaInt16:
      return FIn.ReadInt16();
    case TValueKind::vaInt32:
      return FIn.ReadInt32();
    case TValueKind::vaInt64:
      return FIn.ReadInt64();
    default:
      KindError(k, "an integer");
  }
}

int32_t TValueReader::ReadInteger() {
  TStreamReader save = FIn;
  int64_t v = ReadInt64();
  if (v < INT32_MIN || v > INT32_MAX) {
    FIn = save;
    throw EReadError("Integer " + std::to_string(v) + " out of range");
  }
  return static_cast<int32_t>(v);
}

double TValueReader::ReadFloat() {
  TValueKind k = NextValue();
  if (k == TValueKind::vaExtended || k == TValueKind::vaDate) {
    ReadValue();
    return FIn.ReadDouble();
  }
  if (k == TValueKind::vaSingle) {
    ReadValue();
    uint32_t bits = FIn.ReadUInt32();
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

std::string TValueReader::ReadIdent() {
  TValueKind k = ReadValue();
  switch (k) {
    case TValueKind::vaIdent:
      return FIn.ReadShortString();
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
      FIn.ReadBytes(1);
      return;
    case TValueKind::vaInt16:
      FIn.ReadBytes(2);
      return;
    case TValueKind::vaInt32:
    case TValueKind::vaSingle:
      FIn.ReadBytes(4);
      return;
    case TValueKind::vaExtended:
    case TValueKind::vaDate:
    case TValueKind::vaCurrency:
    case TValueKind::vaInt64:
      FIn.ReadBytes(8);
      return;
    case TValueKind::vaString:
    case TValueKind::vaIdent:
      FIn.ReadBytes(FIn.ReadByte());
      return;
    case TValueKind::vaBinary:
    case TValueKind::vaLString:
    case TValueKind::vaUTF8String:
      FIn.ReadBytes(FIn.ReadCount(1));
      return;
    case TValueKind::vaWString:
      FIn.ReadBytes(FIn.ReadCount(2) * 2);
      return;
    case TValueKind::vaSet:
      while (true) {
        uint8_t n = FIn.ReadByte();
        if (n == 0) return;
        FIn.ReadBytes(n);
      }
    case TValueKind::vaCollection:
      // Items: optional order value, then properties (name + value) ended by 0, ended by 0.
      while (!EndOfList()) {
        TValueKind item = NextValue();
        if (item == TValueKind::vaInt8 || item == TValueKind::vaInt16 ||
            item == TValueKind::vaInt32)
          SkipValue(depth + 1);
        ReadListBegin();
        while (!EndOfList()) {
          FIn.ReadShortString();
          SkipValue(depth + 1);
        }
        ReadListEnd();
      }
      ReadListEnd();
      return;
  }
  KindError(k, "a value");
}

}  // namespace platform
