#pragma once
// Loads the real data module from its description, with the process-wide objects it needs
// (the edit stack, the class registry), and frees them again.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/forms/FormReader.h"
#include "platform/ui/Registration.h"
#include "platform/ui/RootReader.h"
#include "values/Registration.h"
#include "values/ValueStack.h"
#include "ventdata/Registration.h"
#include "ventdata/VentValuesModule.h"

namespace ventdata::testing {

inline std::string ReadFormFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TDmFixture {
 public:
  TDmFixture() {
    platform::RegisterUiClasses();
    values::RegisterComponents();
    ventdata::RegisterComponents();
    RegisterVentValuesModule();
    values::CreateValueStack();
    static const std::string text = ReadFormFile(KAVEO_FORMS_DIR "/dmVentValues.txt");
    platform::SetRootReader([](platform::TComponent& root) {
      if (dynamic_cast<TdmVentValues*>(&root))
        platform::ReadComponentText(root, text, "TdmVentValues");
    });
    module_ = platform::CreateUnowned<TdmVentValues>();
  }
  ~TDmFixture() {
    module_.reset();
    platform::SetRootReader(nullptr);
    values::FreeValueStack();
  }
  TDmFixture(const TDmFixture&) = delete;
  TDmFixture& operator=(const TDmFixture&) = delete;

  TdmVentValues& Module() { return *module_; }

 private:
  platform::TOwned<TdmVentValues> module_;
};

}  // namespace ventdata::testing
