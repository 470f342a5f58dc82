#pragma once
// A data module: a root of non-visual components with a description of its own.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Control.h"

namespace platform {

class TDataModule : public TComponent {
 public:
  explicit TDataModule(TComponent* owner);

  // Design-time placement, kept so descriptions may carry it.
  int32_t DesignLeft = 0, DesignTop = 0, DesignWidth = 0, DesignHeight = 0;
  bool OldCreateOrder = false;

  // After the description has been read and every Loaded has run.
  TNotifyEvent OnCreate;
  // When freeing begins, while every component is whole.
  TNotifyEvent OnDestroy;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  virtual void DoCreate();
};

}  // namespace platform
