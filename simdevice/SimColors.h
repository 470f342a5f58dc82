#pragma once
// The screen's colour table: every entry has a day and a night colour; the table's channel
// picks which one controls draw with.

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Collection.h"
#include "platform/gfx/Color.h"

namespace platform {
class TControl;
}

namespace simdevice {

class TSimDisplayTables;

enum ESimColorChannel : uint8_t { ciDay = 0, ciNight = 1 };

class TSimColor : public platform::TCollectionItem {
 public:
  explicit TSimColor(platform::TCollection& collection) : TCollectionItem(collection) {}

  platform::TColor Color(ESimColorChannel c) const { return colors_[c]; }
  // Only stores: controls are re-coloured by the next table announcement.
  void SetColor(ESimColorChannel c, platform::TColor v) { colors_[c] = v; }
  platform::TColor ColorDay() const { return colors_[ciDay]; }
  void SetColorDay(platform::TColor v) { colors_[ciDay] = v; }
  platform::TColor ColorNight() const { return colors_[ciNight]; }
  void SetColorNight(platform::TColor v) { colors_[ciNight] = v; }

  std::string DisplayName() const override;
  void Assign(const platform::TPersistent& source) override;

 private:
  std::array<platform::TColor, 2> colors_{0, 0};
};

class TSimColorTable : public platform::TOwnedCollection<TSimColor> {
 public:
  // Owner is the page manager (for the designer); tables announce colour changes.
  TSimColorTable(platform::TPersistent* owner, TSimDisplayTables& tables)
      : TOwnedCollection(owner), tables_(tables) {}

  TSimDisplayTables& Tables() const { return tables_; }
  ESimColorChannel Channel() const { return channel_; }
  void SetChannel(ESimColorChannel value);
  // The colour of entry Index in the current channel; black for an index outside the table.
  platform::TColor GetColor(int index) const {
    return index >= 0 && index < Count() ? Items(index).Color(channel_) : platform::clBlack;
  }

 protected:
  // Adding, removing and assigning the whole table announce; item edits do not.
  void Update(platform::TCollectionItem* item) override;

 private:
  TSimDisplayTables& tables_;
  ESimColorChannel channel_ = ciDay;
};

// Gives Control the table colour of Index when the table has it and returns Index (setting
// Color resets a control's colour index, so the caller stores the result); -1 otherwise.
int32_t ApplyTableColor(platform::TControl& control, const TSimColorTable* table, int32_t index);

}  // namespace simdevice
