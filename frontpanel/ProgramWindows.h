#pragma once
// The program's windows and its data module, made once the process-wide objects exist: the
// main window with the device (which becomes the host window's), then the data module. A
// language module whose descriptions cannot be read is dropped, and they are made again from
// the program's own. They are freed the other way: the logbook forgets its entries, whose
// values go now, then the data module goes, then the main window with everything it owns.

#include "platform/core/Component.h"

namespace platform {
class TApplication;
}

namespace frontpanel {

class TdmQ7Values;
class TfrmKaveo7Main;

class TProgramWindows {
 public:
  explicit TProgramWindows(platform::TApplication& app);
  ~TProgramWindows();
  TProgramWindows(const TProgramWindows&) = delete;
  TProgramWindows& operator=(const TProgramWindows&) = delete;

  TfrmKaveo7Main& Main() const { return *main_; }
  TdmQ7Values& Values() const { return *values_; }

 private:
  void Make(platform::TApplication& app);
  void Free();

  // Owned by the application, freed here first.
  TfrmKaveo7Main* main_ = nullptr;
  TdmQ7Values* values_ = nullptr;
};

}  // namespace frontpanel
