#pragma once
// Where the running program is: its own file, as the system reports it, so that the files it
// keeps beside itself (the language modules, the display font) are found wherever it is
// started from.

#include <string>

namespace platform {

// The full path of the program file; empty when the system does not tell.
std::string ProgramFileName();
// The folder of a program file ("" for a bare name: the current folder).
std::string ProgramFolder(const std::string& programFile);

}  // namespace platform
