/*
 * Keeps a font description and tells its owner when the description really changes. Each setter
 * compares, stores and then runs Changed, while Assign replaces the fields together and notifies
 * once. The functions at the end translate character-set codes to form identifiers and back
 * through one table.
 */
#include "platform/gfx/Font.h"

#include "platform/core/Numbers.h"
#include "platform/core/SameText.h"

namespace platform {

TFont::TFont() : name_("Tahoma"), height_(-11), style_(), color_(clWindowText), charset_(DEFAULT_CHARSET) {}

TFont::TFont(const TFont& o)
    : TPersistent(),
      name_(o.name_),
      height_(o.height_),
      style_(o.style_),
      color_(o.color_),
      charset_(o.charset_),
      pitch_(o.pitch_) {}

TFont& TFont::operator=(const TFont& o) {
  Assign(o);
  return *this;
}

// The comparison is exact, so a name that differs in case alone counts as a change. The callback
// runs after the last field is set and never sees a half-copied font.
void TFont::Assign(const TFont& o) {
  if (this == &o || *this == o) return;
  name_ = o.name_;
  height_ = o.height_;
  style_ = o.style_;
  color_ = o.color_;
  charset_ = o.charset_;
  pitch_ = o.pitch_;
  Changed();
}

void TFont::Assign(const TPersistent& source) {
  if (const auto* f = dynamic_cast<const TFont*>(&source)) {
    // Picks the TFont overload, so this does not call itself.
    Assign(*f);
    return;
  }
  TPersistent::Assign(source);
}

void TFont::SetPitch(TFontPitch p) {
  if (p == pitch_) return;
  pitch_ = p;
  Changed();
}

void TFont::Changed() {
  // Calling an empty std::function would throw, and a font without an owner has none set.
  if (OnChange) OnChange();
}

void TFont::SetName(std::string_view name) {
  if (name.empty() || name == name_) return;  // an empty name never changes the font
  name_ = std::string(name);
  Changed();
}

void TFont::SetHeight(int32_t h) {
  if (h == height_) return;
  height_ = h;
  Changed();
}

// A height of -16 gives 12 points, and SetSize(12) gives -16 again. Not every height survives the
// round trip: -11 is 8.25 points and reads as 8. A positive cell height gives a negative size.
int32_t TFont::Size() const { return -MulDiv(height_, 72, kScreenPixelsPerInch); }

void TFont::SetSize(int32_t points) { SetHeight(-MulDiv(points, kScreenPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}

void TFont::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void TFont::SetCharset(uint8_t cs) {
  if (cs == charset_) return;
  charset_ = cs;
  Changed();
}

bool TFont::SameFace(const TFont& o) const {
  // Colour, character set and pitch are left out: the font manager's look-up key also holds just
  // name, height and style.
  return height_ == o.height_ && style_ == o.style_ && SameText(name_, o.name_);
}

bool operator==(const TFont& a, const TFont& b) {
  // Assign relies on this to detect a difference, so a new field must be added here too or a
  // change in it alone is lost.
  return a.name_ == b.name_ && a.height_ == b.height_ && a.style_ == b.style_ && a.color_ == b.color_ &&
         a.charset_ == b.charset_ && a.pitch_ == b.pitch_;
}

namespace {
struct CharsetName {
  uint8_t cs;
  const char* name;
};
// Codes and names are unique, so the first match is the sole one and a listed code survives both
// conversions.
constexpr CharsetName kCharsets[] = {
    {0, "ANSI_CHARSET"},       {1, "DEFAULT_CHARSET"},   {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},       {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},    {134, "GB2312_CHARSET"},  {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},    {162, "TURKISH_CHARSET"}, {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},   {178, "ARABIC_CHARSET"},  {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},  {222, "THAI_CHARSET"},    {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};
}  // namespace

std::optional<uint8_t> IdentToCharset(std::string_view ident) {
  for (const CharsetName& c : kCharsets)
    if (SameText(ident, c.name)) return c.cs;
  return std::nullopt;
}

std::optional<std::string> CharsetToIdent(uint8_t cs) {
  for (const CharsetName& c : kCharsets)
    if (c.cs == cs) return std::string(c.name);
  return std::nullopt;
}

}  // namespace platform
