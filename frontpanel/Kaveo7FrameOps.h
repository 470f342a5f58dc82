#pragma once
// What the device's data module asks of the device frame: the page, the choice lists, the help
// panels and displays that follow the values being edited, and the frame's own updates. The
// frame implements it; without a frame the module's rules on the data run alone.

#include <cstdint>

#include "values/Forward.h"

namespace frontpanel {

// The help panels shown while a setting is being dialled.
enum TSetInfoPanel : uint8_t {
  siIntPEEP = 0,  // pnl_SetInfo_IntPEEP
  siPEEPCMV = 1,  // pnl_SetInfo_PEEP_CMV (vsh_IntPEEP_Abs)
  siPEEPASB = 2,  // pnl_SetInfo_PEEP_ASB (vsh_PAsb_Abs)
  siFlowAss = 3,  // pnl_SetInfo_FlowAss (VS_FlowAssist)
  siVolAss = 4,   // pnl_SetInfo_VolAss (VS_VolAssist, vsh_ComplianceAssist)
};

// The settings page of the page manager Q7Display.
inline constexpr int kSettingsPage = 8;

class IKaveo7FrameOps {
 public:
  virtual ~IKaveo7FrameOps() = default;

  // Q7Display shows the page.
  virtual void ShowPage(int page) = 0;
  // LIST_Modi and LIST_StrtTube are pointed at the value being edited.
  virtual void SetModeListValue(values::TValue* value) = 0;
  virtual void SetTubeListValue(values::TValue* value) = 0;
  virtual void SetSetInfoPanelActive(TSetInfoPanel panel, bool active) = 0;
  // vd_SetInfo_VTApn and vd_Setinfo_FreqApn.
  virtual void SetApnoeaDisplaysActive(bool active) = 0;
  // The rotary key POTI_f.
  virtual void SetRateKeyActive(bool active) = 0;
  // txt_ATC_On's index := expiratory compensation, BUTTON_TubeOn shows its text.
  virtual void ShowTubeCompensationExp(int32_t index) = 0;
  // vCurvePtrach.
  virtual void SetTracheaCurveVisible(bool visible) = 0;
  // btn_PreviousPatient disabled, st_StartCase := the confirmed category.
  virtual void NewPatientConfirmed(int32_t category) = 0;
  virtual void UpdateConfModeButtons() = 0;
  virtual void UpdateBodyWeightControls() = 0;
  virtual void UpdateNIVDisplay() = 0;
  virtual void UpdatePatientSymbol() = 0;
  virtual void StateChanged(int32_t oldState) = 0;
  virtual void AfterValuesLoaded() = 0;
};

// The device frame while it exists: it sets itself on creation and clears itself when freed,
// before the data module is made and after it is gone.
extern IKaveo7FrameOps* ActiveKaveo7FrameOps;

}  // namespace frontpanel
