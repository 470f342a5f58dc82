/*
 * Feeds form descriptions written as text to the reader and checks the components it builds, the
 * order of events in the shared Log and the wording of errors. A read creates components and sets
 * properties in text order, then resolves references, then runs Loaded on the root and the rest.
 * References into a root that has not been read yet wait in PendingReferences. TSelfReading
 * components read a description of their own from the shared TSelfReading::Text(), so a test that
 * uses them sets that text before it reads.
 */
#include "TestClasses.h"

#include "platform/core/Exception.h"
#include "platform/core/GlobalRoots.h"
#include "platform/forms/FormReader.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace formtest;

namespace {

struct FormReaderTest : ::testing::Test {
  void SetUp() override {
    // Comes before each test and so may run many times in one process; the registration has to
    // bear being repeated.
    RegisterTestClasses();
    Log().clear();
  }
  // Reads the text into a fresh root of class T and hands that root to the caller. The cls
  // argument is the class name that the description has to state; a read error passes through to
  // the test.
  template <class T>
  TOwned<T> Read(std::string_view text, std::string_view cls) {
    auto root = CreateUnowned<T>();
    ReadComponentText(*root, text, cls);
    return root;
  }
  // Turns a failed read into its message for comparison. Exceptions other than EReadError pass
  // through and fail the test, and the root is destroyed on return, so nothing of a half-read form
  // stays alive.
  std::string ErrorOf(std::string_view text, std::string_view cls = "TTestRoot") {
    auto root = CreateUnowned<TTestRoot>();
    try {
      ReadComponentText(*root, text, cls);
    } catch (const EReadError& e) {
      return e.Message();
    }
    return "no error";
  }
};

TEST_F(FormReaderTest, EveryPropertyKindIsRead) {
  auto root = Read<TTestRoot>(R"(
object Main: TTestRoot
  Tag = 7
  object A: TThing
    Size = -12
    On = True
    Shade = shDark
    Flags = [flA, flC]
    Caption = 'It''s'#13#10'two' +
      ' lines'#$41
    Ratio = 1.5E1
    Look.Height = -11
    Look.Face = 'Arial'
    Lines.Strings = (
      'first'
      'second')
    Numbers.Items = {
      02000000 05000000
      FFFFFFFF}
    Entries = <
      item
        Day = 1
        Night = 2
      end
      item
        Day = $00DFDFDF
      end>
    Buddy = B
    OnPoke = Poke
    OnCalc = Twice
    OnSetter = Poke
  end
  object B: TThing
    Size = clRed
    Buddy = Main.A
  end
end
)", "TTestRoot");
  EXPECT_EQ(root->Name(), "Main");
  EXPECT_EQ(root->Tag(), 7);
  auto* a = dynamic_cast<TThing*>(root->FindComponent("A"));
  auto* b = dynamic_cast<TThing*>(root->FindComponent("B"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Size, -12);
  EXPECT_TRUE(a->On);
  EXPECT_EQ(a->Shade, TShade::shDark);
  // The set is kept as bits: flA gives 1 and flC gives 4, together 5.
  EXPECT_EQ(a->Flags, 5u);
  // A doubled quote stands for one quote, #13#10 is a line break, the plus sign joins the text of
  // the next line, and #$41 is the letter A.
  EXPECT_EQ(a->Caption, "It's\r\ntwo linesA");
  EXPECT_DOUBLE_EQ(a->Ratio, 15.0);
  EXPECT_EQ(a->Look.Height, -11);
  EXPECT_EQ(a->Look.Face, "Arial");
  ASSERT_EQ(a->Lines.Count(), 2);
  EXPECT_EQ(a->Lines[1], "second");
  // The first four bytes of the blob, 02000000, are the count 2 in little-endian order. The
  // numbers 5 and -1 follow, the latter from FFFFFFFF.
  EXPECT_EQ(a->Numbers.Values, (std::vector<int32_t>{5, -1}));
  ASSERT_EQ(a->Entries.Count(), 2);
  EXPECT_EQ(a->Entries.Items(0).Night, 2);
  EXPECT_EQ(a->Entries.Items(1).Day, 0x00DFDFDF);
  // B comes after A in the text, so this name could not be resolved when it was read. The way back
  // is written Main.A, led by the name of the root itself.
  EXPECT_EQ(a->Buddy, b);
  EXPECT_EQ(b->Buddy, a);
  // An integer property also takes the name of a colour constant: clRed is 0xFF.
  EXPECT_EQ(b->Size, 0xFF);
  ASSERT_TRUE(a->OnPoke);
  a->OnPoke(a);
  EXPECT_EQ(Log().back(), "base Poke A");
  ASSERT_TRUE(a->OnCalc);
  EXPECT_EQ(a->OnCalc(21), 42);
  // OnSetter is assigned through a setter, which must run exactly once for the one line in the
  // text.
  EXPECT_EQ(a->SetterCalls, 1);
  ASSERT_TRUE(a->OnSetter);
}

TEST_F(FormReaderTest, TextsAreWindows1252BytesAndWideCodesAreConverted) {
  auto root = Read<TTestRoot>(
      "object M: TTestRoot\n"
      "  object A: TThing\n"
      "    Caption = #$20AC' '#233'\xE9'#1234\n"       // a code above 255 makes a wide string
      "    Lines.Strings = ('\\utf8\xC3\xA4' #8364)\n"  // UTF-8 bytes stay as they are
      "  end\n"
      "end\n",
      "TTestRoot");
  auto* a = dynamic_cast<TThing*>(root->FindComponent("A"));
  ASSERT_NE(a, nullptr);
  // The euro sign, code $20AC, becomes the byte 80 of Windows-1252; #233 and the raw byte E9 are
  // the same letter; code 1234 has no place in that code page and turns into a question mark.
  EXPECT_EQ(a->Caption, "\x80 \xE9\xE9?");
  ASSERT_EQ(a->Lines.Count(), 2);
  EXPECT_EQ(a->Lines[0], "\\utf8\xC3\xA4");
  // 8364 is the decimal form of $20AC, so it ends up as the same byte 80.
  EXPECT_EQ(a->Lines[1], "\x80");
}

TEST_F(FormReaderTest, LoadedRunsOnceRootFirstThenStreamOrderAfterReferencesResolve) {
  auto root = Read<TTestRoot>(R"(
object Main: TTestRoot
  object A: TBox
    Size = 1
    Buddy = C
    object B: TThing
      Size = 2
    end
  end
  object C: TThing
    Size = 3
  end
end
)", "TTestRoot");
  // Sizes are logged while the text is read, B before C because B is nested in A. The Loaded calls
  // start after the last property and, behind the root, keep that same order.
  EXPECT_EQ(Log(), (std::vector<std::string>{"A.Size=1", "B.Size=2", "C.Size=3", "Loaded root Main",
                                             "Loaded A", "Loaded B", "Loaded C"}));
  auto* a = dynamic_cast<TThing*>(root->FindComponent("A"));
  auto* b = dynamic_cast<TThing*>(root->FindComponent("B"));
  EXPECT_EQ(a->BuddyAtLoaded, "C");  // references are set before any Loaded
  EXPECT_TRUE(a->LoadingWhenRead);
  EXPECT_FALSE(a->IsLoading());
  EXPECT_EQ(a->ParentSeen, nullptr == root.get() ? nullptr : root.get());
  EXPECT_EQ(b->ParentSeen, a);  // the enclosing object
  // Nesting decides the parent, not the owner. That is why the lookup through the root finds B
  // although it sits inside A.
  EXPECT_EQ(b->Owner(), root.get());  // owned by the root
  EXPECT_FALSE(root->IsLoading());
}

TEST_F(FormReaderTest, InheritedDescriptionIsReadOverTheBaseInOneInstance) {
  const char* base = R"(
object BaseForm: TTestRoot
  object A: TThing
    Size = 1
    Caption = 'base'
    OnPoke = Poke
    Lines.Strings = ('x' 'y' 'z')
  end
end
)";
  const char* derived = R"(
inherited DerivedForm: TDerivedRoot
  inherited A: TThing
    Size = 2
    Lines.Strings = ('only')
  end
  object N: TThing
  end
end
)";
  auto root = CreateUnowned<TDerivedRoot>();
  // The levels run from base to derived, since each later text changes what the earlier ones
  // built.
  TFormSource levels[] = {{"TTestRoot", base}, {"TDerivedRoot", derived}};
  ReadComponentTexts(*root, levels);
  // The derived description renames the instance that the base one had called BaseForm.
  EXPECT_EQ(root->Name(), "DerivedForm");
  auto* a = dynamic_cast<TThing*>(root->FindComponent("A"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Size, 2);
  EXPECT_EQ(a->Caption, "base");
  ASSERT_EQ(a->Lines.Count(), 1);  // a list in a derived description replaces the base's
  // "inherited A" changes the component that is already there and "object N" adds one, which makes
  // two. A second A would clash with the name.
  EXPECT_EQ(root->ComponentCount(), 2);
  // Loaded once per component, after both descriptions.
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "Loaded A"), 1);
  EXPECT_EQ(Log().back(), "Loaded N");
  // The base description's handler name binds to the derived root's handler.
  Log().clear();
  a->OnPoke(a);
  // The first entry proves that the name was bound to the handler of the derived root; the second
  // comes from the base handler, which still runs after it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"derived Poke", "base Poke A"}));
}

TEST_F(FormReaderTest, ReferencesToAnotherRootWaitUntilThatRootIsRead) {
  auto first = Read<TTestRoot>(R"(
object FirstForm: TTestRoot
  object A: TThing
    Buddy = OtherForm.X
  end
end
)", "TTestRoot");
  auto* a = dynamic_cast<TThing*>(first->FindComponent("A"));
  EXPECT_EQ(a->Buddy, nullptr);
  // A name that leads into another root is put on hold without an error, and Buddy stays null
  // until then. An unknown name within the form itself fails the read instead, as the table of bad
  // descriptions shows.
  ASSERT_EQ(PendingReferences().size(), 1u);
  Log().clear();
  auto other = Read<TOtherRoot>(R"(
object OtherForm: TOtherRoot
  object X: TThing
    Size = 4
  end
end
)", "TOtherRoot");
  auto* x = dynamic_cast<TThing*>(other->FindComponent("X"));
  EXPECT_EQ(a->Buddy, x);
  EXPECT_TRUE(a->BuddyWasLoading);  // set while the other root's components still load
  EXPECT_TRUE(PendingReferences().empty());
  // Resolved before the other root's components ran Loaded.
  EXPECT_EQ(Log(), (std::vector<std::string>{"X.Size=4", "Loaded root OtherForm", "Loaded X"}));
  other.reset();  // the reference clears itself
  EXPECT_EQ(a->Buddy, nullptr);
}

TEST_F(FormReaderTest, AWaitingReferenceGoesWithItsComponent) {
  auto first = Read<TTestRoot>(R"(
object FirstForm: TTestRoot
  object A: TThing
    Buddy = LaterForm.X
  end
end
)", "TTestRoot");
  // The waiting entry refers to component A, which the next line destroys. If the entry stayed
  // behind, reading LaterForm would set a reference in a component that is gone.
  EXPECT_EQ(PendingReferences().size(), 1u);
  first.reset();
  EXPECT_TRUE(PendingReferences().empty());
  auto later = Read<TOtherRoot>("object LaterForm: TOtherRoot object X: TThing end end", "TOtherRoot");
  EXPECT_NE(later->FindComponent("X"), nullptr);
}

TEST_F(FormReaderTest, ARootReadInsideAnotherJoinsItsLoadedOrder) {
  TSelfReading::Text() = R"(
object Frame: TSelfReading
  object Inner: TThing
    Size = 9
  end
end
)";
  auto root = Read<TTestRoot>(R"(
object Main: TTestRoot
  object Before: TThing
  end
  object Device: TSelfReading
    Tag = 3
  end
  object After: TThing
  end
end
)", "TTestRoot");
  // The enclosing description names the component: it is found as Device, not by the name Frame
  // from its own text.
  auto* device = root->FindComponent("Device");
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->Tag(), 3);
  ASSERT_NE(device->FindComponent("Inner"), nullptr);
  // Inner.Size comes first because Device reads its own text in the course of the outer read. The
  // inner read does not run Loaded by itself: Inner waits for the outer root and then follows
  // directly after Device, ahead of After.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Inner.Size=9", "Loaded root Main", "Loaded Before",
                                             "Loaded self Device", "Loaded Inner", "Loaded After"}));
}

TEST_F(FormReaderTest, AnInlineRootIsChangedByTheDescriptionItSitsIn) {
  TSelfReading::Text() = R"(
object Frame: TSelfReading
  object Inner: TThing
    Size = 9
    Caption = 'own'
  end
end
)";
  // Device first reads its own text, which gives Inner size 9 and a caption. The outer text then
  // reaches into it with "inherited Inner" and changes the size to 5, while the caption, which it
  // does not mention, stays.
  auto root = Read<TTestRoot>(R"(
object Main: TTestRoot
  inline Device: TSelfReading
    inherited Inner: TThing
      Size = 5
    end
  end
end
)", "TTestRoot");
  auto* device = root->FindComponent("Device");
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->ComponentState() & csInline);
  auto* inner = dynamic_cast<TThing*>(device->FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Size, 5);
  EXPECT_EQ(inner->Caption, "own");
  // Two descriptions touched Inner, yet Loaded must run for it a single time.
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "Loaded Inner"), 1);
}

// One faulty description with the fragments that its error message must contain; the name serves
// to tell the cases apart when one fails.
struct BadForm {
  const char* name;
  const char* text;
  std::vector<std::string> mentions;
};

TEST_F(FormReaderTest, BadDescriptionsGiveErrorsNamingFormComponentAndProperty) {
  // Numbers in the blobs are little-endian: 03000000 announces 3 entries where one follows,
  // FFFFFF7F is 2147483647 and FFFFFFFF is -1. The size 4294967296 is 2^32, one more than 32 bits
  // can hold. Most texts stand on a single line; those with a line break check the reported line
  // number or a text that stops too soon.
  const BadForm cases[] = {
      {"unknown property", "object M: TTestRoot object A: TThing Sise = 1 end end",
       {"TTestRoot", "A.Sise", "Sise does not exist", "line 1"}},
      {"bad identifier", "object M: TTestRoot object A: TThing\n Shade = shPurple end end",
       {"A.Shade", "shPurple", "line 2"}},
      {"bad set member", "object M: TTestRoot object A: TThing Flags = [flA, flQ] end end",
       {"A.Flags", "flQ"}},
      {"wrong value kind", "object M: TTestRoot object A: TThing On = 1 end end",
       {"A.On", "True or False"}},
      {"integer overflow", "object M: TTestRoot object A: TThing Size = 4294967296 end end",
       {"A.Size", "out of range"}},
      {"hex beyond 64 bits", "object M: TTestRoot object A: TThing Size = -$8000000000000000 end end",
       {"A.Size", "out of range"}},
      {"unresolved reference", "object M: TTestRoot object A: TThing Buddy = Nobody end end",
       {"A.Buddy", "Nobody"}},
      {"reference of the wrong class", "object M: TTestRoot object A: TThing Buddy = M end end",
       {"A.Buddy", "TTestRoot", "not a TThing"}},
      {"unknown handler", "object M: TTestRoot object A: TThing OnPoke = Nope end end",
       {"A.OnPoke", "Nope", "not found in TTestRoot"}},
      {"handler with other parameters", "object M: TTestRoot object A: TThing OnPoke = Twice end end",
       {"A.OnPoke", "Twice", "parameters"}},
      {"unknown class", "object M: TTestRoot object A: TNothing end end", {"A", "TNothing"}},
      {"duplicate name", "object M: TTestRoot object A: TThing end object a: TThing end end",
       {"a", "already exists"}},
      {"count past the end", "object M: TTestRoot object A: TThing Numbers.Items = {03000000 01000000} end end",
       {"A.Numbers.Items", "Count 3"}},
      {"huge count", "object M: TTestRoot object A: TThing Numbers.Items = {FFFFFF7F} end end",
       {"A.Numbers.Items", "exceeds"}},
      {"negative count", "object M: TTestRoot object A: TThing Numbers.Items = {FFFFFFFF} end end",
       {"A.Numbers.Items", "Negative"}},
      {"blob for a value property", "object M: TTestRoot object A: TThing Lines.Strings = {00} end end",
       {"A.Lines.Strings", "list"}},
      {"list for a blob", "object M: TTestRoot object A: TThing Numbers.Items = ('a') end end",
       {"A.Numbers.Items", "Binary"}},
      {"sub-object of a plain property", "object M: TTestRoot object A: TThing Size.X = 1 end end",
       {"A.Size.X", "no properties"}},
      {"nesting never closes", "object M: TTestRoot\n object A: TThing\n  Size = 1\n",
       {"TTestRoot", "'end' of A missing"}},
      {"unterminated string", "object M: TTestRoot object A: TThing Caption = 'abc\n end end",
       {"unterminated string", "line 1"}},
      {"odd hex", "object M: TTestRoot object A: TThing Numbers.Items = {123} end end",
       {"odd number"}},
      {"bad name", "object M: TTestRoot object 9A: TThing end end", {"component name expected"}},
      {"text after end", "object M: TTestRoot end object", {"after the final"}},
      {"class differs from the resource", "object M: TThing end", {"expected TTestRoot"}},
      {"inherited first", "inherited M: TTestRoot end", {"begins with 'object'"}},
      {"inherited child missing", "object M: TTestRoot inherited Z: TThing end end",
       {"Z", "not found"}},
      {"collection item property", "object M: TTestRoot object A: TThing Entries = < item Dai = 1 end > end end",
       {"A.Entries[0].Dai", "does not exist"}},
  };
  for (const BadForm& c : cases) {
    std::string message = ErrorOf(c.text);
    // Setting SHOW_ERRORS in the environment prints the messages, so their wording can be read as
    // a whole.
    if (getenv("SHOW_ERRORS")) printf("%s\n", message.c_str());
    for (const std::string& m : c.mentions)
      EXPECT_NE(message.find(m), std::string::npos) << c.name << ": " << message << " lacks " << m;
  }
}

TEST_F(FormReaderTest, DeepNestingIsAnErrorNotACrash) {
  std::string text = "object M: TTestRoot\n";
  // None of the 5000 objects is closed, so the depth limit has to strike on the way down, before
  // the stack runs out and before the reader can complain of a missing end.
  for (int i = 0; i < 5000; ++i) text += "object B" + std::to_string(i) + ": TBox\n";
  std::string message = ErrorOf(text);
  EXPECT_NE(message.find("nested too deeply"), std::string::npos) << message;
  std::string values = "object M: TTestRoot object A: TThing Lines.Strings = ";
  // Value lists nest by their own route, so the limit must hold for brackets as well as for
  // objects.
  for (int i = 0; i < 5000; ++i) values += "(";
  EXPECT_NE(ErrorOf(values).find("nested too deeply"), std::string::npos);
}

TEST_F(FormReaderTest, ADescriptionThatContainsItselfIsACycleError) {
  // The text contains an object of the very class that reads it, so without a check each Again
  // would read the same text once more without end.
  TSelfReading::Text() = "object F: TSelfReading object Again: TSelfReading end end";
  std::string message = ErrorOf("object M: TTestRoot object D: TSelfReading end end");
  EXPECT_NE(message.find("cycle"), std::string::npos) << message;
}

TEST_F(FormReaderTest, AFailedReadLeavesNoPendingStateBehind) {
  // Buddy is already waiting for Far.X when the bad Size of B stops the read. The failure has to
  // take that entry back, or it would point at a component destroyed with the root.
  EXPECT_NE(ErrorOf("object M: TTestRoot object A: TThing Buddy = Far.X end object B: TThing Size = x end end"),
            "no error");
  EXPECT_TRUE(PendingReferences().empty());
  // A good read right after the failed one shows that the reader starts afresh and still gets as
  // far as Loaded.
  auto ok = Read<TTestRoot>("object M2: TTestRoot object A: TThing end end", "TTestRoot");
  EXPECT_EQ(Log().back(), "Loaded A");
}

}  // namespace
