#pragma once
// One numbered page of a page manager and the manager's page collection. A page lists the
// memberships of the controls that belong to it (TSimControlPages); the links are made and
// broken in pairs, so a membership lists a page exactly when the page lists the membership.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Collection.h"
#include "platform/ui/Control.h"
#include "simdevice/SimControlList.h"

namespace simdevice {

class TCustomPageManager;
class TSimControlPages;

class TSimPage : public platform::TCollectionItem {
 public:
  explicit TSimPage(platform::TCollection& collection) : TCollectionItem(collection) {}
  // Unlinks every member first.
  ~TSimPage() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name);
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }
  const TSimControlList& Controls() const { return controls_; }
  TCustomPageManager& Manager() const;

  // Removes this page from every member's page list and empties Controls.
  void ClearControls();
  // Sends the message to the members in list order until one answers non-zero, and returns
  // that answer (0 when none answered). Members a handler removes are skipped; the walk
  // stops when a handler changes the manager's active page.
  intptr_t Broadcast(uint32_t msg, intptr_t wParam, intptr_t lParam);

  platform::TNotifyEvent OnEnter;
  platform::TNotifyEvent OnLeave;

  std::string DisplayName() const override;
  // Copies the name and the tag (the members stay with their own pages).
  void Assign(const platform::TPersistent& source) override;

 private:
  friend void LinkPageMember(TSimPage& page, TSimControlPages& membership);
  friend void UnlinkPageMember(TSimPage& page, TSimControlPages& membership);

  std::string name_;
  int32_t tag_ = 0;
  TSimControlList controls_;
};

class TSimPages : public platform::TOwnedCollection<TSimPage> {
 public:
  explicit TSimPages(TCustomPageManager& manager);
  TCustomPageManager& Manager() const { return manager_; }

 protected:
  // Into a string list: one line per page, the names in page order.
  void AssignTo(platform::TPersistent& dest) const override;

 private:
  TCustomPageManager& manager_;
};

}  // namespace simdevice
