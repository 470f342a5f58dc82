// Form descriptions from outside (language modules) must never crash, hang or allocate by
// their own counts: every failure is an EReadError.
#include "TestClasses.h"

#include "platform/core/Exception.h"
#include "platform/forms/FormReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = false;
  if (!registered) {
    formtest::RegisterTestClasses();
    formtest::TSelfReading::Text() = "object F: TSelfReading object I: TThing Size = 1 end end";
    registered = true;
  }
  formtest::Log().clear();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first byte chooses the root class, so that inherited handlers and roots read inside
  // others are reached too.
  try {
    if (size > 0 && (data[0] & 1)) {
      auto root = CreateUnowned<formtest::TDerivedRoot>();
      ReadComponentText(*root, text.substr(1), "TDerivedRoot");
      for (int i = 0; i < root->ComponentCount(); ++i)
        if (auto* t = dynamic_cast<formtest::TThing*>(root->Components(i)))
          if (t->OnPoke) t->OnPoke(t);
    } else {
      auto root = CreateUnowned<formtest::TTestRoot>();
      ReadComponentText(*root, text, "TTestRoot");
    }
  } catch (const Exception&) {
  }
  return 0;
}
