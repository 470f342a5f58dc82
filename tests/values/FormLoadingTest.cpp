// Loading values from form descriptions: properties by name, sets by nesting, handlers by
// name, announcements dropped while reading, the loaded-notifier's order (also for a set of
// another root that names it), and the "Recall" and "Strings" properties.

#include "ValueTestSupport.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/forms/FormReader.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"
#include "values/Registration.h"
#include "values/RefSetValue.h"
#include "values/StringsValue.h"
#include "values/TimeoutValue.h"
#include "values/ValueSet.h"
#include "values/ValuesLoaded.h"

namespace values::test {
namespace {

// The notifier is written after the sets that name it: its loaded step comes after theirs and
// their values', which announce nothing while they are still loading.

// A root that records what its handlers hear, in order.
class TValuesTestRoot : public platform::TComponent {
 public:
  // The handlers below are bound by name from the form texts, and each writes to the same log, so
  // the order between sets, values and notifier can be compared as one list.
  explicit TValuesTestRoot(platform::TComponent* owner) : platform::TComponent(owner) {}
  void SetChanged(TValue* sender, TValueEvents events) { Log("set", sender, events); }
  void ValueChanged(TValue* sender, TValueEvents events) { Log("value", sender, events); }
  void RootLoaded(platform::TObject*) { log.push_back("OnLoaded"); }
  // Adds one soft upper limit of 40 with ident 3. The message value is left as the caller passed
  // it.
  void GetPLimits(TValue*&, const TGetIntLimitsProc& add) { add(true, true, 40, 3); }
  // The prefix P makes it visible in a text that the handler, not a built-in format, produced it.
  void FormatP(int32_t v, std::string& s) { s = "P" + std::to_string(v); }

  // A line reads who, sender's name, event bits in decimal, for example "set Unit_P 229361". A
  // null sender is written as "-", which is how a set's own announcement looks.
  void Log(const char* who, TValue* sender, TValueEvents events) {
    log.push_back(std::string(who) + " " + (sender ? sender->Name() : "-") + " " + std::to_string(events.Bits()));
  }
  std::vector<std::string> log;

 protected:
  // The inherited step runs first; the entry then marks the point in the log at which the root
  // itself had finished loading.
  void Loaded() override {
    platform::TComponent::Loaded();
    log.push_back("root loaded");
  }
};

// A second root class, so that two different roots can be alive at once. It inherits the log and
// the handlers.
class TOtherTestRoot : public TValuesTestRoot {
 public:
  using TValuesTestRoot::TValuesTestRoot;
};

class FormLoading : public ValueTest {
 protected:
  // Registration comes before any Read: the reader finds classes, properties and handlers by the
  // names given here.
  void SetUp() override {
    ValueTest::SetUp();
    platform::RegisterCoreClasses();
    RegisterValuesClasses();
    platform::RegisterClass<TValuesTestRoot, platform::TComponent>("TValuesTestRoot")
        .Handler("SetChanged", &TValuesTestRoot::SetChanged)
        .Handler("ValueChanged", &TValuesTestRoot::ValueChanged)
        .Handler("RootLoaded", &TValuesTestRoot::RootLoaded)
        .Handler("GetPLimits", &TValuesTestRoot::GetPLimits)
        .Handler("FormatP", &TValuesTestRoot::FormatP);
    // Registered with TValuesTestRoot as its parent, so the handler names need not be repeated:
    // frmTest binds SetChanged through it.
    platform::RegisterClass<TOtherTestRoot, TValuesTestRoot>("TOtherTestRoot");
  }
  // Makes an empty root and fills it from the text. The caller owns the result, and the pointers
  // that Find returns into it last as long as that owner.
  template <class T>
  platform::TOwned<T> Read(std::string_view text, std::string_view cls) {
    auto root = platform::CreateUnowned<T>();
    platform::ReadComponentText(*root, text, cls);
    return root;
  }
  // Null when the name is missing or belongs to another type, so the assertions on the result
  // check both.
  template <class T>
  static T* Find(platform::TComponent& root, std::string_view name) {
    return dynamic_cast<T*>(root.FindComponent(name));
  }
};

// vsSettings names Notifier, which is declared last, so the reference points forward. vsPlain
// names no notifier and serves as the contrast: its X has a handler but must not be heard.
constexpr std::string_view kModule = R"(
object dmTest: TValuesTestRoot
  object vsSettings: TValueSet
    ValuesLoaded = Notifier
    OnChange = SetChanged
    object Unit_P: TStringsValue
      Strings.Strings = (
        'mbar'
        'cmH2O')
      Index = 0
    end
    object VS_P: TInputValue
      AsInteger = 20
      Format = vfmtInteger
      IntMin = 0
      IntMax = 80
      Names.Strings = (
        'Pinsp'
        'Inspiratory pressure')
      UnitRef = Unit_P
      Delta = vd5
      IntDefault = 15
      Styles = [vsConfirm, vsIncrement]
      Tag = 12
      OnGetLimits = GetPLimits
      OnChange = ValueChanged
    end
    object VS_Noname: TIntValue
      Format = vfmtVolume
      OnFormat = FormatP
      IntMin = 3
    end
  end
  object vsPlain: TValueSet
    object X: TIntValue
      AsInteger = 4
      OnChange = ValueChanged
    end
  end
  object Notifier: TValuesLoaded
    OnLoaded = RootLoaded
  end
end
)";

TEST_F(FormLoading, PropertiesSetsAndHandlersAreRead) {
  auto root = Read<TValuesTestRoot>(kModule, "TValuesTestRoot");
  auto* set = Find<TValueSet>(*root, "vsSettings");
  auto* p = Find<TInputValue>(*root, "VS_P");
  auto* unit = Find<TStringsValue>(*root, "Unit_P");
  auto* noname = Find<TIntValue>(*root, "VS_Noname");
  ASSERT_TRUE(set && p && unit && noname);
  EXPECT_EQ(set->Count(), 3);
  // Positions count from 0 in the order of the text: Unit_P is 0 and VS_P is 1.
  EXPECT_EQ(p->GetPositionIndex(), 1);
  EXPECT_EQ(p->AsInteger(), 20);
  EXPECT_EQ(p->GetIntMax(), 80);
  EXPECT_EQ(p->GetSymbolShort(), "Pinsp");
  EXPECT_EQ(p->GetSymbolLong(), "Inspiratory pressure");
  // The unit's text comes through UnitRef: Index 0 of Unit_P selects 'mbar'.
  EXPECT_EQ(p->GetUnitText(), "mbar");
  EXPECT_EQ(p->Delta(), vd5);
  EXPECT_EQ(p->GetIntDefault(), 15);
  EXPECT_EQ(p->Styles(), (TValueStyles{vsConfirm, vsIncrement}));
  EXPECT_EQ(p->Tag(), 12);
  EXPECT_EQ(p->GetText(), "20");
  EXPECT_EQ(noname->GetIntMin(), 3);
  EXPECT_EQ(noname->GetIntMax(), 0) << "an omitted IntMax reads as 0";
  EXPECT_EQ(noname->Format(), vfmtCustom) << "assigning OnFormat selects the custom format";
  // The value was not set in the text and is 0, although IntMin is 3: reading a lower bound does
  // not move the value up to it.
  EXPECT_EQ(noname->GetText(), "P0");
  EXPECT_EQ(Find<TValueSet>(*root, "vsPlain")->Count(), 1);

  // The limit rule bound by name works in the edit cycle.
  p->EditAt(1);
  // A negative step raises the value. From 20 in steps of 5 it reaches 40 after four; the
  // remaining two are stopped by the soft limit that GetPLimits added.
  for (int i = 0; i < 6; ++i) ValueStack().StepTop(-1);
  EXPECT_EQ(p->GetEditValue(), 40);
  // The first push at a soft limit passes it instead of ending the edit, hence false.
  EXPECT_FALSE(ValueStack().Confirm(nullptr));
}

TEST_F(FormLoading, NothingIsAnnouncedWhileReadingThenTheNotifierRunsInOrder) {
  auto root = Read<TValuesTestRoot>(kModule, "TValuesTestRoot");
  // Written as decimal text because Log writes the event bits that way.
  const std::string all = std::to_string(0x37FF1);
  // For each announcement the set's line comes before the value's own. Unit_P and VS_Noname have
  // no OnChange in the text, so they appear with a set line alone. After the last value the set
  // reports itself, with no sender, and then the notifier's handler runs.
  const std::vector<std::string> expected = {
      "root loaded",
      "set Unit_P " + all,
      // the unit's announcement reaches VS_P through its unit link first
      "set VS_P " + std::to_string(Bits({veUnit})),
      "value VS_P " + std::to_string(Bits({veUnit})),
      "set VS_P " + all,
      "value VS_P " + all,
      "set VS_Noname " + all,
      "set - " + std::to_string(Bits({veLoaded})),
      "OnLoaded",
  };
  EXPECT_EQ(root->log, expected) << "X, in a set without notifier, stays silent";
}

TEST_F(FormLoading, ASetOfAnotherRootHearsTheNotifierWhenReadBeforeIt) {
  // The frame names a notifier in a root that does not exist yet. Reading still succeeds, and the
  // log holds nothing but the root's own entry, since the set is waiting.
  auto frame = Read<TOtherTestRoot>(R"(
object frmTest: TOtherTestRoot
  object vsFrame: TValueSet
    ValuesLoaded = dmTest.Notifier
    OnChange = SetChanged
    object st_A: TIntValue
    end
  end
end
)", "TOtherTestRoot");
  EXPECT_EQ(frame->log, std::vector<std::string>{"root loaded"});
  auto module = Read<TValuesTestRoot>(kModule, "TValuesTestRoot");
  // Reading the module completed the link by the qualified name dmTest.Notifier, without the frame
  // being read again.
  EXPECT_EQ(Find<TValueSet>(*frame, "vsFrame")->GetValuesLoaded(), Find<TValuesLoaded>(*module, "Notifier"));
  const std::string all = std::to_string(0x37FF1);
  // The frame's log grew while the module was being read: the notifier serves the sets of both
  // roots.
  EXPECT_EQ(frame->log, (std::vector<std::string>{"root loaded", "set st_A " + all,
                                                  "set - " + std::to_string(Bits({veLoaded}))}));
  frame.reset();  // the frame goes first, as at exit
}

TEST_F(FormLoading, RecallDataIsReadAndRestored) {
  auto root = Read<TValuesTestRoot>(R"(
object dmRecall: TValuesTestRoot
  object vs: TValueSet
    object A: TIntValue
    end
    object B: TIntValue
    end
    Recall = {
      01000000 08000000 0500000007000000}
  end
end
)", "TValuesTestRoot");
  auto* set = Find<TValueSet>(*root, "vs");
  ASSERT_EQ(set->SlotCount(), 1);
  // Selecting the slot is what brings the values back. The last two words of the data, 05000000
  // and 07000000, are 5 and 7 in little-endian order and go to A and B in the set's order.
  set->SetDevRestoreSlot(0);
  EXPECT_EQ(Find<TIntValue>(*root, "A")->AsInteger(), 5);
  EXPECT_EQ(Find<TIntValue>(*root, "B")->AsInteger(), 7);
}

// The text also links the values to one another, so a kind that can be made but does not follow
// its reference fails as well.
TEST_F(FormLoading, EveryValueKindCanBeMadeByName) {
  auto root = Read<TValuesTestRoot>(R"(
object dmKinds: TValuesTestRoot
  object vs: TValueSet
    object Names_: TStringsValue
      Strings.Strings = ('a' 'b' 'c')
    end
    object Ref: TRefStringsValue
      StringsRef = Names_
      Index = 2
    end
    object Countdown: TTimeoutValue
    end
    object Target: TLookupValue
      LookupValue = Ref
    end
    object Texts: TStringsIndexRefValue
      LookupValue = Ref
      Strings.Strings = ('zero' 'one' 'two')
    end
    object Config: TConfigLookupValue
      SourceValueset = vs
      TargetValue = Target
      NumHiddenItems = 1
    end
  end
end
)", "TValuesTestRoot");
  // Ref, Target and Texts all rest on index 2. Ref takes the third of Names_, 'c'; Target shows
  // what Ref shows; Texts uses Ref's index in strings of its own and gives 'two'.
  EXPECT_EQ(Find<TRefStringsValue>(*root, "Ref")->GetText(), "c");
  EXPECT_FALSE(Find<TTimeoutValue>(*root, "Countdown")->GetVisible()) << "a new countdown is invisible";
  EXPECT_EQ(Find<TLookupValue>(*root, "Target")->GetText(), "c");
  EXPECT_EQ(Find<TStringsIndexRefValue>(*root, "Texts")->GetText(), "two");
  auto* config = Find<TConfigLookupValue>(*root, "Config");
  // Target looks up Ref, which stands at position 1 in vs. The set has six values, Config
  // included; less the one hidden item that leaves five strings.
  EXPECT_EQ(config->GetAsInteger(), 1);
  EXPECT_EQ(config->GetStrings().Count(), 5);
}

TEST_F(FormLoading, BadValuesAreReadErrors) {
  // One case each for an unknown format name, a property the class does not have, a handler that
  // was not registered, a unit reference to a value of an unsuitable type, and Recall data that
  // ends after its first word.
  const char* bad[] = {
      "object dmBad: TValuesTestRoot object V: TIntValue Format = vfmtNothing end end",
      "object dmBad: TValuesTestRoot object V: TIntValue Sizes = 3 end end",
      "object dmBad: TValuesTestRoot object V: TIntValue OnFormat = NoSuchHandler end end",
      "object dmBad: TValuesTestRoot object U: TIntValue end object V: TIntValue UnitRef = U end end",
      "object dmBad: TValuesTestRoot object S: TValueSet Recall = { 05000000 } end end",
  };
  for (const char* text : bad) {
    // A new root for each text, so no case depends on what a failed read left behind.
    auto root = platform::CreateUnowned<TValuesTestRoot>();
    EXPECT_THROW(platform::ReadComponentText(*root, text, "TValuesTestRoot"), platform::EReadError) << text;
  }
}

}  // namespace
}  // namespace values::test
