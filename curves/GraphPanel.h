#pragma once
// ADAPTER, until the kit's bordered panel (TSimPanel) exists: the panel bits the graph controls
// stand on, the one-pixel border on chosen sides and its painting, on the screen control base.
// Once the panel is there this becomes an alias of it.

#include <cstdint>

#include "simdevice/SimGraphicControl.h"

namespace curves {

// The sides of the border: bit n of TSimPanelBorder.
enum TSimPanelBorders : uint8_t { sbLeft = 0, sbTop = 1, sbRight = 2, sbBottom = 3 };
using TSimPanelBorder = uint8_t;

class TGraphPanel : public simdevice::TSimGraphicControl {
 public:
  explicit TGraphPanel(platform::TComponent* owner) : simdevice::TSimGraphicControl(owner) {}

  TSimPanelBorder Border() const { return border_; }
  void SetBorder(TSimPanelBorder b);
  // Draws the border in black and gives the client rectangle less the bordered sides.
  void PaintBorder(platform::TCanvas& canvas, platform::TRect& inner) const;

 private:
  TSimPanelBorder border_ = 0;
};

}  // namespace curves
