#pragma once
// The base of every graph control on the simulated screen (curves, loops, trend bars): a
// bordered panel that owns a horizontal and a vertical axis, a link to its lookup value, its
// colours, margins and options. It lays the axes out from its font, renders its static picture
// (border, background, axes, caption, zero lines, data) once into an off-screen buffer from the
// shared pool, and every paint copies that buffer and XORs the cursors over the copy. The
// subclasses add their data incrementally to the buffered picture.

#include <cstdint>
#include <functional>
#include <memory>

#include "curves/CustomScale.h"
#include "curves/GraphColors.h"
#include "curves/GraphInterfaces.h"
#include "simdevice/SimPanel.h"
#include "values/ValueEvents.h"
#include "values/ValueLink.h"

namespace simdevice {
class TZBuffer;
}

namespace curves {

enum TGraphValueOption : uint8_t {
  gvoHideXScale = 0,   // the horizontal axis is not drawn
  gvoHideXLabel = 1,   // ... or drawn without labels
  gvoHideZeroLine = 2,
  gvoKaveoMX = 3,      // a loop's horizontal caption after the axis end
  gvoNoReference = 4,  // a loop never captures a reference
  gvoNoCaption = 5,    // a trend graph draws no caption
  gvoKaveo7 = 6,       // a loop's caption centred at the top
  gvoNoFreeze = 7,     // a live graph refuses to freeze
};
using TGraphValueOptions = uint8_t;  // bit n: option n
inline constexpr bool HasOption(TGraphValueOptions o, TGraphValueOption v) { return (o >> v) & 1; }
inline constexpr TGraphValueOptions OptionBit(TGraphValueOption v) { return static_cast<TGraphValueOptions>(1u << v); }

class TGraphValue : public simdevice::TSimPanel, public IScaleOwner {
 public:
  explicit TGraphValue(platform::TComponent* owner);
  ~TGraphValue() override;

  // --- published ---------------------------------------------------------------------------
  TGraphValueOptions Options() const { return options_; }
  virtual void SetOptions(TGraphValueOptions o);
  platform::TColor ScaleColor() const { return colors_.ScaleColor; }
  void SetScaleColor(platform::TColor c) { colors_.ScaleColor = c; }
  // Kept as their RGB (a system colour becomes its current RGB).
  platform::TColor CurveColor() const { return colors_.CurveColor; }
  void SetCurveColor(platform::TColor c);
  platform::TColor ReferenceColor() const { return colors_.ReferenceColor; }
  void SetReferenceColor(platform::TColor c);
  // -1: automatic; anything below becomes -1.
  int32_t MarginRight() const { return marginRight_; }
  void SetMarginRight(int32_t m);
  int32_t MarginTop() const { return marginTop_; }
  void SetMarginTop(int32_t m);
  platform::TNotifyEvent OnShowingChanged;

  // --- layout and the buffered picture -----------------------------------------------------
  virtual int32_t DefaultMarginTop(int32_t dashWidth, int32_t textHeight) const;
  virtual int32_t DefaultMarginRight(int32_t dashWidth) const;
  virtual void CalcLayout();
  // Clears the plot on the buffered picture and draws the zero lines and the data again.
  virtual void RedrawData();
  bool HasBuffer() const;
  bool IsBackgroundValid() const;
  void InvalidateBackground();
  void ReleaseBuffer();
  // Takes a buffer from the pool and renders the picture into it when it is not valid.
  void PrepareBackground();
  // The buffered picture's canvas; only while HasBuffer.
  platform::TCanvas& BackCanvas();

  TCustomScale& XScale() const { return *xScale_; }
  TCustomScale& YScale() const { return *yScale_; }
  values::TValueLink& LookupLink() const { return *lookupLink_; }
  const TGraphColors& Colors() const { return colors_; }
  virtual int32_t GetMaxPeriod() const { return 0; }

  // A cursor appeared, moved or went: copy the picture again and XOR the cursors.
  void RepaintCursors() override { Redraw(0); }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void AfterConstruction() override;
  void Loaded() override;
  void Paint() override;
  void ColorChanged() override;
  void FontChanged() override;
  void ShowingChanged() override;

  virtual std::unique_ptr<TCustomScale> CreateXScale() = 0;
  virtual std::unique_ptr<TCustomScale> CreateYScale() = 0;
  virtual void OptionsChanged();
  // The lookup link's handler.
  virtual void ValueChanged(values::TValue* value, values::TValueEvents events) = 0;
  virtual void DrawCaption(platform::TCanvas&) {}
  virtual void DrawCursors(platform::TCanvas& canvas);
  virtual void DrawScales(platform::TCanvas& canvas);
  virtual void DrawData(platform::TCanvas&) {}
  virtual void DrawZeroLines(platform::TCanvas& canvas);
  // Joins the graph's registry.
  virtual void Register() = 0;

  // The plot: the axes' rectangle including the column and row at their far ends.
  platform::TRect PlotRect() const;

 private:
  std::unique_ptr<values::TValueLink> lookupLink_;
  TGraphValueOptions options_ = 0;
  TGraphColors colors_;
  int32_t marginRight_ = -1;
  int32_t marginTop_ = -1;
  simdevice::TZBuffer* offScreen_ = nullptr;  // the pool's; ours only while it says so
  std::unique_ptr<TCustomScale> xScale_;
  std::unique_ptr<TCustomScale> yScale_;
  bool modelAcquired_ = false;
};

}  // namespace curves
