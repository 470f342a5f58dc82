/*
 * Builds the process-wide objects for a chosen level and takes them down again. Make runs a series
 * of Add calls, each pairing a step with its undo, and the undo handles collect in made_; FreeAll
 * pops them from the back, so later objects go before those they may rest on. The full program
 * level passes through both the first-stage block and the window block, while the model level
 * returns before any class is registered.
 */
#include "startup/Startup.h"

#include <string>
#include <utility>

#include "RegisterKaveoResources.h"
#include "curves/GraphRegistries.h"
#include "curves/Registration.h"
#include "frontpanel/DisplayFont.h"
#include "frontpanel/LanguageSelection.h"
#include "frontpanel/Registration.h"
#include "model/VentModel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/ProgramPath.h"
#include "platform/forms/FormChecks.h"
#include "platform/forms/ResourceStore.h"
#include "platform/ui/Registration.h"
#include "platform/ui/WindowSystem.h"
#include "simdevice/Angles.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/Registration.h"
#include "simdevice/RichText.h"
#include "simdevice/ZBufferManager.h"
#include "values/Registration.h"
#include "values/ValueStack.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/Registration.h"
#include "ventdata/VentCurveScaleValueList.h"
#include "ventdata/VentLogger.h"
#include "ventdata/VentMonitorValueList.h"
#include "ventdata/VentValuesModule.h"

namespace startup {

void RegisterClasses() {
  platform::RegisterUiClasses();  // core, loop, graphics and controls
  values::RegisterValuesClasses();
  ventdata::RegisterVentDataClasses();
  ventdata::RegisterVentDataModuleClasses();
  simdevice::RegisterSimDeviceClasses();
  curves::RegisterCurvesClasses();
  frontpanel::RegisterFrontPanelClasses();
}

TStartup::TStartup(const TStartupOptions& options) {
  try {
    Make(options);
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the steps already made
    // are undone here.
    FreeAll();
    throw;
  }
}

TStartup::~TStartup() { FreeAll(); }

// The undo is stored only after `make` returns, so a step that throws is not undone itself; the
// earlier ones are.
void TStartup::Add(const std::function<void()>& make, std::function<void()> free) {
  make();
  made_.push_back(std::make_unique<TMade>(std::move(free)));
}

// Popped one by one because a vector does not promise to destroy its elements in reverse order.
void TStartup::FreeAll() {
  while (!made_.empty()) made_.pop_back();
}

void TStartup::Make(const TStartupOptions& options) {
  using L = TStartupLevel;
  if (options.level == L::slModel) {
    Add([this] { model_ = &model::TVentModel::Acquire(); },
        [this] {
          model_ = nullptr;
          model::TVentModel::Release();
        });
    return;
  }

  Add(RegisterClasses, [] {
    platform::ClearFormChecks();
    platform::FreeClassRegistry();
  });

  if (options.level == L::slFirstStage || options.level == L::slProgram) {
    const std::string programFile = options.programFile.empty() ? platform::ProgramFileName() : options.programFile;
    Add(RegisterKaveoResources, platform::FreeResourceStore);
    Add(simdevice::CreateRichTextScanner, simdevice::FreeRichTextScanner);
    Add(values::CreateValueStack, values::FreeValueStack);  // with the shared empty text list
    Add(simdevice::CreateFallbackBitmap, simdevice::FreeFallbackBitmap);
    Add(simdevice::CreateSinTab, simdevice::FreeSinTab);
    // Capturing `options` by reference works because Add runs this at once; the stored undo
    // functions must not refer to it.
    Add([&options, programFile] { frontpanel::SelectLanguage(options.arguments, programFile); },
        frontpanel::UnloadLanguage);
    Add(ventdata::CreateVentLogger, ventdata::FreeVentLogger);
    Add(ventdata::CreateVentCurveScaleValueList, ventdata::FreeVentCurveScaleValueList);
    Add(ventdata::CreateVentMonitorValueList, ventdata::FreeVentMonitorValueList);  // the model
    Add(ventdata::CreateOrvanaLogger, ventdata::FreeOrvanaLogger);
    Add(simdevice::CreateZBufferManager, simdevice::FreeZBufferManager);
    Add(curves::CreateGraphRegistries, curves::FreeGraphRegistries);  // the curve registry holds the model
    Add([programFile] { frontpanel::RegisterDisplayFont(platform::ProgramFolder(programFile)); },
        frontpanel::UnregisterDisplayFont);
    Add([&options] { simdevice::SetAlarmBeeperOutputFactory(options.beeperOutput); }, [] {
      // The player goes before its output factory is reset.
      simdevice::FreeAlarmBeeper();
      simdevice::SetAlarmBeeperOutputFactory(nullptr);
    });
  }

  if (options.level == L::slWindows || options.level == L::slProgram) {
    if (!options.host) throw platform::EInvalidOperation("The window system needs a host");
    Add(
        [this, &options] {
          auto windows = std::make_unique<platform::TWindowSystem>(*options.host);
          std::string error;
          // Until Open succeeds the window system belongs to the local pointer, so a failure
          // destroys it and windows_ stays null.
          if (!windows->Open(error)) throw platform::Exception(error);
          windows_ = std::move(windows);
        },
        [this] { windows_.reset(); });
  }
}

platform::TWindowSystem& TStartup::Windows() {
  if (!windows_) throw platform::EInvalidOperation("This start-up made no window system");
  return *windows_;
}

// Only the model level sets model_. At the program level this throws, although the model exists
// there too.
model::TVentModel& TStartup::Model() {
  if (!model_) throw platform::EInvalidOperation("This start-up holds no model");
  return *model_;
}

}  // namespace startup
