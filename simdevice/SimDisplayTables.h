#pragma once
// The colour, font and bitmap tables a screen's top page manager owns, its images and the
// font names of the mark-up's font command, with the stored form of the images ("BitmapList").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "simdevice/SimBitmaps.h"
#include "simdevice/SimColors.h"
#include "simdevice/SimFonts.h"

namespace platform {
class TControl;
class TFiler;
class TMemoryStream;
class TStreamReader;
}  // namespace platform

namespace simdevice {

class TSimDisplayTables {
 public:
  // Owner is the collections' owner for the designer; Manager (may be null) is told of every
  // change of the colour table or its channel by WM_SIMCOLORSCHANGED.
  TSimDisplayTables(platform::TPersistent* owner, platform::TControl* manager);
  ~TSimDisplayTables();
  TSimDisplayTables(const TSimDisplayTables&) = delete;
  TSimDisplayTables& operator=(const TSimDisplayTables&) = delete;

  TSimBitmaps& Bitmaps() { return *bitmaps_; }
  TSimColorTable& Colors() { return *colors_; }
  TSimFonts& Fonts() { return *fonts_; }
  platform::TStringList& FontNames() { return *fontNames_; }
  // Assigning copies the content.
  void SetBitmaps(const TSimBitmaps& v) { bitmaps_->Assign(v); }
  void SetColors(const TSimColorTable& v) { colors_->Assign(v); }
  void SetFonts(const TSimFonts& v) { fonts_->Assign(v); }
  void SetFontNames(const platform::TStrings& v) { fontNames_->Assign(v); }

  ESimColorChannel ColorChannel() const { return colors_->Channel(); }
  void SetColorChannel(ESimColorChannel c) { colors_->SetChannel(c); }

  // Sends the manager the colour-change message (it re-colours itself and its controls).
  void ColorsChanged();

  int ImageCount() const { return static_cast<int>(images_.size()); }
  // Image k, appending empty images until it exists. A negative k, or one that would make
  // more than kMaxImages images, gives a scratch empty bitmap that is emptied again at every
  // such call (so nothing drawn into it lasts) and adds nothing.
  static constexpr int kMaxImages = 4096;
  platform::TBitmap& GetImage(int k);
  // The colour-table colour in the current channel, or Default outside the table.
  platform::TColor ResolveColor(platform::TColor def, int32_t index) const;
  // FontNames[index] for 0 < index < count, else the default names.
  std::string GetFontName(int32_t index) const;

  // "BitmapList": a signed count, then per image a signed size and a BMP file of that size
  // (0 = empty). Every count, size and file header is checked before anything changes: a bad
  // one is an EReadError, an unreadable BMP an EInvalidGraphic. Images beyond the count stay.
  void ReadBitmapList(platform::TStreamReader& reader);
  // Images read from the stream and unchanged since are written with their own bytes.
  void WriteBitmapList(platform::TMemoryStream& stream) const;
  // Defines "BitmapList" (written only without an ancestor).
  void DefineProperties(platform::TFiler& filer);

 private:
  struct TImage {
    std::unique_ptr<platform::TBitmap> bitmap;
    std::vector<uint8_t> stored;  // the BMP file it was read from, empty when none
  };
  platform::TControl* manager_;
  std::vector<TImage> images_;
  platform::TBitmap outOfRange_;
  std::unique_ptr<TSimBitmaps> bitmaps_;
  std::unique_ptr<TSimColorTable> colors_;
  std::unique_ptr<TSimFonts> fonts_;
  std::unique_ptr<platform::TStringList> fontNames_;
};

}  // namespace simdevice
