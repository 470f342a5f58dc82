// formcheck [language-module]: reads every form description of the program (with a language
// module's in their place when one is given) and lists what does not resolve.
// Exit code 0 when everything resolves, 1 when something does not (or the module is refused),
// 2 when the program's classes cannot even be registered.
#include "FormCheck.h"
#include "Registrations.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  try {
    formcheck::RegisterEverything();
  } catch (const std::exception& e) {
    std::cout << "formcheck: registration failed: " << e.what() << "\n";
    return 2;
  }
  if (argc > 1) {
    std::string error;
    auto module = platform::TLanguageModule::Load(argv[1], &error);
    if (!module) {
      std::cout << error << "\n";
      formcheck::FreeEverything();
      return 1;
    }
    std::cout << "language module " << argv[1] << ": " << module->Entries().size() << " entries\n";
    platform::Resources().SetLanguageModule(std::move(module));
  }
  int problems = formcheck::CheckAllForms(std::cout);
  platform::Resources().SetLanguageModule(nullptr);
  formcheck::FreeEverything();
  return problems == 0 ? 0 : 1;
}
