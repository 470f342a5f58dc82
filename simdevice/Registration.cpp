/*
 * Ties class names and property names, as form descriptions write them, to the C++ classes and
 * their accessors. RegisterSimDeviceClasses runs the groups in order, starting with the platform's
 * and the value framework's classes that the later ones build on. Within a group a base is
 * registered before the classes that name it as their base, so shared properties are listed once,
 * on the base.
 */
#include "simdevice/Registration.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/Registration.h"
#include "simdevice/DisplayTablesRegistration.h"
#include "simdevice/Shapes.h"
#include "simdevice/SimControlsRegistration.h"
#include "simdevice/SimImageButton.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimSubPageManager.h"
#include "values/Registration.h"

namespace simdevice {

namespace {

using platform::RegisterClass;

// The page classes: a single page, the collection that holds a manager's pages, and the membership
// list that controls and sub page managers carry.
void RegisterPages() {
  // Name is written through SetName, so a name from a description takes the same path as one set
  // in code. The two events are bound straight to their members.
  RegisterClass<TSimPage, platform::TCollectionItem>("TSimPage")
      .String("Name", &TSimPage::Name, [](TSimPage& p, const std::string& s) { p.SetName(s); })
      .Integer("Tag", &TSimPage::Tag, &TSimPage::SetTag, 0)
      .Event("OnEnter", &TSimPage::OnEnter)
      .Event("OnLeave", &TSimPage::OnLeave);
  // This class and the next add no properties of their own here; they are made known by name and
  // base only.
  RegisterClass<TSimPages, platform::TCollection>("TSimPages");
  RegisterClass<TSimControlPages, platform::TPersistent>("TSimControlPages");
}

// TCustomPageManager comes first because both concrete managers name it as their base. A property
// added there reaches both of them, while one added to a concrete manager stays with that manager.
void RegisterManagers() {
  // Pages has a getter but no setter: the getter returns a reference, so a description fills the
  // manager's own collection and never replaces it. The -1 given with ActivePageIndex is the value
  // that the page check accepts as no active page.
  RegisterClass<TCustomPageManager, platform::TCustomControl>("TCustomPageManager")
      .Integer("ActivePageIndex", &TCustomPageManager::ActivePageIndex, &TCustomPageManager::SetActivePageIndex, -1)
      .Integer("ColorIndex", &TCustomPageManager::ColorIndex, &TCustomPageManager::SetColorIndex, -1)
      .Object("Pages", [](TCustomPageManager& m) -> TSimPages& { return m.Pages(); })
      .Event("OnChanging", &TCustomPageManager::OnChanging)
      .Event("OnChange", &TCustomPageManager::OnChange)
      .Boolean("DevGotoNextPage", &TCustomPageManager::DevGotoNextPage, &TCustomPageManager::SetDevGotoNextPage)
      .Boolean("DevDeleteUnusedControls", &TCustomPageManager::DevDeleteUnusedControls,
               &TCustomPageManager::SetDevDeleteUnusedControls)
      .Boolean("DevDeleteDuplicateControls", &TCustomPageManager::DevDeleteDuplicateControls,
               &TCustomPageManager::SetDevDeleteDuplicateControls)
      .Boolean("DevUpdateClasses", &TCustomPageManager::DevUpdateClasses, &TCustomPageManager::SetDevUpdateClasses)
      .String("DevStorePageIDs", &TCustomPageManager::DevStorePageIDs, &TCustomPageManager::SetDevStorePageIDs);
  // ColorChannel is written by name, ciDay or ciNight. DevHideInactive is read through a static
  // function, so its getter ignores the manager it is given; the lambda only adapts that function
  // to the form of a per-object getter.
  RegisterClass<TSimPageManager, TCustomPageManager>("TSimPageManager")
      .Object("Bitmaps", [](TSimPageManager& m) -> TSimBitmaps& { return m.Bitmaps(); })
      .Enum<ESimColorChannel>("ColorChannel", &TSimPageManager::ColorChannel, &TSimPageManager::SetColorChannel,
                              {"ciDay", "ciNight"}, ciDay)
      .Object("Colors", [](TSimPageManager& m) -> TSimColorTable& { return m.Colors(); })
      .Object("Fonts", [](TSimPageManager& m) -> TSimFonts& { return m.Fonts(); })
      .Object("FontNames", [](TSimPageManager& m) -> platform::TStringList& { return m.FontNames(); })
      .Boolean("DevHideInactive", [](TSimPageManager&) { return TSimPageManager::DevHideInactive(); },
               &TSimPageManager::SetDevHideInactive)
      .String("DevReloadBitmaps", &TSimPageManager::DevReloadBitmaps, &TSimPageManager::SetDevReloadBitmaps)
      .String("DevScaleBy", &TSimPageManager::DevScaleBy, &TSimPageManager::SetDevScaleBy)
      .Event("OnControlNotification", &TSimPageManager::OnControlNotification);
  // ParentPages has the same type as a control's Pages, which lets the page check treat both
  // alike.
  RegisterClass<TSimSubPageManager, TCustomPageManager>("TSimSubPageManager")
      .Boolean("Active", &TSimSubPageManager::Active, &TSimSubPageManager::SetActive, true)
      .Object("ParentPages", [](TSimSubPageManager& m) -> TSimControlPages& { return m.ParentPages(); });
}

void RegisterControls() {
  RegisterClass<TSimGraphicControl, platform::TGraphicControl>("TSimGraphicControl")
      .Boolean("Active", &TSimGraphicControl::Active, &TSimGraphicControl::SetActive, true)
      .Integer("ColorIndex", &TSimGraphicControl::ColorIndex, &TSimGraphicControl::SetColorIndex, -1)
      .Object("Pages", [](TSimGraphicControl& c) -> TSimControlPages& { return c.Pages(); })
      .Boolean("Transparent", &TSimGraphicControl::Transparent, &TSimGraphicControl::SetTransparent, false);
  // Makes a getter for one picture kind, so the four picture properties below share one body. The
  // kind must be captured by value, since it is a parameter that is gone once the getter is
  // returned. The stated return type keeps the result a reference to the button's picture; a
  // deduced one would make a copy.
  auto picture = [](int32_t kind) {
    return [kind](TSimImageButton& b) -> platform::TPicture& { return b.Picture(kind); };
  };
  // Inherits Active, ColorIndex, Pages and Transparent from the registration above.
  RegisterClass<TSimImageButton, TSimGraphicControl>("TSimImageButton")
      .Boolean("Down", &TSimImageButton::Down, &TSimImageButton::SetDown, false)
      .Boolean("Latch", &TSimImageButton::Latch, &TSimImageButton::SetLatch, false)
      .Object("Picture_Up", picture(TSimImageButton::ipUp))
      .Object("Picture_Hover", picture(TSimImageButton::ipHover))
      .Object("Picture_Down", picture(TSimImageButton::ipDown))
      .Object("Picture_Disabled", picture(TSimImageButton::ipDisabled))
      .Event("OnMouseOver", &TSimImageButton::OnMouseOver)
      .Event("OnMouseOut", &TSimImageButton::OnMouseOut);
}

}  // namespace

// Keep the platform and value registrations first: the groups below name platform classes such as
// TCustomControl and TGraphicControl as bases.
void RegisterSimDeviceClasses() {
  platform::RegisterUiClasses();
  values::RegisterValuesClasses();
  RegisterDisplayTableClasses();
  RegisterShapeClasses();
  RegisterPages();
  RegisterManagers();
  RegisterControls();
  RegisterSimControlClasses();
}

}  // namespace simdevice
