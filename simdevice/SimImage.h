#pragma once
// The image control of the form descriptions: a background picture from the screen's bitmap
// table with shapes over it (the volume icon, the maker's logo).

#include "simdevice/CustomSimImage.h"

namespace simdevice {

class TSimImage : public TCustomSimImage {
 public:
  explicit TSimImage(platform::TComponent* owner) : TCustomSimImage(owner) {}
};

}  // namespace simdevice
