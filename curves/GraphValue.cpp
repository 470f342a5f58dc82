/*
 * Sizes two axes from the font and keeps the finished picture in a pooled buffer. Changes of
 * layout, background colour or font mark that picture invalid and ask for a paint; Paint renders
 * it again if needed and puts the cursors on a copy. The pool may have given the buffer to another
 * graph since, so ownership is checked before offScreen_ is used, and BackCanvas leaves that check
 * to its caller.
 */
#include "curves/GraphValue.h"

#include "model/VentModel.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/ZBuffer.h"
#include "simdevice/ZBufferManager.h"

namespace curves {

using platform::TCanvas;
using platform::TColor;

namespace {
constexpr int32_t kDefaultWidth = 200;
constexpr int32_t kDefaultHeight = 300;
}  // namespace

// The model is acquired before AfterConstruction runs and released last in the destructor, after
// the link and the axes are gone.
TGraphValue::TGraphValue(platform::TComponent* owner) : simdevice::TSimPanel(owner) {
  model::TVentModel::Acquire();
  modelAcquired_ = true;
}

void TGraphValue::AfterConstruction() {
  simdevice::TSimPanel::AfterConstruction();
  // The axes are made here and not in the constructor, where the subclass's virtual methods cannot
  // be reached yet. They must precede SetBounds, since CalcLayout does nothing without them.
  xScale_ = CreateXScale();
  yScale_ = CreateYScale();
  lookupLink_ = std::make_unique<values::TValueLink>(
      [this](values::TValue* v, values::TValueEvents e) { ValueChanged(v, e); });
  colors_ = TGraphColors{};  // curve and scale black, reference red
  SetColor(platform::clWhite);
  marginRight_ = -1;
  marginTop_ = -1;
  Font().SetSize(-10);  // a cell 10 points high; the form's FontIndex replaces it
  SetBounds(Left(), Top(), kDefaultWidth, kDefaultHeight);
  Register();
}

TGraphValue::~TGraphValue() {
  // The pool's buffer must not keep an owner that is gone.
  ReleaseBuffer();
  if (simdevice::TZBufferManager* pool = simdevice::ZBufferManager()) pool->ReleaseOwner(this);
  lookupLink_.reset();
  xScale_.reset();
  yScale_.reset();
  if (modelAcquired_) model::TVentModel::Release();
}

// --- properties ---------------------------------------------------------------------------------

void TGraphValue::SetOptions(TGraphValueOptions o) {
  if (o == options_) return;
  options_ = o;
  OptionsChanged();
}

void TGraphValue::OptionsChanged() {
  // During loading the layout waits for Loaded, so a series of property settings costs one layout.
  if (!IsLoading()) CalcLayout();
}

void TGraphValue::SetCurveColor(TColor c) { colors_.CurveColor = platform::ColorToRGB(c) & 0xFFFFFF; }

void TGraphValue::SetReferenceColor(TColor c) { colors_.ReferenceColor = platform::ColorToRGB(c) & 0xFFFFFF; }

void TGraphValue::SetMarginRight(int32_t m) {
  // Limited before the comparison, so -5 on an automatic margin counts as no change.
  if (m < -1) m = -1;
  if (m == marginRight_) return;
  marginRight_ = m;
  if (!IsLoading()) CalcLayout();
}

void TGraphValue::SetMarginTop(int32_t m) {
  if (m < -1) m = -1;
  if (m == marginTop_) return;
  marginTop_ = m;
  if (!IsLoading()) CalcLayout();
}

// --- layout -------------------------------------------------------------------------------------

int32_t TGraphValue::DefaultMarginTop(int32_t dashWidth, int32_t) const { return 5 * dashWidth; }

int32_t TGraphValue::DefaultMarginRight(int32_t dashWidth) const { return dashWidth; }

// Takes the label column and the band under the plot from the font and leaves the rest to the
// axes. With a width of 200, a label column of 32 and a right margin of 4, the horizontal axis
// starts at 32 and is 164 long. With a height of 300, a band of 19 and a top margin of 20, the
// vertical axis starts at row 281 and runs 261 upwards.
void TGraphValue::CalcLayout() {
  if (!xScale_ || !yScale_) return;
  TCanvas measure;  // measures only, as the screen's context does
  measure.Font = Font();
  const platform::TTextMetric tm = measure.GetTextMetrics();
  const int32_t dashW = measure.TextWidth("-");
  int32_t numW = measure.TextWidth("1000--");
  int32_t xBand = platform::MulDiv(dashW, 190, 100) + 3 + tm.tmAscent - tm.tmInternalLeading;
  int32_t top = marginTop_ >= 0 ? marginTop_ : DefaultMarginTop(dashW, tm.tmHeight);
  int32_t right = marginRight_ >= 0 ? marginRight_ : DefaultMarginRight(dashW);
  // A control too small for its margins gives them up, which keeps the axis length from going
  // negative: a width of 30 against 32 + 4 leaves an axis from 0, 30 long.
  if (Width() < numW + right) numW = right = 0;
  if (Height() < xBand + top) xBand = top = 0;
  xScale_->SetGeometry(numW, Width() - numW - right, dashW);
  yScale_->SetGeometry(Height() - xBand, Height() - xBand - top, dashW);
  // Each axis' cursors run across it, so they take their extent from the other axis. The + 1 makes
  // the line end on the origin row: 281 - 261 + 1 = 21, and 261 pixels reach row 281.
  xScale_->Cursors().SetExtent(yScale_->Origin() - yScale_->AxisLength() + 1, yScale_->AxisLength());
  yScale_->Cursors().SetExtent(xScale_->Origin(), xScale_->AxisLength());
  InvalidateBackground();
}

platform::TRect TGraphValue::PlotRect() const {
  return platform::Bounds(xScale_->Origin(), yScale_->Origin() - yScale_->AxisLength(), xScale_->AxisLength() + 1,
                          yScale_->AxisLength() + 1);
}

// --- the buffered picture -------------------------------------------------------------------

bool TGraphValue::HasBuffer() const {
  // The pool is tested before the buffer is asked, as the buffer belongs to it.
  return offScreen_ && simdevice::ZBufferManager() && offScreen_->IsOwnedBy(this);
}

bool TGraphValue::IsBackgroundValid() const { return HasBuffer() && offScreen_->Valid(); }

void TGraphValue::InvalidateBackground() {
  if (HasBuffer()) offScreen_->InvalidateFor(this);
  Invalidate();
}

void TGraphValue::ReleaseBuffer() {
  if (HasBuffer()) offScreen_->ReleaseFor(this);
  // The pointer is dropped even when another graph owns the buffer by now; that graph's buffer is
  // not released.
  offScreen_ = nullptr;
}

TCanvas& TGraphValue::BackCanvas() { return offScreen_->BackCanvas(); }

void TGraphValue::PrepareBackground() {
  if (!HasBuffer()) {
    simdevice::TZBufferManager* pool = simdevice::ZBufferManager();
    offScreen_ = pool ? pool->Acquire(*this) : nullptr;
  }
  if (!offScreen_ || offScreen_->Valid()) return;  // no buffer: nothing this time
  TCanvas& c = offScreen_->BackCanvas();
  // Earlier drawing may have left a clip or a shifted origin on this canvas.
  c.ResetClip();
  c.SetOrigin({0, 0});
  platform::TRect inner;
  // The border comes first because it yields the rectangle to fill; the data comes last, over the
  // zero lines.
  PaintBorder(c, inner);
  FillBackground(c, inner);
  DrawScales(c);
  DrawCaption(c);
  DrawZeroLines(c);
  DrawData(c);
  offScreen_->ValidateFor(this);
}

void TGraphValue::Paint() {
  PrepareBackground();
  if (!HasBuffer()) return;
  // Cursors go on the working copy only. In the back picture they would survive hiding and be
  // copied by later paints.
  TCanvas& work = offScreen_->RestoreWork();
  DrawCursors(work);
  offScreen_->PaintTo(Canvas());
}

void TGraphValue::DrawScales(TCanvas& canvas) {
  canvas.Font = Font();
  canvas.Font.SetColor(colors_.ScaleColor);
  canvas.Pen = platform::TPen{colors_.ScaleColor, 1, platform::TPenStyle::psSolid};
  if (!HasOption(options_, gvoHideXScale)) xScale_->Draw(canvas, yScale_->Origin(), !HasOption(options_, gvoHideXLabel));
  yScale_->Draw(canvas, xScale_->Origin(), true);
}

void TGraphValue::DrawZeroLines(TCanvas& canvas) {
  if (HasOption(options_, gvoHideZeroLine)) return;
  const TCustomScale& x = *xScale_;
  const TCustomScale& y = *yScale_;
  canvas.Pen = platform::TPen{colors_.ScaleColor, 1, platform::TPenStyle::psSolid};
  // Strictly inside the axis: with origin 32 and length 164 the line appears for zero pixels 33 to
  // 194. The sum is taken in 64 bits so that it cannot overflow.
  if (x.Origin() < x.ZeroPixel() && int64_t{x.ZeroPixel()} < int64_t{x.Origin()} + x.AxisLength() - 1) {
    canvas.MoveTo(x.ZeroPixel(), y.Origin());
    canvas.LineTo(x.ZeroPixel(), y.Origin() - y.AxisLength());
  }
  // Rows count downwards, so this means above the horizontal axis; a zero on the axis itself needs
  // no second line.
  if (y.ZeroPixel() < y.Origin()) {
    canvas.MoveTo(x.Origin(), y.ZeroPixel());
    canvas.LineTo(x.Origin() + x.AxisLength(), y.ZeroPixel());
  }
}

void TGraphValue::DrawCursors(TCanvas& canvas) {
  xScale_->Cursors().Paint(canvas);
  yScale_->Cursors().Paint(canvas);
}

void TGraphValue::RedrawData() {
  if (!IsShowing()) return;
  // Border, axes and caption are kept and only the plot is refilled. An invalid picture is left to
  // the next paint, which renders all of it.
  if (IsBackgroundValid()) {
    TCanvas& c = offScreen_->BackCanvas();
    c.Brush.Color = Color();
    c.Brush.Style = platform::TBrushStyle::bsSolid;
    c.FillRect(PlotRect());
    DrawZeroLines(c);
    DrawData(c);
  }
  Invalidate();
}

// --- notices ------------------------------------------------------------------------------------

void TGraphValue::ColorChanged() {
  simdevice::TSimPanel::ColorChanged();
  if (!xScale_) return;  // during construction
  // The XOR colours depend on what lies beneath, so the cursors must learn the new background.
  xScale_->Cursors().SetBackground(Color());
  yScale_->Cursors().SetBackground(Color());
  InvalidateBackground();
}

void TGraphValue::FontChanged() {
  if (Width() > 0 && Height() > 0) CalcLayout();
  simdevice::TSimPanel::FontChanged();
}

void TGraphValue::ShowingChanged() {
  simdevice::TSimPanel::ShowingChanged();
  if (OnShowingChanged) OnShowingChanged(this);
  // A hidden graph gives its buffer back to the pool; the next paint acquires one again.
  if (!IsShowing()) ReleaseBuffer();
}

void TGraphValue::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  simdevice::TSimPanel::SetBounds(left, top, width, height);
  if (Width() > 0 && Height() > 0) {
    // The old buffer was taken for the former size, so the next paint asks the pool anew.
    ReleaseBuffer();
    CalcLayout();
  }
}

void TGraphValue::Loaded() {
  simdevice::TSimPanel::Loaded();
  CalcLayout();
}

}  // namespace curves
