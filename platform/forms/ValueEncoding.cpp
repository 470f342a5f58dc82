/*
 * Walks a parsed value recursively and writes it as value-kind bytes into a memory stream. The
 * value writer and the raw stream are used side by side on the same output, which relies on the
 * writer putting its bytes into the stream at once.
 */
#include "platform/forms/ValueEncoding.h"

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/ValueWriter.h"

namespace platform {

namespace {

void Encode(TValueWriter& w, TMemoryStream& out, const TFormValue& v, int depth) {
  // The outermost value has depth 0, so a value at depth 32 still passes and one at 33 throws.
  if (depth > kMaxFormValueDepth) throw EReadError("values nested too deeply");
  using K = TFormValue::TKind;
  switch (v.Kind) {
    case K::Integer:
      w.WriteInt64(v.Int);
      return;
    case K::Float:
      w.WriteFloat(v.Float);
      return;
    case K::String:
      if (v.Wide) {
        w.WriteValue(TValueKind::vaWString);
        // The count is in 16-bit units, not bytes, and the units follow with the low byte first.
        out.WriteInt32(static_cast<int32_t>(v.WideText.size()));
        for (char16_t u : v.WideText) {
          uint8_t b[2] = {uint8_t(u), uint8_t(u >> 8)};
          out.WriteBuffer(b, 2);
        }
      } else {
        w.WriteString(v.Str);
      }
      return;
    case K::Ident:
      // These three words have value kinds of their own; any other identifier is written by name.
      if (SameText(v.Str, "True"))
        w.WriteBoolean(true);
      else if (SameText(v.Str, "False"))
        w.WriteBoolean(false);
      else if (SameText(v.Str, "nil"))
        w.WriteValue(TValueKind::vaNil);
      else
        w.WriteIdent(v.Str);
      return;
    case K::Set:
      w.WriteValue(TValueKind::vaSet);
      for (const TFormValue& e : v.Items) {
        // The length has to fit in one byte. [vsConfirm] becomes 9, the nine letters, then 0;
        // since a zero length ends the set, an element name must not be empty.
        if (e.Str.size() > 255) throw EReadError("set element too long");
        out.WriteByte(static_cast<uint8_t>(e.Str.size()));
        out.WriteBuffer(e.Str.data(), e.Str.size());
      }
      out.WriteByte(0);
      return;
    case K::List:
      w.WriteListBegin();
      for (const TFormValue& e : v.Items) Encode(w, out, e, depth + 1);
      w.WriteListEnd();
      return;
    case K::Collection:
      w.WriteValue(TValueKind::vaCollection);
      for (const TFormItem& item : v.CollectionItems) {
        // An item is a list of name and value pairs without a kind byte before the name. The same
        // end marker closes the item and, after the last item, the collection.
        w.WriteListBegin();
        for (const TFormProperty& p : item.Properties) {
          if (p.Path.size() > 255) throw EReadError("property name too long");
          out.WriteByte(static_cast<uint8_t>(p.Path.size()));
          out.WriteBuffer(p.Path.data(), p.Path.size());
          Encode(w, out, p.Value, depth + 1);
        }
        w.WriteListEnd();
      }
      w.WriteListEnd();
      return;
    case K::Binary:
      w.WriteBinary(v.Bytes);
      return;
  }
}

}  // namespace

std::vector<uint8_t> EncodeFormValue(const TFormValue& value) {
  TMemoryStream out;
  TValueWriter w(out);
  Encode(w, out, value, 0);
  // Copied out because the stream ends with this function.
  auto bytes = out.Bytes();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace platform
