#pragma once
// A control's page membership: the page manager it sits on, the pages of that manager that
// list it (none: it belongs to every page) and its own Active switch. The membership decides
// the control's Visible. Owned by its control (a screen control or a sub-manager).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Persistent.h"

namespace platform {
class TControl;
class TMemoryStream;
class TStreamReader;
}  // namespace platform

namespace simdevice {

class TCustomPageManager;
class TSimPage;

enum class TSimVisibilityMode : uint8_t {
  svEvaluate = 0,  // visible when active and on the active page (or on no page)
  svHide = 1,
  svShow = 2,  // visible when active
};

class TSimControlPages : public platform::TPersistent {
 public:
  // Active takes the control's Visible.
  explicit TSimControlPages(platform::TControl& control);
  // Unlinks itself from every page.
  ~TSimControlPages() override;
  TSimControlPages(const TSimControlPages&) = delete;
  TSimControlPages& operator=(const TSimControlPages&) = delete;

  platform::TControl& Control() const { return control_; }
  TCustomPageManager* Manager() const { return manager_; }
  // When different: unlinks every page, stores, evaluates visibility. The control asks to be
  // told when the manager goes (it then calls SetManager(nullptr)).
  void SetManager(TCustomPageManager* manager);
  bool Active() const { return active_; }
  void SetActive(bool value);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TSimPage& Pages(int index) const { return *pages_.at(static_cast<size_t>(index)); }
  bool Lists(const TSimPage& page) const;
  // Unlinks every page, last first.
  void ClearPages();

  // Links the pages read from the description that the manager has; drops the others;
  // then evaluates visibility (also when nothing was read).
  void ResolvePending();
  // Indexes the description gave that named no page of the manager (for the form check).
  const std::vector<int32_t>& DroppedPages() const { return dropped_; }

  void UpdateVisibility(TSimVisibilityMode mode);

  // Only from a membership on the same manager: the same pages; any other is ignored.
  void Assign(const platform::TPersistent& source) override;
  // "Items": a signed 32-bit count, then that many page indexes, all little-endian.
  void DefineProperties(platform::TFiler& filer) override;
  void ReadItems(platform::TStreamReader& reader);
  void WriteItems(platform::TMemoryStream& stream) const;

 private:
  friend class TSimPage;
  friend void LinkPageMember(TSimPage& page, TSimControlPages& membership);
  friend void UnlinkPageMember(TSimPage& page, TSimControlPages& membership);
  // The page is going and clears its list itself.
  void ForgetPage(const TSimPage& page);

  platform::TControl& control_;
  TCustomPageManager* manager_ = nullptr;
  std::vector<TSimPage*> pages_;
  std::optional<std::vector<int32_t>> pending_;
  std::vector<int32_t> dropped_;
  bool active_;
};

// Adds each to the other's list unless already there.
void LinkPageMember(TSimPage& page, TSimControlPages& membership);
// Removes each from the other's list.
void UnlinkPageMember(TSimPage& page, TSimControlPages& membership);

}  // namespace simdevice
