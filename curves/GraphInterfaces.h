#pragma once
// What the axes and the two registries ask of the graph controls. The registries call the
// controls and the controls call the registries, so both sides meet here.

#include <cstdint>

namespace platform {
class TCanvas;
}

namespace curves {

// The control that owns an axis: a cursor that appears, moves or disappears repaints it
// (copying the background again and drawing the remaining cursors).
class IScaleOwner {
 public:
  virtual void RepaintCursors() = 0;

 protected:
  ~IScaleOwner() = default;
};

// The curve whose sweep a time axis runs: it draws one column of samples and erases ahead.
class ISweepOwner {
 public:
  // X is absolute (the axis origin plus the column), I a ring index.
  virtual void DrawSample(platform::TCanvas& canvas, int32_t x, uint16_t i) = 0;
  // Clears N columns of the plot from column A on, never past the axis' end.
  virtual void EraseColumns(platform::TCanvas& canvas, int32_t a, int32_t n) = 0;
  // The second trace starts afresh: its next point is joined to nothing.
  virtual void BreakTrace() = 0;

 protected:
  ~ISweepOwner() = default;
};

// A live curve as the curve registry drives it.
class ILiveCurve {
 public:
  virtual void AdvanceTo(uint16_t index) = 0;
  virtual void RestartSweep(bool clear) = 0;
  virtual int32_t GetMaxPeriod() const = 0;
  virtual bool Freeze() = 0;
  virtual bool Unfreeze(uint16_t index) = 0;
  virtual void ShowCursor(int i, int32_t v) = 0;
  virtual void HideCursor(int i) = 0;

 protected:
  ~ILiveCurve() = default;
};

// A loop as the curve registry drives it.
class ILiveLoop {
 public:
  virtual void AdvanceTo(uint16_t index) = 0;
  virtual void NewBreath(bool capture) = 0;
  virtual void ClearReference() = 0;

 protected:
  ~ILiveLoop() = default;
};

// A trend graph as the trend registry drives it.
class ITrendGraph {
 public:
  virtual void NewPoint() = 0;
  virtual void RangeChanged() = 0;
  virtual void SetCursor(bool shown, int32_t value) = 0;

 protected:
  ~ITrendGraph() = default;
};

}  // namespace curves
