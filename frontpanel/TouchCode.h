#pragma once
// The code pad of the access-code page: ten digit keys, a caption and an entry field of four
// places. Four digits that make the access code open the pad's target page; a wrong code only
// starts the count again (its stars stay until the next digit). What was typed stays between
// visits to the page.
//
// The pad takes the left button only, and only while enabled; its presses do not run the
// ordinary key click (which would hide the access-code hint).

#include <array>
#include <cstdint>

#include "frontpanel/CodeEntry.h"
#include "frontpanel/Q7CustomButton.h"

namespace frontpanel {

class TTouchCode : public TQ7CustomButton {
 public:
  explicit TTouchCode(platform::TComponent* owner);

  // The code the typed number must equal; one that could never be typed (outside 0..9999)
  // is replaced by the default 5816.
  int32_t AccessCode() const { return accessCode_; }
  void SetAccessCode(int32_t code) { accessCode_ = CheckedAccessCode(code); }

  const TCodeEntry& Entry() const { return entry_; }
  // Key 0..9, then the caption (10) and the entry field (11).
  const platform::TRect& Area(int index) const { return areas_[static_cast<size_t>(index)]; }
  static constexpr int kCaptionArea = 10;
  static constexpr int kEntryArea = 11;
  // The digit key at P, or -1.
  int KeyAt(platform::TPoint p) const;

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void Paint() override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(platform::TShiftState shift, int32_t x, int32_t y) override;

 private:
  void PlaceAreas();
  void PaintEntry(platform::TCanvas& canvas);

  std::array<platform::TRect, 12> areas_{};
  TCodeEntry entry_;
  int32_t accessCode_ = kDefaultAccessCode;
};

}  // namespace frontpanel
