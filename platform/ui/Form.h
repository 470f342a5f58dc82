#pragma once
// Forms: the main window that fills the host window, and the windows drawn on top of it
// inside it (a form with a parent is a child window). Every form is borderless here.

#include <cstdint>
#include <functional>

#include "platform/ui/CustomControl.h"

namespace platform {

enum class TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition : uint8_t {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum class TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
// BorderIcons: biSystemMenu, biMinimize, biMaximize, biHelp.
using TBorderIcons = uint8_t;

class TCustomForm : public TCustomControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  void WndProc(TMessage& message) override;
  void SetParent(TWinControl* parent) override;

  // Visible and in front of its siblings.
  void ShowForm();
  void Show() { ShowForm(); }
  // OnClose decides; hiding by default, the main form ends the application.
  void Close();

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle s) { FBorderStyle = s; }
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons b) { FBorderIcons = b; }
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition p) { FPosition = p; }
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool v) { FKeyPreview = v; }
  bool OldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool v) { FOldCreateOrder = v; }
  int32_t PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int32_t v) { FPixelsPerInch = v; }
  int32_t TextHeight() const { return FTextHeight; }
  void SetTextHeight(int32_t v) { FTextHeight = v; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Paint() override;
  void ShowingChanged() override;
  virtual void DoCreate();
  virtual void DoShow();
  virtual void DoHide();
  // Places a form with a centring Position each time it is shown.
  void ApplyPosition();

 private:
  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
  TBorderIcons FBorderIcons = 0x7;
  TPosition FPosition = TPosition::poDefaultPosOnly;
  bool FKeyPreview = false;
  bool FOldCreateOrder = false;
  int32_t FPixelsPerInch = 96;
  int32_t FTextHeight = 13;
  bool FWasShowing = false;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

}  // namespace platform
