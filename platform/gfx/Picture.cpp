/*
 * Holds at most one graphic, owned through graphic_, and calls OnChange when it is replaced.
 * Assignment clones the source's graphic, so two pictures never share one. The stored form puts a
 * length byte and the class name before the graphic's own data; ReadData uses that name to choose
 * the type to build, and WriteData produces the same layout.
 */
#include "platform/gfx/Picture.h"

#include <string>

#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/JpegImage.h"

namespace platform {

// Copies the graphic but not the other picture's OnChange handler.
TPicture::TPicture(const TPicture& other) : TPersistent(), graphic_(other.graphic_ ? other.graphic_->Clone() : nullptr) {}

TPicture& TPicture::operator=(const TPicture& other) {
  Assign(other);
  return *this;
}

void TPicture::Changed() {
  if (OnChange) OnChange();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> g) {
  graphic_ = std::move(g);
  Changed();
}

void TPicture::Assign(const TPicture& other) {
  // Assigning a picture to itself changes nothing and does not call OnChange.
  if (this == &other) return;
  graphic_ = other.graphic_ ? other.graphic_->Clone() : nullptr;
  Changed();
}

void TPicture::Assign(const TPersistent& source) {
  if (const auto* p = dynamic_cast<const TPicture*>(&source)) {
    Assign(*p);
    return;
  }
  if (const auto* g = dynamic_cast<const TGraphic*>(&source)) {
    // The clone leaves the source with its owner, and is finished before the old graphic is
    // released.
    SetGraphic(g->Clone());
    return;
  }
  TPersistent::Assign(source);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStreamReader& r) { ReadData(r.ReadBytes(r.Remaining())); },
      [this](TMemoryStream& s) {
        const std::vector<uint8_t> d = WriteData();
        s.WriteBuffer(d.data(), d.size());
      },
      graphic_ != nullptr);
}

// Any graphic that is not a bitmap, or none, is replaced by a new TBitmap, so calling this on a
// JPEG picture discards the JPEG. The reference is valid until the graphic is next replaced.
TBitmap& TPicture::Bitmap() {
  if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return *b;
  graphic_ = std::make_unique<TBitmap>();
  Changed();
  return static_cast<TBitmap&>(*graphic_);
}

void TPicture::ReadData(std::span<const uint8_t> data) {
  if (data.empty()) throw EInvalidGraphic("picture data: missing class name");
  const size_t len = data[0];
  if (len > data.size() - 1) throw EInvalidGraphic("picture data: class name beyond the data");
  const std::string cls(reinterpret_cast<const char*>(data.data() + 1), len);
  // For "TBitmap" the length byte is 7, so the graphic's data starts at offset 8.
  const std::span<const uint8_t> rest = data.subspan(1 + len);
  std::unique_ptr<TGraphic> g;
  // An empty name stands for a picture without a graphic, the single 0 byte WriteData emits.
  if (cls.empty()) {
    g = nullptr;
  } else if (cls == "TBitmap") {
    auto b = std::make_unique<TBitmap>();
    b->ReadData(rest);
    g = std::move(b);
  } else if (cls == "TJPEGImage") {
    auto j = std::make_unique<TJPEGImage>();
    j->ReadData(rest);
    g = std::move(j);
  } else {
    throw EInvalidGraphic("picture data: unknown graphic class '" + cls + "'");
  }
  // Reached after the new graphic has been read completely; a throw before this keeps the old one
  // and calls no handler.
  SetGraphic(std::move(g));
}

std::vector<uint8_t> TPicture::WriteData() const {
  std::vector<uint8_t> out;
  if (!graphic_) {
    out.push_back(0);
    return out;
  }
  const std::string cls = graphic_->GraphicClassName();
  out.push_back(static_cast<uint8_t>(cls.size()));
  out.insert(out.end(), cls.begin(), cls.end());
  std::vector<uint8_t> payload;
  if (auto* b = dynamic_cast<const TBitmap*>(graphic_.get()))
    payload = b->WriteData();
  else if (auto* j = dynamic_cast<const TJPEGImage*>(graphic_.get()))
    payload = j->WriteData();
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

}  // namespace platform
