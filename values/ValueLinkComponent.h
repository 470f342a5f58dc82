#pragma once
// The observable base of values and value sets: its own OnChange first, then the attached
// links in attach order.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "values/Forward.h"

namespace values {

class TValueLinkComponent : public platform::TComponent {
 public:
  explicit TValueLinkComponent(platform::TComponent* owner);
  ~TValueLinkComponent() override;

  TNotifyValueEvent OnChange;

  virtual void DoChange(TValue* sender, TValueEvents events);
  virtual void ValuesLoaded() = 0;

  // OnChange, then every link attached when the broadcast starts. A handler may free this
  // component or a link; the walk then stops or skips safely.
  void NotifyLinks(TValue* sender, TValueEvents events);

  int LinkCount() const { return static_cast<int>(links_.size()); }
  TCustomValueLink* Link(int i) const { return links_[static_cast<size_t>(i)]; }

 protected:
  // Shared with every broadcast in progress so that it can tell whether this still exists.
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

 private:
  friend class TCustomValueLink;
  std::vector<TCustomValueLink*> links_;  // not owned
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace values
