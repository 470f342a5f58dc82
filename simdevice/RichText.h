#pragma once
// Marked-up texts: a small control-word language (backslash words, braces for groups), drawn
// by the shared scanner. A text that begins with "\utf8" holds UTF-8 behind that prefix.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

namespace platform {
class TBitmap;
class TCanvas;
}  // namespace platform

namespace simdevice {

using TRichText = std::string;
using TRTUTF8String = std::string;

// Look-ups a caller may give (each may be empty).
using TRichTextGetFontName = std::function<void(int32_t index, std::string& name)>;
using TRichTextGetColor = std::function<platform::TColor(int32_t index)>;
// Always gives a bitmap; the caller keeps owning it.
using TRichTextGetBitmap = std::function<const platform::TBitmap&(int32_t index)>;

// Request flags.
inline constexpr uint32_t rtfCenter = 0x1;
inline constexpr uint32_t rtfRight = 0x2;
inline constexpr uint32_t rtfVCenter = 0x4;
inline constexpr uint32_t rtfBottom = 0x8;
inline constexpr uint32_t rtfWordBreak = 0x10;
inline constexpr uint32_t rtfSingleLine = 0x20;
inline constexpr uint32_t rtfCalcRect = 0x400;
inline constexpr uint32_t rtfBlockCenter = 0x10000000;

// Text without mark-up through the platform's formatted text; 0x4 and 0x8 add single line.
void DrawPlainText(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                   uint32_t flags);
void DrawRichText(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                  uint32_t flags);
void DrawRichTextEx(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                    uint32_t flags, const TRichTextGetFontName& getFontName,
                    const TRichTextGetColor& getColor, const TRichTextGetBitmap& getBitmap);
// The rectangle the text occupies when drawn into rect with these flags (its left and top
// stay; nothing is drawn). What a caller measures before placing text beside it.
platform::TRect MeasureRichTextEx(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                                  uint32_t flags, const TRichTextGetFontName& getFontName,
                                  const TRichTextGetColor& getColor, const TRichTextGetBitmap& getBitmap);
// The text without mark-up; a line or paragraph break inside the text becomes a backslash.
std::string RichTextToPlain(std::string_view text);

// The shared scanner: made first at start-up and freed last, by these explicit calls.
class TRichTextScan;
void CreateRichTextScanner();
void FreeRichTextScanner();
TRichTextScan* RichTextScanner();

}  // namespace simdevice
