/*
 * Turns values into pixels along one side of a plot and draws that side's line, labels, ticks and
 * caption. SetGeometry stores the place and calls Changed, which makes the cursors look up their
 * positions again. PixelOffset does the scaling, ComputeZeroPixel uses it to place the value 0,
 * and MapValue adds an offset to that zero pixel, so the zero pixel must be current before values
 * are mapped. Horizontal axes grow to the right of the origin and vertical ones upwards, towards
 * smaller y.
 */
#include "curves/CustomScale.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace curves {

using platform::MulDiv;
using platform::TCanvas;

TCustomScale::TCustomScale(IScaleOwner* control, bool vertical)
    : control_(control), vertical_(vertical), cursors_(*this) {}

TCustomScale::~TCustomScale() = default;

void TCustomScale::Changed() { cursors_.InvalidatePositions(); }

void TCustomScale::SetGeometry(int32_t origin, int32_t length, int32_t tickLength) {
  tickLength_ = tickLength;
  // A new tick length alone moves no value, so the cursors keep their positions.
  if (origin == origin_ && length == axisLength_) return;
  origin_ = origin;
  axisLength_ = length;
  // Virtual, so a derived axis can react to the new geometry as well.
  Changed();
}

// Dividing over length - 1 puts v = range on the last pixel: with 101 pixels and a range of 50, 25
// gives 50 and 50 gives 100. The result is not limited to the axis.
int32_t TCustomScale::PixelOffset(int32_t v, int32_t range) const {
  if (range <= 0 || axisLength_ < 2) return 0;
  return MulDiv(v, axisLength_ - 1, range);
}

// Places 0 so that min falls on the origin. With 101 pixels, min -20, range 100 and a horizontal
// origin of 40, m is -20 and zero is at 60; -20 then maps to 40 and 80 to 140.
void TCustomScale::ComputeZeroPixel(int32_t min, int32_t range) {
  const int32_t m = PixelOffset(min, range);
  zeroPixel_ = vertical_ ? origin_ + m : origin_ - m;
}

int32_t TCustomScale::MapValue(int32_t v, int32_t range, bool clip, int32_t extra) const {
  const int32_t m = PixelOffset(v, range);
  // 64 bits: a zero pixel far outside the axis must not overflow.
  int64_t p = vertical_ ? int64_t{zeroPixel_} - m : int64_t{zeroPixel_} + m;
  // The far end is the last axis pixel plus extra. Limiting it by the origin keeps the clamp
  // bounds in order when the axis has no length, as std::clamp needs low <= high.
  if (clip) {
    const int64_t far = vertical_ ? int64_t{origin_} - axisLength_ + 1 - extra : int64_t{origin_} + axisLength_ - 1 + extra;
    p = vertical_ ? std::clamp<int64_t>(p, std::min<int64_t>(far, origin_), origin_)
                  : std::clamp<int64_t>(p, origin_, std::max<int64_t>(far, origin_));
  }
  // Without clipping the sum may exceed 32 bits, so it is held at the limit instead of wrapping to
  // the other side.
  return platform::Saturate32(p);
}

// Works in passes: line, labels, ticks, caption. The label loop also finds the last label value,
// which the ticks need. The text alignment is restored at the end; the brush style stays clear.
void TCustomScale::DrawAxis(TCanvas& canvas, int32_t pos, const TAxisNumbers& n) {
  const uint32_t savedAlign = canvas.TextAlign();
  const platform::TTextMetric tm = canvas.GetTextMetrics();
  const int32_t h = (tm.tmAscent + tm.tmInternalLeading) / 2;  // the middle of a digit
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  const int32_t w00 = canvas.TextWidth("00");
  // The caption is drawn as plain text, so it is measured as plain text.
  const std::string caption = n.UnitText.empty() ? std::string() : simdevice::RichTextToPlain(n.UnitText);
  const bool hasCaption = captionMode_ != kCaptionNone && !n.UnitText.empty();
  // Pixels kept free of labels at the far end, filled only for a caption placed at the end.
  int32_t reserve = 0;

  int32_t tickA = 0, tickB = 0, labelX = 0, labelY = 0;
  if (!vertical_) {
    tickA = pos + 2;
    tickB = pos + 2 + tickLength_;
    // Labels start one and a half tick lengths away from the axis: 9 pixels for ticks of 6.
    labelY = pos + 2 + MulDiv(tickLength_, 150, 100) - tm.tmInternalLeading;
    canvas.MoveTo(origin_ - 1, pos + 1);
    canvas.LineTo(origin_ + axisLength_, pos + 1);
    if (captionMode_ == kCaptionAtEnd && !n.UnitText.empty()) reserve = w00 + canvas.TextWidth(caption);
    canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
  } else {
    tickB = pos - 1;
    tickA = pos - 1 - tickLength_;
    labelX = pos - 1 - MulDiv(tickLength_, 150, 100);
    canvas.MoveTo(pos - 1, origin_ - axisLength_ + 1);
    canvas.LineTo(pos - 1, origin_ + 1);
    if (captionMode_ == kCaptionAtEnd && !n.UnitText.empty()) reserve = 2 * canvas.TextHeight(caption);
    canvas.SetTextAlign(platform::TA_RIGHT | platform::TA_TOP);
  }

  // Labels. Without a step or a range inside which to step, only the minimum is labelled.
  const bool canStep = n.Step > 0 && n.Range > 0;
  // 64 bits, so stepping past a maximum near the 32-bit limit still ends the loop. Min 0, Max 100
  // and Step 30 give labels at 0, 30, 60 and 90, leaving last at 90.
  int64_t last = n.Min;
  std::string text;
  for (int64_t v = n.Min; v <= n.Max; v += n.Step) {
    last = v;
    // Without a format no label is drawn, but the loop still runs to find last.
    if (n.Format) {
      const int32_t value = static_cast<int32_t>(v);
      const int32_t c = ValueToPixel(value, false);
      n.Format->FormatValue(value, text);
      if (vertical_) {
        // Labels too near the reserved end are skipped: with a length of 200 and a reserve of 24,
        // the limit is 177 pixels from the origin. A horizontal axis also drops the label at Max
        // when the caption follows the end, where the two would meet.
        if (int64_t{origin_} - c <= int64_t{axisLength_} + 1 - reserve) canvas.TextOut(labelX, c - h, text);
      } else if (int64_t{c} - origin_ <= int64_t{axisLength_} + 1 - reserve &&
                 !(v == n.Max && captionMode_ == kCaptionAfterEnd)) {
        const int32_t w = canvas.TextWidth(text);
        int32_t x = c - w / 2;
        // Edge labels are pushed inwards, so the first starts at its tick and the last ends at it.
        if (edgeLabels_ && v == n.Min) x = c;
        else if (edgeLabels_ && v == n.Max) x = c - w;
        canvas.TextOut(x, labelY, text);
      }
    }
    if (!canStep) break;
  }

  // Ticks spread over the span of the last label value. With no step inside the range there
  // is one tick, at the origin.
  const int32_t span = PixelOffset(platform::Saturate32(last - n.Min), n.Range);
  // Counts the tick intervals: Range 100, Step 30 and two minor ticks give 3 * 3 = 9. On a
  // 101-pixel axis with a last label of 90, the span is 90 and the ticks stand 10 pixels apart.
  const int64_t count = canStep ? int64_t{n.Range / n.Step} * (int64_t{n.MinorTicks} + 1) : 0;
  for (int64_t k = 0; k <= count; ++k) {
    // Each tick is scaled from the origin, so rounding does not add up along the axis.
    const int32_t t = count > 0 ? MulDiv(static_cast<int32_t>(k), span, static_cast<int32_t>(count)) : 0;
    if (vertical_) {
      canvas.MoveTo(tickA, origin_ - t);
      canvas.LineTo(tickB, origin_ - t);
    } else {
      canvas.MoveTo(origin_ + t, tickA);
      canvas.LineTo(origin_ + t, tickB);
    }
  }

  if (hasCaption) {
    // At the end, the caption is aligned right into the reserved space; otherwise it goes beyond
    // the axis.
    if (captionMode_ == kCaptionAtEnd) {
      canvas.SetTextAlign(platform::TA_RIGHT | platform::TA_TOP);
      if (vertical_) canvas.TextOut(labelX, origin_ - axisLength_, caption);
      else canvas.TextOut(origin_ + axisLength_, labelY, caption);
    } else {
      if (vertical_) {
        canvas.SetTextAlign(platform::TA_LEFT | platform::TA_BOTTOM);
        canvas.TextOut(pos, origin_ - axisLength_ + 1, caption);
      } else {
        canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
        canvas.TextOut(origin_ + axisLength_, labelY, caption);
      }
    }
  }
  canvas.SetTextAlign(savedAlign);
}

}  // namespace curves
