/*
 * Makes a page manager act as a control on another manager's pages. Look-ups and notifications
 * climb through the membership's manager, which may be a sub manager too, until one answers for
 * itself or has no parent. SetParent and Notification keep the membership's manager in step with
 * the window parent and with removals, so the other methods need only ask the membership.
 */
#include "simdevice/SimSubPageManager.h"

#include "simdevice/DisplayDefaults.h"

namespace simdevice {

TSimSubPageManager::TSimSubPageManager(platform::TComponent* owner)
    : TCustomPageManager(owner), parentPages_(*this) {}

TSimSubPageManager::~TSimSubPageManager() = default;

bool TSimSubPageManager::Active() const {
  return parentPages_.Manager() ? parentPages_.Active() : Visible();
}

void TSimSubPageManager::DoControlNotification(TSimGraphicControl* sender, int32_t event, int32_t data) {
  if (TCustomPageManager* parent = parentPages_.Manager()) parent->DoControlNotification(sender, event, data);
}

// Null when this manager, or one further up the chain, has no parent manager; callers must check.
// The same holds for the colours and fonts below.
TSimBitmaps* TSimSubPageManager::GetBitmaps() {
  TCustomPageManager* parent = parentPages_.Manager();
  return parent ? parent->GetBitmaps() : nullptr;
}

TSimColorTable* TSimSubPageManager::GetColors() {
  TCustomPageManager* parent = parentPages_.Manager();
  return parent ? parent->GetColors() : nullptr;
}

TSimFonts* TSimSubPageManager::GetFonts() {
  TCustomPageManager* parent = parentPages_.Manager();
  return parent ? parent->GetFonts() : nullptr;
}

void TSimSubPageManager::GetFontName(int32_t index, std::string& name) {
  if (TCustomPageManager* parent = parentPages_.Manager())
    parent->GetFontName(index, name);
  else
    name = DefaultFontName(index, 1);
}

void TSimSubPageManager::SetParent(platform::TWinControl* parent) {
  TCustomPageManager::SetParent(parent);
  // A parent that is no page manager casts to null, which takes this manager off its former one.
  // Only the direct parent counts, not one further up.
  if (!IsDestroying()) parentPages_.SetManager(dynamic_cast<TCustomPageManager*>(Parent()));
}

void TSimSubPageManager::Loaded() {
  // Comes before the inherited Loaded, so that whatever runs there finds the pending entries
  // already resolved.
  parentPages_.ResolvePending();
  TCustomPageManager::Loaded();
}

void TSimSubPageManager::Notification(platform::TComponent* component, platform::TOperation operation) {
  TCustomPageManager::Notification(component, operation);
  // Also while this manager goes: the membership must not keep a manager that is gone.
  if (operation == platform::TOperation::opRemove && component && component == parentPages_.Manager())
    parentPages_.SetManager(nullptr);
}

void TSimSubPageManager::WndProc(platform::TMessage& m) {
  if (m.Msg == WM_SIMHIDEINACTIVE) {
    // Its own visibility comes first, then the children's. A nested sub manager does the same, so
    // the message goes down through the levels.
    parentPages_.UpdateVisibility(TSimVisibilityMode::svEvaluate);
    ForEachChild([](platform::TControl& c) { c.Perform(WM_SIMHIDEINACTIVE); });
    return;
  }
  TCustomPageManager::WndProc(m);
}

}  // namespace simdevice
