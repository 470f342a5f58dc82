#pragma once
// The program's windows on the headless program harness (the program's first stage, started
// through the start-up routine), with the display font the build puts beside the program;
// pictures are saved as PNG in $KAVEO_PNG_DIR when it is set, to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "frontpanel/DisplayFont.h"
#include "tests/support/ProgramHarness.h"

namespace frontpanel {

// A screen and the margin the main window leaves around its layout there.
struct ScreenLayout {
  int32_t screenW, screenH, offsetX, offsetY;
};

class MainWindowFixture {
 public:
  explicit MainWindowFixture(int32_t screenWidth = 1024, int32_t screenHeight = 768)
      : harness_(std::make_unique<testsupport::TProgramHarness>(screenWidth, screenHeight)) {
    RegisterDisplayFont(KAVEO_PROGRAM_FOLDER);
  }
  MainWindowFixture(const MainWindowFixture&) = delete;
  MainWindowFixture& operator=(const MainWindowFixture&) = delete;

  testsupport::TProgramHarness& H() { return *harness_; }
  void Save(const std::string& name) {
    harness_->Turn();
    if (const char* dir = std::getenv("KAVEO_PNG_DIR"))
      harness_->SavePng((std::filesystem::path(dir) / (name + ".png")).string());
  }

 private:
  std::unique_ptr<testsupport::TProgramHarness> harness_;
};

}  // namespace frontpanel
