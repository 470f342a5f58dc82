#pragma once
// The standard error box: an exception that escapes a handler is shown in a small window on
// top of the main form with an OK button, and the program goes on. One box at a time: an error
// raised while it shows goes to stderr.

namespace platform {

class TApplication;

// Makes the application show its errors in the box (the program does this at start-up; tests
// keep their own hook to collect the messages).
void InstallErrorBox(TApplication& app);

}  // namespace platform
