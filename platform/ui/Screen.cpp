/*
 * Keeps the one process-wide screen object and answers from the current desktop where there is
 * one, with fixed fallbacks where there is none. CreateScreen has to run before Screen is called,
 * and references obtained from Screen end with FreeScreen. Cursor images sit in a map by slot,
 * with a version counter that tells a host when to look again.
 */
#include "platform/ui/Screen.h"

#include "platform/core/Exception.h"

#include "platform/forms/ResourceStore.h"
#include "platform/ui/CursorFile.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"

namespace platform {
namespace {
TScreen* gScreen = nullptr;
}

TScreen::TScreen() {
  hintFont_.SetName("Tahoma");
  hintFont_.SetHeight(-11);
  hintFont_.SetColor(clInfoText);
}

TScreen::~TScreen() = default;

int32_t TScreen::Width() const {
  int32_t w = 1024, h = 768;
  if (TDesktop* d = CurrentDesktop()) d->HostWindow().ScreenSize(w, h);
  return w;
}

int32_t TScreen::Height() const {
  int32_t w = 1024, h = 768;
  if (TDesktop* d = CurrentDesktop()) d->HostWindow().ScreenSize(w, h);
  return h;
}

// A width or height of zero or less clears the slot. The version goes up in either case, even if
// the slot was already empty.
void TScreen::SetCursorImage(TCursor slot, const THostCursorImage& image) {
  if (image.width <= 0 || image.height <= 0) cursors_.erase(slot);
  else cursors_[slot] = image;
  ++cursorVersion_;
}

// The pointer leads into the map and stays valid until that slot is cleared or the screen is
// freed; a new image for the slot is written over the old one in place.
const THostCursorImage* TScreen::CursorImage(TCursor slot) const {
  auto it = cursors_.find(slot);
  return it == cursors_.end() ? nullptr : &it->second;
}

bool TScreen::LoadCursorResource(TCursor slot, std::string_view name) {
  auto bytes = Resources().Find(TResourceKind::Cursor, name);
  if (!bytes) bytes = Resources().Find(TResourceKind::Cursor, std::string(name) + ".cur");
  if (!bytes) return false;
  // Decoded into a local first, so a failed decode cannot disturb the slot or the version.
  THostCursorImage image;
  std::string error;
  if (!DecodeCursorFile(*bytes, image, error)) return false;
  SetCursorImage(slot, image);
  return true;
}

// Adds the window's origin to the position inside it: (10, 20) in a window at (100, 50) gives
// (110, 70). Without a desktop the result is a default point.
TPoint TScreen::CursorPos() const {
  TDesktop* d = CurrentDesktop();
  if (!d) return TPoint{};
  const TPoint w = d->MousePos();
  const TPoint o = d->WindowScreenOrigin();
  return TPoint{w.X + o.X, w.Y + o.Y};
}

TCustomForm* TScreen::ActiveForm() const {
  if (activeForm_) return activeForm_;
  if (TDesktop* d = CurrentDesktop()) return dynamic_cast<TCustomForm*>(d->MainForm());
  return nullptr;
}

// Has to be called before a form's memory goes, or ActiveForm would keep returning the dead
// pointer. Other forms leave the setting alone.
void TScreen::FormGone(const TCustomForm& form) {
  if (activeForm_ == &form) activeForm_ = nullptr;
}

TScreen& Screen() {
  if (!gScreen) throw EInvalidOperation("The screen object has not been created");
  return *gScreen;
}

void CreateScreen() {
  if (!gScreen) gScreen = new TScreen();
}

void FreeScreen() {
  delete gScreen;
  gScreen = nullptr;
}

bool ScreenExists() { return gScreen != nullptr; }

}  // namespace platform
