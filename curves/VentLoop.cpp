/*
 * Plots one sample ring against another as a polyline. The current loop is the ring range from
 * loopStart_ to LastIndex(): ticks append to it on the back buffer, DrawData replots it in full,
 * and a breath moves loopStart_ up to begin the next one. Both drawing paths share the painter and
 * its pen position. A captured reference is a copy of the points, so it outlives the ring slots it
 * came from.
 */
#include "curves/VentLoop.h"

#include "curves/LiveScale.h"
#include "curves/RingIndex.h"
#include "curves/VentCurveList.h"
#include "model/VentModel.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "ventdata/VentScaleRefValue.h"
#include "ventdata/VentScaleValue.h"

namespace curves {

using values::TValue;
using values::TValueEvents;

TVentLoop::TVentLoop(platform::TComponent* owner) : TGraphLiveValue(owner), painter_(Rings()) {
  referencePoints_.reserve(model::CurveRingSize);  // a captured loop never allocates
}

TVentLoop::~TVentLoop() {
  // The registry may already be gone at shutdown; if not, it must not keep calling a destroyed
  // loop.
  if (VentCurves) VentCurves->Remove(*this);
}

void TVentLoop::AfterConstruction() {
  TGraphLiveValue::AfterConstruction();
  // The first loop starts empty, at the newest sample, and not at old ring content.
  loopStart_ = LastIndex();
  XScale().SetCaptionMode(kCaptionAtEnd);
  YScale().SetCaptionMode(kCaptionAfterEnd);
  ResolveBuffers();
  // The axes exist only once the base class has finished its construction.
  painter_.SetAxes(&XScale(), &YScale());
}

std::unique_ptr<TCustomScale> TVentLoop::CreateXScale() { return CreateScale<TCurveDataScale>(this, false); }

void TVentLoop::Register() {
  if (VentCurves) VentCurves->AddLoop(*this);
}

void TVentLoop::AdvanceTo(uint16_t index) {
  if (IsFrozen() || !Rings().Buffer1 || !Rings().Buffer2) return;
  if (IsShowing()) {
    PrepareBackground();
    if (HasBuffer()) {
      platform::TCanvas& c = BackCanvas();
      c.Pen = platform::TPen{Colors().CurveColor, 1, platform::TPenStyle::psSolid};
      // The pen carries over from tick to tick, so the polyline continues.
      for (uint16_t i = LastIndex(); i != index;) {
        // Steps before drawing, since LastIndex() is already handled: going from 10 to 13 draws
        // 11, 12 and 13. The step wraps at the end of the ring, which is why the loop tests for
        // inequality and not for less-than.
        i = RingIndexNext(i);
        SetLastIndex(i);
        painter_.DrawPoint(c, i);
      }
      Invalidate();
      return;
    }
  }
  // Hidden, or no buffer to draw on: the points appear at the next full rendering.
  SetLastIndex(index);
}

void TVentLoop::DrawData(platform::TCanvas& canvas) {
  // A single point makes no line. The reference goes first so that the live loop lies over it.
  if (hasReference_ && referencePoints_.size() > 1) {
    canvas.Pen = platform::TPen{Colors().ReferenceColor, 1, platform::TPenStyle::psSolid};
    painter_.DrawReference(canvas, referencePoints_);
  }
  if (!Rings().Buffer1 || !Rings().Buffer2) return;
  canvas.Pen = platform::TPen{Colors().CurveColor, 1, platform::TPenStyle::psSolid};
  // Without this the first point would be joined to wherever the pen was left by the last drawing.
  painter_.LiftPen();
  if (loopStart_ == LastIndex()) {
    painter_.DrawPoint(canvas, loopStart_);  // only moves the pen
    return;
  }
  for (uint16_t i = loopStart_; i != LastIndex(); i = RingIndexNext(i)) painter_.DrawPoint(canvas, i);
}

void TVentLoop::NewBreath(bool capture) {
  // A reference already held is not replaced. This has to run before loopStart_ moves, because the
  // range up to LastIndex() is still the loop that has just ended: from 100 to 350 it gives 250
  // points.
  if (capture && !hasReference_ && !HasOption(Options(), gvoNoReference) && Rings().Buffer1 && Rings().Buffer2) {
    // Clearing keeps the capacity reserved in the constructor, and a walk round the ring cannot
    // exceed it.
    referencePoints_.clear();
    for (uint16_t i = loopStart_; i != LastIndex(); i = RingIndexNext(i))
      referencePoints_.emplace_back((*Rings().Buffer1)[i], (*Rings().Buffer2)[i]);
    hasReference_ = true;
  }
  loopStart_ = LastIndex();
  RedrawData();
}

void TVentLoop::ClearReference() {
  if (!hasReference_) return;
  hasReference_ = false;
  // A change of values may have emptied the points already; then just the flag needs resetting and
  // nothing has to be redrawn.
  if (referencePoints_.empty()) return;
  referencePoints_.clear();
  InvalidateBackground();
}

void TVentLoop::ValueChanged(TValue* value, TValueEvents events) {
  if (!events.Has(values::veList)) return;
  TGraphLiveValue::ValueChanged(value, events);
  static_cast<TCustomLiveScale&>(XScale()).SetScaleValue(Scale1());
  ValueAxis().SetScaleValue(Scale2());
  // A new pair drops the old reference; HasReference stays, so no new one is captured until
  // the request has been switched off and on again.
  referencePoints_.clear();
  InvalidateBackground();
}

void TVentLoop::ScaleValueChanged(TValue* value, TValueEvents events) {
  TGraphLiveValue::ScaleValueChanged(value, events);
  // Range changes of other values, or without a value, leave the plot alone.
  if (value && (value == Scale1() || value == Scale2()) && events.Has(values::veRange)) {
    XScale().Changed();
    YScale().Changed();
    InvalidateBackground();
  }
}

void TVentLoop::OptionsChanged() {
  if (HasOption(Options(), gvoKaveoMX)) XScale().SetCaptionMode(kCaptionAfterEnd);
  TGraphLiveValue::OptionsChanged();
}

void TVentLoop::DrawCaption(platform::TCanvas& canvas) {
  ventdata::TLookupScaleValue* lookup = LookupValue();
  ventdata::TVentScaleRefValue* ref = lookup ? lookup->ScaleRef() : nullptr;
  const std::string t = ref ? ref->GetSymbolShort() : std::string();
  // Without a lookup value, a scale reference or a symbol there is no caption.
  if (t.empty()) return;
  canvas.Brush.Color = Color();
  canvas.Font = Font();
  canvas.Font.SetColor(Colors().ScaleColor);
  platform::TRect r = ClientRect();
  if (HasOption(Options(), gvoKaveo7)) {
    r.Top += 1;
    r.Left = XScale().Origin();
    DrawMarkup(canvas, t, r, simdevice::rtfCenter);
  } else {
    r.Right = ClientWidth() - 3;
    // The value axis runs upwards from its origin, so this is its top end: origin 200 and length
    // 180 put the caption's lower edge at 20.
    r.Bottom = YScale().Origin() - YScale().AxisLength();
    DrawMarkup(canvas, t, r, simdevice::rtfRight | simdevice::rtfBottom);
  }
}

}  // namespace curves
