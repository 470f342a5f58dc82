// Language modules are outside data: parsing is all-or-nothing and every length is checked.
// A module that parses is installed and its forms are read like the program's own.
#include "TestClasses.h"

#include "platform/core/Exception.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = false;
  if (!registered) {
    formtest::RegisterTestClasses();
    registered = true;
  }
  std::string error;
  auto module = TLanguageModule::Parse(std::span<const uint8_t>(data, size), "fuzz.DEU", &error);
  if (!module) return 0;
  Resources().SetLanguageModule(std::move(module));
  try {
    auto root = CreateUnowned<formtest::TDerivedRoot>();
    InitInheritedComponent(*root);
  } catch (const Exception&) {
  }
  Resources().SetLanguageModule(nullptr);
  return 0;
}
