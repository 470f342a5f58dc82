#include "frontpanel/frmMessage.h"

#include "frontpanel/WindowChrome.h"
#include "platform/core/ClassRegistry.h"

namespace frontpanel {

using platform::TObject;

TfrmMessage::TfrmMessage(platform::TComponent* owner) : platform::TForm(owner) {}

void TfrmMessage::SetMessageText(std::string_view text) { SimLabel1->SetText(text); }

void TfrmMessage::ShowMessageWindow() {
  const bool wasShowing = Showing();
  Show();
  if (wasShowing && !PointerOverWindow()) StartHideTimer(kShownMs);
}

bool TfrmMessage::PointerOverWindow() const { return frontpanel::PointerOverWindow(*this); }

void TfrmMessage::StartHideTimer(uint32_t ms) {
  tmHide->SetEnabled(false);
  tmHide->SetInterval(ms);
  tmHide->SetEnabled(true);  // counts from now
}

void TfrmMessage::DoShow() {
  StartHideTimer(kShownMs);
  platform::TForm::DoShow();
}

void TfrmMessage::DoHide() {
  if (tmHide) tmHide->SetEnabled(false);
  platform::TForm::DoHide();
}

void TfrmMessage::FormMouseEnter(TObject*) {
  tmHide->SetEnabled(false);
  tmHide->SetInterval(kLeftMs);
}

void TfrmMessage::FormMouseLeave(TObject*) {
  // A notice about one of the children is no leaving while the pointer is still on the window;
  // nor is the notice that hiding the window under the pointer brings.
  if (Showing() && !PointerOverWindow()) StartHideTimer(kLeftMs);
}

void TfrmMessage::tmHideTimer(TObject*) {
  tmHide->SetEnabled(false);
  // The pointer may have come back while a held button kept the notices to itself.
  if (!PointerOverWindow()) Hide();
}

void TfrmMessage::SimImageButton1Click(TObject*) { Hide(); }

void TfrmMessage::WndProc(platform::TMessage& m) {
  if (m.Msg == platform::WM_NCHITTEST) {
    m.Result = TitleStripHitTest(*this, platform::LParamToPoint(m.LParam));
    return;
  }
  platform::TForm::WndProc(m);
}

void TfrmMessage::FormPaint(TObject*) { PaintWindowFrame(Canvas(), ClientWidth(), ClientHeight()); }

void RegisterMessageWindow() {
  platform::RegisterClass<TfrmMessage, platform::TForm>("TfrmMessage")
      .Handler("FormMouseEnter", &TfrmMessage::FormMouseEnter)
      .Handler("FormMouseLeave", &TfrmMessage::FormMouseLeave)
      .Handler("FormPaint", &TfrmMessage::FormPaint)
      .Handler("tmHideTimer", &TfrmMessage::tmHideTimer)
      .Handler("SimImageButton1Click", &TfrmMessage::SimImageButton1Click);
}

}  // namespace frontpanel
