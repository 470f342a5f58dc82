/*
 * Connects fonts, pictures and bitmaps to the property system. Font wrappers copy from one
 * another, while pictures and bitmaps pass through a binary "Data" property, with load errors
 * turned into read errors.
 */
#include "platform/ui/GraphicProperty.h"

#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/ui/FontProperty.h"

namespace platform {
namespace {

// The graphics layer reports bad data with its own error; the reader wants a read error.
template <class F>
void AsReadError(F&& f) {
  try {
    // Caught first so that a platform exception keeps its own type; other standard exceptions
    // become EReadError with the same text.
    f();
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    throw EReadError(e.what());
  }
}

}  // namespace

void TFontProperty::Assign(const TPersistent& source) {
  // Any source other than a font wrapper is left to the base class.
  if (auto* other = dynamic_cast<const TFontProperty*>(&source)) {
    FFont.Assign(other->FFont);
    return;
  }
  TPersistent::Assign(source);
}

void TPictureProperty::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data",
      [this](TStreamReader& r) {
        // Takes everything left in the block, so the reader must stand at the start of the
        // graphic's data.
        const std::span<const uint8_t> bytes = r.ReadBytes(r.Remaining());
        AsReadError([&] { FPicture.ReadData(bytes); });
      },
      [this](TMemoryStream& s) {
        const std::vector<uint8_t> bytes = FPicture.WriteData();
        s.Write(bytes.data(), bytes.size());
      },
      !FPicture.Empty());
}

void TBitmapProperty::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data",
      [this](TStreamReader& r) {
        const std::span<const uint8_t> bytes = r.ReadBytes(r.Remaining());
        AsReadError([&] { FBitmap.ReadData(bytes); });
        // Reached only when the data was read without an exception.
        if (FChanged) FChanged();
      },
      [this](TMemoryStream& s) {
        const std::vector<uint8_t> bytes = FBitmap.WriteData();
        s.Write(bytes.data(), bytes.size());
      },
      FBitmap.Width() > 0 && FBitmap.Height() > 0);
}

}  // namespace platform
