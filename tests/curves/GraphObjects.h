#pragma once
// The process-wide objects the graphs stand on, made in start-up order and freed in reverse:
// the rich-text scanner, the edit stack, the data layer's objects (the trend recorder creates
// the model), the off-screen buffer pool and the two graph registries. The alarm tones go to a
// recorder instead of the sound card. For the graph tests and the graphs' benchmark.

#include <memory>

#include "curves/GraphRegistries.h"
#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/AlarmBeeper.h"
#include "simdevice/RichText.h"
#include "simdevice/ZBufferManager.h"
#include "values/ValueStack.h"
#include "ventdata/VentDataObjects.h"

namespace curves::testing {

inline simdevice::TBeeperOutput RecorderOutput() { return {std::make_unique<platform::RecorderWaveOut>(), nullptr}; }

inline void CreateGraphObjects() {
  simdevice::SetAlarmBeeperOutputFactory(&RecorderOutput);
  simdevice::CreateRichTextScanner();
  values::CreateValueStack();
  ventdata::CreateVentDataObjects();
  simdevice::CreateZBufferManager();
  CreateGraphRegistries();
}

inline void FreeGraphObjects() {
  FreeGraphRegistries();
  simdevice::FreeZBufferManager();
  ventdata::FreeVentDataObjects();
  values::FreeValueStack();
  simdevice::FreeRichTextScanner();
  simdevice::SetAlarmBeeperOutputFactory(nullptr);
}

}  // namespace curves::testing
