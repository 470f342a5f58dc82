/*
 * Names a page, finds its manager through the owning collection, and carries messages from the
 * page to its member controls. Broadcast reaches a control through its membership and calls its
 * WndProc directly. Handlers may change pages and memberships meanwhile, so the walk checks both
 * as it goes.
 */
#include "simdevice/SimPage.h"

#include <vector>

#include "platform/core/Strings.h"
#include "simdevice/CustomPageManager.h"
#include "simdevice/SimControlPages.h"

namespace simdevice {

TSimPage::~TSimPage() { ClearControls(); }

void TSimPage::SetName(std::string_view name) {
  if (name == name_) return;
  name_ = std::string(name);
  Changed(false);
}

TCustomPageManager& TSimPage::Manager() const {
  // The cast is unchecked: a page has to be created in a TSimPages collection.
  return static_cast<const TSimPages&>(Collection()).Manager();
}

void TSimPage::ClearControls() {
  if (controls_.Count() == 0) return;
  // The memberships are told while the list still names them; emptied first, it would leave nobody
  // to tell.
  for (TSimControlPages* m : controls_.All()) m->ForgetPage(*this);
  controls_.Clear();
}

intptr_t TSimPage::Broadcast(uint32_t msg, intptr_t wParam, intptr_t lParam) {
  platform::TMessage m;
  m.Msg = msg;
  m.WParam = wParam;
  m.LParam = lParam;
  // A handler may change memberships or the page: walk a copy.
  const std::vector<TSimControlPages*> members = controls_.All();
  const uint64_t version = controls_.Version();
  TCustomPageManager& manager = Manager();
  const TSimPageIndex active = manager.ActivePageIndex();
  for (TSimControlPages* member : members) {
    if (!controls_.StillListed(member, version)) continue;
    member->Control().WndProc(m);
    // One message record serves the whole walk. Result is still 0 for the next member, since
    // another answer returns here.
    if (m.Result != 0) return m.Result;
    if (manager.ActivePageIndex() != active) return 0;
  }
  return 0;
}

std::string TSimPage::DisplayName() const {
  if (!name_.empty()) return name_;
  return "(Seite " + std::to_string(Index()) + ")";
}

void TSimPage::Assign(const platform::TPersistent& source) {
  if (auto* other = dynamic_cast<const TSimPage*>(&source)) {
    SetName(other->name_);
    tag_ = other->tag_;
    return;
  }
  TCollectionItem::Assign(source);
}

TSimPages::TSimPages(TCustomPageManager& manager) : TOwnedCollection(&manager), manager_(manager) {}

void TSimPages::AssignTo(platform::TPersistent& dest) const {
  if (auto* lines = dynamic_cast<platform::TStrings*>(&dest)) {
    lines->BeginUpdate();
    lines->Clear();
    // Uses the stored name, not DisplayName: a nameless page gives an empty line, so line i still
    // stands for page i.
    for (int i = 0; i < Count(); ++i) lines->Add(Items(i).Name());
    lines->EndUpdate();
    return;
  }
  TOwnedCollection::AssignTo(dest);
}

}  // namespace simdevice
