/*
 * Draws marked-up text in two passes over the same characters. The measure pass turns the text
 * into paragraph and line records holding width, ascent, descent and a run count; the draw pass
 * places each line from its record and reads that many runs again. Both passes go through ReadRun,
 * ReadToken and the Do... handlers, and Measuring decides whether output adds to the run's size or
 * reaches the canvas. Braces push and pop font levels, and the canvas must hold the current
 * level's font whenever text is measured or drawn. Process relies on the canvas and callback
 * pointers that Draw sets first.
 */
#include "simdevice/RichTextScan.h"

#include <algorithm>
#include "platform/core/Codepage.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace simdevice {

using platform::MulDiv;
using platform::TRect;

namespace {

constexpr uint32_t kAlignBits = rtfCenter | rtfRight;
// Font heights beyond this come only from broken mark-up; they would make huge glyph caches.
constexpr int32_t kMaxCharHeight = 2048;

// Numbers are 1-based and clamped, so 0 and below take the first row and anything above 16 takes
// the last. The first element of a row lands in the lowest byte: n = 2 picks {0, 0, 255} and gives
// 0x02FF0000.
platform::TColor BuiltInColor(int32_t n) {
  static constexpr uint8_t kTable[16][3] = {
      {0, 0, 0},     {0, 0, 255},   {0, 255, 255}, {0, 255, 0},   {255, 0, 255}, {255, 0, 0},
      {255, 255, 0}, {255, 255, 255}, {0, 0, 128}, {0, 128, 128}, {0, 128, 0},   {128, 0, 128},
      {128, 0, 0},   {128, 128, 0}, {128, 128, 128}, {192, 192, 192}};
  const int32_t i = std::clamp(n, 1, 16) - 1;
  const uint32_t rgb = kTable[i][0] | (kTable[i][1] << 8) | (kTable[i][2] << 16);
  return static_cast<platform::TColor>(0x02000000u | rgb);
}

}  // namespace

// The text being read; anything at or past End reads as code 0, so nothing reads past the text.
template <class Ch>
struct TRichTextScan::Cursor {
  const Ch* P;
  const Ch* End;
  uint32_t At(size_t ahead = 0) const {
    // Compares the distance left instead of forming P + ahead, which could point beyond the end of
    // the text.
    if (static_cast<size_t>(End - P) <= ahead) return 0;
    // Going through the unsigned type keeps a byte such as 0x80 at 128 where char is signed.
    return static_cast<uint32_t>(static_cast<std::make_unsigned_t<Ch>>(P[ahead]));
  }
};

TRichTextScan::TRichTextScan() {
  struct Entry {
    const char* name;
    void (TRichTextScan::*handler)(int32_t);
  };
  // ReadControlWord matches lowercase letters only and drops names of more than 8, so a new entry
  // has to fit both limits. A handler gets 0 when the mark-up gives no number.
  static constexpr Entry kWords[] = {
      {"b", &TRichTextScan::DoBold},         {"bmres", &TRichTextScan::DoBitmap},
      {"cf", &TRichTextScan::DoColor},       {"f", &TRichTextScan::DoFont},
      {"fi", &TRichTextScan::DoFirstIndent}, {"fs", &TRichTextScan::DoFontSize},
      {"li", &TRichTextScan::DoLeftIndent},  {"line", &TRichTextScan::DoLine},
      {"page", &TRichTextScan::DoPage},      {"par", &TRichTextScan::DoPar},
      {"pard", &TRichTextScan::DoPard},      {"qc", &TRichTextScan::DoCenter},
      {"ql", &TRichTextScan::DoLeft},        {"qr", &TRichTextScan::DoRight},
      {"sub", &TRichTextScan::DoSub},        {"super", &TRichTextScan::DoSuper},
      {"tab", &TRichTextScan::DoTab},        {"u", &TRichTextScan::DoUnicode},
      {"ul", &TRichTextScan::DoUnderline},   {"wait", &TRichTextScan::DoWait},
      {"y", &TRichTextScan::DoBaseline}};
  for (const Entry& e : kWords) Words.emplace(e.name, TRTFToken{e.handler});
}

TRichTextScan::~TRichTextScan() = default;

// --- levels ----------------------------------------------------------------------------------

TRichTextLevel& TRichTextScan::LevelAt(int32_t index) {
  // Levels are created on demand and kept for later requests. Each sits behind its own pointer, so
  // references such as the one PushLevel holds survive when the vector grows.
  while (FontLevels.size() <= static_cast<size_t>(index))
    FontLevels.push_back(std::make_unique<TRichTextLevel>(*this));
  return *FontLevels[static_cast<size_t>(index)];
}

// Level 0 current, then level 1 a copy of it, current.
void TRichTextScan::ResetLevels() {
  LevelIndex = 0;
  Level = &LevelAt(0);
  PushLevel();
}

void TRichTextScan::PushLevel() {
  TRichTextLevel& previous = *Level;
  ++LevelIndex;
  Level = &LevelAt(LevelIndex);
  Level->CopyFrom(previous);
  // The canvas may hold another font at this point, as after a finished pass, so it is set even
  // though the level is a plain copy.
  Canvas->Font = Level->Font;
}

void TRichTextScan::PopLevel() {
  // Surplus closing braces are ignored, so level 0 keeps the request's base font for DoFont and
  // for the next pass.
  if (LevelIndex < 2) return;  // the outermost mark-up level stays
  --LevelIndex;
  Level = &LevelAt(LevelIndex);
  // No metrics are read here: the level still has those that belong to its font.
  Canvas->Font = Level->Font;
}

// --- request ---------------------------------------------------------------------------------

void TRichTextScan::Draw(platform::TCanvas& canvas, std::string_view text, const TRect& rect,
                         uint32_t flags, const TRichTextGetFontName& getFontName,
                         const TRichTextGetColor& getColor, const TRichTextGetBitmap& getBitmap) {
  std::u16string wide;
  // Only the five characters of the prefix are cut off, so a blank after it is drawn as text.
  const bool utf8 = text.substr(0, 5) == "\\utf8";
  if (utf8) wide = platform::Utf8ToUtf16(text.substr(5));
  const std::u16string* wideText = utf8 ? &wide : nullptr;

  Canvas = &canvas;
  // An unset callback is stored as null, which is what the handlers test before using their
  // fallback. The pointers refer to the caller's objects and are valid only during this call.
  GetFontName = getFontName ? &getFontName : nullptr;
  GetColor = getColor ? &getColor : nullptr;
  GetBitmap = getBitmap ? &getBitmap : nullptr;
  // Forces the first Process call to measure. A second call within the same request finds the
  // records ready and only draws.
  Measured = false;

  TRect r2 = rect;
  if (flags & rtfCalcRect) {
    Process(r2, flags & ~(rtfBlockCenter | rtfBottom | rtfVCenter), wideText, text);
  } else if (flags & (rtfBlockCenter | rtfVCenter | rtfBottom)) {
    // A layout-only pass comes first, because the size of the text must be known before the block
    // can be moved. It leaves the occupied rectangle in r2.
    Process(r2, flags | rtfCalcRect, wideText, text);
    if (flags & rtfBlockCenter) {
      // With rect from 0 to 200 and text 80 wide, dx is 60 and the block runs from 60 to 140. Text
      // wider than rect gives a negative dx and sticks out evenly on both sides.
      const int32_t dx = (rect.Right - r2.Right) / 2;
      r2.Left += dx;
      r2.Right += dx;
    } else {
      // The full width is needed again so that right-aligned and centred lines are placed within
      // the request's rectangle, not within the text's own width.
      r2.Right = rect.Right;
    }
    int32_t dy = 0;
    if (flags & rtfVCenter)
      dy = (rect.Bottom - r2.Bottom) / 2;
    else if (flags & rtfBottom)
      dy = rect.Bottom - r2.Bottom;
    r2.Top += dy;
    r2.Bottom += dy;
    // Line breaks are not worked out again here; they stay as measured against the original width,
    // whatever r2 has become.
    Process(r2, flags, wideText, text);
  } else {
    Process(r2, flags, wideText, text);
  }
  Canvas = nullptr;
  GetFontName = nullptr;
  GetColor = nullptr;
  GetBitmap = nullptr;
}

namespace {
// Puts the canvas's font and text alignment back however the pass ends.
class CanvasTextGuard {
 public:
  // Saved holds the font meanwhile.
  CanvasTextGuard(platform::TCanvas& c, bool align, platform::TFont& saved)
      : canvas_(c), font_(saved), align_(c.TextAlign()), restoreAlign_(align) {
    // Copies into storage that outlives the guard, so the scan's SavedFont must not be used for
    // anything else until the pass ends.
    font_ = c.Font;
  }
  ~CanvasTextGuard() {
    canvas_.Font = font_;
    // A layout-only pass never changes the alignment, so there is nothing to put back.
    if (restoreAlign_) canvas_.SetTextAlign(align_);
  }
  CanvasTextGuard(const CanvasTextGuard&) = delete;
  CanvasTextGuard& operator=(const CanvasTextGuard&) = delete;

 private:
  platform::TCanvas& canvas_;
  platform::TFont& font_;
  uint32_t align_;
  bool restoreAlign_;
};
}  // namespace

void TRichTextScan::Process(TRect& r, uint32_t flags, const std::u16string* wideText,
                            std::string_view text) {
  Rect = r;
  // Starts as an empty rectangle at the top left corner. Text without any paragraph leaves it so,
  // and that is what a layout-only caller gets back.
  Extent = TRect{r.Left, r.Top, r.Left, r.Top};
  Flags = flags;
  LevelIndex = 0;
  if (wideText)
    Run(Cursor<char16_t>{wideText->data(), wideText->data() + wideText->size()}, r);
  else
    Run(Cursor<char>{text.data(), text.data() + text.size()}, r);
}

template <class Ch>
void TRichTextScan::Run(Cursor<Ch> start, TRect& r) {
  const bool layoutOnly = (Flags & rtfCalcRect) != 0;
  // Must come before any font or alignment change, since it records the canvas's state at this
  // moment.
  CanvasTextGuard guard(*Canvas, !layoutOnly, SavedFont);
  if (!layoutOnly) Canvas->SetTextAlign(platform::TA_BASELINE | platform::TA_LEFT);

  if (!Measured) {
    TRichTextLevel& base = LevelAt(0);
    // The font the canvas has when measuring starts is the base of the whole request; em, the tab
    // width and level 0 all derive from it.
    base.Font = Canvas->Font;
    base.Refresh(*Canvas);
    // A font without an average width would make every tab stop divide by zero.
    TabWidth = std::max(1, 8 * base.Metrics.tmAveCharWidth);
    em = base.Metrics.tmHeight - base.Metrics.tmInternalLeading;
    ResetLevels();
    ParagraphCount = 0;
    Measuring = true;
    PenY = r.Top;
    // Works on a copy, because the draw pass has to begin at the same place again.
    Cursor<Ch> c = start;
    while (c.At() != 0) MeasureParagraph(c);
    // Set only after the whole text is measured, so an exception on the way cannot leave
    // half-built records marked as ready.
    Measured = true;
  }

  Measuring = false;
  Cursor<Ch> c = start;
  PenY = r.Top;
  ResetLevels();  // level 0 still holds the request's base font; the canvas may not any more
  // Level 1 was just copied from level 0; this hands its font to the canvas and reads matching
  // metrics before the first run is replayed.
  Level->Refresh(*Canvas);
  for (ParagraphIndex = 0; ParagraphIndex < ParagraphCount; ++ParagraphIndex)
    DrawParagraph(c, layoutOnly);
  if (layoutOnly) r = Extent;
}

// --- measure pass ----------------------------------------------------------------------------

template <class Ch>
void TRichTextScan::MeasureParagraph(Cursor<Ch>& c) {
  ++ParagraphCount;
  // Records from earlier requests are reused along with their line storage, so ParagraphCount, not
  // the vector's size, tells how many are valid.
  if (Paragraphs.size() < static_cast<size_t>(ParagraphCount)) Paragraphs.emplace_back();
  ParagraphIndex = ParagraphCount - 1;
  TRichTextParagraph& p = Paragraph();
  if (ParagraphIndex == 0) {
    // Stores all request flags, but LineStart tests just the right and centre bits.
    p.Alignment = Flags;
    p.FirstIndent = p.LeftIndent = p.RightIndent = 0;
  } else {
    // Taken after the vector may have grown, as an earlier reference could dangle. Alignment and
    // indents carry over from paragraph to paragraph until mark-up changes them.
    const TRichTextParagraph& prev = Paragraphs[static_cast<size_t>(ParagraphIndex - 1)];
    p.Alignment = prev.Alignment;
    p.FirstIndent = prev.FirstIndent;
    p.LeftIndent = prev.LeftIndent;
    p.RightIndent = prev.RightIndent;
  }
  p.LineCount = 0;
  EndOfParagraph = false;
  while (!EndOfParagraph) MeasureLine(c);
}

namespace {
// Appends a line and makes it current. A reused record still holds old numbers, so it is
// overwritten with zeros. Growing the vector invalidates pointers to lines taken earlier.
void NewLine(TRichTextParagraph& p) {
  ++p.LineCount;
  if (p.Lines.size() < static_cast<size_t>(p.LineCount)) p.Lines.emplace_back();
  p.CurrentLine = p.LineCount - 1;
  p.Lines[static_cast<size_t>(p.CurrentLine)] = TRichTextLine{};
}
}  // namespace

// Adds runs until one ends the line. A wrap can start further line records inside the same call,
// so one call may produce several lines.
template <class Ch>
void TRichTextScan::MeasureLine(Cursor<Ch>& c) {
  EndOfLine = false;
  NewLine(Paragraph());
  while (!EndOfLine) {
    ReadRun(c);
    TRichTextParagraph& p = Paragraph();  // a run never adds paragraphs, but stay safe
    TRichTextLine* line = &p.Lines[static_cast<size_t>(p.CurrentLine)];
    if (Flags & rtfWordBreak) {
      // Computed in 64 bits because large indents could overflow. A negative first indent gives
      // the first line more room.
      int64_t room = static_cast<int64_t>(Rect.Right) - Rect.Left - p.LeftIndent - p.RightIndent;
      if (p.CurrentLine == 0) room -= p.FirstIndent;
      // With room 100, a line of 70 and a run of 40, the run moves to a new line. A run on a still
      // empty line stays there however wide it is; otherwise each wrap would leave an empty line
      // behind.
      if (line->Width > 0 && room < static_cast<int64_t>(line->Width) + RunWidth) {
        NewLine(p);
        line = &p.Lines[static_cast<size_t>(p.CurrentLine)];
      }
    }
    // Counted after the wrap decision, so the run belongs to the line it is drawn on. The draw
    // pass replays exactly this many.
    ++line->RunCount;
    if (RunBaseline != 0) line->BaselineY = RunBaseline;
    // A run without width, such as the one of an empty line, still gives the line the height of
    // the current font.
    if (RunWidth > 0) {
      line->Width = platform::Saturate32(static_cast<int64_t>(line->Width) + RunWidth);
      line->Ascent = std::max(line->Ascent, RunAscent);
      line->Descent = std::max(line->Descent, RunDescent);
    } else {
      line->Ascent = std::max(line->Ascent, Level->Metrics.tmAscent);
      line->Descent = std::max(line->Descent, Level->Metrics.tmDescent);
    }
    // Moves the width to the next tab stop, even from an exact stop: with a tab width of 64, both
    // 64 and 70 become 128.
    if (TabPending)
      line->Width = platform::Saturate32((static_cast<int64_t>(line->Width) / TabWidth + 1) * TabWidth);
  }
}

// --- draw pass -------------------------------------------------------------------------------

int32_t TRichTextScan::LineStart(const TRichTextParagraph& p, const TRichTextLine& line,
                                 bool first, TRect& q, bool layoutOnly) const {
  // Returns the x where the line begins. When only laying out, alignment is ignored and q is
  // widened to hold the line; when drawing, q is the request's rectangle and stays unchanged.
  const int32_t firstIndent = first ? p.FirstIndent : 0;
  if (!layoutOnly && (p.Alignment & rtfRight))
    return platform::Saturate32(static_cast<int64_t>(q.Right) - p.RightIndent - firstIndent - line.Width);
  // Halves the sum of both edges less the width: from 0 to 200 without indents, a line of 50
  // starts at 75.
  if (!layoutOnly && (p.Alignment & rtfCenter))
    return MulDiv(platform::Saturate32(static_cast<int64_t>(q.Left) + q.Right + p.LeftIndent -
                                       p.RightIndent - line.Width),
                  1, 2);
  const int32_t x = platform::Saturate32(static_cast<int64_t>(q.Left) + p.LeftIndent + firstIndent);
  if (layoutOnly)
    q.Right = std::max(q.Right, platform::Saturate32(static_cast<int64_t>(x) + line.Width + p.RightIndent));
  return x;
}

template <class Ch>
void TRichTextScan::DrawParagraph(Cursor<Ch>& c, bool layoutOnly) {
  TRichTextParagraph& p = Paragraph();
  for (p.CurrentLine = 0; p.CurrentLine < p.LineCount; ++p.CurrentLine) {
    const TRichTextLine& line = p.Lines[static_cast<size_t>(p.CurrentLine)];
    // Between lines PenY is the top of the next line, and while a line is drawn it is the
    // baseline. With top 100, ascent 12 and descent 3, the baseline is 112 and the next line
    // starts at 115.
    const int32_t natural = platform::Saturate32(static_cast<int64_t>(PenY) + line.Ascent);
    const int32_t given = platform::Saturate32(static_cast<int64_t>(Rect.Top) + line.BaselineY);
    // A baseline given by the mark-up counts from the top of the rectangle and replaces the
    // natural one, and the lines after it follow from there. Zero or less means none was given.
    const int32_t b = line.BaselineY >= 1 ? given : natural;
    Extent.Bottom = line.BaselineY >= 1 ? std::max(natural, given) : natural;
    PenX = LineStart(p, line, p.CurrentLine == 0, layoutOnly ? Extent : Rect, layoutOnly);
    LineStartX = PenX;
    PenY = b;
    // Layout needs just the line records, so the text is not read again.
    if (!layoutOnly)
      for (int32_t i = 0; i < line.RunCount; ++i) ReadRun(c);
    PenY = platform::Saturate32(static_cast<int64_t>(PenY) + line.Descent);
  }
}

// --- tokens ----------------------------------------------------------------------------------

template <class Ch>
void TRichTextScan::ReadRun(Cursor<Ch>& c) {
  // A run is normally a word with its trailing blank, and is the smallest piece that can wrap. Run
  // ends must fall at the same places in both passes, or the replayed counts would no longer match
  // the text.
  EndOfRun = false;
  RunWidth = RunAscent = RunDescent = RunBaseline = 0;
  TabPending = false;
  while (!EndOfRun) ReadToken(c);  // every token consumes a character or ends the run
}

template <class Ch>
void TRichTextScan::ReadToken(Cursor<Ch>& c) {
  const uint32_t ch = c.At();
  if (ch == 0) {
    // Ends all three loops at once. A zero character inside the text stops it in the same way as
    // its real end.
    EndOfRun = EndOfLine = EndOfParagraph = true;
    return;
  }
  if (ch == 13) {
    // A carriage return, with or without a line feed, is one line break, also when rtfSingleLine
    // is set.
    ++c.P;
    if (c.At() == 10) ++c.P;
    EndOfRun = EndOfLine = true;
    return;
  }
  if (ch <= 32) {
    // A blank or a control character (a lone TAB or LF) is a piece of its own, drawn as a
    // blank: a real font would show its missing-glyph box for a control character.
    ++c.P;
    if constexpr (sizeof(Ch) == 1) OutText8(" "); else OutText16(u" ");
    EndOfRun = true;
    return;
  }
  if (ch == '\\') {
    const uint32_t next = c.At(1);
    // An escaped backslash or brace is drawn as one character and does not end the run, so the
    // word around it cannot wrap there.
    if (next == '\\' || next == '{' || next == '}') {
      const std::basic_string_view<Ch> piece(c.P + 1, 1);
      c.P += 2;
      if constexpr (sizeof(Ch) == 1) OutText8(piece); else OutSubstitutedText16(piece);
      return;
    }
    ++c.P;
    // Consumes at least the backslash even when no name follows; in "\*" the star is then read as
    // ordinary text.
    ReadControlWord(c);
    return;
  }
  if (ch == '{') {
    ++c.P;
    PushLevel();
    return;
  }
  if (ch == '}') {
    ++c.P;
    PopLevel();
    return;
  }
  // The first character is known to be plain, so the loop always takes at least one and ReadRun
  // makes progress.
  const Ch* from = c.P;
  for (;;) {
    const uint32_t k = c.At();
    if (k <= 32 || k == '\\' || k == '{' || k == '}') break;
    ++c.P;
  }
  const std::basic_string_view<Ch> piece(from, static_cast<size_t>(c.P - from));
  if constexpr (sizeof(Ch) == 1) OutText8(piece); else OutSubstitutedText16(piece);
}

// After the backslash: the name, an optional signed number, one optional space.
template <class Ch>
void TRichTextScan::ReadControlWord(Cursor<Ch>& c) {
  char name[8];
  size_t length = 0;
  while (c.At() >= 'a' && c.At() <= 'z') {
    // Letters beyond the buffer are counted but not stored, so a long name is consumed whole and
    // then rejected by its length.
    if (length < sizeof name) name[length] = static_cast<char>(c.At());
    ++length;
    ++c.P;
  }
  bool negative = false;
  // A minus sign belongs to the number only if a digit follows; otherwise it stays in the text.
  if (c.At() == '-' && c.At(1) >= '0' && c.At(1) <= '9') {
    negative = true;
    ++c.P;
  }
  uint32_t magnitude = 0;  // wraps modulo 2^32 like a 32-bit register, never undefined
  while (c.At() >= '0' && c.At() <= '9') {
    magnitude = magnitude * 10u + (c.At() - '0');
    ++c.P;
  }
  // Just one space is part of the control word; a second one is drawn.
  if (c.At() == ' ') ++c.P;
  if (length == 0 || length > sizeof name) return;
  const auto it = Words.find(std::string_view(name, length));
  // Unknown words vanish together with their number and space.
  if (it == Words.end()) return;
  // Negates in unsigned arithmetic, which has no overflow: magnitude 5 becomes 0xFFFFFFFB, that is
  // -5.
  const int32_t n = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
  (this->*(it->second.Handler))(n);
}

// --- output ----------------------------------------------------------------------------------

void TRichTextScan::OutText8(std::string_view piece) {
  // Measuring adds up the run's width and keeps its tallest ascent and descent; drawing puts the
  // piece at the pen and moves the pen by the same width. Text of both character sizes follows
  // this scheme, so positions agree with the measured lines.
  if (Measuring) {
    RunWidth = platform::Saturate32(static_cast<int64_t>(RunWidth) + Canvas->TextWidth(piece));
    RunAscent = std::max(RunAscent, Level->Metrics.tmAscent);
    RunDescent = std::max(RunDescent, Level->Metrics.tmDescent);
  } else {
    // A positive BaselineOffset lowers the text, a negative one raises it.
    Canvas->TextOut(PenX, platform::Saturate32(static_cast<int64_t>(PenY) + Level->BaselineOffset), piece);
    PenX = platform::Saturate32(static_cast<int64_t>(PenX) + Canvas->TextWidth(piece));
  }
}

void TRichTextScan::OutText16(std::u16string_view piece) {
  // OutSubstitutedText16 passes empty slices, which would otherwise still raise the run's ascent
  // and descent.
  if (piece.empty()) return;
  if (Measuring) {
    RunWidth = platform::Saturate32(static_cast<int64_t>(RunWidth) + Canvas->TextWidthW(piece));
    RunAscent = std::max(RunAscent, Level->Metrics.tmAscent);
    RunDescent = std::max(RunDescent, Level->Metrics.tmDescent);
  } else {
    Canvas->TextOutW(PenX, platform::Saturate32(static_cast<int64_t>(PenY) + Level->BaselineOffset), piece);
    PenX = platform::Saturate32(static_cast<int64_t>(PenX) + Canvas->TextWidthW(piece));
  }
}

// Fullwidth ASCII and the ideographic comma and stop are drawn as their 8-bit look-alikes,
// halfwidth katakana as their normal forms.
void TRichTextScan::OutCodeUnit(char16_t u) {
  if (u < 0x20) u = u' ';  // "\u" with no number or a control code: a blank, as in the text
  static constexpr char16_t kHalfwidthKana[59] = {
      0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3,
      0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
      0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA,
      0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF,
      0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED,
      0x30EF, 0x30F3, 0x3099, 0x309A};
  // The look-alike is set between two blanks: 0xFF21 becomes " A ".
  if (u >= 0xFF01 && u <= 0xFF5E) {
    const char s[3] = {' ', static_cast<char>(u - 0xFF01 + 0x21), ' '};
    OutText8(std::string_view(s, 3));
  } else if (u >= 0xFF65 && u <= 0xFF9F) {
    // The table has one entry for each unit from 0xFF65 to 0xFF9F, so the index stays within its
    // 59 entries.
    const char16_t k = kHalfwidthKana[u - 0xFF65];
    OutText16(std::u16string_view(&k, 1));
  } else if (u == 0x3001) {
    OutText8(",");
  } else if (u == 0x3002) {
    OutText8(".");
  } else {
    OutText16(std::u16string_view(&u, 1));
  }
}

namespace {
// Must name the same units as the special branches of OutCodeUnit; one left out here would be
// drawn unchanged when it appears directly in the text.
bool Substituted(char16_t u) {
  return (u >= 0xFF01 && u <= 0xFF5E) || (u >= 0xFF65 && u <= 0xFF9F) || u == 0x3001 || u == 0x3002;
}
}  // namespace

void TRichTextScan::OutSubstitutedText16(std::u16string_view piece) {
  // Plain stretches go out whole and each substituted unit on its own: "ab", 0x3001, "c" becomes
  // three outputs, with "," in the middle.
  size_t from = 0;
  for (size_t i = 0; i < piece.size(); ++i) {
    if (!Substituted(piece[i])) continue;
    OutText16(piece.substr(from, i - from));
    OutCodeUnit(piece[i]);
    from = i + 1;
  }
  OutText16(piece.substr(from));
}

void TRichTextScan::OutBitmap(const platform::TBitmap& bmp) {
  const int32_t h = bmp.Height();
  // A bitmap normally stands on the baseline. In a vertically centred single line its middle is
  // set to the middle of the font's height: with h 40, font height 16 and descent 4, 24 lie above
  // the baseline and 16 below.
  int32_t above = h;
  if ((Flags & rtfSingleLine) && (Flags & rtfVCenter))
    above = MulDiv(platform::Saturate32(static_cast<int64_t>(h) + Level->Metrics.tmHeight), 1, 2) -
            Level->Metrics.tmDescent;
  const int32_t below = h - above;
  if (Measuring) {
    RunWidth = platform::Saturate32(static_cast<int64_t>(RunWidth) + bmp.Width());
    RunAscent = std::max(RunAscent, above);
    RunDescent = std::max(RunDescent, below);
  } else {
    if (bmp.Width() > 0 && h > 0) Canvas->Draw(PenX, PenY - above, bmp);
    PenX = platform::Saturate32(static_cast<int64_t>(PenX) + bmp.Width());
  }
}

// --- control words ---------------------------------------------------------------------------

void TRichTextScan::ApplySize(int32_t reference, int32_t percent) {
  // The reference is a height without internal leading. From 100 percent up the size is set
  // outright, within 1 to kMaxCharHeight. Below that the font can only shrink, and not under 8: 80
  // percent of 20 gives 16, but a font already at 10 stays as it is.
  int32_t a = MulDiv(reference, percent, 100);
  if (percent >= 100) {
    a = std::clamp(a, 1, kMaxCharHeight);
    Level->Font.SetHeight(-a);
  } else {
    a = std::max(a, 8);
    const int32_t current = Level->Font.Height() < 0 ? -Level->Font.Height() : Level->Font.Height();
    if (a < current) Level->Font.SetHeight(-a);
  }
  Level->FontChanged(*Canvas);
}

void TRichTextScan::DoBold(int32_t) {
  // The number is ignored. No handler removes a style; it ends when a closing brace returns to a
  // level without it.
  Level->Font.SetStyle(Level->Font.Style().Include(platform::TFontStyle::fsBold));
  Level->FontChanged(*Canvas);
}

void TRichTextScan::DoUnderline(int32_t) {
  Level->Font.SetStyle(Level->Font.Style().Include(platform::TFontStyle::fsUnderline));
  Level->FontChanged(*Canvas);
}

void TRichTextScan::DoColor(int32_t n) {
  Level->Font.SetColor(GetColor ? (*GetColor)(n) : BuiltInColor(n));
  // A colour leaves the metrics alone, but this call is also what hands the changed font to the
  // canvas.
  Level->FontChanged(*Canvas);
}

void TRichTextScan::DoFont(int32_t n) {
  std::string name;
  // Without a callback, numbers up to 0 bring back the base font's name and others change nothing.
  // An empty name from the callback keeps the current font too.
  if (GetFontName)
    (*GetFontName)(n, name);
  else if (n <= 0)
    name = LevelAt(0).Font.Name();
  if (name.empty()) return;
  Level->Font.SetName(name);
  Level->FontChanged(*Canvas);
}

// Percentages refer to the base font, so repeating the word does not compound.
void TRichTextScan::DoFontSize(int32_t n) { ApplySize(em, n); }

void TRichTextScan::DoSub(int32_t) {
  // Copied because ApplySize replaces the level's metrics, and the offset needs both old and new.
  // With old descent 4, old leading 4 and new descent 3, the text moves down by 5.
  const platform::TTextMetric before = Level->Metrics;
  ApplySize(before.tmHeight - before.tmInternalLeading, 80);
  Level->BaselineOffset = before.tmDescent + before.tmInternalLeading - Level->Metrics.tmDescent;
}

void TRichTextScan::DoSuper(int32_t) {
  const platform::TTextMetric before = Level->Metrics;
  ApplySize(before.tmHeight - before.tmInternalLeading, 80);
  // With old ascent 16, new ascent 13 and new leading 3 this gives -6, which raises the text.
  Level->BaselineOffset = Level->Metrics.tmAscent - before.tmAscent - Level->Metrics.tmInternalLeading;
}

void TRichTextScan::DoBitmap(int32_t n) {
  if (GetBitmap) {
    OutBitmap((*GetBitmap)(n));
  } else {
    // No built-in bitmap resources are linked in: the empty bitmap stands for a missing one.
    const platform::TBitmap empty;
    OutBitmap(empty);
  }
}

// Keeps the low 16 bits, so codes written as negative numbers work: -191 becomes 0xFF41.
void TRichTextScan::DoUnicode(int32_t n) { OutCodeUnit(static_cast<char16_t>(static_cast<uint32_t>(n) & 0xFFFF)); }

void TRichTextScan::DoTab(int32_t) {
  // While measuring, the tab is only noted, because MeasureLine may still move the run to a new
  // line before rounding the width. Drawing moves the pen: with a line start of 10, a tab width of
  // 64 and the pen at 80, it goes to 138.
  EndOfRun = true;
  if (Measuring)
    TabPending = true;
  else
    PenX = platform::Saturate32(
        LineStartX + (static_cast<int64_t>(PenX - static_cast<int64_t>(LineStartX)) / TabWidth + 1) * TabWidth);
}

void TRichTextScan::DoLine(int32_t) {
  // In single-line mode a blank takes the place of the break. When drawing, EndOfLine has no
  // effect, as the recorded counts decide where lines end.
  EndOfRun = true;
  if (Flags & rtfSingleLine)
    OutText8(" ");
  else
    EndOfLine = true;
}

void TRichTextScan::DoPage(int32_t) {
  EndOfRun = true;
  if (!(Flags & rtfSingleLine)) EndOfLine = true;
}

void TRichTextScan::DoPar(int32_t) {
  EndOfRun = true;
  if (!(Flags & rtfSingleLine)) EndOfLine = EndOfParagraph = true;
}

void TRichTextScan::DoPard(int32_t) {
  // Paragraph settings are written only while measuring. They apply to the whole paragraph,
  // wherever the word stands in it, and drawing must find them as they were recorded.
  if (!Measuring) return;
  TRichTextParagraph& p = Paragraph();
  // Returns to the alignment the request asked for, not to plain left.
  p.Alignment = Flags & kAlignBits;
  p.FirstIndent = p.LeftIndent = p.RightIndent = 0;
}

void TRichTextScan::DoCenter(int32_t) {
  if (Measuring) Paragraph().Alignment = (Paragraph().Alignment & ~kAlignBits) | rtfCenter;
}

void TRichTextScan::DoLeft(int32_t) {
  if (Measuring) Paragraph().Alignment &= ~kAlignBits;
}

void TRichTextScan::DoRight(int32_t) {
  if (Measuring) Paragraph().Alignment = (Paragraph().Alignment & ~kAlignBits) | rtfRight;
}

void TRichTextScan::DoFirstIndent(int32_t n) {
  if (!Measuring) return;
  TRichTextParagraph& p = Paragraph();
  // Indents scale with the base font: with em 20, n = 227 gives 20.
  p.FirstIndent = MulDiv(n, em, 227);
  // Keeps the first line from starting left of the rectangle. With em 20, n = -227 gives -20, and
  // a left indent of 0 is raised to 20.
  if (static_cast<int64_t>(p.FirstIndent) + p.LeftIndent < 0) p.LeftIndent = platform::Saturate32(-static_cast<int64_t>(p.FirstIndent));
}

void TRichTextScan::DoLeftIndent(int32_t n) {
  if (!Measuring) return;
  TRichTextParagraph& p = Paragraph();
  p.LeftIndent = MulDiv(n, em, 227);
  // The same rule, but here the first indent gives way, so the word read last keeps its value and
  // the order of the two matters.
  if (static_cast<int64_t>(p.FirstIndent) + p.LeftIndent < 0) p.FirstIndent = platform::Saturate32(-static_cast<int64_t>(p.LeftIndent));
}

void TRichTextScan::DoBaseline(int32_t n) {
  // ReadRun clears this at each run, and MeasureLine copies it to the line that receives the run.
  // A result of 0 leaves the line's baseline as it was.
  if (Measuring) RunBaseline = MulDiv(n, em, 227);
}

void TRichTextScan::DoWait(int32_t) {}

}  // namespace simdevice
