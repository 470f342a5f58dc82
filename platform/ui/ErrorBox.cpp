/*
 * Installs an application error hook that shows messages in one reusable form. The form is created
 * at install time and its controls on the first message; each message then reparents it to the
 * current main form, sets the text and shows it.
 */
#include "platform/ui/ErrorBox.h"

#include <cstdio>

#include "platform/gfx/Canvas.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"

namespace platform {
namespace {

class TErrorBoxForm final : public TForm {
 public:
  explicit TErrorBoxForm(TComponent* owner) : TForm(owner) {}

  void ShowMessage(TWinControl& mainForm, const std::string& message) {
    if (!text_) Build();
    // The parent must be set before the form shows, because centring uses the parent's client
    // size: in an 800 by 600 client area this 360 by 120 box lands at (220, 240).
    SetParent(&mainForm);
    text_->SetCaption(message);
    SetPosition(TPosition::poMainFormCenter);
    ShowForm();
  }

 protected:
  void Paint() override {
    TCanvas& c = Canvas();
    c.Brush.Style = TBrushStyle::bsClear;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Rectangle(ClientRect());
  }

 private:
  void Build() {
    SetBounds(0, 0, 360, 120);
    SetColor(clBtnFace);
    text_ = &Create<TLabel>(static_cast<TComponent&>(*this));
    // With auto-size left on, each new caption would resize the label and lose the fixed text
    // area.
    text_->SetAutoSize(false);
    text_->SetWordWrap(true);
    text_->SetBounds(12, 12, 336, 64);
    text_->SetParent(this);
    ok_ = &Create<TSpeedButton>(static_cast<TComponent&>(*this));
    ok_->SetCaption("OK");
    ok_->SetBounds(142, 84, 76, 24);
    ok_->SetParent(this);
    ok_->OnClick = [this](TObject*) { Hide(); };
  }

  TLabel* text_ = nullptr;
  TSpeedButton* ok_ = nullptr;
};

}  // namespace

void InstallErrorBox(TApplication& app) {
  TErrorBoxForm* box = &Create<TErrorBoxForm>(static_cast<TComponent&>(app));
  app.SetErrorBoxHook([box](const std::string& message) {
    TDesktop* d = CurrentDesktop();
    if (!d || !d->MainForm() || box->Visible()) {
      std::fprintf(stderr, "Error: %s\n", message.c_str());
      return;
    }
    box->ShowMessage(*d->MainForm(), message);
  });
}

}  // namespace platform
