#pragma once
// One entry of the rich-text scanner's font-level stack: the font of a group with its metrics.
#include <cstdint>
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/TextMetric.h"

namespace simdevice {

class TRichTextScan;

class TRichTextLevel {
 public:
  explicit TRichTextLevel(TRichTextScan& scanner) : Scanner(scanner) {}

  TRichTextScan& Scanner;
  platform::TFont Font;
  platform::TTextMetric Metrics;
  int32_t BaselineOffset = 0;
  bool MetricsStale = false;
  int32_t LockCount = 0;

  // Makes the canvas take this level's font and reads its metrics back.
  void Refresh(platform::TCanvas& canvas) {
    canvas.Font = Font;
    Metrics = canvas.GetTextMetrics();
    MetricsStale = false;
  }
  // Called after every change of Font; deferred while updates are locked.
  void FontChanged(platform::TCanvas& canvas) {
    if (LockCount > 0)
      MetricsStale = true;
    else
      Refresh(canvas);
  }
  void BeginUpdate() { ++LockCount; }
  void EndUpdate(platform::TCanvas& canvas) {
    if (LockCount > 0) --LockCount;
    if (LockCount == 0 && MetricsStale) Refresh(canvas);
  }
  // Font, metrics and offset; the metrics are copied, not read again.
  void CopyFrom(const TRichTextLevel& other) {
    Font = other.Font;
    Metrics = other.Metrics;
    BaselineOffset = other.BaselineOffset;
    MetricsStale = false;
  }
};

}  // namespace simdevice
