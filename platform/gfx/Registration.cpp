/*
 * Describes the graphics classes to the class registry, giving each its name and base class. TFont
 * also lists its properties, with accessors, defaults where given, and identifier converters or
 * value names. The core classes are registered first.
 */
#include "platform/gfx/Registration.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/JpegImage.h"
#include "platform/gfx/Picture.h"

namespace platform {

namespace {
// Adapts the optional result of IdentToCharset to the bool and out-parameter form; value is left
// alone when the identifier is unknown.
bool CharsetIdent(std::string_view ident, int32_t& value) {
  if (auto c = IdentToCharset(ident)) {
    value = *c;
    return true;
  }
  return false;
}
}  // namespace

void RegisterGfxClasses() {
  RegisterCoreClasses();
  // The lambdas bridge type differences: Charset is narrowed to a byte, and Style travels as the
  // raw bits of its set.
  RegisterClass<TFont, TPersistent>("TFont")
      .Integer("Charset", &TFont::Charset, [](TFont& f, int32_t v) { f.SetCharset(static_cast<uint8_t>(v)); },
               DEFAULT_CHARSET, CharsetIdent)
      .Integer("Color", &TFont::Color, &TFont::SetColor, clWindowText, ColorIdentToInt)
      .Integer("Height", &TFont::Height, &TFont::SetHeight, -11)
      .String("Name", &TFont::Name, [](TFont& f, const std::string& n) { f.SetName(n); })
      .Enum<TFontPitch>("Pitch", &TFont::Pitch, &TFont::SetPitch, {"fpDefault", "fpVariable", "fpFixed"})
      .Integer("Size", &TFont::Size, &TFont::SetSize, 8)
      .Set<uint8_t>("Style", [](TFont& f) { return f.Style().Bits(); },
                    [](TFont& f, uint8_t b) { f.SetStyle(TFontStyles::FromBits(b)); },
                    {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  RegisterClass<TGraphic, TPersistent>("TGraphic");
  RegisterClass<TBitmap, TGraphic>("TBitmap");
  RegisterClass<TJPEGImage, TGraphic>("TJPEGImage");
  RegisterClass<TPicture, TPersistent>("TPicture");
}

}  // namespace platform
