/*
 * Keeps a JPEG file's bytes and its decoded pixels in step, and reads and writes them as a
 * size-prefixed block, which is also the "Data" property.
 */
#include "platform/gfx/JpegImage.h"

#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/StoredForm.h"

namespace platform {

void TJPEGImage::LoadFromBytes(std::span<const uint8_t> jpeg) {
  // Decoded into a local bitmap first, so that a throw leaves both members as they were.
  TBitmap decoded;
  DecodeJpeg(jpeg, decoded);
  bytes_.assign(jpeg.begin(), jpeg.end());
  bitmap_ = decoded;
}

size_t TJPEGImage::ReadData(std::span<const uint8_t> data) {
  if (data.size() < 4) throw EInvalidGraphic("JPEG data: missing size");
  const uint32_t size = uint32_t{data[0]} | (uint32_t{data[1]} << 8) | (uint32_t{data[2]} << 16) | (uint32_t{data[3]} << 24);
  // Subtracting from data.size() cannot wrap after the check above. Size bytes 10 27 00 00 (hex)
  // give 10000, and 10004 is returned; bytes after that are ignored.
  if (size > data.size() - 4) throw EInvalidGraphic("JPEG data: size beyond the data");
  LoadFromBytes(data.subspan(4, size));
  return 4 + static_cast<size_t>(size);
}

std::vector<uint8_t> TJPEGImage::WriteData() const {
  return detail::SizePrefixed(bytes_);
}

void TJPEGImage::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStreamReader& r) { ReadData(r.ReadBytes(r.Remaining())); },
      [this](TMemoryStream& s) {
        const std::vector<uint8_t> d = WriteData();
        s.WriteBuffer(d.data(), d.size());
      },
      !bytes_.empty());
}

}  // namespace platform
