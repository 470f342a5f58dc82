#pragma once
// A page manager that sits on pages of its parent manager like any control and has pages of
// its own. Every look-up and notification goes to the parent manager; without one it has no
// tables, delivers nothing and uses the default font names.

#include "simdevice/CustomPageManager.h"
#include "simdevice/SimControlPages.h"

namespace simdevice {

class TSimSubPageManager : public TCustomPageManager {
 public:
  explicit TSimSubPageManager(platform::TComponent* owner);
  ~TSimSubPageManager() override;

  // Its own membership on the parent manager's pages.
  TSimControlPages& ParentPages() { return parentPages_; }
  const TSimControlPages& ParentPages() const { return parentPages_; }
  void SetParentPages(const TSimControlPages& pages) { parentPages_.Assign(pages); }
  // The membership's Active on a manager, else Visible; writing goes to the membership.
  bool Active() const;
  void SetActive(bool active) { parentPages_.SetActive(active); }

  void DoControlNotification(TSimGraphicControl* sender, int32_t event, int32_t data) override;
  TSimBitmaps* GetBitmaps() override;
  TSimColorTable* GetColors() override;
  TSimFonts* GetFonts() override;
  void GetFontName(int32_t index, std::string& name) override;

  void SetParent(platform::TWinControl* parent) override;
  void WndProc(platform::TMessage& message) override;

 protected:
  void Loaded() override;
  void Notification(platform::TComponent* component, platform::TOperation operation) override;

 private:
  TSimControlPages parentPages_;
};

}  // namespace simdevice
