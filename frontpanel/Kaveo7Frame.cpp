/*
 * Connects the frame's components to the objects that hold the device's behaviour. Loaded builds
 * three of them: the front, which drives the controls, then the device states and the status bar,
 * which both work through that front. Timer, knob, key and value events arrive at the handlers
 * here and are passed to one of the two. Their effects return through the front, and a page change
 * comes back once more as Q7DisplayChange. LetGo takes everything apart again before the
 * components are destroyed.
 */
#include "frontpanel/Kaveo7Frame.h"

#include "frontpanel/DeviceStates.h"
#include "frontpanel/Kaveo7FrameAreas.h"
#include "frontpanel/Kaveo7Front.h"
#include "frontpanel/StatusBar.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/Messages.h"
#include "values/ValueStack.h"

namespace frontpanel {

// Set at the end of Loaded and cleared by LetGo, so it is null while no loaded frame exists.
TKaveo7Frame* ActiveKaveo7Frame = nullptr;

TKaveo7Frame::TKaveo7Frame(platform::TComponent* owner) : TKaveoFrame(owner) {
  // The handler captures this frame, so LetGo has to remove it before the frame goes. Until Loaded
  // has built the states and the status bar, a call does nothing.
  values::ValueStack().OnChange = [this](values::TValueStack&) { EditStackChanged(); };
}

// Covers a frame destroyed without BeforeDestruction having run; after it, the second call finds
// the pointers already empty.
TKaveo7Frame::~TKaveo7Frame() { LetGo(); }

void TKaveo7Frame::BeforeDestruction() {
  // Before any component goes: the values freed later must find no frame to tell.
  LetGo();
  TKaveoFrame::BeforeDestruction();
}

void TKaveo7Frame::LetGo() {
  // Compares first, so that a frame being destroyed does not clear the pointer of another one.
  if (ActiveKaveo7Frame == this) ActiveKaveo7Frame = nullptr;
  if (ActiveKaveo7FrameOps == this) ActiveKaveo7FrameOps = nullptr;
  // Asks only for an existing stack, so that tearing down does not create one.
  if (values::TValueStack* stack = values::ValueStackIfCreated()) stack->OnChange = nullptr;
  // The device states and the status bar were built on the front, so the front goes last.
  status_.reset();
  states_.reset();
  front_.reset();
}

void TKaveo7Frame::Loaded() {
  // Has to come first: the lines below dereference the bound fields, and the front is built on
  // this frame.
  TKaveoFrame::Loaded();  // binds the named fields
  front_ = std::make_unique<TKaveo7Front>(*this);
  const TStatusValues v{*st_Start, *st_Menu, *st_Silence, *st_SilenceTimeout, *st_ManHold, *st_Info,
                        *st_Alarm, *st_OnOffLog, *vtxt_AlarmInfo, *vtxt_ContextInfo};
  states_ = std::make_unique<TDeviceStates>(Model(), *front_, v);
  status_ = std::make_unique<TStatusBar>(*front_, v);
  // Published last, so whoever finds the frame through these pointers also finds its front, states
  // and status bar.
  ActiveKaveo7Frame = this;
  ActiveKaveo7FrameOps = this;
}

// --- the device -----------------------------------------------------------------------------

TDeviceState TKaveo7Frame::State() const { return states_ ? states_->State() : dsOff; }

void TKaveo7Frame::SetState(TDeviceState state) {
  // Before Loaded and after LetGo there are no states, and the call is dropped; the other forwards
  // to states_ and status_ do the same.
  if (states_) states_->SetState(state);
}

void TKaveo7Frame::StateChanged(TDeviceState oldState) {
  if (states_) states_->StateChanged(oldState);
}

void TKaveo7Frame::Tick() {
  if (states_) states_->Tick();
}

// Unlike the forwards to the states, this needs the front, so it may be called only between Loaded
// and LetGo.
simdevice::THardKey& TKaveo7Frame::HardKey(THardKeyId key) const { return front_->Key(key); }

void TKaveo7Frame::KeyDown(uint16_t& key, platform::TShiftState) { KNOB->KeyDown(key); }

void TKaveo7Frame::DoMessage(int32_t index) {
  if (OnMessage) OnMessage(this, index);
}

void TKaveo7Frame::SetLampTest(bool on) {
  if (states_) states_->SetLampTest(on);
}
void TKaveo7Frame::SetSilenced(bool on) {
  if (states_) states_->SetSilenced(on);
}
void TKaveo7Frame::SetLoopsReference(int32_t value) {
  if (states_) states_->SetLoopsReference(value);
}
void TKaveo7Frame::EndApnoeaVentilation() {
  if (states_) states_->EndApnoeaVentilation();
}
void TKaveo7Frame::SetAlarmColours(int32_t alarmIndex) {
  if (status_) status_->SetAlarmColours(alarmIndex);
}
void TKaveo7Frame::UpdateNIVDisplay() {
  if (status_) status_->UpdateNIVDisplay();
}
void TKaveo7Frame::UpdatePatientSymbol() {
  if (status_) status_->UpdatePatientSymbol();
}

// --- what the device's data module asks of the frame ----------------------------------------

void TKaveo7Frame::ShowPage(int page) { Q7Display->SetActivePageIndex(page); }
// This and the following forwards use the front without a test and hold only between Loaded and
// LetGo.
void TKaveo7Frame::SetModeListValue(values::TValue* value) { front_->SetModeListValue(value); }
void TKaveo7Frame::SetTubeListValue(values::TValue* value) { front_->SetTubeListValue(value); }
void TKaveo7Frame::SetSetInfoPanelActive(TSetInfoPanel panel, bool active) { front_->SetSetInfoPanelActive(panel, active); }
void TKaveo7Frame::SetApnoeaDisplaysActive(bool active) { front_->SetApnoeaDisplaysActive(active); }
void TKaveo7Frame::SetRateKeyActive(bool active) { front_->SetRateKeyActive(active); }
void TKaveo7Frame::ShowTubeCompensationExp(int32_t index) { front_->ShowTubeCompensationExp(index); }
void TKaveo7Frame::SetTracheaCurveVisible(bool visible) { front_->SetTracheaCurveVisible(visible); }
void TKaveo7Frame::NewPatientConfirmed(int32_t category) { front_->NewPatientConfirmed(category); }
void TKaveo7Frame::UpdateConfModeButtons() { front_->UpdateConfModeButtons(); }
void TKaveo7Frame::UpdateBodyWeightControls() { front_->UpdateBodyWeightControls(); }

void TKaveo7Frame::StateChanged(int32_t oldState) {
  // The range is tested before narrowing to a byte, since 256 would otherwise become 0, the off
  // state. The cast also picks the TDeviceState overload; without it the function would call
  // itself.
  if (oldState >= dsOff && oldState <= dsVentilation) StateChanged(static_cast<TDeviceState>(oldState));
}

void TKaveo7Frame::EditStackChanged() {
  // The help line first: a start confirmation opened again changes the stack once more.
  if (status_) status_->EditStackChanged();
  // In the start state this may open the confirmation again, which runs this whole function a
  // second time from inside the call.
  if (states_) states_->EditStackChanged();
}

void TKaveo7Frame::WndProc(platform::TMessage& message) {
  // A quick second press arrives as a double click: it pushes too.
  const bool middlePress = message.Msg == platform::WM_MBUTTONDOWN || message.Msg == platform::WM_MBUTTONDBLCLK;
  // The middle button pushes the knob wherever the message reaches the frame, and the base class
  // does not see it. Without a knob the message goes the usual way.
  if (middlePress && KNOB) {
    KNOB->Push();
    return;
  }
  TKaveoFrame::WndProc(message);
}

// --- handlers -------------------------------------------------------------------------------

void TKaveo7Frame::Timer1Timer(platform::TObject*) { Tick(); }

void TKaveo7Frame::KNOBEvent(platform::TObject*, int32_t steps) {
  // Steps of 0 are a push and confirm the open value; other numbers turn it.
  if (states_) states_->KnobEvent(steps);
}

void TKaveo7Frame::HARDKEY_STANDBYClick(platform::TObject*) {
  if (states_) states_->StandbyClick();
}

void TKaveo7Frame::HARDKEY_RESETCHECKClick(platform::TObject*) {
  if (states_) states_->ResetCheckClick();
}

void TKaveo7Frame::BUTTON_PatientClick(platform::TObject*) {
  if (states_) states_->PatientClick();
}

void TKaveo7Frame::Q7DisplayChange(platform::TObject*) {
  // Runs on each page change, whether it came from a menu, a state change or the data module. The
  // service pages hear of it before the status bar.
  ServicePageChanged(Q7Display->ActivePageIndex());
  if (status_) status_->PageChanged();
}

void TKaveo7Frame::st_StartChange(values::TValue*, values::TValueEvents events) {
  if (states_) states_->StartChange(events);
}

void TKaveo7Frame::st_MenuChange(values::TValue*, values::TValueEvents events) {
  // Closes the loop from a menu number to its page: the device states set st_Menu, and its change
  // shows the page here.
  if (states_) states_->MenuChange(events);
}

void TKaveo7Frame::st_SilenceChange(values::TValue*, values::TValueEvents events) {
  if (states_) states_->SilenceChange(events);
}

void TKaveo7Frame::st_SilenceTimeoutChange(values::TValue*, values::TValueEvents events) {
  if (states_) states_->SilenceTimeoutChange(events);
}

void TKaveo7Frame::st_ManHoldChange(values::TValue*, values::TValueEvents events) {
  if (states_) states_->ManHoldChange(events);
}

void TKaveo7Frame::st_AlarmChange(values::TValue*, values::TValueEvents events) {
  // Alarm and info changes go to the status bar; the other value handlers go to the device states.
  if (status_) status_->AlarmChange(events);
}

void TKaveo7Frame::st_InfoChange(values::TValue*, values::TValueEvents events) {
  if (status_) status_->InfoChange(events);
}

// Has to run before a frame is created from its description, since the handlers are found by the
// names given here.
void RegisterKaveo7FrameClasses() {
  using platform::RegisterClass;
  using F = TKaveo7Frame;
  // The base class goes first, because the next registration names it as its parent.
  RegisterClass<TKaveoFrame, simdevice::TSimFrame>("TKaveoFrame");
  auto frame = RegisterClass<F, TKaveoFrame>("TKaveo7Frame");
  // The names are plain strings: renaming a method does not change them, and a description that
  // uses the old name still needs it.
  frame.Handler("Timer1Timer", &F::Timer1Timer)
      .Handler("KNOBEvent", &F::KNOBEvent)
      .Handler("HARDKEY_STANDBYClick", &F::HARDKEY_STANDBYClick)
      .Handler("HARDKEY_RESETCHECKClick", &F::HARDKEY_RESETCHECKClick)
      .Handler("BUTTON_PatientClick", &F::BUTTON_PatientClick)
      .Handler("Q7DisplayChange", &F::Q7DisplayChange)
      .Handler("st_StartChange", &F::st_StartChange)
      .Handler("st_MenuChange", &F::st_MenuChange)
      .Handler("st_SilenceChange", &F::st_SilenceChange)
      .Handler("st_SilenceTimeoutChange", &F::st_SilenceTimeoutChange)
      .Handler("st_ManHoldChange", &F::st_ManHoldChange)
      .Handler("st_AlarmChange", &F::st_AlarmChange)
      .Handler("st_InfoChange", &F::st_InfoChange);
  // The screen's pages, area by area (Kaveo7Frame<Area>.cpp).
  RegisterKaveo7FrameStartHandlers(frame);
  // Each area adds its handlers to the same registration, so all of them belong to the one frame
  // class.
  RegisterKaveo7FrameSettingsHandlers(frame);
  RegisterKaveo7FrameScreenHandlers(frame);
  RegisterKaveo7FrameServiceHandlers(frame);
}

}  // namespace frontpanel
