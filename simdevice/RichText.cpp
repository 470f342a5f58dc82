/*
 * Passes marked-up text to one shared scanner for drawing and measuring, and strips the mark-up
 * itself for plain text. The scanner exists only between CreateRichTextScanner and
 * FreeRichTextScanner; outside that span drawing does nothing and measuring gives an empty
 * rectangle. RichTextToPlain and DrawPlainText do not need it.
 */
#include "simdevice/RichText.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "simdevice/RichTextScan.h"

namespace simdevice {

namespace {
TRichTextScan* gRichTextScanner = nullptr;  // owned; see CreateRichTextScanner
}  // namespace

void CreateRichTextScanner() {
  // A repeated call keeps the existing scanner.
  if (!gRichTextScanner) gRichTextScanner = new TRichTextScan();
}

void FreeRichTextScanner() {
  delete gRichTextScanner;
  // Cleared so that later draws see no scanner and a new one can be made.
  gRichTextScanner = nullptr;
}

TRichTextScan* RichTextScanner() { return gRichTextScanner; }

void DrawPlainText(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                   uint32_t flags) {
  // DrawText gets a copy, as the caller's rectangle is const.
  platform::TRect r = rect;
  if (flags & (rtfVCenter | rtfBottom)) flags |= rtfSingleLine;
  platform::DrawText(canvas, text, r, flags);
}

void DrawRichText(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                  uint32_t flags) {
  DrawRichTextEx(canvas, text, rect, flags, {}, {}, {});
}

void DrawRichTextEx(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                    uint32_t flags, const TRichTextGetFontName& getFontName,
                    const TRichTextGetColor& getColor, const TRichTextGetBitmap& getBitmap) {
  // Drawing before start-up made the scanner (or after it was freed) is a programmer error;
  // it draws nothing rather than crash.
  if (!gRichTextScanner) return;
  gRichTextScanner->Draw(canvas, text, rect, flags, getFontName, getColor, getBitmap);
}

platform::TRect MeasureRichTextEx(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
                                  uint32_t flags, const TRichTextGetFontName& getFontName,
                                  const TRichTextGetColor& getColor, const TRichTextGetBitmap& getBitmap) {
  if (!gRichTextScanner) return platform::TRect{rect.Left, rect.Top, rect.Left, rect.Top};
  // Measuring is the same Draw call with rtfCalcRect added, so it follows the same layout flags.
  return gRichTextScanner->Draw(canvas, text, rect, flags | rtfCalcRect, getFontName, getColor, getBitmap);
}

std::string RichTextToPlain(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  // Reads past the end give 0, which ends the loop, as does a zero byte inside the text. The
  // unsigned type keeps UTF-8 bytes above 127 from passing the test for 32 and below.
  auto at = [&](size_t k) -> unsigned char { return k < n ? static_cast<unsigned char>(text[k]) : 0; };
  while (at(i) != 0) {
    const unsigned char ch = at(i);
    // CR with LF gives one space; a lone LF gets its space from the next branch.
    if (ch == 13) {
      out += ' ';
      ++i;
      if (at(i) == 10) ++i;
    } else if (ch <= 32) {
      out += ' ';
      ++i;
    } else if (ch == '\\') {
      const unsigned char next = at(i + 1);
      if (next == '\\' || next == '{' || next == '}') {
        out += static_cast<char>(next);
        i += 2;
        continue;
      }
      ++i;
      const size_t name = i;
      while (at(i) >= 'a' && at(i) <= 'z') ++i;
      const std::string_view word = text.substr(name, i - name);
      // The minus belongs to the word only when a digit follows; otherwise it stays as text.
      if (at(i) == '-' && at(i + 1) >= '0' && at(i + 1) <= '9') ++i;
      while (at(i) >= '0' && at(i) <= '9') ++i;
      if (word == "u") out += '_';
      if (at(i) == ' ') ++i;
      // "a\line b" gives "a\b", while a break at the very end is dropped: "a\par" gives "a".
      if (at(i) != 0 && (word == "line" || word == "par")) out += '\\';
    } else if (ch == '{' || ch == '}') {
      ++i;
    } else {
      out += static_cast<char>(ch);
      ++i;
    }
  }
  return out;
}

}  // namespace simdevice
