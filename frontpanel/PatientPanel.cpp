/*
 * Carries numbers and choices both ways between the patient controls and the ventilation model.
 * Spin and button handlers write to the model through SetPatient, while value links call back into
 * PatientModeChanged, TubeChanged and StrengthChanged when the model changes. Two flags keep these
 * directions from feeding each other: showingModel_ stops a spin being set from the model from
 * writing back, and InPreset keeps a preset's own strength from undoing the disease choice.
 * FormCreate has to run before the rest has a model to work on. The remaining code hides the panel
 * by timer and paints its frame.
 */
#include "frontpanel/PatientPanel.h"

#include <algorithm>

#include "frontpanel/WindowChrome.h"
#include "model/VentModel.h"
#include "model/VentModelValueLink.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/ScopeGuard.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "simdevice/RichText.h"

namespace frontpanel {

using platform::TObject;

namespace {

constexpr platform::TColor kTitleColor = platform::RGB(120, 175, 230);

TPatientSpin SpinOfTag(const platform::TComponent& c) { return static_cast<TPatientSpin>(c.Tag()); }

}  // namespace

Tfrmpatient::Tfrmpatient(platform::TComponent* owner) : platform::TForm(owner) {}

Tfrmpatient::~Tfrmpatient() {
  // The links go before the model they watch may go.
  patientModeLink_.reset();
  tubeTypeLink_.reset();
  tubeDiameterLink_.reset();
  strengthLink_.reset();
  if (model_) model::TVentModel::Release();
}

simdevice::TSpinLabel& Tfrmpatient::Spin(TPatientSpin spin) const {
  switch (spin) {
    case psResistance: return *spinResistance;
    case psCompliance: return *spinCompliance;
    case psVolume: return *spinVolume;
    case psRate: return *spinRate;
    case psTube: return *spinTube;
    case psStrength: return *spinStrength;
  }
  throw platform::EInvalidOperation("Tfrmpatient: no spin of Tag " + std::to_string(spin));
}

void Tfrmpatient::FormCreate(TObject*) {
  model_ = &model::TVentModel::Acquire();
  // The callback is in place before the link gets its value, so no change can arrive without a
  // handler. The callbacks capture this, so the links must not outlive the panel.
  auto link = [](model::TVentModelValue* value, model::TVentModelValueEvent onChange) {
    auto l = std::make_unique<model::TVentModelValueLink>(std::move(onChange));
    l->SetValue(value);
    return l;
  };
  patientModeLink_ = link(model_->Settings[model::VS_PatientMode].get(),
                          [this](model::TVentModelValueLink&, int32_t mode) { PatientModeChanged(mode); });
  tubeTypeLink_ =
      link(model_->Flags[model::VF_TUBETT].get(), [this](model::TVentModelValueLink&, int32_t) { TubeChanged(); });
  tubeDiameterLink_ =
      link(model_->Settings[model::VS_TubusID].get(), [this](model::TVentModelValueLink&, int32_t) { TubeChanged(); });
  strengthLink_ = link(model_->Patient[model::PS_PatStrength].get(),
                       [this](model::TVentModelValueLink&, int32_t strength) { StrengthChanged(strength); });
  // Only a starting point: PatientModeChanged writes tube type 1, and ApplyPreset then presses the
  // button that matches the model. TubeChanged comes last because it leaves the tube type alone
  // while chbNoTube is down.
  chbNoTube->SetDown(true);
  PatientModeChanged(model_->GetSetting(model::VS_PatientMode));
  TubeChanged();
}

void Tfrmpatient::SetPatient(model::TVentPatientSettings setting, int32_t value) {
  if (model_) model_->SetPatient(setting, value);
}

void Tfrmpatient::PatientModeChanged(int32_t mode) {
  PresetIndex = PresetIndexOfCategory(mode);
  Sickness->SetVisible(IsAdultCategory(mode));
  // Narrowing a range moves a number outside it to the new end, which the spin writes.
  for (TPatientSpin spin : {psResistance, psCompliance, psVolume, psRate, psTube}) {
    const TSpinRange range = PatientSpinRange(spin, mode);
    Spin(spin).SetMin(range.min);
    Spin(spin).SetMax(range.max);
  }
  // A new category brings an endotracheal tube; written before the preset shows the choice.
  SetPatient(model::PS_TubeType, 1);
  ApplyPreset();
}

void Tfrmpatient::ApplyPreset() {
  // Indexed by preset: the categories 0 to 2 have no disease and press SickNone, 3 to 6 press
  // their own button.
  simdevice::TSpeedRadioButton* disease[kPresetCount] = {SickNone, SickNone, SickNone, SickNorm,
                                                          SickCOPD, SickAsthma, SickARDS};
  const int32_t index = std::clamp(PresetIndex, 0, kPresetCount - 1);
  disease[index]->SetDown(true);
  // The model's answers to the preset's numbers are no changes of the user's: the flag is
  // cleared again also when a number is refused.
  InPreset = true;
  platform::WithEnd(
      [&] {
        const TPatientPreset& p = PatientPreset(index);
        SetPatient(model::PS_Resistance, p.resistance);
        SetPatient(model::PS_Compliance, p.compliance);
        // The model holds the rate in tenths, so a preset rate of 12 is written as 120.
        SetPatient(model::PS_FREQ, ToPatientSetting(psRate, p.rate));
        SetPatient(model::PS_PatStrength, p.strength);
        SetPatient(model::PS_VtSpn_Target, p.tidalVolume);
      },
      [this] { InPreset = false; });
  if (!model_) return;
  switch (model_->GetPatient(model::PS_TubeType)) {
    case 0: chbNoTube->SetDown(true); break;
    case 1: chbETTube->SetDown(true); break;
    case 2: chbTrachTube->SetDown(true); break;
    default: break;
  }
  // Reads the numbers back, so the spins follow what the model holds even where it differs from
  // the preset.
  ShowModelSpins();
}

void Tfrmpatient::ShowModelSpins() {
  for (TPatientSpin spin : {psResistance, psCompliance, psVolume, psRate, psTube, psStrength})
    ShowModelNumber(Spin(spin), FromPatientSetting(spin, model_->GetPatient(PatientSettingOfSpin(spin))));
}

void Tfrmpatient::ShowModelNumber(simdevice::TSpinLabel& spin, int32_t number) {
  showingModel_ = true;
  // std::clamp needs its lower bound not above its upper one, so a range with Max below Min
  // collapses to Min. With a range of 50 to 120, a model number of 40 shows as 50 and the model
  // keeps 40, since spinChange returns while showingModel_ is set.
  platform::WithEnd([&] { spin.SetNumber(std::clamp(number, spin.Min(), std::max(spin.Min(), spin.Max()))); },
                    [this] { showingModel_ = false; });
}

void Tfrmpatient::StrengthChanged(int32_t strength) {
  // A strength that the user has just set comes back through the link equal to the spin's number
  // and ends here.
  if (strength == spinStrength->Number()) return;
  ShowModelNumber(*spinStrength, strength);
  if (!InPreset) SickNone->SetDown(true);  // the patient no longer matches a disease preset
}

void Tfrmpatient::TubeChanged() {
  if (!model_) return;
  // With no tube chosen the device's type is ignored, but its diameter is still carried over
  // below.
  if (!chbNoTube->Down()) {
    // The device's tube type moves the choice; the patient gets the same tube.
    simdevice::TSpeedRadioButton* tube = model_->GetFlag(model::VF_TUBETT) ? chbTrachTube : chbETTube;
    tube->SetDown(true);
    SetPatient(model::PS_TubeType, tube->Tag());
  }
  SetPatient(model::PS_PatTube, model_->GetSetting(model::VS_TubusID));
  ShowModelNumber(*spinTube, model_->GetPatient(model::PS_PatTube));
}

void Tfrmpatient::spinChange(TObject* sender) {
  auto* spin = dynamic_cast<simdevice::TSpinLabel*>(sender);
  if (!spin || showingModel_ || !model_) return;
  // A button direction means an arrow was clicked, so the numbers are now the user's own; a change
  // without one leaves the disease choice alone.
  if (spin->ButtonDirection() != simdevice::kSpinNone) SickNone->SetDown(true);
  const TPatientSpin which = SpinOfTag(*spin);
  SetPatient(PatientSettingOfSpin(which), ToPatientSetting(which, spin->Number()));
}

void Tfrmpatient::spinButtonClick(TObject* sender) {
  auto* spin = dynamic_cast<simdevice::TSpinLabel*>(sender);
  if (!spin || spin->ButtonDirection() == simdevice::kSpinNone) return;
  const bool up = spin->ButtonDirection() == simdevice::kSpinIncrease;
  // For example, a volume of 250 asks for 300 on an up click and 200 on a down click. The write to
  // the model is left to spinChange.
  spin->SetNumber(ArrowNumber(SpinOfTag(*spin), spin->Number(), up));
}

void Tfrmpatient::spinConvert(TObject* sender, int32_t value, std::string& text) {
  if (auto* c = dynamic_cast<platform::TComponent*>(sender)) text = PatientSpinText(SpinOfTag(*c), value);
}

void Tfrmpatient::SickClick(TObject* sender) {
  auto* button = dynamic_cast<platform::TComponent*>(sender);
  // Only Tags 3 to 6 name a disease preset; any other Tag leaves the patient as he is.
  if (!button || button->Tag() <= 2 || button->Tag() >= kPresetCount) return;
  PresetIndex = button->Tag();
  ApplyPreset();
}

void Tfrmpatient::TubeClick(TObject* sender) {
  // The buttons' Tags double as the model's tube types, the 0, 1 and 2 that ApplyPreset reads
  // back.
  if (auto* button = dynamic_cast<platform::TComponent*>(sender)) SetPatient(model::PS_TubeType, button->Tag());
}

// --- showing and hiding ---------------------------------------------------------------------

bool Tfrmpatient::PointerOverPanel() const { return PointerOverWindow(*this); }

void Tfrmpatient::FormMouseEnter(TObject*) { tmHide->SetEnabled(false); }

void Tfrmpatient::FormMouseLeave(TObject*) {
  // A notice about one of the children is no leaving while the pointer is still over the panel.
  if (!PointerOverPanel()) tmHide->SetEnabled(true);
}

void Tfrmpatient::tmHideTimer(TObject*) {
  // Stopped first so that it fires once per leaving; if the panel stays, the next FormMouseLeave
  // with the pointer outside starts it again.
  tmHide->SetEnabled(false);
  // The pointer may have come back while a held button kept the notices to itself.
  if (!PointerOverPanel()) Hide();
}

void Tfrmpatient::SimImageButton1Click(TObject*) { Close(); }

void Tfrmpatient::VisibleChanged() {
  platform::TForm::VisibleChanged();
  // Becoming visible needs nothing more, and a panel being destroyed must not call OnHidden or
  // touch its timer.
  if (Visible() || IsDestroying()) return;
  if (tmHide) tmHide->SetEnabled(false);
  if (OnHidden) OnHidden(this);
}

// --- window ---------------------------------------------------------------------------------

void Tfrmpatient::WndProc(platform::TMessage& m) {
  if (m.Msg == platform::WM_NCHITTEST) {
    // Answering here, without the base class, lets the title strip act as the drag handle of a
    // window that paints its own frame.
    m.Result = TitleStripHitTest(*this, platform::LParamToPoint(m.LParam));
    return;
  }
  platform::TForm::WndProc(m);
}

void Tfrmpatient::FormPaint(TObject*) {
  platform::TCanvas& c = Canvas();
  const int32_t w = ClientWidth();
  PaintWindowFrame(c, w, ClientHeight());
  c.Brush.Style = platform::TBrushStyle::bsSolid;
  c.Brush.Color = kTitleColor;
  c.FillRect(platform::Rect(1, 1, w - kCloseColumnWidth, kTitleStripHeight));
  c.Font = Font();
  c.Font.SetSize(10);
  c.Font.SetStyle({platform::TFontStyle::fsBold});
  c.Font.SetColor(platform::clWhite);
  c.Brush.Style = platform::TBrushStyle::bsClear;
  simdevice::DrawRichText(c, Caption(), platform::Rect(10, 3, w, kTitleStripHeight), simdevice::rtfSingleLine);
}

void RegisterPatientPanelClasses() {
  // The description refers to handlers by these strings, so renaming a method means keeping its
  // string or changing the description too.
  platform::RegisterClass<Tfrmpatient, platform::TForm>("Tfrmpatient")
      .Handler("FormCreate", &Tfrmpatient::FormCreate)
      .Handler("FormPaint", &Tfrmpatient::FormPaint)
      .Handler("FormMouseEnter", &Tfrmpatient::FormMouseEnter)
      .Handler("FormMouseLeave", &Tfrmpatient::FormMouseLeave)
      .Handler("tmHideTimer", &Tfrmpatient::tmHideTimer)
      .Handler("SimImageButton1Click", &Tfrmpatient::SimImageButton1Click)
      .Handler("spinChange", &Tfrmpatient::spinChange)
      .Handler("spinButtonClick", &Tfrmpatient::spinButtonClick)
      .Handler("spinConvert", &Tfrmpatient::spinConvert)
      .Handler("SickClick", &Tfrmpatient::SickClick)
      .Handler("TubeClick", &Tfrmpatient::TubeClick);
}

}  // namespace frontpanel
