#pragma once
// A subscription to one model value, owned by the subscriber. Attaching calls nothing; the
// subscriber reads the value's number itself when it needs it. A value that is freed first
// leaves its links detached.

#include <cstdint>
#include <functional>

namespace model {

class TVentModelValue;
class TVentModelValueLink;

using TVentModelValueEvent = std::function<void(TVentModelValueLink& link, int32_t newValue)>;

class TVentModelValueLink {
 public:
  explicit TVentModelValueLink(TVentModelValueEvent onChange = {}) : OnChange(std::move(onChange)) {}
  ~TVentModelValueLink();
  TVentModelValueLink(const TVentModelValueLink&) = delete;
  TVentModelValueLink& operator=(const TVentModelValueLink&) = delete;

  // Detaches from the current value, then appends itself to the links of AValue (if any).
  void SetValue(TVentModelValue* aValue);
  TVentModelValue* Value() const { return value_; }

  TVentModelValueEvent OnChange;  // may be empty

 private:
  friend class TVentModelValue;
  TVentModelValue* value_ = nullptr;
};

}  // namespace model
