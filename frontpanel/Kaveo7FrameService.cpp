// The device frame's handlers of the alarm limits, manoeuvres, calibration and the configuration pages.
#include <algorithm>

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"
#include "simdevice/SimMessages.h"
#include "simdevice/beeper/AlarmBeeper.h"

namespace frontpanel {

namespace {

// The pages of the ventilation configuration: the code page, its menu and what lies below.
constexpr int32_t kAccessCodePage = 35;
constexpr int32_t kVentilationMenuPage = 36;
constexpr int32_t kLastVentilationPage = 46;
// The hint that spells the access code (hint text 1).
constexpr int32_t kAccessCodeHint = 2;

constexpr int kMinVolume = 1, kMaxVolume = 16;

}  // namespace

void TKaveo7Frame::st_VolumeChange(values::TValue* sender, values::TValueEvents events) {
  if (!sender) return;
  if (events.Has(values::veValue))
    if (simdevice::TAlarmBeeper* beeper = st_Alarm->Beeper())
      beeper->SetVolume(std::clamp(sender->AsInteger(), kMinVolume, kMaxVolume));
  if (events.Has(values::veEditState)) {
    const bool editing = sender->IsEditing();
    sender->SetVisible(editing);
    pnl_Volume->SetActive(editing);
    POTI_Volume->SetActive(editing);
    img_Volume->SetActive(editing);
  }
}

void TKaveo7Frame::ServicePageChanged(int32_t page) {
  if (!front_ || !BUTTON_Beatmung) return;  // not yet loaded, or letting go
  if (page == kAccessCodePage) {
    DoMessage(kAccessCodeHint);
    return;
  }
  if (page == kVentilationMenuPage) {
    BUTTON_Beatmung->SetTargetPageIndex(kVentilationMenuPage);
    // The page was announced to its keys before this: the key takes its new page as shown,
    // so it stays lit below the code page.
    BUTTON_Beatmung->Perform(simdevice::WM_SIMPAGECHANGED, page, 0);
    return;
  }
  if (page > kVentilationMenuPage && page <= kLastVentilationPage) return;
  BUTTON_Beatmung->SetTargetPageIndex(kAccessCodePage);
}

void RegisterKaveo7FrameServiceHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  frame.Handler("st_VolumeChange", &TKaveo7Frame::st_VolumeChange);
}

}  // namespace frontpanel
