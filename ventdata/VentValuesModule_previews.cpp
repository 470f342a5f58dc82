// The formats, step rules and previews of the data module: volume, apnoea-time and minute-volume
// texts, the I:E ratio that follows the timing settings, and the preview values (absolute
// pressures, expiratory time, I:E, minute volume) shown while a setting is being edited.

#include "ventdata/VentValuesModule.h"

#include <cmath>
#include <cstdio>

#include "model/VentUnits.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Numbers.h"
#include "values/IntFormats.h"
#include "values/StepRules.h"

namespace ventdata {

using model::ExpTimeFromRate;
using model::IERatioFromRate;
using model::IERatioFromTimes;
using model::MinuteVolume;
using values::TValue;
using values::TValueEvents;
using values::veEditState;
using values::veText;
using values::veValue;
using values::veVisible;

// The name depends on whether PASB is above 0, so it follows the confirmed value, while the
// absolute pressure follows the knob: 10 dialled over a PEEP of 5 previews 15. The saturated sum
// stops at the integer range instead of overflowing.
void TdmVentValues::VS_PASBChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) UpdateModeName();
  if (events.Has(veText))
    vsh_PAsb_Abs->SetAsInteger(
        platform::SaturatedAdd(VS_PASB->GetEditValue(), VS_PEEP->AsInteger()));
}

// PEEP is the base of two absolute pressures, so both previews move with it; the deltas are taken
// from their settings.
void TdmVentValues::VS_PEEPChange(TValue*, TValueEvents events) {
  if (!events.Has(veText)) return;
  const int32_t peep = VS_PEEP->GetEditValue();
  vsh_IntPEEP_Abs->SetAsInteger(platform::SaturatedAdd(peep, VS_IntPEEPDelta->AsInteger()));
  vsh_PAsb_Abs->SetAsInteger(platform::SaturatedAdd(peep, VS_PASB->AsInteger()));
}

void TdmVentValues::VS_IntPEEPDeltaChange(TValue*, TValueEvents events) {
  if (events.Has(veText))
    vsh_IntPEEP_Abs->SetAsInteger(
        platform::SaturatedAdd(VS_IntPEEPDelta->GetEditValue(), VS_PEEP->AsInteger()));
}

// Passes the raw volume assist on; vsh_ComplianceAssistFormat turns it into a compliance when the
// text is made.
void TdmVentValues::VS_VolAssistChange(TValue*, TValueEvents events) {
  if (events.Has(veText)) vsh_ComplianceAssist->SetAsInteger(VS_VolAssist->GetEditValue());
}

// The I:E setting follows the rate only while VS_Freq is visible, since in other modes THigh and
// TLow determine it. The previews follow the edit value and are left as they were once editing
// ends.
void TdmVentValues::VS_FreqChange(TValue*, TValueEvents events) {
  if (events.HasAny({veValue, veVisible}) && VS_Freq->GetVisible())
    VS_IToE->SetAsInteger(IERatioFromRate(VS_Freq->AsInteger(), VS_Ti->AsInteger()));
  if (events.HasAny({veEditState, veText}) && VS_Freq->IsEditing()) {
    const int32_t rate = VS_Freq->GetEditValue();
    vsh_Te_VCModes->SetAsInteger(ExpTimeFromRate(rate, VS_Ti->AsInteger()));
    vsh_ItoE_VCModes->SetAsInteger(IERatioFromRate(rate, VS_Ti->AsInteger()));
    vsh_MV->SetAsInteger(MinuteVolume(VS_VT->AsInteger(), rate));
  }
}

void TdmVentValues::VS_TiChange(TValue*, TValueEvents events) {
  if (events.HasAny({veValue, veVisible}) && VS_Ti->GetVisible())
    VS_IToE->SetAsInteger(IERatioFromRate(VS_Freq->AsInteger(), VS_Ti->AsInteger()));
  // Stays outside the editing test below: the end of editing is the event that must release the
  // flow.
  CoupleFlow(*VS_Ti, TiFlowThreshold, events);
  if (events.HasAny({veEditState, veText}) && VS_Ti->IsEditing()) {
    const int32_t ti = VS_Ti->GetEditValue();
    vsh_Te_VCModes->SetAsInteger(ExpTimeFromRate(VS_Freq->AsInteger(), ti));
    vsh_ItoE_VCModes->SetAsInteger(IERatioFromRate(VS_Freq->AsInteger(), ti));
  }
}

// The sender's visibility decides, so VS_TLowChange can reuse this method for its own setting. A
// null sender changes nothing.
void TdmVentValues::VS_THighChange(TValue* sender, TValueEvents events) {
  if (events.HasAny({veValue, veVisible}) && sender && sender->GetVisible())
    VS_IToE->SetAsInteger(IERatioFromTimes(VS_THigh->AsInteger(), VS_TLow->AsInteger()));
}

void TdmVentValues::VS_TLowChange(TValue* sender, TValueEvents events) {
  VS_THighChange(sender, events);
}

// VT does not affect the breath timing, so only minute volume is previewed, besides the coupling
// of the flow.
void TdmVentValues::VS_VTChange(TValue*, TValueEvents events) {
  CoupleFlow(*VS_VT, VTFlowThreshold, events);
  if (events.HasAny({veEditState, veText}) && VS_VT->IsEditing())
    vsh_MV->SetAsInteger(MinuteVolume(VS_VT->GetEditValue(), VS_Freq->AsInteger()));
}

// Values from -32767 to 4000 are written as numbers; 4001, the stage past the range, gives dashes.
void TdmVentValues::FormatVolumeL(int32_t value, std::string& text) {
  text = (value < -32767 || value > 4000) ? "---" : values::FormatVolume(value);
}

void TdmVentValues::FormatVolumeML(int32_t value, std::string& text) {
  text = (value < -32767 || value > 4000) ? "---" : std::to_string(value);
}

void TdmVentValues::VA_TApnoeFormat(int32_t value, std::string& text) {
  text = value < 61 ? std::to_string(value) : "---";
}

void TdmVentValues::VA_MVLoFormat(int32_t value, std::string& text) {
  text = value <= 0 ? "---" : values::FormatMinuteVolume(value);
}

// The shown number is 10000 divided by the value, so 0 is caught first. A value of 50 gives "200",
// 300 gives "33.3" and 3000 gives "3.3".
void TdmVentValues::vsh_ComplianceAssistFormat(int32_t value, std::string& text) {
  if (value == 0) {
    text = "---";
    return;
  }
  const double c = 10000.0 / value;
  // Handles the negative values as well, so the logarithm below only receives positive numbers.
  if (value < 100) {
    text = std::to_string(platform::Round(c));
    return;
  }
  // Three significant digits, written with one decimal and '.' whatever the locale.
  const double scale = std::pow(10.0, 2 - static_cast<int>(std::floor(std::log10(c))));
  // Splitting whole tenths by integer division avoids the locale's decimal sign: 33.3 becomes 333,
  // then "33" and "3".
  const int64_t tenths = std::llround(std::round(c * scale) / scale * 10.0);
  text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Takes seconds and writes hours and minutes, dropping the rest: 3725 becomes "01:02". From 100
// hours on the first field grows wider, which the buffer has room for.
void TdmVentValues::MON_OV_DurationFormat(int32_t value, std::string& text) {
  if (value < 0) {
    text = "--:--";
    return;
  }
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(value / 3600),
                static_cast<int>((value / 60) % 60));
  text = buffer;
}

// Two thresholds divide the range into three parts, so kSteps must hold one entry more than
// kThresholds.
int32_t TdmVentValues::VS_VTGetDelta(int32_t value, int32_t& count) {
  static constexpr int32_t kThresholds[] = {20, 200};
  static constexpr int32_t kSteps[] = {1, 5, 10};
  return values::StepTable(value, count, kThresholds, kSteps);
}

// Besides change handlers this binds the formats and the step rule, whose signatures differ, so
// each name must go with a method of the kind its event expects.
void TdmVentValues::RegisterPreviewHandlers(THandlers& handlers) {
  handlers
      .Handler("VS_PASBChange", &TdmVentValues::VS_PASBChange)
      .Handler("VS_PEEPChange", &TdmVentValues::VS_PEEPChange)
      .Handler("VS_IntPEEPDeltaChange", &TdmVentValues::VS_IntPEEPDeltaChange)
      .Handler("VS_VolAssistChange", &TdmVentValues::VS_VolAssistChange)
      .Handler("VS_FreqChange", &TdmVentValues::VS_FreqChange)
      .Handler("VS_TiChange", &TdmVentValues::VS_TiChange)
      .Handler("VS_THighChange", &TdmVentValues::VS_THighChange)
      .Handler("VS_TLowChange", &TdmVentValues::VS_TLowChange)
      .Handler("VS_VTChange", &TdmVentValues::VS_VTChange)
      .Handler("FormatVolumeL", &TdmVentValues::FormatVolumeL)
      .Handler("FormatVolumeML", &TdmVentValues::FormatVolumeML)
      .Handler("VA_TApnoeFormat", &TdmVentValues::VA_TApnoeFormat)
      .Handler("VA_MVLoFormat", &TdmVentValues::VA_MVLoFormat)
      .Handler("vsh_ComplianceAssistFormat", &TdmVentValues::vsh_ComplianceAssistFormat)
      .Handler("MON_OV_DurationFormat", &TdmVentValues::MON_OV_DurationFormat)
      .Handler("VS_VTGetDelta", &TdmVentValues::VS_VTGetDelta);
}

}  // namespace ventdata
