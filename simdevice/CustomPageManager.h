#pragma once
// The base of page managers: a windowed container whose children each belong to some of its
// numbered pages. One page at a time is active; changing it hides the controls that only the
// old page lists, shows the ones that only the new page lists, tells the new page's controls
// (WM_SIMPAGECHANGED) and fires the page and manager events. The colour, font and bitmap
// tables and the controls' notifications are reached through the five look-ups, which the
// top manager answers itself and a sub-manager passes to its parent manager.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/ui/CustomControl.h"
#include "simdevice/SimMessages.h"

namespace simdevice {

class TSimBitmaps;
class TSimColorTable;
class TSimFonts;
class TSimGraphicControl;
class TSimPage;
class TSimPages;

class TCustomPageManager : public platform::TCustomControl {
 public:
  // Visible, at 10, 10, 400 x 300, no colour index, no active page.
  explicit TCustomPageManager(platform::TComponent* owner);
  ~TCustomPageManager() override;

  TSimPageIndex ActivePageIndex() const { return activePageIndex_; }
  // While loading only stored; otherwise ChangePage(index, 0).
  void SetActivePageIndex(TSimPageIndex index);
  // The page at ActivePageIndex, or null when the index names none.
  TSimPage* GetActivePage() const;
  // Makes page Index active (any index; one outside the pages leaves no page active) and
  // passes Data with WM_SIMPAGECHANGED. False when Index is already active.
  bool ChangePage(TSimPageIndex index, int32_t data);
  // Hides the members of OldPage that the active page does not list, shows the members of the
  // active page that OldPage does not list, then broadcasts WM_SIMPAGECHANGED to the active
  // page's members.
  void ShowPageControls(TSimPage* oldPage, int32_t data);

  TSimPages& Pages() const { return *pages_; }
  void SetPages(const TSimPages& pages);

  // The colour of the manager's background by index into the colour table; -1 uses Color.
  int32_t ColorIndex() const { return colorIndex_; }
  void SetColorIndex(int32_t index);
  // Color := the table colour when ColorIndex is inside the table; otherwise ColorIndex := -1.
  void ApplyColorIndex();
  // The table colour of Index in the current channel, or Default outside the table.
  platform::TColor ResolveColor(platform::TColor def, int32_t index);

  platform::TNotifyEvent OnChanging;
  platform::TNotifyEvent OnChange;

  // --- the look-ups ----------------------------------------------------------------------
  virtual void DoControlNotification(TSimGraphicControl* sender, int32_t event, int32_t data) = 0;
  virtual TSimBitmaps* GetBitmaps() = 0;
  virtual TSimColorTable* GetColors() = 0;
  virtual TSimFonts* GetFonts() = 0;
  virtual void GetFontName(int32_t index, std::string& name) = 0;

  // --- design-time commands (never stored; ignored while a description is read) ---------
  bool DevGotoNextPage() const { return false; }
  void SetDevGotoNextPage(bool go);
  bool DevDeleteUnusedControls() const { return false; }
  void SetDevDeleteUnusedControls(bool go);
  bool DevDeleteDuplicateControls() const { return false; }
  void SetDevDeleteDuplicateControls(bool) {}
  bool DevUpdateClasses() const { return false; }
  void SetDevUpdateClasses(bool go);
  std::string DevStorePageIDs() const { return {}; }
  // Writes (folder of FileName) + Name + ".txt": one "NAME_PAGE = index;" line per page.
  void SetDevStorePageIDs(const std::string& fileName);

  void WndProc(platform::TMessage& message) override;

 protected:
  void Paint() override;
  void PaintWindow(platform::TCanvas& canvas) override;
  void Loaded() override;
  void ColorChanged() override;
  void ShowingChanged() override;
  virtual void DoChanging();
  virtual void DoChange();
  // Whether a right or middle button message that no child takes goes to the parent window.
  virtual bool PassesMouseToParent(uint32_t msg) const;
  // Design-time commands run only outside reading: a description never stores them.
  bool RunsDesignCommands() const { return !IsLoading(); }
  // The folder part of a file name with its separator ("" when it has none).
  static std::string FolderOf(const std::string& fileName);

 private:
  bool ChildTakesMouse(const platform::TMessage& message);
  void ReplaceControl(platform::TControl* old, platform::TControl* fresh);

  TSimPageIndex activePageIndex_ = -1;
  int32_t colorIndex_ = -1;
  std::unique_ptr<TSimPages> pages_;
};

}  // namespace simdevice
