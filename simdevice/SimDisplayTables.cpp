/*
 * Owns a screen's colour, font and bitmap tables, its images and the font names, and answers
 * lookups by index with a default when the index is out of range. Images are read in two passes,
 * first checking and decoding all of them, then changing the tables. The bytes read are kept
 * beside each bitmap so that writing can return an untouched image exactly as it came.
 */
#include "simdevice/SimDisplayTables.h"

#include <algorithm>
#include <string>

#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/ui/Control.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/SimMessages.h"

namespace simdevice {

namespace {

constexpr size_t kBmpFileHeader = 14;

// Reads little-endian whatever the host's byte order: bytes 36 10 00 00 (hex) give 0x1036, or
// 4150.
uint32_t LE32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The file header the stored form promises: "BM" and a size field equal to the image size.
void CheckBmpHeader(std::span<const uint8_t> file, int k) {
  // The length test comes first because the others index into the header; 14 bytes cover the size
  // field at offsets 2 to 5.
  if (file.size() < kBmpFileHeader || file[0] != 'B' || file[1] != 'M' || LE32(&file[2]) != file.size())
    throw platform::EReadError("BitmapList: image " + std::to_string(k) + " is not a BMP file of its size");
}

bool SamePixels(const platform::TBitmap& a, const platform::TBitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.PixelData().begin(), a.PixelData().end(), b.PixelData().begin());
}

}  // namespace

TSimDisplayTables::TSimDisplayTables(platform::TPersistent* owner, platform::TControl* manager)
    : manager_(manager),
      bitmaps_(std::make_unique<TSimBitmaps>(owner, *this)),
      colors_(std::make_unique<TSimColorTable>(owner, *this)),
      fonts_(std::make_unique<TSimFonts>(owner, *this)),
      fontNames_(std::make_unique<platform::TStringList>()) {}

TSimDisplayTables::~TSimDisplayTables() {
  manager_ = nullptr;  // nothing announces while the tables go
  fontNames_.reset();
  bitmaps_.reset();
  colors_.reset();
  fonts_.reset();
  images_.clear();
}

void TSimDisplayTables::ColorsChanged() {
  // Without a manager the change goes unannounced.
  if (manager_) manager_->Perform(WM_SIMCOLORSCHANGED);
}

platform::TBitmap& TSimDisplayTables::GetImage(int k) {
  if (k < 0 || k >= kMaxImages) {
    outOfRange_ = platform::TBitmap();
    return outOfRange_;
  }
  // With two images, k = 4 appends three. The bitmaps sit behind unique_ptr, so references handed
  // out earlier survive the vector's growth.
  while (static_cast<int>(images_.size()) <= k)
    images_.push_back(TImage{std::make_unique<platform::TBitmap>(), {}});
  return *images_[static_cast<size_t>(k)].bitmap;
}

platform::TColor TSimDisplayTables::ResolveColor(platform::TColor def, int32_t index) const {
  if (index < 0 || index >= colors_->Count()) return def;
  return colors_->GetColor(index);
}

std::string TSimDisplayTables::GetFontName(int32_t index) const {
  // Entry 0 is never used: with three names, indexes 1 and 2 come from the list, while 0, 3 and
  // negatives take the default name.
  if (index > 0 && index < fontNames_->Count()) return fontNames_->Get(index);
  return std::string(DefaultFontName(index, 1));
}

void TSimDisplayTables::ReadBitmapList(platform::TStreamReader& reader) {
  // Everything is checked and decoded before any image changes.
  const int32_t n = reader.ReadInt32();
  if (n < 0) throw platform::EReadError("BitmapList: negative image count");
  if (n > kMaxImages) throw platform::EReadError("BitmapList: more than " + std::to_string(kMaxImages) + " images");
  // Each image needs at least its four-byte size, so a count too large for the data is refused
  // before the vector is allocated.
  reader.CheckCount(n, 4);
  std::vector<std::vector<uint8_t>> files(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    const int32_t size = reader.ReadInt32();
    if (size < 0) throw platform::EReadError("BitmapList: negative image size");
    if (size == 0) continue;
    const std::span<const uint8_t> file = reader.ReadBytes(static_cast<size_t>(size));
    CheckBmpHeader(file, k);
    // A trial decode: an unreadable BMP throws here, while the images are still unchanged.
    platform::TBitmap probe;
    probe.LoadFromBmp(file);
    files[static_cast<size_t>(k)].assign(file.begin(), file.end());
  }
  if (!reader.AtEnd()) throw platform::EReadError("BitmapList: data after the last image");
  // Creates all the slots at once, so images_[k] below exists. Zero is left out because
  // GetImage(-1) would only reset the scratch bitmap.
  if (n > 0) GetImage(n - 1);
  for (size_t k = 0; k < files.size(); ++k) {
    if (files[k].empty()) continue;  // an empty image stays as it is
    TImage& image = images_[k];
    image.bitmap->LoadFromBmp(files[k]);  // keeps the transparency already set
    image.stored = std::move(files[k]);
  }
}

void TSimDisplayTables::WriteBitmapList(platform::TMemoryStream& stream) const {
  stream.WriteInt32(static_cast<int32_t>(images_.size()));
  for (const TImage& image : images_) {
    std::vector<uint8_t> file;
    // Changes to a bitmap are not tracked, so the stored file is decoded again and compared. Equal
    // pixels reuse its bytes, different ones are encoded afresh, and a bitmap that is now empty is
    // written as size 0.
    if (!image.stored.empty()) {
      platform::TBitmap original;
      original.LoadFromBmp(image.stored);
      if (SamePixels(original, *image.bitmap)) file = image.stored;
    }
    if (file.empty() && !image.bitmap->Empty()) file = image.bitmap->SaveToBmp();
    stream.WriteInt32(static_cast<int32_t>(file.size()));
    if (!file.empty()) stream.WriteBuffer(file.data(), file.size());
  }
}

void TSimDisplayTables::DefineProperties(platform::TFiler& filer) {
  filer.DefineBinaryProperty(
      "BitmapList", [this](platform::TStreamReader& r) { ReadBitmapList(r); },
      [this](platform::TMemoryStream& s) { WriteBitmapList(s); }, filer.Ancestor() == nullptr);
}

}  // namespace simdevice
