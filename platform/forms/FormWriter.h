#pragma once
// Writing the properties a class streams itself (binary blobs such as "BitmapList",
// "Pages.Items", "Items", "Recall", and value properties such as "Strings"): their exact
// bytes, and the text a form description holds for them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TPersistent;

struct TDefinedProperty {
  std::string Name;
  bool Binary = false;         // a blob; otherwise value-kind bytes
  std::vector<uint8_t> Bytes;
};

// Every defined property of Object that has data, in the order the class defines them.
std::vector<TDefinedProperty> WriteDefinedProperties(TPersistent& object);
// One of them by name; none when the class has no such property or it has no data.
std::optional<TDefinedProperty> WriteDefinedProperty(TPersistent& object, std::string_view name);

// The text of a description for the bytes: "{ hex }" for a blob (32 bytes a line), the value
// syntax for value-kind bytes ("( 'a' 'b' )"). Lines after the first are indented.
std::string FormatBinaryText(std::span<const uint8_t> bytes, int indent);
std::string FormatValueText(std::span<const uint8_t> valueBytes, int indent);
// A string in the description syntax: printable characters quoted, others as #nnn.
std::string QuoteFormString(std::string_view s);

}  // namespace platform
