#pragma once
// The loaded-notifier: once its form description has been read completely, every value set
// linked to it makes its values announce themselves, in the order the sets named it; then
// OnLoaded runs.

#include "platform/core/StringList.h"

#include "values/ValueLinkComponent.h"

namespace values {

class TValuesLoaded : public TValueLinkComponent {
 public:
  explicit TValuesLoaded(platform::TComponent* owner);

  platform::TNotifyEvent OnLoaded;  // Sender: the notifier

  void ValuesLoaded() override;
  void Loaded() override;
};

}  // namespace values
