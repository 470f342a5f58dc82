// The start-up routine: each level makes its process-wide objects, nothing exists before or
// after, a failure part-way frees what was made, and the first alarm value's player goes with
// the rest.

#include "startup/Startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/VentModel.h"
#include "platform/audio/RecorderWaveOut.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/forms/ResourceStore.h"
#include "platform/host/HeadlessHost.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/WindowSystem.h"
#include "simdevice/Angles.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/RichText.h"
#include "simdevice/ZBufferManager.h"
#include "values/ValueStack.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/VentAlarmValue.h"
#include "ventdata/VentCurveScaleValueList.h"
#include "ventdata/VentLogger.h"
#include "ventdata/VentMonitorValueList.h"

namespace startup {
namespace {

using model::VentModel;
using TL = TStartupLevel;

// Passed by address as the start-up option, so each call hands its caller ownership of a fresh
// recorder.
simdevice::TBeeperOutput Recorder() {
  return {std::make_unique<platform::TRecorderWaveOut>(), nullptr};
}

// Every object of the first stage, by whether it exists.
struct TFirstStage {
  bool scanner, stack, fallback, sines, logbook, scales, recorder, weaning, pool, model;
  // Takes a snapshot of the process-wide objects; the result does not follow later changes, so the
  // tests call it again after each step.
  static TFirstStage Now() {
    // The value stack has no null state to compare: asking for it while it does not exist throws,
    // and that one exception type is turned into false. Other exceptions escape and fail the test.
    bool stack = true;
    try {
      values::ValueStack();
    } catch (const platform::EInvalidOperation&) {
      stack = false;
    }
    // The values are matched to the fields by position. All are bool, so a wrong order would still
    // compile and merely mislabel the result.
    return {simdevice::RichTextScanner() != nullptr, stack, simdevice::FallbackBitmap() != nullptr,
            simdevice::SinTabCreated(), ventdata::VentLogger != nullptr,
            ventdata::VentCurveScaleValueList != nullptr, ventdata::VentMonitorValueList != nullptr,
            ventdata::OrvanaLogger != nullptr, simdevice::ZBufferManager() != nullptr,
            VentModel != nullptr};
  }
  bool All() const { return scanner && stack && fallback && sines && logbook && scales && recorder && weaning && pool && model; }
  // This is not the negation of All: a half-built stage answers false to both. A new field has to
  // be added to Now, All and None alike.
  bool None() const { return !(scanner || stack || fallback || sines || logbook || scales || recorder || weaning || pool || model); }
};

TEST(Startup, TheFirstStageIsMadeAndFreedByTheRoutineOnly) {
  // The globals are shared by the whole test binary, so this also needs earlier tests to have let
  // go of their start-up objects.
  EXPECT_TRUE(TFirstStage::Now().None()) << "nothing exists before start-up";
  {
    TStartup process({.level = TL::slFirstStage, .beeperOutput = &Recorder});
    EXPECT_TRUE(TFirstStage::Now().All());
    EXPECT_NE(platform::Classes().Find("TdmVentValues"), nullptr);
    EXPECT_NE(platform::Classes().Find("TSimColor"), nullptr);
    EXPECT_TRUE(platform::FindFormResource("TdmVentValues").has_value());
    EXPECT_EQ(VentModel->RefCount, 2) << "the recorder and the weaning logger";
    EXPECT_EQ(platform::CurrentDesktop(), nullptr) << "no windows in the first stage";
    {
      // The alarm value dies at the end of this inner block while the player must stay; the player
      // is gone once the process object has been destroyed too.
      auto alarm = platform::CreateUnowned<ventdata::TVentAlarmValue>();
      EXPECT_NE(simdevice::AlarmBeeper, nullptr);
    }
    EXPECT_NE(simdevice::AlarmBeeper, nullptr) << "the player outlives every alarm value";
    // Asking for the window system at a level that does not make it throws.
    EXPECT_THROW(process.Windows(), platform::EInvalidOperation);
  }
  EXPECT_TRUE(TFirstStage::Now().None());
  EXPECT_EQ(simdevice::AlarmBeeper, nullptr);
}

TEST(Startup, TheProgramAddsTheWindowSystemOnItsHost) {
  // The host is declared outside the block so that it outlives the start-up object, which holds a
  // pointer to it.
  platform::THeadlessHost host;
  {
    TStartup process({.level = TL::slProgram, .host = &host, .beeperOutput = &Recorder});
    EXPECT_TRUE(TFirstStage::Now().All());
    EXPECT_EQ(&process.Windows().Desktop(), platform::CurrentDesktop());
  }
  EXPECT_EQ(platform::CurrentDesktop(), nullptr);
  EXPECT_TRUE(TFirstStage::Now().None());
}

TEST(Startup, TheHarnessOfThePlatformGetsClassesAndWindowsOnly) {
  platform::THeadlessHost host;
  TStartup process({.level = TL::slWindows, .host = &host});
  EXPECT_NE(platform::CurrentDesktop(), nullptr);
  EXPECT_NE(platform::Classes().Find("TForm"), nullptr);
  EXPECT_TRUE(TFirstStage::Now().None());
}

TEST(Startup, TheModelRunnerHoldsTheModelAlone) {
  {
    TStartup process({.level = TL::slModel});
    EXPECT_EQ(&process.Model(), VentModel);
    // One reference is the start-up object's own; with the recorder and weaning logger of the
    // first stage the count is 2.
    EXPECT_EQ(VentModel->RefCount, 1);
    EXPECT_EQ(ventdata::VentLogger, nullptr);
  }
  EXPECT_EQ(VentModel, nullptr);
}

class TNoDisplay : public platform::THeadlessHost {
 public:
  // Reports failure by returning false with a text; the test below expects that same text as the
  // message of the exception from start-up.
  bool Open(std::string& error) override {
    error = "no display";
    return false;
  }
};

TEST(Startup, AWindowSystemThatCannotOpenFreesTheStageMadeBeforeIt) {
  TNoDisplay host;
  try {
    // The constructor throws, so no usable object is left in scope to clean up later. The checks
    // after the catch therefore show that the failed start itself freed the first stage.
    TStartup process({.level = TL::slProgram, .host = &host, .beeperOutput = &Recorder});
    FAIL() << "started without a display";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "no display");
  }
  EXPECT_TRUE(TFirstStage::Now().None());
  EXPECT_EQ(platform::CurrentDesktop(), nullptr);
}

}  // namespace
}  // namespace startup
