#pragma once
// The engine behind DrawRichText: a measure pass builds paragraph and line records, a draw pass
// replays the same runs per line. Holds all request state, so requests must not nest.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "platform/gfx/Rect.h"
#include "simdevice/RichText.h"
#include "simdevice/RichTextLevel.h"

namespace simdevice {

class TRichTextScan;

struct TRTFToken {
  void (TRichTextScan::*Handler)(int32_t) = nullptr;
};

struct TRichTextLine {
  int32_t Width = 0;
  int32_t Ascent = 0;
  int32_t Descent = 0;
  int32_t RunCount = 0;
  int32_t BaselineY = 0;
};

struct TRichTextParagraph {
  uint32_t Alignment = 0;
  int32_t FirstIndent = 0;
  int32_t LeftIndent = 0;
  int32_t RightIndent = 0;
  std::vector<TRichTextLine> Lines;
  int32_t LineCount = 0;
  int32_t CurrentLine = 0;  // index into Lines
};

class TRichTextScan {
 public:
  TRichTextScan();
  ~TRichTextScan();
  TRichTextScan(const TRichTextScan&) = delete;
  TRichTextScan& operator=(const TRichTextScan&) = delete;

  void Draw(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect,
            uint32_t flags, const TRichTextGetFontName& getFontName,
            const TRichTextGetColor& getColor, const TRichTextGetBitmap& getBitmap);
  // One measure-if-needed pass and one draw pass; with 0x400, r becomes the occupied rectangle.
  void Process(platform::TRect& r, uint32_t flags, const std::u16string* wideText,
               std::string_view text);

 private:
  template <class Ch> struct Cursor;
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  platform::TCanvas* Canvas = nullptr;
  // The canvas's font while a pass runs, put back at its end; kept so that saving it reuses
  // the name's storage (a warm repaint allocates nothing).
  platform::TFont SavedFont;
  std::unordered_map<std::string, TRTFToken, StringHash, std::equal_to<>> Words;
  const TRichTextGetColor* GetColor = nullptr;
  const TRichTextGetBitmap* GetBitmap = nullptr;
  const TRichTextGetFontName* GetFontName = nullptr;
  std::vector<std::unique_ptr<TRichTextLevel>> FontLevels;
  int32_t LevelIndex = 0;
  TRichTextLevel* Level = nullptr;
  platform::TRect Rect;
  platform::TRect Extent;
  int32_t PenX = 0;
  int32_t PenY = 0;
  int32_t em = 0;
  uint32_t Flags = 0;
  std::vector<TRichTextParagraph> Paragraphs;
  int32_t ParagraphIndex = 0;  // the current paragraph
  int32_t ParagraphCount = 0;
  bool Measured = false;
  bool Measuring = false;
  bool EndOfLine = false;
  bool EndOfRun = false;
  bool EndOfParagraph = false;
  int32_t RunWidth = 0;
  int32_t RunAscent = 0;
  int32_t RunDescent = 0;
  int32_t RunBaseline = 0;
  int32_t TabWidth = 0;
  bool TabPending = false;
  int32_t LineStartX = 0;  // draw pass: where the current line starts (tab stops count from it)

  TRichTextParagraph& Paragraph() { return Paragraphs[static_cast<size_t>(ParagraphIndex)]; }
  TRichTextLevel& LevelAt(int32_t index);
  void ResetLevels();
  void PushLevel();
  void PopLevel();

  template <class Ch> void Run(Cursor<Ch> start, platform::TRect& r);
  template <class Ch> void MeasureParagraph(Cursor<Ch>& c);
  template <class Ch> void MeasureLine(Cursor<Ch>& c);
  template <class Ch> void ReadRun(Cursor<Ch>& c);
  template <class Ch> void ReadToken(Cursor<Ch>& c);
  template <class Ch> void ReadControlWord(Cursor<Ch>& c);
  template <class Ch> void DrawParagraph(Cursor<Ch>& c, bool layoutOnly);
  int32_t LineStart(const TRichTextParagraph& p, const TRichTextLine& line, bool first,
                    platform::TRect& q, bool layoutOnly) const;

  void OutText8(std::string_view piece);
  void OutText16(std::u16string_view piece);
  void OutCodeUnit(char16_t unit);
  void OutSubstitutedText16(std::u16string_view piece);
  void OutBitmap(const platform::TBitmap& bmp);
  void ApplySize(int32_t reference, int32_t percent);

  void DoBold(int32_t n);
  void DoUnderline(int32_t n);
  void DoColor(int32_t n);
  void DoFont(int32_t n);
  void DoFontSize(int32_t n);
  void DoSub(int32_t n);
  void DoSuper(int32_t n);
  void DoBitmap(int32_t n);
  void DoUnicode(int32_t n);
  void DoTab(int32_t n);
  void DoLine(int32_t n);
  void DoPage(int32_t n);
  void DoPar(int32_t n);
  void DoPard(int32_t n);
  void DoCenter(int32_t n);
  void DoLeft(int32_t n);
  void DoRight(int32_t n);
  void DoFirstIndent(int32_t n);
  void DoLeftIndent(int32_t n);
  void DoBaseline(int32_t n);
  void DoWait(int32_t n);
};

}  // namespace simdevice
