/*
 * Handles the day and night colours of table entries and hands the current one to controls. A
 * channel switch or a change to the table as a whole is announced through the display tables; a
 * control gets a plain colour, so it follows a switch only when its index is applied again.
 */
#include "simdevice/SimColors.h"

#include <cstdio>

#include "platform/ui/Control.h"
#include "simdevice/SimDisplayTables.h"

namespace simdevice {

std::string TSimColor::DisplayName() const {
  const platform::TColor d = platform::ColorToRGB(colors_[ciDay]);
  const platform::TColor n = platform::ColorToRGB(colors_[ciNight]);
  char buf[96];
  // Hex shows the stored value, decimal the parts after ColorToRGB. A new entry at index 3 starts
  // "#03 T: $00000000 (000,000,000)".
  std::snprintf(buf, sizeof buf, "#%.2d T: $%.8x (%.3d,%.3d,%.3d) N: $%.8x (%.3d,%.3d,%.3d)", Index(),
                static_cast<unsigned>(colors_[ciDay]), platform::GetRValue(d), platform::GetGValue(d),
                platform::GetBValue(d), static_cast<unsigned>(colors_[ciNight]), platform::GetRValue(n),
                platform::GetGValue(n), platform::GetBValue(n));
  return buf;
}

void TSimColor::Assign(const platform::TPersistent& source) {
  if (auto* other = dynamic_cast<const TSimColor*>(&source)) {
    colors_ = other->colors_;
    return;
  }
  TCollectionItem::Assign(source);
}

void TSimColorTable::SetChannel(ESimColorChannel value) {
  if (value == channel_) return;
  channel_ = value;
  tables_.ColorsChanged();
}

void TSimColorTable::Update(platform::TCollectionItem* item) {
  if (item == nullptr) tables_.ColorsChanged();
}

int32_t ApplyTableColor(platform::TControl& control, const TSimColorTable* table, int32_t index) {
  // An index the table lacks leaves the control's colour untouched.
  if (index < 0 || !table || index >= table->Count()) return -1;
  control.SetColor(table->GetColor(index));
  return index;
}

}  // namespace simdevice
