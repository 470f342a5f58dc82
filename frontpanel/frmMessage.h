#pragma once
// The hint window: a small borderless window over the main window that shows one hint text
// as marked-up text. It hides itself 3 s after it was shown, or 0.5 s after the pointer left
// it, and stays while the pointer is on it; its close button hides it at once, and its title
// strip drags it.

#include <cstdint>
#include <string_view>

#include "platform/core/NamedField.h"
#include "platform/ui/Form.h"
#include "platform/loop/Timer.h"
#include "simdevice/SimImageButton.h"
#include "simdevice/SimLabel.h"

namespace frontpanel {

class TfrmMessage : public platform::TForm {
 public:
  static constexpr uint32_t kShownMs = 3000;     // after showing
  static constexpr uint32_t kLeftMs = 500;       // after the pointer left

  explicit TfrmMessage(platform::TComponent* owner);

  // --- the components of the description ---
  KAVEO_FIELD(simdevice::TSimImageButton, SimImageButton1);
  KAVEO_FIELD(simdevice::TSimLabel, SimLabel1);
  KAVEO_FIELD(platform::TTimer, tmHide);

  // The label's text := Text.
  void SetMessageText(std::string_view text);
  // Shows the window with its full time again, also when it was showing already (a new text
  // must not vanish on the old one's time); while the pointer is on it, it stays.
  void ShowMessageWindow();
  // Whether the pointer is within the window's rectangle (over any of its children too).
  bool PointerOverWindow() const;

  // --- handlers the description binds by name ---
  void FormMouseEnter(platform::TObject* sender);
  void FormMouseLeave(platform::TObject* sender);
  void FormPaint(platform::TObject* sender);
  void tmHideTimer(platform::TObject* sender);
  void SimImageButton1Click(platform::TObject* sender);

 protected:
  void WndProc(platform::TMessage& message) override;
  void DoShow() override;
  void DoHide() override;

 private:
  void StartHideTimer(uint32_t ms);
};

// Registers TfrmMessage with its handlers; calling it again does nothing.
void RegisterMessageWindow();

}  // namespace frontpanel
