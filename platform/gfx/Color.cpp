#include "platform/gfx/Color.h"

#include <array>

#include "platform/core/SameText.h"

namespace platform {

namespace {

// A light, neutral desktop scheme; the simulator draws nearly everything with RGB colours.
constexpr std::array<TColor, kSystemColorCount> kSystemColors = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // background
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // app work space
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3D dark shadow
    RGB(227, 227, 227),  // 3D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
};

struct ColorName {
  TColor color;
  const char* name;
};

constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},     {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},     {clOlive, "clOlive"},
    {clNavy, "clNavy"},       {clPurple, "clPurple"},
    {clTeal, "clTeal"},       {clGray, "clGray"},
    {clSilver, "clSilver"},   {clRed, "clRed"},
    {clLime, "clLime"},       {clYellow, "clYellow"},
    {clBlue, "clBlue"},       {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},       {clWhite, "clWhite"},
    {clNone, "clNone"},       {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
};

}  // namespace

TColor ColorToRGB(TColor c) {
  const auto u = static_cast<uint32_t>(c);
  if ((u & 0xFF000000u) == 0x80000000u) {
    const uint32_t index = u & 0x00FFFFFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
  }
  return static_cast<TColor>(u & 0x00FFFFFFu);
}

std::optional<TColor> IdentToColor(std::string_view ident) {
  for (const ColorName& n : kColorNames)
    if (SameText(ident, n.name)) return n.color;
  return std::nullopt;
}

std::optional<std::string> ColorToIdent(TColor c) {
  for (const ColorName& n : kColorNames)
    if (n.color == c) return std::string(n.name);
  return std::nullopt;
}

}  // namespace platform
