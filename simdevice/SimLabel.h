#pragma once
// The label of the form descriptions, with views on its text flags for the alignment and
// word wrap of its text.

#include <cstdint>

#include "platform/ui/Panel.h"
#include "simdevice/CustomSimLabel.h"

namespace simdevice {

enum class TTextVAlignment : uint8_t { vaTop, vaBottom, vaCenter };

class TSimLabel : public TCustomSimLabel {
 public:
  explicit TSimLabel(platform::TComponent* owner) : TCustomSimLabel(owner) {}

  // Flag 0x2 right, else 0x1 centre, else left; writing replaces both flags.
  platform::TAlignment TextHAlignment() const;
  void SetTextHAlignment(platform::TAlignment alignment);
  // Flag 0x8 bottom, else 0x4 centre, else top; writing replaces both flags.
  TTextVAlignment TextVAlignment() const;
  void SetTextVAlignment(TTextVAlignment alignment);
  // Flag 0x10.
  bool TextWordWrap() const { return (TextFlags() & stfWordBreak) != 0; }
  void SetTextWordWrap(bool wrap);
};

}  // namespace simdevice
