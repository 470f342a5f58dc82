/*
 * Draws a live curve as a sweep over its back canvas. AdvanceTo hands the new samples to the time
 * scale, which draws them through the painter, while RestartSweep begins the next sweep and
 * DrawData repaints the current one. The index kept by SetLastIndex links these steps. Freezing
 * stops both advance and restart, and unfreezing starts with a cleared sweep. Four cursors on the
 * value axis mark pressure settings and are shown only while the first channel is pressure.
 */
#include "curves/VentCurve.h"

#include "curves/CurveTimeScale.h"
#include "curves/LiveScale.h"
#include "curves/VentCurveList.h"
#include "model/VentModel.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "ventdata/VentScaleValue.h"

namespace curves {

using values::TValue;
using values::TValueEvents;

namespace {
// Colour and dash pattern of the setting cursors, in the order of their indexes.
struct TCursorStyle {
  platform::TColor color;
  TCursorPattern pattern;
};
// The last two look alike on screen and differ only by index, so entries must not be reordered or
// merged.
constexpr std::array<TCursorStyle, 4> kSettingCursors = {{
    {0x0000FF, {0, 1, 0, 1, 0, 1, 0, 1}},  // the airway-pressure alarm limit
    {0xFF0000, {1, 1, 1, 0, 1, 1, 1, 0}},  // the pressure limit setting
    {0x0000FF, {1, 0, 0, 0, 1, 0, 0, 0}},  // the edited pressure limit, PEEP or lower pressure
    {0x0000FF, {1, 0, 0, 0, 1, 0, 0, 0}},  // the edited inspiratory, upper or support pressure
}};
constexpr uint32_t kCaptionFlags = simdevice::rtfRight | simdevice::rtfBottom;
}  // namespace

// The painter keeps references to the base class' rings and colours, so later changes to them
// reach it without another call.
TVentCurve::TVentCurve(platform::TComponent* owner) : TGraphLiveValue(owner), painter_(Rings(), Colors()) {}

TVentCurve::~TVentCurve() {
  if (VentCurves) VentCurves->Remove(*this);
}

void TVentCurve::AfterConstruction() {
  TGraphLiveValue::AfterConstruction();
  // The axes exist only once the base class' step has run, and the painter draws nothing until it
  // has them.
  painter_.SetAxes(&XScale(), &YScale());
  XScale().SetCaptionMode(kCaptionAtEnd);
  YScale().SetCaptionMode(kCaptionAfterEnd);
}

std::unique_ptr<TCustomScale> TVentCurve::CreateXScale() { return CreateScale<TCurveTimeScale>(this, painter_); }

std::unique_ptr<TCustomScale> TVentCurve::CreateYScale() {
  // The cursors belong to the axis' list. Adding them here fills settingCursors_ together with the
  // axis, before ValueChanged goes through the pointers.
  std::unique_ptr<TCustomScale> axis = TGraphLiveValue::CreateYScale();
  for (size_t i = 0; i < kSettingCursors.size(); ++i)
    settingCursors_[i] = &axis->Cursors().Add(kSettingCursors[i].pattern, kSettingCursors[i].color);
  return axis;
}

void TVentCurve::Register() {
  if (VentCurves) VentCurves->AddCurve(*this);
}

TCurveTimeScale& TVentCurve::TimeScale() const { return static_cast<TCurveTimeScale&>(XScale()); }

int32_t TVentCurve::GetMaxPeriod() const { return TimeScale().GetPeriod(); }

void TVentCurve::SetMaxPeriod(uint8_t p) { TimeScale().SetPeriod(p); }

// --- the sweep ------------------------------------------------------------------------------

void TVentCurve::AdvanceTo(uint16_t index) {
  if (IsFrozen()) return;
  // A hidden curve or an invalid background gets no canvas. The samples aren't lost, as DrawData
  // paints the sweep from the rings when the background is rebuilt.
  platform::TCanvas* canvas = IsShowing() && IsBackgroundValid() ? &BackCanvas() : nullptr;
  TimeScale().Advance(canvas, LastIndex(), index);
  // After Advance: a sweep that ended inside it restarted at the previous tick's index.
  SetLastIndex(index);
  Invalidate();
}

void TVentCurve::DrawData(platform::TCanvas& canvas) { TimeScale().DrawAll(canvas, LastIndex()); }

void TVentCurve::RestartSweep(bool clear) {
  // A frozen curve keeps its picture, so Unfreeze must end the frozen state before it calls this.
  if (IsFrozen()) return;
  TCurveTimeScale& t = TimeScale();
  if (clear) {
    // The qualified call runs only the base class' recalculation and bypasses any override in the
    // time scale; the restart follows explicitly.
    t.TCustomScale::Changed();
    t.Restart(false, LastIndex());
    InvalidateBackground();
  } else if (t.IsSynchronized()) {
    if (IsShowing() && IsBackgroundValid()) {
      // The finished sweep stays as the old one; the new one overwrites it behind the bar.
      platform::TCanvas& c = BackCanvas();
      // The pixel offset at which the finished sweep ended.
      const int32_t a = t.SampleToPixel(VentCurves ? VentCurves->TickIndex() : LastIndex());
      // Removes what an earlier sweep left to the right of that end. The full axis length is cut
      // down by EraseColumns to the columns that remain.
      if (t.OldCount() > 0) painter_.EraseColumns(c, a, t.AxisLength());
      const TCustomScale& y = YScale();
      const int32_t z = y.ZeroPixel();
      // The erase also wiped the zero line, so it is drawn again, but only where it lies strictly
      // between the two ends of the axis.
      if (z > y.Origin() - y.AxisLength() && z < y.Origin()) {
        c.Pen = platform::TPen{Colors().ScaleColor, 1, platform::TPenStyle::psSolid};
        c.MoveTo(t.Origin() + a, z);
        // The extra pixel matches EraseColumns, which clears one column more than it is asked for.
        c.LineTo(t.Origin() + t.AxisLength() + 1, z);
      }
      // Makes room for the new sweep at the left edge; for the same reason this clears columns 0
      // and 1.
      painter_.EraseColumns(c, 0, 1);
    }
    // Runs for a hidden curve too, so its sweep stays in step with the visible ones.
    t.Restart(true, LastIndex());
    Invalidate();
  } else {
    t.Restart(false, LastIndex());
    RedrawData();
  }
  // Without this the second trace would be joined from the end of the old sweep back to the start
  // of the new one.
  painter_.BreakTrace();
}

bool TVentCurve::Freeze() {
  if (!TGraphLiveValue::Freeze()) return false;
  // A shorter sweep shows the newest window of its own range.
  if (VentCurves && GetMaxPeriod() < VentCurves->LongestPeriod()) {
    TimeScale().ShowLatest(LastIndex());
    InvalidateBackground();
  }
  return true;
}

bool TVentCurve::Unfreeze(uint16_t index) {
  // The base class goes first because RestartSweep returns at once while the curve is frozen. If
  // it refuses, the sweep is left alone.
  if (!TGraphLiveValue::Unfreeze(index)) return false;
  RestartSweep(true);
  return true;
}

// --- cursors --------------------------------------------------------------------------------

void TVentCurve::ShowCursor(int i, int32_t v) {
  if (i < 0 || i >= static_cast<int>(settingCursors_.size())) return;
  // On other channels the value is dropped, not stored for later.
  if (isPressure_) SettingCursor(i).SetValue(v);
}

void TVentCurve::HideCursor(int i) {
  if (i < 0 || i >= static_cast<int>(settingCursors_.size())) return;
  if (isPressure_) SettingCursor(i).Hide();
  else SettingCursor(i).ClearShown();
}

void TVentCurve::ValueChanged(TValue* value, TValueEvents events) {
  // The base class' handling comes first, and the channel is read from the rings afterwards.
  TGraphLiveValue::ValueChanged(value, events);
  if (!events.Has(values::veList)) return;
  isPressure_ = Rings().Channel1 == kChannelPressure;
  // Positions set for the former channel no longer apply. Only the alarm limit is restored here;
  // the others stay hidden until ShowCursor is called.
  for (TGraphCursor* c : settingCursors_) c->Hide();
  // The limit is scaled by ten, so 40 becomes 400. Multiplying in 64 bits and then saturating
  // keeps a very large limit from wrapping to a negative position.
  if (isPressure_ && model::VentModel)
    SettingCursor(kPawLimitCursor)
        .SetValue(platform::Saturate32(int64_t{model::VentModel->GetLimit(model::VA_Paw)} * 10));
}

void TVentCurve::ScaleValueChanged(TValue* value, TValueEvents events) {
  TGraphLiveValue::ScaleValueChanged(value, events);
  // The caption shows the second trace's name only while that value is visible.
  if (value && value == Scale2() && events.Has(values::veVisible)) InvalidateBackground();
}

void TVentCurve::DrawCaption(platform::TCanvas& canvas) {
  const ventdata::TVentScaleValue* s1 = ValueAxis().ScaleValue();
  const std::string t1 = s1 ? s1->GetSymbolShort() : std::string();
  const ventdata::TVentScaleValue* s2 = Scale2();
  // A hidden second value gives an empty name, and the caption then consists of the first name
  // alone.
  const std::string t2 = s2 && s2->GetVisible() ? s2->GetSymbolShort() : std::string();
  platform::TRect r = ClientRect();
  r.Bottom = YScale().Origin() - YScale().AxisLength();
  r.Right = ClientWidth() - 3;
  canvas.Font = Font();
  canvas.Font.SetColor(Colors().ScaleColor);
  // A clear brush keeps the text from painting a box over what lies behind it.
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  DrawMarkup(canvas, t1, r, kCaptionFlags);
  if (t2.empty()) return;
  // The first name's width as drawn, not as the mark-up's characters.
  const platform::TRect used = simdevice::MeasureRichTextEx(canvas, t1, r, 0, FontNameLookup(), ColorLookup(),
                                                            BitmapLookup());
  // Both names are right-aligned, so the second moves left by the first one's width and a gap of
  // 3: a right edge of 297 and a width of 20 give 274.
  r.Right -= static_cast<int32_t>(used.Width()) + 3;
  canvas.Font.SetColor(Colors().ReferenceColor);
  DrawMarkup(canvas, t2, r, kCaptionFlags);
}

}  // namespace curves
