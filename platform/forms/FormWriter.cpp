/*
 * Collects the properties an object streams itself by passing its DefineProperties a filer that
 * runs the write procedures into memory, and turns such bytes into description text. The collected
 * bytes are either a blob, which FormatBinaryText prints as hex, or value-kind bytes, which
 * FormatValueText walks recursively; the Binary flag tells which of the two fits. A value kind
 * without a case in FormatValue ends in an EReadError.
 */
#include "platform/forms/FormWriter.h"

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Persistent.h"
#include "platform/core/StreamReader.h"
#include "platform/core/ValueKind.h"
#include "platform/core/ValueWriter.h"

#include <cstdio>

namespace platform {

namespace {

// Ignores the read procedures. A property reaches Result only when its name is wanted, the object
// says it has data and there is a write procedure; Result keeps the order of the calls.
class TFilerForWrite final : public TFiler {
 public:
  explicit TFilerForWrite(std::string_view only) : only_(only) {}
  void DefineProperty(std::string_view name, const TReadProc&, const TWriteProc& write,
                      bool hasData) override {
    if (!Wanted(name) || !hasData || !write) return;
    // A stream of its own, so the stored bytes hold this property's value and nothing of its
    // neighbours.
    TMemoryStream out;
    TValueWriter w(out);
    write(w);
    Add(name, false, out);
  }
  void DefineBinaryProperty(std::string_view name, const TBinaryReadProc&,
                            const TBinaryWriteProc& write, bool hasData) override {
    if (!Wanted(name) || !hasData || !write) return;
    TMemoryStream out;
    write(out);
    Add(name, true, out);
  }
  std::vector<TDefinedProperty> Result;

 private:
  bool Wanted(std::string_view name) const { return only_.empty() || SameText(name, only_); }
  void Add(std::string_view name, bool binary, const TMemoryStream& out) {
    auto b = out.Bytes();
    Result.push_back(TDefinedProperty{std::string(name), binary, std::vector<uint8_t>(b.begin(), b.end())});
  }
  // A view of the caller's text, so the filer must not outlive that text. Empty matches any name.
  std::string_view only_;
};

void Indent(std::string& out, int indent) { out.append(static_cast<size_t>(indent), ' '); }

// Appends the text of one value and leaves the reader just behind it, so a list can call this once
// per element. The caller has already indented the first line; indent matters only for the lines
// that follow.
void FormatValue(std::string& out, TStreamReader& in, int indent, int depth) {
  if (depth > 32) throw EReadError("values nested too deeply");
  auto kind = static_cast<TValueKind>(in.ReadByte());
  switch (kind) {
    case TValueKind::vaList: {
      out += "(";
      bool any = false;
      // The kind is peeked through a copy of the reader, so the recursive call still finds the
      // element's kind byte. The end marker is only peeked at too, and is consumed after the loop.
      while (static_cast<TValueKind>(TStreamReader(in).ReadByte()) != TValueKind::vaNull) {
        out += "\n";
        Indent(out, indent + 2);
        FormatValue(out, in, indent + 2, depth + 1);
        any = true;
      }
      in.ReadByte();
      out += any ? ")" : ")";
      return;
    }
    case TValueKind::vaInt8:
      // The signed cast keeps negative values: byte 0xF5 gives -11, not 245.
      out += std::to_string(static_cast<int8_t>(in.ReadByte()));
      return;
    case TValueKind::vaInt16:
      out += std::to_string(in.ReadInt16());
      return;
    case TValueKind::vaInt32:
      out += std::to_string(in.ReadInt32());
      return;
    case TValueKind::vaInt64:
      out += std::to_string(in.ReadInt64());
      return;
    case TValueKind::vaExtended: {
      char buf[40];
      // 17 significant digits are enough to get the same double back.
      std::snprintf(buf, sizeof buf, "%.17g", in.ReadDouble());
      out += buf;
      return;
    }
    case TValueKind::vaString:
      out += QuoteFormString(in.ReadShortString());
      return;
    case TValueKind::vaLString:
    case TValueKind::vaUTF8String:
      out += QuoteFormString(in.ReadString(in.ReadCount(1)));
      return;
    case TValueKind::vaIdent:
      out += in.ReadShortString();
      return;
    case TValueKind::vaFalse:
      out += "False";
      return;
    case TValueKind::vaTrue:
      out += "True";
      return;
    case TValueKind::vaNil:
      out += "nil";
      return;
    case TValueKind::vaBinary: {
      auto bytes = in.ReadBytes(in.ReadCount(1));
      out += FormatBinaryText(bytes, indent);
      return;
    }
    default:
      throw EReadError("value kind " + std::to_string(static_cast<int>(kind)) +
                       " has no text form here");
  }
}

}  // namespace

std::vector<TDefinedProperty> WriteDefinedProperties(TPersistent& object) {
  TFilerForWrite filer("");
  object.DefineProperties(filer);
  // Result is a member of a local object, so without the move it would be copied.
  return std::move(filer.Result);
}

std::optional<TDefinedProperty> WriteDefinedProperty(TPersistent& object, std::string_view name) {
  TFilerForWrite filer(name);
  object.DefineProperties(filer);
  if (filer.Result.empty()) return std::nullopt;
  return std::move(filer.Result.front());
}

std::string FormatBinaryText(std::span<const uint8_t> bytes, int indent) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The break comes before bytes 0, 32, 64 and so on, so an empty blob stays on one line as {}.
    if (i % 32 == 0) {
      out += "\n";
      Indent(out, indent + 2);
    }
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 15]);
  }
  out += "}";
  return out;
}

std::string FormatValueText(std::span<const uint8_t> valueBytes, int indent) {
  TStreamReader in(valueBytes);
  std::string out;
  FormatValue(out, in, indent, 0);
  // The bytes must hold exactly one value; a list counts as one.
  if (!in.AtEnd()) throw EReadError("bytes after the value");
  return out;
}

std::string QuoteFormString(std::string_view s) {
  if (s.empty()) return "''";
  std::string out;
  bool quoted = false;
  for (char ch : s) {
    // Unsigned, because a signed char from 0x80 up would be negative and be written as a code;
    // such bytes stay inside the quotes. The characters a, line feed, b give 'a'#10'b', and a
    // quote within the text is doubled.
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7F) {
      if (!quoted) out += "'";
      quoted = true;
      out += ch;
      if (ch == '\'') out += '\'';
    } else {
      if (quoted) out += "'";
      quoted = false;
      out.push_back('#');
      out.append(std::to_string(c));
    }
  }
  if (quoted) out += "'";
  return out;
}

}  // namespace platform
