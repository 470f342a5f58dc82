#pragma once
// The program's windows on the headless harness with the program's own resources, display
// font and first-stage objects they draw with; pictures are saved as PNG in $KAVEO_PNG_DIR
// when it is set, to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "RegisterKaveoResources.h"
#include "frontpanel/DisplayFont.h"
#include "frontpanel/WindowRegistration.h"
#include "platform/forms/ResourceStore.h"
#include "simdevice/RichText.h"
#include "tests/support/Harness.h"

namespace frontpanel {

class MainWindowFixture {
 public:
  explicit MainWindowFixture(int32_t screenWidth = 1024, int32_t screenHeight = 768) {
    RegisterWindowClasses();
    RegisterKaveoResources();
    simdevice::CreateRichTextScanner();
    RegisterDisplayFont(KAVEO_PROGRAM_FOLDER);
    harness_ = std::make_unique<testsupport::THarness>(screenWidth, screenHeight);
  }
  ~MainWindowFixture() {
    harness_.reset();  // the windows go before what they draw with
    UnregisterDisplayFont();
    simdevice::FreeRichTextScanner();
    platform::FreeResourceStore();
  }
  MainWindowFixture(const MainWindowFixture&) = delete;
  MainWindowFixture& operator=(const MainWindowFixture&) = delete;

  testsupport::THarness& H() { return *harness_; }
  void Save(const std::string& name) {
    harness_->Turn();
    if (const char* dir = std::getenv("KAVEO_PNG_DIR"))
      harness_->SavePng((std::filesystem::path(dir) / (name + ".png")).string());
  }

 private:
  std::unique_ptr<testsupport::THarness> harness_;
};

}  // namespace frontpanel
