#pragma once
// Loads the real data module from its description (and, for device forms, a derived
// description read over it), with the process-wide objects it needs, and frees them again.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

inline const std::string& BaseModuleText() {
  static const std::string text = ReadFormFile(KAVEO_FORMS_DIR "/dmVentValues.txt");
  return text;
}

class TDmFixture {
 public:
  // Creates the base module at once unless told otherwise.
  explicit TDmFixture(bool createBase = true) {
    platform::RegisterUiClasses();
    values::RegisterValuesClasses();
    ventdata::RegisterVentDataClasses();
    RegisterVentDataModuleClasses();
    values::CreateValueStack();
    if (createBase) CreateModule<TdmVentValues>();
  }
  ~TDmFixture() {
    module_.reset();
    platform::SetRootReader(nullptr);
    values::FreeValueStack();
  }
  TDmFixture(const TDmFixture&) = delete;
  TDmFixture& operator=(const TDmFixture&) = delete;

  // Makes a module of class T from the base description and, when given, a derived one.
  template <class T>
  T& CreateModule(std::string derivedText = {}, std::string derivedClass = {}) {
    derivedText_ = std::move(derivedText);
    derivedClass_ = std::move(derivedClass);
    platform::SetRootReader([this](platform::TComponent& root) {
      if (!dynamic_cast<TdmVentValues*>(&root)) return;
      std::vector<platform::TFormSource> levels{{"TdmVentValues", BaseModuleText()}};
      if (!derivedText_.empty()) levels.push_back({derivedClass_, derivedText_});
      platform::ReadComponentTexts(root, levels);
    });
    auto made = platform::CreateUnowned<T>();
    T& ref = *made;
    module_.reset(made.release());
    return ref;
  }

  // Makes the base module from the program's embedded descriptions (the resource store).
  TdmVentValues& CreateFromResources() {
    platform::SetRootReader(nullptr);
    module_ = platform::CreateUnowned<TdmVentValues>();
    return *module_;
  }

  TdmVentValues& Module() { return *module_; }

 private:
  platform::TOwned<TdmVentValues> module_;
  std::string derivedText_;
  std::string derivedClass_;
};

}  // namespace ventdata::testing
