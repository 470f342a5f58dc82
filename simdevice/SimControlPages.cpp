/*
 * Keeps the links between a control's membership and its pages in step on both sides, and turns
 * them into the control's Visible. Page indexes read from a form wait in pending_ until
 * ResolvePending links them against the manager's pages. Setting the manager, switching Active,
 * resolving and assigning end in UpdateVisibility; linking, unlinking and ClearPages do not, so
 * whoever calls those directly has to evaluate visibility afterwards.
 */
#include "simdevice/SimControlPages.h"

#include <algorithm>
#include <string>

#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/ui/Control.h"
#include "platform/ui/WinControl.h"
#include "simdevice/CustomPageManager.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimPageManager.h"

namespace simdevice {

void LinkPageMember(TSimPage& page, TSimControlPages& membership) {
  // Links come in pairs: a membership that does not list the page is not listed by it (and
  // its own list is the short one).
  if (membership.Lists(page)) return;
  page.controls_.Add(&membership);
  membership.pages_.push_back(&page);
}

// Does nothing for a pair that is not linked, since both removals accept a missing entry.
void UnlinkPageMember(TSimPage& page, TSimControlPages& membership) {
  page.controls_.Remove(&membership);
  auto& list = membership.pages_;
  list.erase(std::remove(list.begin(), list.end(), &page), list.end());
}

TSimControlPages::TSimControlPages(platform::TControl& control)
    : control_(control), active_(control.Visible()) {}

TSimControlPages::~TSimControlPages() { ClearPages(); }

bool TSimControlPages::Lists(const TSimPage& page) const {
  return std::find(pages_.begin(), pages_.end(), &page) != pages_.end();
}

void TSimControlPages::ForgetPage(const TSimPage& page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), &page), pages_.end());
}

// Each unlink erases the page from pages_, which is what ends the loop; an iterator held over
// pages_ would be invalidated.
void TSimControlPages::ClearPages() {
  while (!pages_.empty()) UnlinkPageMember(*pages_.back(), *this);
}

void TSimControlPages::SetManager(TCustomPageManager* manager) {
  if (manager == manager_) return;
  // The links name pages of the old manager, so they go before the pointer changes.
  ClearPages();
  if (manager_) control_.RemoveFreeNotification(*manager_);
  manager_ = manager;
  if (manager_) control_.FreeNotification(*manager_);
  UpdateVisibility(TSimVisibilityMode::svEvaluate);
}

void TSimControlPages::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  UpdateVisibility(TSimVisibilityMode::svEvaluate);
}

void TSimControlPages::ResolvePending() {
  if (pending_) {
    for (int32_t index : *pending_) {
      // With three pages, pending indexes 0, 3 and -1 link page 0 and put 3 and -1 in dropped_.
      // Without a manager every index is dropped.
      if (manager_ && index >= 0 && index < manager_->Pages().Count())
        LinkPageMember(manager_->Pages().Items(index), *this);
      else
        dropped_.push_back(index);
    }
    pending_.reset();
  }
  UpdateVisibility(TSimVisibilityMode::svEvaluate);
}

void TSimControlPages::UpdateVisibility(TSimVisibilityMode mode) {
  if (control_.IsDestroying()) return;
  const bool designing = (control_.ComponentState() & platform::csDesigning) != 0;
  // At design time an inactive control stays a candidate unless DevHideInactive is set, but it
  // still has to pass the page test below.
  bool visible = active_ || (designing && !TSimPageManager::DevHideInactive());
  if (visible) {
    if (mode == TSimVisibilityMode::svHide) {
      visible = false;
    } else if (mode == TSimVisibilityMode::svEvaluate && manager_ && !pages_.empty()) {
      const TSimPage* page = manager_->GetActivePage();
      // A control that lists pages is hidden while the manager has no active page. svShow skips
      // this test.
      visible = page && Lists(*page);
    }
  }
  control_.SetVisible(visible);
  if (designing) {
    control_.Invalidate();
    if (!dynamic_cast<platform::TWinControl*>(&control_)) {
      // The flag is cleared first and set again only when hidden, so it does not outlast the
      // hiding.
      platform::TControlStyle style = control_.ControlStyle() & ~platform::csNoDesignVisible;
      if (!visible) style |= platform::csNoDesignVisible;
      control_.SetControlStyle(style);
    }
    control_.Update();
  }
}

void TSimControlPages::Assign(const platform::TPersistent& source) {
  auto* other = dynamic_cast<const TSimControlPages*>(&source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this || other->manager_ != manager_) return;
  const std::vector<TSimPage*> pages = other->pages_;
  ClearPages();
  for (TSimPage* page : pages) LinkPageMember(*page, *this);
  UpdateVisibility(TSimVisibilityMode::svEvaluate);
}

void TSimControlPages::ReadItems(platform::TStreamReader& reader) {
  // A language module can bring any bytes: check the count against what is there.
  const int32_t n = reader.ReadInt32();
  if (n < 0) throw platform::EReadError("Items: negative page count");
  reader.CheckCount(n, 4);
  std::vector<int32_t> indexes(static_cast<size_t>(n));
  for (int32_t& index : indexes) index = reader.ReadInt32();
  if (!reader.AtEnd()) throw platform::EReadError("Items: data after the last page index");
  // Reached only after the whole block has passed its checks, so bad data leaves pending_ as it
  // was. A second block adds to the first.
  if (!pending_) pending_.emplace();
  pending_->insert(pending_->end(), indexes.begin(), indexes.end());
}

void TSimControlPages::WriteItems(platform::TMemoryStream& stream) const {
  // Pages 0 and 2 are written as 2, 0, 2: twelve bytes.
  stream.WriteInt32(PageCount());
  for (const TSimPage* page : pages_) stream.WriteInt32(page->Index());
}

void TSimControlPages::DefineProperties(platform::TFiler& filer) {
  filer.DefineBinaryProperty(
      "Items", [this](platform::TStreamReader& r) { ReadItems(r); },
      [this](platform::TMemoryStream& s) { WriteItems(s); },
      manager_ && !pages_.empty() && filer.Ancestor() == nullptr);
}

}  // namespace simdevice
