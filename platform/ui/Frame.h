#pragma once
// A frame: a windowed container with a description of its own, placed inside a form.

#include "platform/ui/CustomControl.h"

namespace platform {

class TCustomFrame : public TCustomControl {
 public:
  explicit TCustomFrame(TComponent* owner);
  // The components of a frame's description belong to the frame.
  TComponent* GetChildOwner() override { return this; }

 protected:
  void AfterConstruction() override;
};

class TFrame : public TCustomFrame {
 public:
  explicit TFrame(TComponent* owner) : TCustomFrame(owner) {}
};

}  // namespace platform
