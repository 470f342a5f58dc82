// formcheck: reads every form description of the program and lists what does not resolve.
// Exit code 0 when everything resolves, 1 when something does not, 2 when the program's
// classes cannot even be registered.
#include "FormCheck.h"
#include "Registrations.h"

#include <exception>
#include <iostream>

int main() {
  try {
    formcheck::RegisterEverything();
  } catch (const std::exception& e) {
    std::cout << "formcheck: registration failed: " << e.what() << "\n";
    return 2;
  }
  int problems = formcheck::CheckAllForms(std::cout);
  formcheck::FreeEverything();
  return problems == 0 ? 0 : 1;
}
