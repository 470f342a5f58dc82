#pragma once
// The base of every control drawn on a simulated device: the screen controls on the page
// managers, the hard keys, LEDs, lamps, knob and power switch of the front, and the image
// buttons of the windows. A window-less control with
//  - a page membership (Pages) and the Active switch, which decide Visible;
//  - colour and font by index into the screen's tables (ColorIndex, FontIndex; -1 = none);
//  - a list of marked-up texts (Strings);
//  - a target page with navigation (TargetPageIndex, GotoPage);
//  - the paint-flag protocol with deferred repainting (BeginUpdate, EndUpdate, Redraw);
//  - notifications to the application (Notify) and the look-ups of bitmaps, colours, fonts
//    and font names that rich-text and shape drawing use.
//
// Descendants override Paint (it runs with PaintFlags set: bit 0 = full paint with border,
// background fill and background bitmap; -1 when nobody asked for flags) and StringsChanged,
// and publish FontIndex, Font, Color, Strings and TargetPageIndex as they need.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/GraphicControl.h"
#include "simdevice/RichText.h"
#include "simdevice/ShapeGraphic.h"
#include "simdevice/SimControlPages.h"
#include "simdevice/SimMessages.h"
#include "values/StringListRTUTF8.h"

namespace simdevice {

class TCustomPageManager;

// Paint-flag bit 0: border, background fill and background bitmap.
inline constexpr int32_t spfFull = 0x1;

class TSimGraphicControl : public platform::TGraphicControl {
 public:
  explicit TSimGraphicControl(platform::TComponent* owner);
  ~TSimGraphicControl() override;

  // --- pages ------------------------------------------------------------------------------
  TSimControlPages& Pages() { return pages_; }
  const TSimControlPages& Pages() const { return pages_; }
  // Copies the membership (same manager only).
  void SetPages(const TSimControlPages& pages) { pages_.Assign(pages); }
  // The page manager this control sits on, or null.
  TCustomPageManager* Manager() const { return pages_.Manager(); }
  // The membership's Active on a manager, else Visible; writing re-evaluates visibility.
  bool Active() const;
  void SetActive(bool active) { pages_.SetActive(active); }

  // The page this control leads to; -1 none. Writing (outside loading) keeps an index of the
  // manager's pages and tells the control WM_SIMPAGECHANGED(active page, 0); anything else
  // becomes -1.
  TSimPageIndex TargetPageIndex() const { return targetPageIndex_; }
  void SetTargetPageIndex(TSimPageIndex index);
  // False for a negative index or without a manager; else changes the manager's page.
  bool GotoPage(TSimPageIndex index, int32_t data);
  void GotoTargetPageEx(int32_t data) { GotoPage(targetPageIndex_, data); }
  void GotoTargetPage() { GotoPage(targetPageIndex_, 0); }
  // The manager's DoControlNotification(this, Event, Data); nothing without a manager.
  void Notify(int32_t event, int32_t data);

  // --- colour and font by index ----------------------------------------------------------
  int32_t ColorIndex() const { return colorIndex_; }
  void SetColorIndex(int32_t index);
  int32_t FontIndex() const { return fontIndex_; }
  void SetFontIndex(int32_t index);
  // Color := the table colour when ColorIndex is in the table; otherwise ColorIndex := -1.
  void ApplyColorIndex();
  // Font := a copy of the table font when FontIndex is in the table; otherwise -1.
  void ApplyFontIndex();
  virtual bool IsFontStored() const;
  virtual bool IsFontIndexStored() const;
  bool IsColorStored() const { return colorIndex_ < 0; }
  bool IsColorIndexStored() const { return colorIndex_ >= 0; }

  // --- the look-ups (what rich text and shapes are drawn with) ---------------------------
  // The table bitmap, or the empty fallback bitmap for an index outside the table.
  const platform::TBitmap& GetBitmap(int32_t index) const;
  // The table colour in the current channel, or Color outside the table.
  platform::TColor GetColor(int32_t index) const;
  // The table font (coloured from the colour table), or Font outside the table.
  platform::TFont& GetFont(int32_t index);
  // The manager's font name; without one the first default name up to 0, then the second.
  void GetFontName(int32_t index, std::string& name) const;
  // The same as callables; each holds only this control, so making one allocates nothing.
  TRichTextGetFontName FontNameLookup() const;
  TRichTextGetColor ColorLookup() const;
  TRichTextGetBitmap BitmapLookup() const;
  TShapeGetFont FontLookup();
  // All four, as shape painting (TShapes::Paint) takes them.
  TShapeLookups ShapeLookups();
  // DrawRichTextEx with this control's font-name, colour and bitmap look-ups.
  void DrawMarkup(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                  uint32_t flags) const;

  // --- texts ------------------------------------------------------------------------------
  values::TStringListRTUTF8& Strings() { return strings_; }
  const values::TStringListRTUTF8& Strings() const { return strings_; }
  void SetStrings(const platform::TStrings& lines);

  // Not opaque: the parent's surface shows where the control does not paint.
  bool Transparent() const { return (ControlStyle() & platform::csOpaque) == 0; }
  void SetTransparent(bool transparent);

  // --- painting ---------------------------------------------------------------------------
  // What the paint in progress must draw (see spfFull); 0 outside a paint and a deferral.
  int32_t PaintFlags() const { return paintFlags_; }
  int32_t UpdateCount() const { return updateCount_; }
  bool RedrawPending() const { return redrawPending_; }
  void BeginUpdate() { ++updateCount_; }
  // Closes one bracket; at the outermost one repaints when a Redraw was asked for, or always
  // with Force (also when no bracket was open).
  void EndUpdate(bool force);
  // Collects Flags; inside a bracket only marks the repaint, otherwise repaints at once (an
  // opaque control with the controls above it, a transparent one through its parent's area).
  // Inside a paint it becomes an invalidation; a control that is not showing paints nothing
  // (the paint that shows it is a full one).
  void Redraw(int32_t flags);
  void FillBackground(platform::TCanvas& canvas, const platform::TRect& rect);
  void FillBackground(const platform::TRect& rect) { FillBackground(Canvas(), rect); }
  // Has a parent, is Visible, and the parent is showing.
  bool IsShowing() const;

  void WndProc(platform::TMessage& message) override;
  void SetParent(platform::TWinControl* parent) override;
  // Keeps FontIndex: the control takes the scaled table font again.
  void ChangeScale(int32_t m, int32_t d) override;

  // The target page a description gave that the manager did not have (-1: none), for the
  // form check.
  TSimPageIndex DroppedTargetPage() const { return droppedTarget_; }

 protected:
  // Strings changed: invalidates here.
  virtual void StringsChanged();
  // Fills the client rectangle with Color when opaque and bit 0 of PaintFlags is set.
  void Paint() override;
  // Resolves the pages and the target page, then applies the colour and font indexes.
  void Loaded() override;
  void Notification(platform::TComponent* component, platform::TOperation operation) override;
  // To another screen control: bounds, pages (same manager), Color, ColorIndex, Strings and
  // Transparent.
  void AssignTo(platform::TPersistent& dest) const override;
  void FontChanged() override;
  void ColorChanged() override;
  void VisibleChanged() override;

 private:
  TSimControlPages pages_;
  int32_t colorIndex_ = -1;
  int32_t fontIndex_ = -1;
  values::TStringListRTUTF8 strings_;
  int32_t updateCount_ = 0;
  bool redrawPending_ = false;
  TSimPageIndex targetPageIndex_ = -1;
  TSimPageIndex droppedTarget_ = -1;
  int32_t paintFlags_ = 0;
};

}  // namespace simdevice
