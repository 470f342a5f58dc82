#pragma once
// A string list that stores its lines (with an optional object per line) and announces
// changes through OnChanging / OnChange.

#include "platform/core/Strings.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

using TNotifyEvent = std::function<void(TObject* sender)>;

class TStringList : public TStrings {
 public:
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  // The stored line itself, for readers that must not copy it (a paint); EListError out of
  // range. It stays valid until the line changes.
  const std::string& Line(int index) const;
  void Put(int index, std::string_view s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Insert(int index, std::string_view s) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int a, int b);
  void Move(int from, int to);

 protected:
  void SetUpdateState(bool updating) override;
  virtual void Changing();
  virtual void Changed();

 private:
  struct Item {
    std::string S;
    TObject* Object = nullptr;
  };
  void Check(int index) const;
  std::vector<Item> items_;
};

}  // namespace platform
