/*
 * Fills the class registry with the visual classes. Each RegisterClass call names a class and its
 * base, and the calls chained to it tie property and event names to getters, setters and event
 * members. RegisterUiClasses runs the three helpers after the core, loop and graphics
 * registrations, and among the classes entered here a base comes before those derived from it. The
 * published names are plain strings, so renaming a C++ member does not change them, and a misspelt
 * one still compiles.
 */
#include "platform/ui/Registration.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Registration.h"
#include "platform/ui/DataModule.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"
#include "platform/loop/Timer.h"

namespace platform {
namespace {

// Adapts the optional returned by IdentToColor to the bool and out-parameter form that the Color
// property takes. For an unknown name it returns false and leaves value untouched, so the caller
// must test the result before using value.
bool ColorIdent(std::string_view ident, int32_t& value) {
  if (auto c = IdentToColor(ident)) {
    value = *c;
    return true;
  }
  return false;
}

// Publishes what controls have in common, then enters the graphic and windowed branches that the
// later helpers build on. Color and Cursor are integers that also take a function turning an
// identifier into its number. Font has no setter: its lambda returns a reference to the control's
// own font, which is changed in place.
void RegisterControls() {
  RegisterClass<TControl, TComponent>("TControl")
      .Integer("Left", &TControl::Left, &TControl::SetLeft)
      .Integer("Top", &TControl::Top, &TControl::SetTop)
      .Integer("Width", &TControl::Width, &TControl::SetWidth)
      .Integer("Height", &TControl::Height, &TControl::SetHeight)
      .Enum<TAlign>("Align", &TControl::Align, &TControl::SetAlign,
                    {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"})
      .String("Caption", &TControl::Caption, &TControl::SetCaption)
      .Integer("Color", &TControl::Color, &TControl::SetColor, clWindow, &ColorIdent)
      .Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, &IdentToCursor)
      .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
      .Object("Font", [](TControl& c) -> TFont& { return c.Font(); })
      .String("Hint", &TControl::Hint, &TControl::SetHint)
      .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false)
      .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
      .Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true)
      .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false)
      .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick)
      .Event("OnMouseDown", &TControl::OnMouseDown)
      .Event("OnMouseMove", &TControl::OnMouseMove)
      .Event("OnMouseUp", &TControl::OnMouseUp)
      .Event("OnMouseEnter", &TControl::OnMouseEnter)
      .Event("OnMouseLeave", &TControl::OnMouseLeave)
      .Event("OnResize", &TControl::OnResize);
  RegisterClass<TGraphicControl, TControl>("TGraphicControl");
  // Tab order, keys and the wheel are published from here down, so graphic controls such as TLabel
  // and TSpeedButton do not get them from TControl.
  RegisterClass<TWinControl, TControl>("TWinControl")
      .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
      .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false)
      .Event("OnKeyDown", &TWinControl::OnKeyDown)
      .Event("OnKeyUp", &TWinControl::OnKeyUp)
      .Event("OnMouseWheel", &TWinControl::OnMouseWheel);
  RegisterClass<TCustomControl, TWinControl>("TCustomControl");
}

void RegisterRoots() {
  // The strings of a set or an enum carry no numbers, so their order is what links them to values
  // and has to follow the type's declaration. The border icon default 0x7 is binary 0111: the
  // three lowest members are in the set and the fourth is not. ClientHeight and ClientWidth use
  // accessors of TControl but are published only from the form level down.
  RegisterClass<TCustomForm, TCustomControl>("TCustomForm")
      .Set<TBorderIcons>("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                         {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, TBorderIcons{0x7})
      .Enum<TFormBorderStyle>("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle,
                              {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
                              TFormBorderStyle::bsSizeable)
      .Integer("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight)
      .Integer("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth)
      .Boolean("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
      .Boolean("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder)
      .Integer("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch, 96)
      .Enum<TPosition>("Position", &TCustomForm::Position, &TCustomForm::SetPosition,
                       {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                        "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
                       TPosition::poDefaultPosOnly)
      .Integer("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight, 13)
      .Event("OnCreate", &TCustomForm::OnCreate)
      .Event("OnDestroy", &TCustomForm::OnDestroy)
      .Event("OnShow", &TCustomForm::OnShow)
      .Event("OnHide", &TCustomForm::OnHide)
      .Event("OnPaint", &TCustomForm::OnPaint)
      .Event("OnClose", &TCustomForm::OnClose);
  RegisterClass<TForm, TCustomForm>("TForm");
  RegisterClass<TCustomFrame, TCustomControl>("TCustomFrame");
  RegisterClass<TFrame, TCustomFrame>("TFrame");
  // A data module derives from TComponent, not TControl, so it inherits none of the position
  // properties above and publishes its own. Left, Top, Width and Height go to its Design fields,
  // which are plain data members; lambdas stand in for the getter and setter pairs.
  RegisterClass<TDataModule, TComponent>("TDataModule")
      .Integer("Left", [](TDataModule& d) { return d.DesignLeft; }, [](TDataModule& d, int32_t v) { d.DesignLeft = v; })
      .Integer("Top", [](TDataModule& d) { return d.DesignTop; }, [](TDataModule& d, int32_t v) { d.DesignTop = v; })
      .Integer("Height", [](TDataModule& d) { return d.DesignHeight; },
               [](TDataModule& d, int32_t v) { d.DesignHeight = v; })
      .Integer("Width", [](TDataModule& d) { return d.DesignWidth; }, [](TDataModule& d, int32_t v) { d.DesignWidth = v; })
      .Boolean("OldCreateOrder", [](TDataModule& d) { return d.OldCreateOrder; },
               [](TDataModule& d, bool v) { d.OldCreateOrder = v; })
      .Event("OnCreate", &TDataModule::OnCreate)
      .Event("OnDestroy", &TDataModule::OnDestroy);
}

void RegisterStandardControls() {
  // Shared by the properties below. Both lists follow the enum declarations in Panel.h: taCenter
  // is third in TAlignment and third here, and bvRaised has value 2 and index 2. A new enumerator
  // has to go into the same place in both.
  const std::vector<std::string> alignments = {"taLeftJustify", "taRightJustify", "taCenter"};
  const std::vector<std::string> bevels = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
  RegisterClass<TCustomPanel, TCustomControl>("TCustomPanel");
  // The properties are published on TPanel although the accessors belong to TCustomPanel, so a
  // class registered directly on TCustomPanel has to publish those it wants. The defaults repeat
  // the initial values of the fields in TCustomPanel; change the two together.
  RegisterClass<TPanel, TCustomPanel>("TPanel")
      .Enum<TAlignment>("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment, alignments,
                        TAlignment::taCenter)
      .Enum<TPanelBevel>("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, bevels,
                         TPanelBevel::bvNone)
      .Enum<TPanelBevel>("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, bevels,
                         TPanelBevel::bvRaised)
      .Integer("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1)
      .Integer("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth, 0);
  RegisterClass<TCustomGroupBox, TCustomControl>("TCustomGroupBox");
  RegisterClass<TGroupBox, TCustomGroupBox>("TGroupBox");
  RegisterClass<TCustomLabel, TGraphicControl>("TCustomLabel");
  // TLabel shares the alignment names with TPanel but defaults to the left, where the panel
  // defaults to the centre.
  RegisterClass<TLabel, TCustomLabel>("TLabel")
      .Enum<TAlignment>("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment, alignments,
                        TAlignment::taLeftJustify)
      .Boolean("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true)
      .Enum<TTextLayout>("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout,
                         {"tlTop", "tlCenter", "tlBottom"}, TTextLayout::tlTop)
      .Boolean("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false)
      .Boolean("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false);
  // Picture, like Font, is handed out by reference and filled in place, so it needs no setter or
  // default.
  RegisterClass<TImage, TGraphicControl>("TImage")
      .Boolean("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false)
      .Boolean("Center", &TImage::Center, &TImage::SetCenter, false)
      .Object("Picture", [](TImage& i) -> TPicture& { return i.Picture(); })
      .Boolean("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
      .Boolean("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
  // GroupIndex has to be applied before Down, because SetDown turns true into false while the
  // group index is 0; the entries stand in that order here. Glyph gives out the button's own
  // bitmap, so loading it does not pass through SetGlyph, and the transparency set in the
  // constructor is what applies at that point.
  RegisterClass<TSpeedButton, TGraphicControl>("TSpeedButton")
      .Boolean("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false)
      .Integer("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0)
      .Boolean("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, false)
      .Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false)
      .Object("Glyph", [](TSpeedButton& b) -> TBitmap& { return b.Glyph(); })
      .Integer("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1);
}

}  // namespace

void RegisterUiClasses() {
  // The foundations go first: TControl names TComponent as its base, and the Font, Picture and
  // Glyph properties return graphics types. The roots and the standard controls then build on the
  // classes entered by RegisterControls.
  RegisterCoreClasses();
  RegisterLoopClasses();
  RegisterGfxClasses();
  RegisterControls();
  RegisterRoots();
  RegisterStandardControls();
}

}  // namespace platform
