/*
 * Pairs one Acquire of the shared model with one Release over the frame's lifetime.
 */
#include "frontpanel/KaveoFrame.h"

#include "model/VentModel.h"

namespace frontpanel {

TKaveoFrame::TKaveoFrame(platform::TComponent* owner) : simdevice::TSimFrame(owner) {
  model_ = &model::TVentModel::Acquire();
}

TKaveoFrame::~TKaveoFrame() {
  model_ = nullptr;
  model::TVentModel::Release();
}

}  // namespace frontpanel
