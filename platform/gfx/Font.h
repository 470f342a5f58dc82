#pragma once
// A font description: name, height, style, colour, character set. The canvas realises it
// through the font manager (FontManager.h) when it draws or measures text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Persistent.h"
#include "platform/gfx/Color.h"

namespace platform {

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> s) {
    for (TFontStyle f : s) bits_ |= Bit(f);
  }
  constexpr bool Contains(TFontStyle f) const { return (bits_ & Bit(f)) != 0; }
  constexpr TFontStyles& Include(TFontStyle f) { bits_ |= Bit(f); return *this; }
  constexpr TFontStyles& Exclude(TFontStyle f) { bits_ &= static_cast<uint8_t>(~Bit(f)); return *this; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr uint8_t Bits() const { return bits_; }
  static constexpr TFontStyles FromBits(uint8_t b) { TFontStyles s; s.bits_ = b & 0x0F; return s; }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  static constexpr uint8_t Bit(TFontStyle f) { return static_cast<uint8_t>(1u << static_cast<unsigned>(f)); }
  uint8_t bits_ = 0;
};

inline constexpr uint8_t ANSI_CHARSET = 0;
inline constexpr uint8_t DEFAULT_CHARSET = 1;
inline constexpr uint8_t SYMBOL_CHARSET = 2;

// Logical pixels per inch for Size <-> Height.
inline constexpr int32_t kScreenPixelsPerInch = 96;

enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

class TFont : public TPersistent {
 public:
  TFont();
  // Copying copies the description, never the change callback: that belongs to the owner.
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);  // as Assign
  ~TFont() override = default;

  // Copies every field; calls OnChange once when anything differed.
  void Assign(const TFont& other);
  void Assign(const TPersistent& source) override;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name);
  // Negative: the em (character) height in pixels; positive: the cell height (tmHeight).
  int32_t Height() const { return height_; }
  void SetHeight(int32_t h);
  // Points at 96 pixels per inch: Height = -MulDiv(Size, 96, 72).
  int32_t Size() const;
  void SetSize(int32_t points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles s);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  uint8_t Charset() const { return charset_; }
  void SetCharset(uint8_t cs);
  // Kept for the form descriptions; the face is chosen by name alone.
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch p);

  // Same name (case-insensitive), height and style: the same realised face.
  bool SameFace(const TFont& other) const;
  friend bool operator==(const TFont& a, const TFont& b);

  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_;
  int32_t height_;
  TFontStyles style_;
  TColor color_;
  uint8_t charset_;
  TFontPitch pitch_ = TFontPitch::fpDefault;
};

// Form identifiers for the character set ("DEFAULT_CHARSET", "ANSI_CHARSET", ...).
std::optional<uint8_t> IdentToCharset(std::string_view ident);
std::optional<std::string> CharsetToIdent(uint8_t cs);

}  // namespace platform
