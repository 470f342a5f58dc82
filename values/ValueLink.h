#pragma once
// Links: an observer owns one per target it follows. A link holds one handler, attaches to a
// value, a value set or the loaded-notifier, and is told of the target in attach order after
// the target's own OnChange. The target clears its links when it is destroyed.

#include "values/Forward.h"

namespace values {

class TCustomValueLink {
 public:
  explicit TCustomValueLink(TNotifyValueEvent handler);
  virtual ~TCustomValueLink();
  TCustomValueLink(const TCustomValueLink&) = delete;
  TCustomValueLink& operator=(const TCustomValueLink&) = delete;

  void CallHandler(TValue* sender, TValueEvents events);
  TValueLinkComponent* Target() const { return target_; }

 protected:
  void SetTarget(TValueLinkComponent* target);
  // What a fresh attach to a target that is not being read announces.
  virtual void Attached() {}
  const TNotifyValueEvent& Handler() const { return handler_; }

 private:
  friend class TValueLinkComponent;
  void Detach();
  TNotifyValueEvent handler_;
  TValueLinkComponent* target_ = nullptr;
};

class TValueLink : public TCustomValueLink {
 public:
  explicit TValueLink(TNotifyValueEvent handler) : TCustomValueLink(std::move(handler)) {}
  TValue* Value() const;
  void SetValue(TValue* value);

 protected:
  void Attached() override;
};

class TValueSetLink : public TCustomValueLink {
 public:
  explicit TValueSetLink(TNotifyValueEvent handler) : TCustomValueLink(std::move(handler)) {}
  TCustomValueSet* ValueSet() const;
  void SetValueSet(TCustomValueSet* set);

 protected:
  void Attached() override;
};

// A value set's subscription to a loaded-notifier; the notifier calls the set back.
class TValuesLoadedLink : public TCustomValueLink {
 public:
  explicit TValuesLoadedLink(TCustomValueSet& owner) : TCustomValueLink(nullptr), owner_(owner) {}
  TValuesLoaded* ValuesLoaded() const;
  void SetValuesLoaded(TValuesLoaded* notifier);
  TCustomValueSet& OwnerSet() const { return owner_; }

 private:
  TCustomValueSet& owner_;
};

}  // namespace values
