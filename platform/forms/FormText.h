#pragma once
// A form description as parsed from its text, before anything is created:
//
//   object dmVentValues: TdmVentValues        (or: inherited Name: TClass / inline Name: TClass)
//     OnCreate = DataModuleCreate
//     object vsUnits: TValueSet
//       Font.Height = -11
//       Styles = [vsConfirm, vsIncrement]
//       Names.Strings = ( 'mbar' 'cmH{\fs80 2}O' )
//       Colors = < item ColorDay = 0 end >
//       Pages.Items = { 0100000005000000 }
//     end
//   end
//
// Values: integers (decimal, $hex), reals, 'strings' with #nnn codes (pieces joined directly
// or with +), identifiers (dotted for references), sets [a, b], lists ( ... ), collections
// < item ... end ... >, binary data { hex }.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TFormItem;

struct TFormValue {
  enum class TKind { Integer, Float, String, Ident, Set, List, Collection, Binary };
  TKind Kind = TKind::Integer;
  int64_t Int = 0;
  double Float = 0;
  // String: the 8-bit text; Ident: the identifier. WideText holds a string that needs more
  // than 8 bits (a #nnn above 255), Str then holds its Windows-1252 form.
  std::string Str;
  std::u16string WideText;
  bool Wide = false;
  std::vector<TFormValue> Items;            // Set (identifiers) and List
  std::vector<TFormItem> CollectionItems;   // Collection
  std::vector<uint8_t> Bytes;               // Binary
  int Line = 0;
};

struct TFormProperty {
  std::string Path;  // "Font.Height"
  TFormValue Value;
  int Line = 0;
};

struct TFormItem {
  std::vector<TFormProperty> Properties;
  int Line = 0;
};

struct TFormObject {
  enum class TKind { Object, Inherited, Inline };
  TKind Kind = TKind::Object;
  std::string Name;
  std::string ClassName;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
  int Line = 0;
};

// Limits that keep a hostile description from exhausting the stack or memory.
inline constexpr int kMaxFormObjectDepth = 48;
inline constexpr int kMaxFormValueDepth = 32;

}  // namespace platform
