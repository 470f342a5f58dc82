/*
 * Runs a form's life from construction to closing. After construction a form without a parent
 * joins the desktop's top-level list, then its description is read, its layout scaled and OnCreate
 * fired. Later, changes of the showing state drive positioning and the OnShow and OnHide events. A
 * form is in the top-level list or under a parent, and SetParent moves it between the two.
 */
#include "platform/ui/Form.h"

#include "platform/core/Numbers.h"
#include "platform/forms/FormReader.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/RootReader.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
TRootReader& RootReaderSlot() {
  static TRootReader reader;  // a plain std::function: no constructor runs before main
  return reader;
}
}  // namespace

void SetRootReader(TRootReader reader) { RootReaderSlot() = std::move(reader); }

// Uses the reader installed by SetRootReader, or InitInheritedComponent when none is set.
void ReadRootDescription(TComponent& root) {
  if (RootReaderSlot()) RootReaderSlot()(root);
  else InitInheritedComponent(root);
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner) {
  SetVisibleFlagOnly(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
  SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
  if (ScreenExists()) Screen().FormGone(*this);
}

void TCustomForm::AfterConstruction() {
  TCustomControl::AfterConstruction();
  if (!Parent())
    if (TDesktop* d = CurrentDesktop()) d->AddTopLevel(*this);
  ReadRootDescription(*this);
  // The description may have set another design resolution. Scaling comes before DoCreate so that
  // OnCreate sees final sizes, and storing the screen value records that the layout is converted.
  // Zero or negative values skip scaling.
  if (pixelsPerInch_ > 0 && pixelsPerInch_ != kScreenPixelsPerInch) {
    ChangeScale(kScreenPixelsPerInch, pixelsPerInch_);
    pixelsPerInch_ = kScreenPixelsPerInch;
  }
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  if (OnDestroy) OnDestroy(this);
  TCustomControl::BeforeDestruction();
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::SetParent(TWinControl* parent) {
  TDesktop* d = CurrentDesktop();
  // Tested before the base call changes Parent(): only a form that had no parent leaves the
  // top-level list.
  if (d && parent && !Parent()) d->RemoveTopLevel(*this);
  TCustomControl::SetParent(parent);
  // A form being destroyed must not be listed again when its parent is cleared.
  if (d && !parent && !IsDestroying()) d->AddTopLevel(*this);
}

void TCustomForm::WndProc(TMessage& m) { TCustomControl::WndProc(m); }

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomForm::ApplyPosition() {
  int32_t areaW = ScreenExists() ? Screen().Width() : 1024;
  int32_t areaH = ScreenExists() ? Screen().Height() : 768;
  int32_t originX = 0, originY = 0;
  if (Parent()) {
    areaW = Parent()->ClientWidth();
    areaH = Parent()->ClientHeight();
  }
  switch (position_) {
    case TPosition::poScreenCenter:
    case TPosition::poDesktopCenter:
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter:
      // A 320 wide form in a 1024 wide area gets Left 352. A form larger than the area gets a
      // negative offset and overhangs both sides equally.
      SetBounds(originX + (areaW - Width()) / 2, originY + (areaH - Height()) / 2, Width(), Height());
      break;
    default:
      break;
  }
}

void TCustomForm::ShowingChanged() {
  TCustomControl::ShowingChanged();
  const bool showing = Showing();
  if (showing == wasShowing_) return;
  // Stored before the handlers run, so an OnShow handler that hides the form causes a nested call
  // that sees a real change and fires OnHide.
  wasShowing_ = showing;
  if (showing) {
    ApplyPosition();
    DoShow();
  } else {
    DoHide();
  }
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::ShowForm() {
  SetVisible(true);
  TControl::BringToFront();
}

void TCustomForm::Close() {
  TCloseAction action = TCloseAction::caHide;
  TDesktop* d = CurrentDesktop();
  // Decided before OnClose runs, so the handler cannot alter which path is taken below.
  const bool isMain = d && d->MainForm() == this;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  if (isMain) {
    if (HasApplication()) Application().Terminate();
    return;
  }
  Hide();
}

}  // namespace platform
