/*
 * Draws a touch key and chooses its text and glyph. PaintKey is the full path: background, frame
 * with LED, then a glyph that either takes its own place and shrinks the text rectangle, or joins
 * the text as inline bitmap 1. PaintBody and DrawKeyText are the separate steps for keys that
 * arrange their own contents. The glyph setters redraw on a real change only.
 */
#include "frontpanel/TouchButton.h"

#include "frontpanel/KeyBody.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "simdevice/SimControlLayout.h"
#include "values/Value.h"

namespace frontpanel {

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;
using simdevice::TSimControlLayout;

namespace {
// The glyph placement bits are the keys' own; the text drawing takes the rest.
constexpr int32_t kGlyphBits = simdevice::stfGlyphLeft | simdevice::stfGlyphTop;
}  // namespace

void TTouchButton::SetGlyphUp(int32_t index) {
  if (index == glyphUp_) return;
  glyphUp_ = index;
  Redraw(0);
}

void TTouchButton::SetGlyphDown(int32_t index) {
  if (index == glyphDown_) return;
  glyphDown_ = index;
  Redraw(0);
}

void TTouchButton::SetGlyphDisabled(int32_t index) {
  if (index == glyphDisabled_) return;
  glyphDisabled_ = index;
  Redraw(0);
}

void TTouchButton::Paint() { PaintKey(Canvas()); }

std::string TTouchButton::KeyText() const {
  const values::TValue* value = Value();
  if (value && Styles().Has(q7sValueDisplay)) {
    // A q7sPoti key shows the edit text, so a value being adjusted is seen before it is taken
    // over; with q7sPotiList it shows the plain text like other value keys.
    if (!Styles().Has(q7sPoti)) return value->GetText();
    return Styles().Has(q7sPotiList) ? value->GetText() : value->GetEditText();
  }
  return std::string(CaptionLine(0));
}

void TTouchButton::PaintBody(TCanvas& canvas) {
  if (PaintFlags() & simdevice::spfFull) PaintBackground(canvas);
  // DrawKeyText does not set a font, so this has to run before it in the same paint.
  canvas.Font.Assign(Font());
  DrawKeyFrame(canvas, *this, ClientRect(), Enabled(), q7lNone, State());
}

void TTouchButton::DrawKeyText(TCanvas& canvas, std::string_view text, const TRect& rect, uint32_t flags) {
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  DrawMarkup(canvas, text, rect, flags);
}

void TTouchButton::PaintKey(TCanvas& canvas) {
  if (PaintFlags() & simdevice::spfFull) PaintBackground(canvas);
  const TQ7LEDState led = LEDState();
  DrawKeyFrame(canvas, *this, ClientRect(), Enabled(), led, State());

  std::string text = KeyText();
  const int32_t glyphIndex = KeyGlyph(Enabled(), State(), glyphUp_, glyphDown_, glyphDisabled_);
  const TBitmap* glyph = glyphIndex >= 0 ? &GetBitmap(glyphIndex) : nullptr;
  // An empty bitmap counts as no glyph, so the text gives up no space to it, and bitmap 1 in the
  // caption then means the screen's own.
  if (glyph && glyph->Empty()) glyph = nullptr;
  if (!glyph && text.empty()) return;

  TRect r = KeyTextRect(ClientRect(), led);
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  canvas.Font.Assign(Font());
  // Comes after the font assignment, which would otherwise overwrite the colour.
  if (Enabled() && State() == ksOn) canvas.Font.SetColor(GetColor(1));

  const TSimControlLayout layout = Layout();
  if (glyph) {
    const int32_t gw = glyph->Width();
    const int32_t gh = glyph->Height();
    // The test for both bits has to come first, as either single test below would also match. A
    // glyph 20 wide at Left 4 moves the text to 4 + 20 + 1 = 25.
    if (layout.Has(simdevice::sclGlyphLeft) && layout.Has(simdevice::sclGlyphTop)) {
      canvas.Draw(r.Left, r.Top, *glyph);
      r.Left += gw + 1;
      r.Top += gh + 1;
    } else if (layout.Has(simdevice::sclGlyphLeft)) {
      canvas.Draw(r.Left, (ClientHeight() - gh) / 2, *glyph);
      r.Left += gw + 1;
    } else if (layout.Has(simdevice::sclGlyphTop)) {
      canvas.Draw((ClientWidth() - gw) / 2, r.Top, *glyph);
      r.Top += gh + 1;
    } else if (text.empty()) {
      // With no placement bit the glyph becomes part of the text, so the two are centred as one
      // block: alone, in front of a single-line caption, or on a line above it.
      text = "\\bmres1";
    } else if (layout.Has(simdevice::sclSingleLine)) {
      text = "\\bmres1  " + text;
    } else {
      text = "\\bmres1\\line " + text;
    }
  }
  const uint32_t flags = static_cast<uint32_t>(TextFlags() & ~kGlyphBits) | simdevice::rtfBlockCenter;
  // Bitmap 1 of the text is the state glyph; every other index is the screen's.
  simdevice::DrawRichTextEx(
      canvas, text, r, flags, FontNameLookup(), ColorLookup(),
      [this, glyph](int32_t index) -> const TBitmap& { return index == 1 && glyph ? *glyph : GetBitmap(index); });
}

}  // namespace frontpanel
