/*
 * Turns a setting's announcements into a drawn dial. ValueChanged translates each event into
 * stored results, namely the pointer, the marker, two text lines and the button state, and Paint
 * draws from these, asking the value itself just for its marks and styles. A new kind of event
 * therefore needs its update in ValueChanged before Paint can show it.
 */
#include "frontpanel/TouchPoti.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "simdevice/SimUpdateScope.h"
#include "values/Value.h"

namespace frontpanel {

using platform::TCanvas;
using platform::TRect;
using values::TValue;
using values::TValueEvents;

// Creates both lines at once, so label and value text can be read before any value is announced.
TTouchPoti::TTouchPoti(platform::TComponent* owner) : TQ7CustomPoti(owner) {
  Strings().Add("");
  Strings().Add("");
}

void TTouchPoti::SetLine(int index, const std::string& text) {
  auto& lines = Strings();
  while (lines.Count() <= index) lines.Add("");
  // Unchanged text is not written again, which spares the lines a needless change.
  if (lines.Line(index) != text) lines.Put(index, text);
}

void TTouchPoti::UpdatePointer(const TValue& value) {
  const auto angle = DialAngle(value.GetEditValue(), value.GetIntMin(), value.GetIntMax());
  if (angle) {
    pointer_ = DialPointer(*angle);
  } else {
    // Without an angle the old pointer must go, or the dial would keep showing a stale position.
    pointer_.reset();
  }
}

void TTouchPoti::UpdateMarker(const TValue& value) {
  const auto angle = DialAngle(value.GetIntDefault(), value.GetIntMin(), value.GetIntMax());
  if (angle) {
    marker_ = DialDefaultMarker(*angle);
  } else {
    marker_.reset();
  }
}

void TTouchPoti::UpdateLabel(const TValue& value) {
  std::string label = value.GetSymbolShort();
  if (value.IsEditing()) {
    const std::string unit = value.GetUnitText();
    // The braces hold the symbol alone, so the size code behind them applies to the bracketed
    // unit.
    if (!unit.empty()) label = "{" + label + "}\\fs80 [" + unit + "]";
  }
  SetLine(0, label);
}

void TTouchPoti::ValueChanged(TValue* value, TValueEvents events) {
  using namespace values;
  // Lives until the method returns and so spans the base call and the changes below.
  simdevice::TSimUpdateScope update(*this, true);
  TQ7CustomPoti::ValueChanged(value, events);
  if (events.Has(veState)) Redraw(0);
  if (events.Has(veEditState)) SetButtonState(value->IsEditing() ? ksEditing : ksOff);
  // A new range moves the marker and the pointer even if default and value stay the same, because
  // both angles are computed from minimum and maximum.
  if (events.Has(veDefault) || events.Has(veRange)) UpdateMarker(*value);
  if (events.Has(veValue) || events.Has(veText) || events.Has(veRange)) {
    UpdatePointer(*value);
    SetLine(1, value->GetEditText());
  }
  // The edit state matters here because the unit appears only during editing.
  if (events.Has(veEditState) || events.Has(veNames) || events.Has(veUnit)) UpdateLabel(*value);
}

void TTouchPoti::Paint() {
  TCanvas& canvas = Canvas();
  if (PaintFlags() & simdevice::spfFull) PaintBackground(canvas);
  TRect t = ClientRect();
  t.Bottom -= 6;

  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.Brush = platform::TBrush{GetColor(State() == ksEditing ? 8 : 6), platform::TBrushStyle::bsSolid};
  canvas.Pie(8, 9, 69, 70, 69, 70, 8, 70);  // the ring, open at the bottom
  // Covers the middle of the pie, leaving a ring about 8 wide.
  canvas.Ellipse(16, 17, 62, 61);

  if (pointer_) {
    canvas.Pen.Width = 2;
    canvas.MoveTo(pointer_->from.X, pointer_->from.Y);
    canvas.LineTo(pointer_->to.X, pointer_->to.Y);
    // The outline of the small circle below uses the same pen and needs the thin width back.
    canvas.Pen.Width = 1;
  }

  const TValue* value = Value();
  if (Styles().Has(q7sLED)) {
    canvas.Brush.Color = GetColor(!value || value->GetMarked() ? 1 : 8);
    canvas.Ellipse(2, 68, 12, 78);
    // The label grows by the unit while edited; starting at 14 keeps it clear of the circle, which
    // ends at 12.
    if (State() == ksEditing) t.Left += 14;
  }
  // A marker may be stored for a value that does not have this style; it is then not drawn.
  if (value && value->Styles().Has(values::vsDefault) && marker_) {
    canvas.Pen.Style = platform::TPenStyle::psClear;
    canvas.Brush.Color = GetColor(7);
    canvas.Polygon(*marker_);
    canvas.Pen.Style = platform::TPenStyle::psSolid;
  }

  using namespace simdevice;
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  TRect valueRect = kValueRect;
  if (Styles().Has(q7sPEEPPlus)) {
    canvas.Font.Assign(GetFont(1));
    DrawMarkup(canvas, "PEEP+", kPeepPlusRect, rtfCenter | rtfVCenter | rtfSingleLine);
    valueRect = kPeepPlusValueRect;
  }
  canvas.Font.Assign(GetFont(4));
  DrawMarkup(canvas, ValueText(), valueRect, rtfCenter | rtfVCenter | rtfSingleLine);
  canvas.Font.Assign(GetFont(2));
  DrawMarkup(canvas, Label(), t, rtfCenter | rtfBottom);
}

}  // namespace frontpanel
