#include "frontpanel/frmMessage.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"

namespace frontpanel {

using platform::TObject;

namespace {

constexpr platform::TColor kFrameColor = platform::RGB(102, 102, 102);

}  // namespace

TfrmMessage::TfrmMessage(platform::TComponent* owner) : platform::TForm(owner) {}

void TfrmMessage::SetMessageText(std::string_view text) { SimLabel1->SetText(text); }

void TfrmMessage::ShowMessageWindow() {
  const bool wasShowing = Showing();
  Show();
  if (wasShowing && !PointerOverWindow()) StartHideTimer(kShownMs);
}

bool TfrmMessage::PointerOverWindow() const {
  const platform::TDesktop* d = platform::CurrentDesktop();
  if (!d || !d->MouseInWindow() || !Showing()) return false;
  const platform::TPoint origin = WindowOrigin();
  const platform::TPoint p = d->MousePos();
  return p.X >= origin.X && p.X < origin.X + Width() && p.Y >= origin.Y && p.Y < origin.Y + Height();
}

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
    const platform::TPoint p = ScreenToClient(platform::LParamToPoint(m.LParam));
    m.Result = p.Y < kTitleHeight && p.X < ClientWidth() - kCloseColumn ? platform::HTCAPTION : platform::HTCLIENT;
    return;
  }
  platform::TForm::WndProc(m);
}

void TfrmMessage::FormPaint(TObject*) {
  platform::TCanvas& c = Canvas();
  // A 2-pixel pen centred on the edge of the client area enlarged by one pixel to the right
  // and the bottom: its inner pixel shows as a one-pixel frame on all four sides.
  c.Pen.Style = platform::TPenStyle::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = kFrameColor;
  c.Brush.Style = platform::TBrushStyle::bsClear;
  c.Rectangle(platform::Rect(-1, -1, ClientWidth() + 1, ClientHeight() + 1));
}

void RegisterMessageWindow() {
  platform::RegisterClass<TfrmMessage, platform::TForm>("TfrmMessage")
      .Handler("FormMouseEnter", &TfrmMessage::FormMouseEnter)
      .Handler("FormMouseLeave", &TfrmMessage::FormMouseLeave)
      .Handler("FormPaint", &TfrmMessage::FormPaint)
      .Handler("tmHideTimer", &TfrmMessage::tmHideTimer)
      .Handler("SimImageButton1Click", &TfrmMessage::SimImageButton1Click);
}

}  // namespace frontpanel
