/*
 * Ties a window-less control to the page manager that is its parent: the manager supplies the
 * colour, font and bitmap tables, changes pages and receives notifications, and the look-ups have
 * fallbacks for a control without one. While the control loads, the index setters only store their
 * value; Loaded then checks and applies it. Repainting gathers flags in one field: Redraw adds to
 * it, update brackets hold it back, and WM_PAINT runs Paint with it and clears it.
 */
#include "simdevice/SimGraphicControl.h"

#include "platform/core/Exception.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/WinControl.h"
#include "simdevice/CustomPageManager.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/SimBitmaps.h"
#include "simdevice/SimColors.h"
#include "simdevice/SimFonts.h"
#include "simdevice/SimPage.h"
#include "simdevice/ZBufferManager.h"

namespace simdevice {

namespace {

// PaintFlags goes back to 0 however the paint ends.
class TPaintFlagsReset {
 public:
  explicit TPaintFlagsReset(int32_t& flags) : flags_(flags) {}
  ~TPaintFlagsReset() { flags_ = 0; }
  TPaintFlagsReset(const TPaintFlagsReset&) = delete;
  TPaintFlagsReset& operator=(const TPaintFlagsReset&) = delete;

 private:
  int32_t& flags_;
};

const platform::TBitmap& Fallback() {
  const platform::TBitmap* b = FallbackBitmap();
  // A reference cannot be null, so CreateFallbackBitmap must have run before the first look-up
  // that misses the table.
  if (!b) throw platform::EInvalidOperation("The fallback bitmap is used before CreateFallbackBitmap");
  return *b;
}

}  // namespace

TSimGraphicControl::TSimGraphicControl(platform::TComponent* owner)
    : TGraphicControl(owner), pages_(*this) {
  SetControlStyle(ControlStyle() | platform::csOpaque);
  SetParentColor(false);
  strings_.OnChange = [this](platform::TObject*) { StringsChanged(); };
}

TSimGraphicControl::~TSimGraphicControl() {
  // strings_ is destroyed after this body, so the hook is cut first: a late change can no longer
  // call into a half-destroyed control.
  strings_.OnChange = nullptr;
  // A graph control may still hold an off-screen buffer: the pool must not keep a gone owner.
  if (TZBufferManager* pool = ZBufferManager()) pool->ReleaseOwner(this);
}

bool TSimGraphicControl::Active() const { return pages_.Manager() ? pages_.Active() : Visible(); }

void TSimGraphicControl::SetTargetPageIndex(TSimPageIndex index) {
  targetPageIndex_ = index;
  if (IsLoading()) return;
  TCustomPageManager* manager = Manager();
  if (manager && index >= 0 && index < manager->Pages().Count()) {
    if (!(ComponentState() & platform::csDesigning)) Perform(WM_SIMPAGECHANGED, manager->ActivePageIndex(), 0);
  } else {
    // Kept for the form check before the index is lost. With three pages, index 3 fails the range
    // test: droppedTarget_ becomes 3 and the target -1.
    if (index >= 0) droppedTarget_ = index;
    targetPageIndex_ = -1;
  }
}

bool TSimGraphicControl::GotoPage(TSimPageIndex index, int32_t data) {
  TCustomPageManager* manager = Manager();
  if (index < 0 || !manager) return false;
  manager->ChangePage(index, data);
  return true;
}

void TSimGraphicControl::Notify(int32_t event, int32_t data) {
  if (TCustomPageManager* manager = Manager()) manager->DoControlNotification(this, event, data);
}

// --- colour and font -------------------------------------------------------------------------

void TSimGraphicControl::SetColorIndex(int32_t index) {
  colorIndex_ = index;
  if (!IsLoading()) ApplyColorIndex();
}

void TSimGraphicControl::SetFontIndex(int32_t index) {
  fontIndex_ = index;
  if (!IsLoading()) ApplyFontIndex();
}

void TSimGraphicControl::ApplyColorIndex() {
  TCustomPageManager* manager = Manager();
  // A colour set during the call runs ColorChanged, which blanks colorIndex_; the returned index
  // is stored after that and so survives.
  colorIndex_ = ApplyTableColor(*this, manager ? manager->GetColors() : nullptr, colorIndex_);
}

void TSimGraphicControl::ApplyFontIndex() {
  if (fontIndex_ < 0) return;
  const platform::TFont& font = GetFont(fontIndex_);
  // GetFont answers an index outside the table, or a missing table, with the control's own Font,
  // so equal addresses mean that nothing was found. Comparing contents would not do: a table font
  // may look the same.
  if (&font == &Font()) {
    fontIndex_ = -1;
    return;
  }
  const int32_t keep = fontIndex_;
  SetFont(font);  // resets the index
  fontIndex_ = keep;
}

bool TSimGraphicControl::IsFontStored() const { return fontIndex_ < 0 && !ParentFont(); }

bool TSimGraphicControl::IsFontIndexStored() const { return fontIndex_ >= 0 && !ParentFont(); }

// A font set directly takes the control off the font table. Code that sets a table font must put
// the index back afterwards, as ApplyFontIndex does.
void TSimGraphicControl::FontChanged() {
  TGraphicControl::FontChanged();
  fontIndex_ = -1;
}

void TSimGraphicControl::ColorChanged() {
  TGraphicControl::ColorChanged();
  colorIndex_ = -1;
}

// --- look-ups --------------------------------------------------------------------------------

const platform::TBitmap& TSimGraphicControl::GetBitmap(int32_t index) const {
  TCustomPageManager* manager = Manager();
  TSimBitmaps* table = manager ? manager->GetBitmaps() : nullptr;
  if (index < 0 || !table || index >= table->Count()) return Fallback();
  return table->Items(index).Bitmap();
}

platform::TColor TSimGraphicControl::GetColor(int32_t index) const {
  TCustomPageManager* manager = Manager();
  TSimColorTable* table = manager ? manager->GetColors() : nullptr;
  if (index < 0 || !table || index >= table->Count()) return Color();
  return table->GetColor(index);
}

platform::TFont& TSimGraphicControl::GetFont(int32_t index) {
  TCustomPageManager* manager = Manager();
  TSimFonts* table = manager ? manager->GetFonts() : nullptr;
  if (index < 0 || !table || index >= table->Count()) return Font();
  return table->GetFont(index);
}

void TSimGraphicControl::GetFontName(int32_t index, std::string& name) const {
  if (TCustomPageManager* manager = Manager())
    manager->GetFontName(index, name);
  else
    name = DefaultFontName(index, 0);
}

// These callables capture this, so they must not outlive the control. The manager and its table
// are looked up at each call, not when the callable is made.
TRichTextGetFontName TSimGraphicControl::FontNameLookup() const {
  return [this](int32_t index, std::string& name) { GetFontName(index, name); };
}

TRichTextGetColor TSimGraphicControl::ColorLookup() const {
  return [this](int32_t index) { return GetColor(index); };
}

TRichTextGetBitmap TSimGraphicControl::BitmapLookup() const {
  return [this](int32_t index) -> const platform::TBitmap& { return GetBitmap(index); };
}

TShapeGetFont TSimGraphicControl::FontLookup() {
  return [this](int32_t index) -> const platform::TFont& { return GetFont(index); };
}

TShapeLookups TSimGraphicControl::ShapeLookups() {
  return TShapeLookups{ColorLookup(), BitmapLookup(), FontLookup(), FontNameLookup()};
}

void TSimGraphicControl::DrawMarkup(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                                    uint32_t flags) const {
  DrawRichTextEx(canvas, text, rect, flags, FontNameLookup(), ColorLookup(), BitmapLookup());
}

// --- texts -----------------------------------------------------------------------------------

void TSimGraphicControl::SetStrings(const platform::TStrings& lines) {
  strings_.Assign(lines);
  // Needed besides the change event of strings_, because a descendant may override StringsChanged
  // without invalidating.
  Invalidate();
}

void TSimGraphicControl::StringsChanged() { Invalidate(); }

void TSimGraphicControl::SetTransparent(bool transparent) {
  if (transparent == Transparent()) return;
  platform::TControlStyle style = ControlStyle() & ~platform::csOpaque;
  if (!transparent) style |= platform::csOpaque;
  SetControlStyle(style);
  Invalidate();
}

// --- painting --------------------------------------------------------------------------------

void TSimGraphicControl::EndUpdate(bool force) {
  // The outermost call passes on what was gathered: after two BeginUpdate calls, Redraw(1) and
  // Redraw(4) leave 5 in paintFlags_; the first EndUpdate only lowers the count, the second calls
  // Redraw(5). A call without an open bracket leaves the count at 0.
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0 && (force || redrawPending_)) {
    redrawPending_ = false;
    Redraw(paintFlags_);
  }
}

void TSimGraphicControl::Redraw(int32_t flags) {
  paintFlags_ |= flags;
  if (updateCount_ > 0) {
    redrawPending_ = true;
    return;
  }
  platform::TDesktop* desktop = platform::CurrentDesktop();
  if (!desktop || !Showing()) {
    // Flags left standing here would turn the next WM_PAINT, which has to draw everything, into a
    // partial one.
    paintFlags_ = 0;
    return;
  }
  if (desktop->InPaint()) {
    // Asked for while something paints (a text read inside a paint, for instance): the next
    // pass paints the control in full. A control's own paint keeps the flags it runs with.
    if (!desktop->IsPaintingControl(*this)) paintFlags_ = 0;
    Invalidate();
    return;
  }
  // Clears the flags even when Repaint throws or ends without a WM_PAINT.
  TPaintFlagsReset reset(paintFlags_);
  Repaint();
}

void TSimGraphicControl::FillBackground(platform::TCanvas& canvas, const platform::TRect& rect) {
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  canvas.Brush.Color = Color();
  canvas.FillRect(rect);
}

bool TSimGraphicControl::IsShowing() const { return Parent() && Visible() && Parent()->Showing(); }

void TSimGraphicControl::Paint() {
  // A partial redraw keeps the background already on the surface: Redraw(2) has bit 0 clear and
  // skips the fill, while -1 has every bit set and fills.
  if (!Transparent() && (paintFlags_ & spfFull)) FillBackground(Canvas(), ClientRect());
}

void TSimGraphicControl::WndProc(platform::TMessage& m) {
  switch (m.Msg) {
    case platform::WM_PAINT: {
      // Zero means that no Redraw left flags for this paint, so the whole control is drawn.
      if (paintFlags_ == 0) paintFlags_ = -1;
      TPaintFlagsReset reset(paintFlags_);
      if (Visible() || !(ComponentState() & platform::csDesigning)) Paint();
      return;
    }
    case WM_SIMCOLORSCHANGED:
      // Table fonts take their colour from the colour table too, so the font is copied again along
      // with the colour.
      ApplyColorIndex();
      ApplyFontIndex();
      return;
    case WM_SIMHIDEINACTIVE:
      pages_.UpdateVisibility(TSimVisibilityMode::svEvaluate);
      return;
    case WM_SIMMANAGERSHOWING:
      if (Visible()) Perform(platform::CM_SHOWINGCHANGED);
      return;
    default:
      TGraphicControl::WndProc(m);
  }
}

void TSimGraphicControl::VisibleChanged() {
  TGraphicControl::VisibleChanged();
  if (Parent() && Parent()->Showing()) Perform(platform::CM_SHOWINGCHANGED);
}

// --- parent, loading, scaling, copying -------------------------------------------------------

void TSimGraphicControl::SetParent(platform::TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  if (!IsDestroying()) pages_.SetManager(dynamic_cast<TCustomPageManager*>(Parent()));
}

void TSimGraphicControl::Notification(platform::TComponent* component, platform::TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // Also while this control goes: the membership must not keep a manager that is gone.
  if (operation == platform::TOperation::opRemove && component && component == pages_.Manager())
    pages_.SetManager(nullptr);
}

void TSimGraphicControl::Loaded() {
  TGraphicControl::Loaded();
  pages_.ResolvePending();
  // The target was stored unchecked while loading; passing it in again runs the range test against
  // the manager's pages, so the membership has to be resolved first.
  SetTargetPageIndex(targetPageIndex_);
  ApplyColorIndex();
  ApplyFontIndex();
}

void TSimGraphicControl::ChangeScale(int32_t m, int32_t d) {
  // A font change in the inherited call runs FontChanged and loses the index. Taking the table
  // font again replaces the font just scaled, so the size comes from the table and is not scaled
  // twice.
  const int32_t keep = fontIndex_;
  TGraphicControl::ChangeScale(m, d);
  if (keep >= 0 && fontIndex_ < 0) {
    fontIndex_ = keep;
    ApplyFontIndex();
  }
}

void TSimGraphicControl::AssignTo(platform::TPersistent& dest) const {
  auto* other = dynamic_cast<TSimGraphicControl*>(&dest);
  if (!other) {
    TGraphicControl::AssignTo(dest);
    return;
  }
  other->SetBoundsRect(BoundsRect());
  other->SetPages(pages_);
  other->SetColor(Color());
  // Must follow SetColor, whose ColorChanged would blank the index again.
  other->colorIndex_ = colorIndex_;
  other->SetStrings(strings_);
  other->SetTransparent(Transparent());
}

}  // namespace simdevice
