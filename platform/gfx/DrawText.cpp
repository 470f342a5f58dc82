/*
 * Turns a string and a rectangle into placed lines of text, or into their measured size. Both
 * entry points decode to UTF-32 and meet in DrawAny, which gets index ranges with widths from
 * Layout, then either writes the extent into the rectangle or draws line by line. Widths and
 * positions are summed in 64 bits and narrowed late, so very long text does not wrap round.
 */
#include "platform/gfx/DrawText.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Charset.h"
#include "platform/gfx/FontFace.h"

namespace platform {

namespace {

struct Line {
  size_t begin, end;  // code points [begin, end)
  int64_t width;
};

int64_t Width(TFontFace& face, std::u32string_view s) {
  int64_t w = 0;
  for (char32_t c : s) w += face.Advance(c);
  return w;
}

// Cuts the text into lines: at CR, LF and CR LF unless single line, and at spaces where a
// word would pass the right edge when word-breaking. The spaces at a wrap are dropped.
std::vector<Line> Layout(TFontFace& face, const std::u32string& t, int64_t room, uint32_t flags) {
  std::vector<Line> lines;
  const bool single = (flags & DT_SINGLELINE) != 0, wrap = (flags & DT_WORDBREAK) != 0 && !single;
  size_t i = 0;
  // Empty text, or text that ends in a break, still gets a last empty line: "a\r\n" gives [0,1)
  // and [3,3), so two line heights.
  while (true) {
    size_t end = i;
    if (single) {
      end = t.size();
    } else {
      while (end < t.size() && t[end] != U'\r' && t[end] != U'\n') ++end;
    }
    // One paragraph [i, end).
    size_t start = i;
    if (!wrap) {
      lines.push_back({start, end, Width(face, std::u32string_view(t).substr(start, end - start))});
    } else {
      while (true) {
        // lastBreak is the latest space seen and wAtBreak the width before it. With advances of 10
        // and room 35, "ab cd" would reach 40 at c, so [0,2) of width 20 is cut and the next line
        // starts at 3. A space at start itself is not a cut, as that would add an empty line.
        size_t pos = start, lastBreak = std::string::npos;
        int64_t w = 0, wAtBreak = 0;
        while (pos < end) {
          const int64_t a = face.Advance(t[pos]);
          if (t[pos] == U' ') {
            lastBreak = pos;
            wAtBreak = w;
          } else if (w + a > room && lastBreak != std::string::npos && lastBreak > start) {
            break;
          }
          w += a;
          ++pos;
        }
        if (pos >= end) {
          lines.push_back({start, end, w});
          break;
        }
        lines.push_back({start, lastBreak, wAtBreak});
        start = lastBreak;
        while (start < end && t[start] == U' ') ++start;
        if (start >= end) break;
      }
    }
    if (end >= t.size()) break;
    i = end + ((t[end] == U'\r' && end + 1 < t.size() && t[end + 1] == U'\n') ? 2 : 1);
  }
  return lines;
}

int32_t DrawAny(TCanvas& c, const std::u32string& text, TRect& r, uint32_t flags) {
  TFontFace& face = c.Face();
  const int32_t lh = face.Metrics().tmHeight;
  const std::vector<Line> lines = Layout(face, text, r.Width(), flags);
  const int64_t total = static_cast<int64_t>(lines.size()) * lh;
  if (flags & DT_CALCRECT) {
    // Layout has already used the old width, so Right can be overwritten here; it may shrink, or
    // grow past the room given.
    int64_t widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    r.Right = static_cast<int32_t>(std::min<int64_t>(int64_t{r.Left} + widest, INT32_MAX));
    r.Bottom = static_cast<int32_t>(std::min<int64_t>(int64_t{r.Top} + total, INT32_MAX));
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
  }
  int64_t top = r.Top;
  if (flags & DT_SINGLELINE) {
    // With a height of 20 and a cell of 13, centred text starts 3 rows down.
    if (flags & DT_VCENTER)
      top = r.Top + (r.Height() - lh) / 2;
    else if (flags & DT_BOTTOM)
      top = int64_t{r.Bottom} - lh;
  }
  TCanvasStateGuard keep(c);
  // x and top below are the upper left corner of a line's cell, so the alignment has to match.
  c.SetTextAlign(TA_LEFT | TA_TOP);
  if (!(flags & DT_NOCLIP)) c.IntersectClipRect(r);
  for (const Line& l : lines) {
    int64_t x = r.Left;
    if (flags & DT_CENTER)
      x = r.Left + (r.Width() - l.width) / 2;
    else if (flags & DT_RIGHT)
      x = int64_t{r.Right} - l.width;
    std::u16string piece;  // drawn through the UTF-16 entry; code points above the BMP as pairs
    for (size_t k = l.begin; k < l.end; ++k) {
      const char32_t cp = text[k];
      if (cp >= 0x10000) {
        // U+1F600 leaves F600 after the subtraction, which gives the pair D83D DE00.
        piece.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        piece.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        piece.push_back(static_cast<char16_t>(cp));
      }
    }
    // A line whose position does not fit 32 bits is skipped, since narrowing would draw it
    // elsewhere; top still advances.
    if (x >= INT32_MIN && x <= INT32_MAX && top >= INT32_MIN && top <= INT32_MAX)
      c.TextOutW(static_cast<int32_t>(x), static_cast<int32_t>(top), piece);
    top += lh;
  }
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace

int32_t DrawText(TCanvas& c, std::string_view text, TRect& r, uint32_t flags) {
  return DrawAny(c, DecodeWindows1252(text), r, flags);
}

int32_t DrawTextW(TCanvas& c, std::u16string_view text, TRect& r, uint32_t flags) {
  return DrawAny(c, DecodeUtf16(text), r, flags);
}

}  // namespace platform
