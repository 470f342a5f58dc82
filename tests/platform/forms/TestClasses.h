#pragma once
// Small component classes that exercise every property kind of the registry.

#include "platform/core/ClassRegistry.h"
#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Reader.h"
#include "platform/core/StreamReader.h"
#include "platform/core/StringList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace formtest {

using namespace platform;

// What happened, in order, across all test components.
std::vector<std::string>& Log();

enum class TShade { shLight, shMedium, shDark };
using TFlags = uint32_t;  // bit 0 flA, 1 flB, 2 flC

// A sub-object read in place (like a font).
class TLook : public TPersistent {
 public:
  int32_t Height = 0;
  std::string Face;
  int32_t GetHeight() const { return Height; }
  void SetHeight(int32_t h) { Height = h; }
  std::string GetFace() const { return Face; }
  void SetFace(const std::string& f) { Face = f; }
};

// Numbers streamed as a blob: count, then the numbers (like "Pages.Items").
class TNumbers : public TPersistent {
 public:
  std::vector<int32_t> Values;
  void DefineProperties(TFiler& filer) override;
};

class TEntry : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  int32_t Day = 0, Night = 0;
  int32_t GetDay() const { return Day; }
  void SetDay(int32_t v) { Day = v; }
  int32_t GetNight() const { return Night; }
  void SetNight(int32_t v) { Night = v; }
};

class TThing : public TComponent {
 public:
  explicit TThing(TComponent* owner);
  int32_t Size = 0;
  bool On = false;
  TShade Shade = TShade::shLight;
  TFlags Flags = 0;
  std::string Caption;
  double Ratio = 0;
  TLook Look;
  TStringList Lines;
  TNumbers Numbers;
  TOwnedCollection<TEntry> Entries{this};
  TThing* Buddy = nullptr;
  std::function<void(TObject*)> OnPoke;
  std::function<int(int)> OnCalc;
  std::function<void(TObject*)> OnSetter;  // assigned through a setter that also counts
  int SetterCalls = 0;
  TComponent* ParentSeen = nullptr;
  bool LoadingWhenRead = false;
  std::string BuddyAtLoaded;
  bool BuddyWasLoading = false;  // the target's state when the reference was set

  int32_t GetSize() const { return Size; }
  void SetSize(int32_t v) {
    Size = v;
    Log().push_back(Name() + ".Size=" + std::to_string(v));
  }
  void SetBuddy(TThing* b);

 protected:
  void ReadState(TReader& reader) override;
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;
};

// A component that holds children of its own parent chain (like a panel).
class TBox : public TThing {
 public:
  using TThing::TThing;
};

// A root with handlers.
class TTestRoot : public TComponent {
 public:
  using TComponent::TComponent;
  void Poke(TObject* sender) { Log().push_back("base Poke " + static_cast<TComponent*>(sender)->Name()); }
  int Twice(int x) { return 2 * x; }

 protected:
  void Loaded() override;
};

// A derived root: rebinds Poke and calls the base one.
class TDerivedRoot : public TTestRoot {
 public:
  using TTestRoot::TTestRoot;
  void Poke(TObject* sender) {
    Log().push_back("derived Poke");
    TTestRoot::Poke(sender);
  }
};

// A second root for references across roots.
class TOtherRoot : public TComponent {
 public:
  using TComponent::TComponent;

 protected:
  void Loaded() override;
};

// A component whose creation reads its own description (like a frame); Text is the
// description, set before creation by the test.
class TSelfReading : public TComponent {
 public:
  using TComponent::TComponent;
  static std::string& Text();
  static std::string& ClassText();
  // Like a frame, it owns the components of its description.
  TComponent* GetChildOwner() override { return this; }

 protected:
  void AfterConstruction() override;
  void Loaded() override;
};

void RegisterTestClasses();

}  // namespace formtest
