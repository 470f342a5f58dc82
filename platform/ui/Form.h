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

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle s) { borderStyle_ = s; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons b) { borderIcons_ = b; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p) { position_ = p; }
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }
  int32_t PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int32_t v) { pixelsPerInch_ = v; }
  int32_t TextHeight() const { return textHeight_; }
  void SetTextHeight(int32_t v) { textHeight_ = v; }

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
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_ = 0x7;
  TPosition position_ = TPosition::poDefaultPosOnly;
  bool keyPreview_ = false;
  bool oldCreateOrder_ = false;
  int32_t pixelsPerInch_ = 96;
  int32_t textHeight_ = 13;
  bool wasShowing_ = false;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

}  // namespace platform
