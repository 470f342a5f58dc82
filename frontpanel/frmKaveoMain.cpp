/*
 * Runs the window around the device: it builds the hint window and the patient panel, centres the
 * layout on a larger screen, and answers the switch, timer and button. FormCreate must run before
 * the other handlers, since it makes both child windows and works out the offsets that FormPaint
 * uses. The timer and a click on the switch both end in the virtual KaveoPowerSwitchClick. Hints
 * pass from DeviceMessage to ShowHintMessage, which picks the text from txt_Hinweise.
 */
#include "frontpanel/frmKaveoMain.h"

#include "frontpanel/AccessCodeHint.h"
#include "frontpanel/PatientPanel.h"
#include "frontpanel/TouchCode.h"
#include "frontpanel/frmMessage.h"
#include "platform/core/ClassRegistry.h"
#include "platform/gfx/Canvas.h"
#include "platform/loop/Application.h"
#include "platform/ui/Screen.h"

namespace frontpanel {

using platform::TObject;

TfrmKaveoMain::TfrmKaveoMain(platform::TComponent* owner) : platform::TForm(owner) {}

// A window that never hooked the events leaves them alone.
TfrmKaveoMain::~TfrmKaveoMain() {
  // The application outlives its windows: its events must not call a freed one.
  if (hookedApplication_ && platform::HasApplication()) {
    platform::TApplication& app = platform::Application();
    app.OnActivate = nullptr;
    app.OnDeactivate = nullptr;
  }
}

void TfrmKaveoMain::FormCreate(TObject*) {
  hintWindow_ = &platform::Create<TfrmMessage>(static_cast<platform::TComponent&>(*this));
  hintWindow_->SetParent(this);
  patientPanel_ = &platform::Create<Tfrmpatient>(static_cast<platform::TComponent&>(*this));
  patientPanel_->SetParent(this);
  patientPanel_->OnHidden = [this](TObject* sender) { PatientPanelHidden(sender); };
  // Both child windows have their parent by now, so they move too, and the button position read
  // below is the shifted one.
  FitToScreen();
  // Directly below the patient button.
  patientPanel_->SetBounds(btn_Patient->Left(), btn_Patient->Top() + btn_Patient->Height(), patientPanel_->Width(),
                           patientPanel_->Height());
  if (platform::HasApplication()) {
    platform::TApplication& app = platform::Application();
    // AppActivate is virtual, so a derived window's version runs.
    app.OnActivate = [this](TObject* sender) { AppActivate(sender); };
    app.OnDeactivate = [this](TObject* sender) { AppDeactivate(sender); };
    hookedApplication_ = true;
  }
  SpellAccessCode();
}

namespace {

// The first code pad among Root's components at any depth, or null.
const TTouchCode* FindCodePad(const platform::TComponent& root) {
  // The search goes depth first: each component is tested before its own components, and those
  // before its next sibling.
  for (int i = 0; i < root.ComponentCount(); ++i) {
    const platform::TComponent* c = root.Components(i);
    if (const auto* pad = dynamic_cast<const TTouchCode*>(c)) return pad;
    if (const TTouchCode* inner = FindCodePad(*c)) return inner;
  }
  return nullptr;
}

constexpr int kAccessCodeHint = 1;

}  // namespace

void TfrmKaveoMain::SpellAccessCode() {
  const TTouchCode* pad = FindCodePad(*this);
  platform::TStrings& texts = txt_Hinweise->Strings();
  // Text 1 exists only when the count is 2 or more.
  if (!pad || texts.Count() <= kAccessCodeHint) return;
  texts.Put(kAccessCodeHint, WithAccessCodeDigits(texts.Get(kAccessCodeHint), pad->AccessCode()));
}

void TfrmKaveoMain::FitToScreen() {
  if (!platform::ScreenExists()) return;
  const int32_t screenW = platform::Screen().Width(), screenH = platform::Screen().Height();
  if (screenW > ClientWidth()) {
    // Taken before the client area grows, as the difference would be 0 afterwards. A 1920 x 1080
    // screen gives a 1024 x 768 layout the offsets 448 and 156.
    offsetX_ = (screenW - ClientWidth()) / 2;
    SetClientWidth(screenW);
    SetLeft(0);
  }
  if (screenH > ClientHeight()) {
    offsetY_ = (screenH - ClientHeight()) / 2;
    SetClientHeight(screenH);
    SetTop(0);
  }
  // Call this method once: the offsets persist, and a second run would shift the children again.
  if (offsetX_ == 0 && offsetY_ == 0) return;
  // The hint window and the patient panel are children too and move with the rest.
  for (int i = 0; i < ControlCount(); ++i) {
    platform::TControl* c = Controls(i);
    c->SetBounds(c->Left() + offsetX_, c->Top() + offsetY_, c->Width(), c->Height());
  }
}

void TfrmKaveoMain::FormPaint(TObject*) {
  if (!platform::ScreenExists() || platform::Screen().Width() <= kLayoutWidth) return;
  // One pixel around the layout.
  platform::TCanvas& c = Canvas();
  c.Pen.Style = platform::TPenStyle::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = platform::clBlack;
  c.Brush.Style = platform::TBrushStyle::bsClear;
  // With offsets 448 and 156 the corners are 447, 155 and 1473, 925, just outside the layout.
  c.Rectangle(platform::Rect(offsetX_ - 1, offsetY_ - 1, offsetX_ + kLayoutWidth + 1, offsetY_ + kLayoutHeight + 1));
}

void TfrmKaveoMain::ShowHintMessage(int32_t index) {
  const platform::TStrings& texts = txt_Hinweise->GetStrings();
  // An index out of range also takes down a hint that is still showing.
  if (index < 0 || index >= texts.Count()) {
    HideHintMessage();
    return;
  }
  hintWindow_->SetMessageText(texts.Get(index));
  hintWindow_->ShowMessageWindow();
}

void TfrmKaveoMain::HideHintMessage() {
  if (hintWindow_) hintWindow_->Hide();
}

void TfrmKaveoMain::DeviceMessage(TObject*, int32_t index) {
  // Message 2 thus shows text 1, the access-code hint.
  if (index > 0) ShowHintMessage(index - 1);
  else HideHintMessage();
}

void TfrmKaveoMain::AppActivate(TObject*) {}

void TfrmKaveoMain::AppDeactivate(TObject*) {}

void TfrmKaveoMain::btn_PatientClick(TObject*) {
  if (btn_Patient->Down()) patientPanel_->Show();
  else patientPanel_->Hide();
}

// The panel can also be hidden by other means than the button, which would otherwise stay down.
void TfrmKaveoMain::PatientPanelHidden(TObject*) { btn_Patient->SetDown(false); }

bool TfrmKaveoMain::DeviceIsOn() const { return KaveoPowerSwitch->Down(); }

void TfrmKaveoMain::Timer1Timer(TObject*) {
  // Enter may have switched the device on before: the timer has nothing left to do then.
  if (DeviceIsOn()) {
    Timer1->SetEnabled(false);
    return;
  }
  // The switch must be down before the handler runs, because the handler reads it and ends the
  // program when it is up.
  KaveoPowerSwitch->SetDown(true);
  KaveoPowerSwitchClick(KaveoPowerSwitch);
}

void TfrmKaveoMain::KaveoPowerSwitchClick(TObject*) {
  if (KaveoPowerSwitch->Down()) {
    Timer1->SetEnabled(false);
    return;
  }
  if (platform::HasApplication()) platform::Application().Terminate();
}

void RegisterKaveoMainWindow() {
  platform::RegisterClass<TfrmKaveoMain, platform::TForm>("TfrmKaveoMain")
      .Handler("FormCreate", &TfrmKaveoMain::FormCreate)
      .Handler("FormPaint", &TfrmKaveoMain::FormPaint)
      .Handler("btn_PatientClick", &TfrmKaveoMain::btn_PatientClick)
      .Handler("Timer1Timer", &TfrmKaveoMain::Timer1Timer)
      .Handler("KaveoPowerSwitchClick", &TfrmKaveoMain::KaveoPowerSwitchClick);
}

}  // namespace frontpanel
