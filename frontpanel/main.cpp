// kaveo7: the Kaveo 7 training simulator.

#include <string>
#include <vector>

#include "frontpanel/Program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return frontpanel::RunProgram(arguments);
}
