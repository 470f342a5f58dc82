#pragma once
// An axis of a graph: a plain object (not a control) that keeps the geometry of one side of the
// plot, maps values to pixels and draws its line, ticks, labels and unit caption. It also holds
// the cursors that cross the plot at values of this axis.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "curves/GraphCursor.h"

namespace platform {
class TCanvas;
}
namespace values {
class TValue;
}

namespace curves {

class IScaleOwner;
class TCustomScale;

// Unit caption placement.
inline constexpr uint8_t kCaptionNone = 0;
inline constexpr uint8_t kCaptionAfterEnd = 1;
inline constexpr uint8_t kCaptionAtEnd = 2;

// The numbers an axis is drawn from.
struct TAxisNumbers {
  std::string UnitText;  // mark-up
  int32_t Min = 0, Max = 0, Range = 0, Step = 0, MinorTicks = 0;
  const values::TValue* Format = nullptr;  // FormatValue gives the labels; none: no labels
};

// The numbers of a scale value or a trend channel (both give the same readings).
template <class V>
TAxisNumbers AxisNumbersOf(const V* v, bool showLabels) {
  TAxisNumbers n;
  if (!v) return n;
  n.UnitText = v->GetUnitText();
  n.Min = v->GetIntMin();
  n.Max = v->GetIntMax();
  n.Range = v->Range();
  n.Step = v->LabelStep();
  n.MinorTicks = v->MinorTicks();
  n.Format = showLabels ? v : nullptr;
  return n;
}

class TCustomScale {
 public:
  TCustomScale(IScaleOwner* control, bool vertical);
  virtual ~TCustomScale();
  TCustomScale(const TCustomScale&) = delete;
  TCustomScale& operator=(const TCustomScale&) = delete;

  // Pos is the other axis' origin.
  virtual void Draw(platform::TCanvas& canvas, int32_t pos, bool showLabels) = 0;
  // The geometry or the numbers changed: the cursors must find their places again. Every
  // override calls this last.
  virtual void Changed();
  virtual int32_t ValueToPixel(int32_t v, bool clip) const = 0;

  // TickLength is always taken; a different origin or length is followed by Changed.
  void SetGeometry(int32_t origin, int32_t length, int32_t tickLength);

  IScaleOwner* Control() const { return control_; }
  bool Vertical() const { return vertical_; }
  int32_t Origin() const { return origin_; }
  int32_t AxisLength() const { return axisLength_; }
  int32_t TickLength() const { return tickLength_; }
  uint8_t CaptionMode() const { return captionMode_; }
  void SetCaptionMode(uint8_t mode) { captionMode_ = mode; }
  bool EdgeLabels() const { return edgeLabels_; }
  int32_t ZeroPixel() const { return zeroPixel_; }
  TGraphCursors& Cursors() { return cursors_; }
  const TGraphCursors& Cursors() const { return cursors_; }

  // M = V * (AxisLength - 1) / Range, the pixel offset of V from the value 0. A range of 0 or
  // an axis of fewer than two pixels puts every value at offset 0.
  int32_t PixelOffset(int32_t v, int32_t range) const;
  // At least two pixels: the axis can show data and cursors.
  bool CanShowData() const { return axisLength_ >= 2; }

 protected:
  template <class T, class... A>
  friend std::unique_ptr<T> CreateScale(A&&... args);
  virtual void AfterConstruction() {}

  void SetEdgeLabels(bool on) { edgeLabels_ = on; }
  void SetZeroPixel(int32_t p) { zeroPixel_ = p; }
  // The zero pixel and the mapping from a minimum and range; Clip keeps P within the axis,
  // Extra pixels further at the far end (the trend axis allows one).
  void ComputeZeroPixel(int32_t min, int32_t range);
  int32_t MapValue(int32_t v, int32_t range, bool clip, int32_t extra) const;

  // The caller has set the pen and the font.
  void DrawAxis(platform::TCanvas& canvas, int32_t pos, const TAxisNumbers& n);

 private:
  IScaleOwner* control_;
  bool vertical_;
  int32_t origin_ = 0;
  int32_t tickLength_ = 0;
  uint8_t captionMode_ = kCaptionNone;
  int32_t axisLength_ = 0;
  TGraphCursors cursors_;
  bool edgeLabels_ = false;
  int32_t zeroPixel_ = 0;
};

// Constructs an axis, then runs its AfterConstruction, where the work that must reach the most
// derived class (the default scale value) is done.
template <class T, class... A>
std::unique_ptr<T> CreateScale(A&&... args) {
  std::unique_ptr<T> scale(new T(std::forward<A>(args)...));
  static_cast<TCustomScale&>(*scale).AfterConstruction();
  return scale;
}

}  // namespace curves
