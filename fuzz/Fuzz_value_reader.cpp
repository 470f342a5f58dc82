// The value-kind stream read by classes' own properties ("Strings") and the bounds-checked
// reader under it.
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "platform/core/ValueReader.h"
#include "platform/forms/FormWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  try {
    TValueReader r(bytes);
    while (!r.AtEnd()) r.SkipValue();
  } catch (const Exception&) {
  }
  try {
    FormatValueText(bytes, 0);
  } catch (const Exception&) {
  }
  try {
    TValueReader r(bytes);
    TStringList list;
    r.ReadListBegin();
    while (!r.EndOfList()) list.Add(r.ReadString());
    r.ReadListEnd();
  } catch (const Exception&) {
  }
  return 0;
}
