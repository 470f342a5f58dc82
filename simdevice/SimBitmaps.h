#pragma once
// The screen's named bitmaps. An entry holds only its name: its picture is the tables'
// image at the entry's position.

#include <string>

#include "platform/core/Collection.h"
#include "platform/gfx/Bitmap.h"

namespace simdevice {

class TSimDisplayTables;

// Pixels of exactly this colour are left out of a transparent image.
inline constexpr platform::TColor kSimTransparentColor = 0x00C080FF;

class TSimBitmap : public platform::TCollectionItem {
 public:
  explicit TSimBitmap(platform::TCollection& collection) : TCollectionItem(collection) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  platform::TBitmap& Bitmap() const;
  // Copies the picture; the image keeps its transparency.
  void SetBitmap(const platform::TBitmap& picture);
  bool Transparent() const;
  void SetTransparent(bool value);

  std::string DisplayName() const override { return name_; }
  void Assign(const platform::TPersistent& source) override;

 private:
  TSimDisplayTables& Tables() const;
  std::string name_;
};

class TSimBitmaps : public platform::TOwnedCollection<TSimBitmap> {
 public:
  TSimBitmaps(platform::TPersistent* owner, TSimDisplayTables& tables)
      : TOwnedCollection(owner), tables_(tables) {}
  TSimDisplayTables& Tables() const { return tables_; }

 private:
  TSimDisplayTables& tables_;
};

}  // namespace simdevice
