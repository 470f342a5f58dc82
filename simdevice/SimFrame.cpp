#include "simdevice/SimFrame.h"

#include <algorithm>

#include "platform/ui/Screen.h"
#include "simdevice/SimControl.h"

namespace simdevice {

bool LoadSimCursors() {
  static constexpr const char* kNames[] = {"crs_Hand", "crs_Dreh", "crs_ZoomIn", "crs_ZoomOut",
                                           "crs_NotImpl"};
  if (!platform::ScreenExists()) return false;
  bool all = true;
  platform::TCursor slot = crsHand;
  for (const char* name : kNames) all = platform::Screen().LoadCursorResource(slot++, name) && all;
  return all;
}

TSimFrame::TSimFrame(platform::TComponent* owner) : TFrame(owner) { LoadSimCursors(); }

TSimFrame::~TSimFrame() {
  // Controls that outlive the frame (owned elsewhere) must not reach its list any more.
  for (TSimControl* c : animated_)
    if (c) c->LeftTickList(*this);
}

bool TSimFrame::AddAnimated(TSimControl& control) {
  if (IsAnimated(control)) return false;
  animated_.push_back(&control);
  return true;
}

void TSimFrame::RemoveAnimated(const TSimControl& control) {
  auto it = std::find(animated_.begin(), animated_.end(), &control);
  if (it == animated_.end()) return;
  if (tickDepth_ > 0) {
    *it = nullptr;  // the walk goes on over its count; compacted when it ends
  } else {
    animated_.erase(it);
  }
}

bool TSimFrame::IsAnimated(const TSimControl& control) const {
  return std::find(animated_.begin(), animated_.end(), &control) != animated_.end();
}

size_t TSimFrame::AnimatedCount() const {
  return static_cast<size_t>(std::count_if(animated_.begin(), animated_.end(),
                                           [](const TSimControl* c) { return c != nullptr; }));
}

void TSimFrame::Tick() {
  // Entries added by a tick lie beyond the count taken here; entries only ever become blank
  // during the walk, so every index below it stays valid.
  const size_t count = animated_.size();
  ++tickDepth_;
  struct Done {
    TSimFrame& f;
    ~Done() {
      if (--f.tickDepth_ == 0) f.Compact();
    }
  } done{*this};
  for (size_t i = count; i-- > 0;) {
    TSimControl* c = animated_[i];
    if (!c) continue;
    if (c->Animated()) {
      c->Tick();
    } else {
      animated_[i] = nullptr;
      c->LeftTickList(*this);
    }
  }
}

void TSimFrame::Compact() {
  animated_.erase(std::remove(animated_.begin(), animated_.end(), nullptr), animated_.end());
}

}  // namespace simdevice
