#pragma once
// The screen as the program sees it: its size, the cursor slots the form descriptions name by
// number, a cursor that overrides every control's, and the hint font.

#include <map>
#include <memory>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/host/Host.h"
#include "platform/ui/Messages.h"

namespace platform {

class TCustomForm;

class TScreen {
 public:
  TScreen();
  ~TScreen();

  // The screen size: the host's when a desktop runs, else 1024 x 768.
  int32_t Width() const;
  int32_t Height() const;

  // Slot n (1..) shows this image; an empty image clears the slot.
  void SetCursorImage(TCursor slot, const THostCursorImage& image);
  const THostCursorImage* CursorImage(TCursor slot) const;
  // Loads slot n from the program's cursor resource of that name (with or without ".cur");
  // false, leaving the slot as it was, when there is none or it cannot be read.
  bool LoadCursorResource(TCursor slot, std::string_view name);
  // Changes every time a slot changes, so a host can re-make its cursors.
  uint64_t CursorVersion() const { return cursorVersion_; }

  // Not crDefault: shown whatever control is under the pointer.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c) { cursor_ = c; }

  TFont& HintFont() { return hintFont_; }

  // The pointer in screen coordinates (the last place the window saw it).
  TPoint CursorPos() const;

  // The form that takes keys and the wheel: the set one, else the main form.
  TCustomForm* ActiveForm() const;
  void SetActiveForm(TCustomForm* form) { activeForm_ = form; }
  void FormGone(const TCustomForm& form);

 private:
  std::map<TCursor, THostCursorImage> cursors_;
  uint64_t cursorVersion_ = 0;
  TCursor cursor_ = crDefault;
  TFont hintFont_;
  TCustomForm* activeForm_ = nullptr;
};

// The process-wide screen, made and freed by explicit calls (start-up and exit, or a test).
TScreen& Screen();
void CreateScreen();
void FreeScreen();
bool ScreenExists();

}  // namespace platform
