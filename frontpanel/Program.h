#pragma once
// The simulator program: its start, its message loop and its end.
//
// Start: the process-wide objects in their order (the language module chosen by the last
// argument and the display font beside the program among them), the application, the main
// window with the device, then the data module; the loop runs until the power switch is
// turned off. End: the data module, then the main window, then the process-wide objects in
// reverse order.

#include <span>
#include <string>

namespace frontpanel {

// Runs the simulator in a window; Arguments are the command line without the program's name.
// Returns the process's exit status: 0 when it ended with the power switch, 1 when it could
// not start (no display).
int RunProgram(std::span<const std::string> arguments);

}  // namespace frontpanel
