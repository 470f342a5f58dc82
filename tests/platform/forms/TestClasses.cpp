/*
 * Implements the test components and registers them with the class registry. The components record
 * what they see while they are read: Loaded adds to the shared Log, and TThing also keeps its
 * parent, its loading state and its buddy's name at set moments, which tests can check afterwards.
 * RegisterTestClasses has to run before a description that uses these classes is read.
 * TSelfReading additionally needs its static texts set before it is created, because its creation
 * reads them.
 */
#include "TestClasses.h"

#include "platform/core/ValueReader.h"
#include "platform/forms/FormReader.h"

namespace formtest {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

std::string& TSelfReading::Text() {
  static std::string text;
  return text;
}

std::string& TSelfReading::ClassText() {
  static std::string name = "TSelfReading";
  return name;
}

// The reader and the writer must agree on the layout, a count followed by that many 32-bit
// integers; three numbers take 16 bytes. Clearing Values first makes a read replace the old
// content instead of adding to it. The last argument is false for an empty list, so nothing is
// written then.
void TNumbers::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Items",
      [this](TStreamReader& in) {
        size_t n = in.ReadCount(4);
        Values.clear();
        for (size_t i = 0; i < n; ++i) Values.push_back(in.ReadInt32());
      },
      [this](TMemoryStream& out) {
        out.WriteInt32(static_cast<int32_t>(Values.size()));
        for (int32_t v : Values) out.WriteInt32(v);
      },
      !Values.empty());
}

TThing::TThing(TComponent* owner) : TComponent(owner) {}

// Keeps the free notification in step with the pointer: the old buddy's is withdrawn before the
// new one's is requested. Without the request, Notification would not hear of the buddy's
// destruction and Buddy would dangle. Passing null just clears the reference.
void TThing::SetBuddy(TThing* b) {
  if (Buddy == b) return;
  if (Buddy) RemoveFreeNotification(*Buddy);
  Buddy = b;
  if (Buddy) {
    BuddyWasLoading = Buddy->IsLoading();
    FreeNotification(*Buddy);
  }
}

void TThing::ReadState(TReader& reader) {
  // Both values are taken before the inherited call, so they show the state on entry, before any
  // property of this component is read.
  ParentSeen = reader.Parent();
  LoadingWhenRead = IsLoading();
  TComponent::ReadState(reader);
}

void TThing::Loaded() {
  TComponent::Loaded();
  // Stays empty when the reference is not yet resolved at this point, which makes the order of
  // resolving and Loaded visible.
  BuddyAtLoaded = Buddy ? Buddy->Name() : "";
  Log().push_back("Loaded " + Name());
}

void TThing::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  // The pointer is cleared directly, since SetBuddy would call back into the component that is
  // being removed.
  if (op == TOperation::opRemove && c == Buddy) Buddy = nullptr;
}

void TTestRoot::Loaded() {
  TComponent::Loaded();
  Log().push_back("Loaded root " + Name());
}

void TOtherRoot::Loaded() {
  TComponent::Loaded();
  Log().push_back("Loaded root " + Name());
}

void TSelfReading::AfterConstruction() {
  TComponent::AfterConstruction();
  // Reading happens inside creation, so the components of the description exist by the time the
  // creator gets the object.
  ReadComponentText(*this, Text(), ClassText());
}

void TSelfReading::Loaded() {
  TComponent::Loaded();
  Log().push_back("Loaded self " + Name());
}

void RegisterTestClasses() {
  RegisterCoreClasses();
  RegisterClass<TLook, TPersistent>("TLook")
      .Integer("Height", &TLook::GetHeight, &TLook::SetHeight)
      .String("Face", &TLook::GetFace, &TLook::SetFace);
  // No properties are listed because the numbers travel through DefineProperties.
  RegisterClass<TNumbers, TPersistent>("TNumbers");
  RegisterClass<TEntry, TCollectionItem>("TEntry")
      .Integer("Day", &TEntry::GetDay, &TEntry::SetDay)
      .Integer("Night", &TEntry::GetNight, &TEntry::SetNight);
  // Translates a colour identifier to its number. An unknown identifier returns false and leaves v
  // as it was.
  auto colour = [](std::string_view ident, int32_t& v) {
    if (ident == "clRed") v = 0xFF;
    else if (ident == "clBlack") v = 0;
    else return false;
    return true;
  };
  // The names for Shade and Flags stand in the order of the enum values and of the bits, so flA
  // and flC together are 1 + 4 = 5. Reordering a list would change the meaning of existing
  // descriptions.
  RegisterClass<TThing, TComponent>("TThing")
      .Integer("Size", &TThing::GetSize, &TThing::SetSize, 0, colour)
      .Boolean("On", [](TThing& t) { return t.On; }, [](TThing& t, bool v) { t.On = v; })
      .Enum<TShade>("Shade", [](TThing& t) { return t.Shade; },
                    [](TThing& t, TShade s) { t.Shade = s; }, {"shLight", "shMedium", "shDark"})
      .Set<TFlags>("Flags", [](TThing& t) { return t.Flags; },
                   [](TThing& t, TFlags f) { t.Flags = f; }, {"flA", "flB", "flC"})
      .String("Caption", [](TThing& t) { return t.Caption; },
              [](TThing& t, const std::string& s) { t.Caption = s; })
      .Float("Ratio", [](TThing& t) { return t.Ratio; }, [](TThing& t, double r) { t.Ratio = r; })
      .Object("Look", [](TThing& t) -> TLook& { return t.Look; })
      .Object("Lines", [](TThing& t) { return &t.Lines; })
      .Object("Numbers", [](TThing& t) { return &t.Numbers; })
      .Object("Entries", [](TThing& t) { return &t.Entries; })
      .Component<TThing>("Buddy", [](TThing& t) { return t.Buddy; }, &TThing::SetBuddy)
      .Event("OnPoke", &TThing::OnPoke)
      .Event("OnCalc", &TThing::OnCalc)
      .Event<std::function<void(TObject*)>>(
          "OnSetter",
          [](TThing& t, const std::function<void(TObject*)>& f) {
            t.OnSetter = f;
            ++t.SetterCalls;
          },
          [](TThing& t) { return static_cast<bool>(t.OnSetter); });
  RegisterClass<TBox, TThing>("TBox");
  RegisterClass<TTestRoot, TComponent>("TTestRoot")
      .Handler("Poke", &TTestRoot::Poke)
      .Handler("Twice", &TTestRoot::Twice);
  // Poke is not virtual, so the derived root registers its own method pointer under the same name;
  // Twice is left to the base registration.
  RegisterClass<TDerivedRoot, TTestRoot>("TDerivedRoot").Handler("Poke", &TDerivedRoot::Poke);
  RegisterClass<TOtherRoot, TComponent>("TOtherRoot");
  RegisterClass<TSelfReading, TComponent>("TSelfReading");
}

}  // namespace formtest
