#pragma once
// The screen's font table: every entry names its colour by an index into the colour table.

#include <cstdint>
#include <string>

#include "platform/core/Collection.h"
#include "platform/gfx/Font.h"

namespace simdevice {

class TSimDisplayTables;

class TSimFont : public platform::TCollectionItem {
 public:
  explicit TSimFont(platform::TCollection& collection) : TCollectionItem(collection) {}

  platform::TFont& Font() { return font_; }
  const platform::TFont& Font() const { return font_; }
  void SetFont(const platform::TFont& f) { font_.Assign(f); }
  int32_t ColorIndex() const { return colorIndex_; }
  void SetColorIndex(int32_t i) { colorIndex_ = i; }

  std::string DisplayName() const override;
  void Assign(const platform::TPersistent& source) override;

 private:
  platform::TFont font_;
  int32_t colorIndex_ = 0;
};

class TSimFonts : public platform::TOwnedCollection<TSimFont> {
 public:
  TSimFonts(platform::TPersistent* owner, TSimDisplayTables& tables)
      : TOwnedCollection(owner), tables_(tables) {}

  // The entry's own font, coloured from the colour table (black for an index outside it).
  platform::TFont& GetFont(int index) const;
  // Every height times numerator / denominator (MulDiv).
  void Scale(int32_t numerator, int32_t denominator);

 private:
  TSimDisplayTables& tables_;
};

}  // namespace simdevice
