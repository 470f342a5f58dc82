// Value-bound controls read from a description with small fixture values: binding by value and
// by set and position, the state a binding takes, which announcements redraw, the value text
// of a display in its opaque cell, and the list box's rows and scrolling.

#include <vector>

#include "simdevice/CustomSimValue.h"
#include "simdevice/SimListbox.h"
#include "simdevice/SimValueDisplay.h"
#include "tests/simdevice/SimControlsFixture.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"
#include "values/ValueSet.h"
#include "values/ValueStack.h"

namespace kittest {
namespace {

using values::TValueEvent;
using values::TValueEvents;

// A value set of another kind: it makes its three values itself.
class TMadeSet : public values::TCustomValueSet {
 public:
  explicit TMadeSet(TComponent* owner) : TCustomValueSet(owner) {}
  int Count() const override { return static_cast<int>(values_.size()); }
  int IndexOf(const values::TValue* v) const override {
    for (size_t i = 0; i < values_.size(); ++i)
      if (values_[i] == v) return static_cast<int>(i);
    return -1;
  }
  values::TValue* GetValue(int i) const override { return values_.at(static_cast<size_t>(i)); }
  void MoveValue(values::TValue&, int) override {}
  void AddValue(values::TValue& v) override {
    TCustomValueSet::AddValue(v);
    values_.push_back(&v);
  }
  void RemoveValue(values::TValue& v) override {
    TCustomValueSet::RemoveValue(v);
    std::erase(values_, &v);
  }

 protected:
  void AfterConstruction() override {
    TCustomValueSet::AfterConstruction();
    for (int i = 0; i < 3; ++i) {
      auto& v = Create<values::TIntValue>(static_cast<TComponent&>(*this));
      v.SetAsInteger(100 + i);
      v.SetValueSet(this);
    }
  }

 private:
  std::vector<values::TValue*> values_;
};

// Counts its paints and its announcements.
class TCountingDisplay : public TSimValueDisplay {
 public:
  using TSimValueDisplay::TSimValueDisplay;
  int paints = 0;
  int changes = 0;

 protected:
  void ValueChanged(values::TValue* v, TValueEvents e) override {
    ++changes;
    TSimValueDisplay::ValueChanged(v, e);
  }
  void Paint() override {
    ++paints;
    TSimValueDisplay::Paint();
  }
};

// A value control that keeps the base's change handling.
class TPlainValue : public TCustomSimValue {
 public:
  using TCustomSimValue::TCustomSimValue;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    TCustomSimValue::Paint();
  }
};

const std::string kValues = R"(  object Values: TValueSet
    ValuesLoaded = Notifier
    object Mode: TStringsValue
      Strings.Strings = (
        'IPPV'
        'AB'
        'BIPAP')
      Index = 1
    end
    object Hidden: TIntValue
      AsInteger = 5
      Visible = False
      Enabled = False
    end
    object Ten: TStringsValue
      Strings.Strings = (
        'r0'
        'r1'
        'r2'
        'r3'
        'r4'
        'r5'
        'r6'
        'r7'
        'r8'
        'r9')
      Index = 0
    end
    object Three: TStringsValue
      Strings.Strings = (
        'a'
        'b'
        'c')
      Index = 0
    end
  end
  object Made: TMadeSet
  end
)";

// Read after every control, as the data module's loaded-notifier runs after the frame is
// read: every value then announces its whole state.
const std::string kNotifier = "  object Notifier: TValuesLoaded\n  end\n";

std::string ValueForm() {
  const std::string form = ScreenForm(R"(    object Shown: TCountingDisplay
      Left = 10
      Top = 10
      Width = 150
      Height = 40
      ColorIndex = 1
      BmpIndex = 0
      Layout = [sclCenter, sclVCenter]
      Value = Mode
    end
    object Follows: TSimValueDisplay
      Left = 170
      Top = 10
      Width = 40
      Height = 40
      Value = Hidden
    end
    object Stays: TSimValueDisplay
      Left = 220
      Top = 10
      Width = 40
      Height = 40
      ValueVisible = False
      Value = Hidden
    end
    object Plain: TPlainValue
      Left = 270
      Top = 10
      Width = 40
      Height = 40
      Value = Mode
    end
    object Shaped: TSimValueDisplay
      Left = 10
      Top = 60
      Width = 150
      Height = 40
      ColorIndex = 1
      BmpIndex = 0
      Value = Mode
      Shapes.Items = )" + ShapesItems({"Val 0, 0, -1, -1, -1, -1, 1, 1"}) + R"(
    end
    object Empty: TSimValueDisplay
      Left = 170
      Top = 60
      Width = 40
      Height = 40
      ColorIndex = 9
    end
    object ByIndex: TSimValueDisplay
      Left = 220
      Top = 60
      Width = 40
      Height = 40
      ValueIndex = 2
      ValueSet = Made
    end
    object List: TSimListbox
      Left = 10
      Top = 110
      Width = 100
      Height = 112
      Value = Ten
    end
    object Small: TSimListbox
      Left = 120
      Top = 110
      Width = 100
      Height = 100
      Font.Height = 13
      Value = Three
    end
    object Flat: TSimListbox
      Left = 230
      Top = 110
      Width = 100
      Height = 20
      Value = Ten
    end
)");
  // The values come first in the description, as the data module is read before the frame.
  const size_t screen = form.find("  object Screen");
  const std::string withValues = form.substr(0, screen) + kValues + form.substr(screen);
  return withValues.substr(0, withValues.size() - 4) + kNotifier + "end\n";
}

struct ValueControls : SimControlsTest {
  void SetUp() override {
    values::CreateValueStack();
    SimControlsTest::SetUp();
    platform::RegisterClass<TMadeSet, values::TCustomValueSet>("TMadeSet");
    platform::RegisterClass<TCountingDisplay, TSimValueDisplay>("TCountingDisplay");
    platform::RegisterClass<TPlainValue, TCustomSimValue>("TPlainValue");
    Read(ValueForm());
    SetTableBitmap(0, 150, 40, clLime, clLime);
    Screen().Invalidate();
    h.Turn();
  }
  void TearDown() override {
    SimControlsTest::TearDown();
    values::FreeValueStack();
  }
  template <class C = TSimValueDisplay>
  C& D(const char* name) {
    return Get<C>(name);
  }
  template <class V = values::TStringsValue>
  V& Val(const char* name) {
    return Get<V>(name);  // the values belong to the form
  }
};

TEST_F(ValueControls, BindingTakesTheValuesVisibilityAndEnabledStateAtOnce) {
  auto& hidden = Val<values::TIntValue>("Hidden");
  EXPECT_FALSE(D("Follows").Active());
  EXPECT_FALSE(D("Follows").Visible());
  EXPECT_FALSE(D("Follows").Enabled());
  EXPECT_TRUE(D("Stays").Active());  // ValueVisible off: the value's Visible is not followed
  EXPECT_TRUE(D("Stays").Visible());
  EXPECT_FALSE(D("Stays").Enabled());
  hidden.SetVisible(true);
  hidden.SetEnabled(true);
  EXPECT_TRUE(D("Follows").Visible());
  EXPECT_TRUE(D("Follows").Enabled());
  hidden.SetVisible(false);
  EXPECT_FALSE(D("Follows").Visible());
  EXPECT_TRUE(D("Stays").Visible());
  // Binding a hidden value later hides at once too.
  D("Empty").SetValue(&hidden);
  EXPECT_FALSE(D("Empty").Visible());
}

TEST_F(ValueControls, WhatADisplayShowsRedrawsItAndNothingElseDoes) {
  struct Case {
    TValueEvent event;
    int paints;
  };
  const Case cases[] = {
      {values::veValue, 1},     {values::veText, 1},      {values::veNames, 1},  {values::veData, 1},
      {values::veUnit, 1},      {values::veGeneral, 0},   {values::veEditState, 0}, {values::veRange, 0},
      {values::veTag, 0},       {values::veLimitReached, 0}, {values::veList, 0},
  };
  auto& shown = D<TCountingDisplay>("Shown");
  auto& plain = D<TPlainValue>("Plain");
  for (const Case& c : cases) {
    shown.paints = 0;
    plain.paints = 0;
    Val("Mode").Change(TValueEvents{c.event});
    EXPECT_EQ(shown.paints, c.paints) << int(c.event);
    EXPECT_EQ(plain.paints, 0) << int(c.event);  // the base class does not redraw
  }
  shown.paints = 0;
  shown.Strings().Add("x");  // a change of Strings redraws every value control
  EXPECT_EQ(shown.paints, 1);
  plain.Strings().Add("x");
  EXPECT_EQ(plain.paints, 1);
}

char Key(TColor c) {
  switch (c) {
    case clBlack: return '#';
    case clWhite: return 'w';
    case clLime: return 'g';
    case clRed: return 'r';
    case kScreenGrey: return '.';
    default: return '?';
  }
}

TEST_F(ValueControls, ADisplayDrawsTheValueTextInAnOpaqueCellOverItsPicture) {
  // "AB" centred in 150 x 40 over the lime picture: a white cell 20 x 25 behind the two
  // boxes; the cell's row above the ink is white, the picture shows around it.
  Save("simvalue_controls");
  const std::string cell = std::string(9, '#') + "w" + std::string(9, '#') + "w";
  EXPECT_EQ(ScreenRow(h, 30, 10, 160, Key), std::string(65, 'g') + cell + std::string(65, 'g'));
  EXPECT_EQ(ScreenRow(h, 22, 10, 160, Key), std::string(65, 'g') + std::string(20, 'w') + std::string(65, 'g'));
  // With shapes the "Val" shape draws the text, without a cell (it has no fill).
  EXPECT_EQ(ScreenRow(h, 80, 10, 160, Key),
            std::string(65, 'g') + std::string(9, '#') + "g" + std::string(9, '#') + std::string(66, 'g'));
  EXPECT_EQ(ScreenRow(h, 72, 10, 160, Key), std::string(150, 'g'));
  // A new text shows at once.
  Val("Mode").SetAsInteger(2);  // "BIPAP"
  std::string five;
  for (int i = 0; i < 5; ++i) five += std::string(9, '#') + "w";
  EXPECT_EQ(ScreenRow(h, 30, 10, 160, Key), std::string(50, 'g') + five + std::string(50, 'g'));
  // Without value and shapes: only the background.
  EXPECT_EQ(ScreenRow(h, 80, 170, 210, Key), std::string(40, 'r'));
}

TEST_F(ValueControls, AValueOfAnotherKindOfSetIsBoundBySetAndPosition) {
  auto& made = Get<TMadeSet>("Made");
  auto& byIndex = D("ByIndex");
  EXPECT_EQ(byIndex.Value(), made.GetValue(2));  // the position was remembered while loading
  EXPECT_EQ(byIndex.ValueIndex(), 2);
  EXPECT_EQ(byIndex.ValueSet(), &made);
  EXPECT_TRUE(byIndex.IsValueSetStored());
  EXPECT_FALSE(byIndex.IsValueStored());
  EXPECT_TRUE(D("Follows").IsValueStored());
  EXPECT_FALSE(D("Follows").IsValueSetStored());
  EXPECT_FALSE(D("Empty").IsValueStored());
  EXPECT_FALSE(D("Empty").IsValueSetStored());
  EXPECT_EQ(D("Empty").ValueIndex(), -1);
  byIndex.SetValueIndex(0);
  EXPECT_EQ(byIndex.Value(), made.GetValue(0));
  EXPECT_EQ(byIndex.StoredValueIndex(), 0);
  byIndex.SetValueIndex(3);  // outside the set: unbound
  EXPECT_EQ(byIndex.Value(), nullptr);
  byIndex.SetValueIndex(1);  // without a set: stays unbound
  EXPECT_EQ(byIndex.Value(), nullptr);
  // A set binds the remembered position when it has it.
  auto& values = Get<values::TValueSet>("Values");
  byIndex.SetValue(&Val("Three"));
  EXPECT_EQ(byIndex.StoredValueIndex(), 3);
  byIndex.SetValueSet(&made);  // three values: no position 3, nothing changes
  EXPECT_EQ(byIndex.Value(), &Val("Three"));
  byIndex.SetValue(&Val<values::TIntValue>("Hidden"));
  byIndex.SetValueSet(&made);
  EXPECT_EQ(byIndex.Value(), made.GetValue(1));
  byIndex.SetValueSet(&values);
  EXPECT_EQ(byIndex.Value(), &Val<values::TIntValue>("Hidden"));
  // A value in no set remembers -1.
  auto& loose = Create<values::TIntValue>(static_cast<TComponent&>(*form_));
  byIndex.SetValue(&loose);
  EXPECT_EQ(byIndex.StoredValueIndex(), -1);
  EXPECT_EQ(byIndex.ValueSet(), nullptr);
  byIndex.SetValue(nullptr);
  EXPECT_EQ(byIndex.StoredValueIndex(), -1);  // unbinding keeps it
}

TEST_F(ValueControls, CopyingCopiesOnlyTheBoundValue) {
  D("Empty").Assign(D("Shown"));
  EXPECT_EQ(D("Empty").Value(), &Val("Mode"));
  EXPECT_EQ(D("Empty").ColorIndex(), 9);
  EXPECT_EQ(D("Empty").Layout(), TSimControlLayout{});
}

TEST_F(ValueControls, AFreedValueLeavesTheControlWithoutOne) {
  auto& shown = D<TCountingDisplay>("Shown");
  Val("Mode").Free();
  EXPECT_EQ(shown.Value(), nullptr);
  EXPECT_EQ(D<TPlainValue>("Plain").Value(), nullptr);
  shown.Redraw(0);  // background and picture only
  EXPECT_EQ(ScreenRow(h, 30, 10, 160, Key), std::string(150, 'g'));
  // A freed control leaves its value.
  D("Follows").Free();
  Val<values::TIntValue>("Hidden").SetVisible(true);
  EXPECT_TRUE(D("Stays").Visible());
}

// --- the list box ----------------------------------------------------------------------------

TEST_F(ValueControls, TheListMeasuresItsRowsFromItsFont) {
  auto& list = D<TSimListbox>("List");
  EXPECT_EQ(list.RowHeight(), 27);  // "Ag" is 25 high in the em-20 test font, + 2
  EXPECT_EQ(list.VisibleRows(), 4);  // (112 - 2) div 27
  EXPECT_EQ(list.ItemCount(), 10);
  auto& small = D<TSimListbox>("Small");
  EXPECT_EQ(small.RowHeight(), 15);
  EXPECT_EQ(small.VisibleRows(), 6);  // (100 - 2) div 15
  TFont f = list.Font();
  f.SetHeight(-40);
  list.SetFont(f);
  EXPECT_EQ(list.RowHeight(), 52);
  EXPECT_EQ(list.VisibleRows(), 2);
  list.SetHeight(200);
  EXPECT_EQ(list.VisibleRows(), 3);
  EXPECT_EQ(D<TSimListbox>("Flat").VisibleRows(), 0);
  EXPECT_EQ(D("Empty").Value(), nullptr);
}

TEST_F(ValueControls, TheTopRowFollowsTheSelectionJustFarEnough) {
  auto& list = D<TSimListbox>("List");
  auto& ten = Val("Ten");
  struct Step {
    int selection, top;
  };
  for (Step s : {Step{9, 6}, Step{2, 2}, Step{3, 2}, Step{5, 2}, Step{6, 3}, Step{0, 0}}) {
    ten.SetAsInteger(s.selection);
    list.ScrollToSelection();
    EXPECT_EQ(list.TopIndex(), s.top) << s.selection;
  }
  list.SetTopIndex(50);
  EXPECT_EQ(list.TopIndex(), 6);  // the last four rows
  list.SetTopIndex(-3);
  EXPECT_EQ(list.TopIndex(), 0);
  auto& small = D<TSimListbox>("Small");
  small.SetTopIndex(5);  // three texts, six rows
  EXPECT_EQ(small.TopIndex(), 0);
  list.SetValue(nullptr);
  list.SetTopIndex(4);
  list.ScrollToSelection();
  EXPECT_EQ(list.TopIndex(), 0);
  EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(ValueControls, AListWithRoomForNoRowScrollsAsIfOneShowed) {
  auto& flat = D<TSimListbox>("Flat");
  auto& ten = Val("Ten");
  ASSERT_EQ(flat.VisibleRows(), 0);
  ten.SetAsInteger(9);
  flat.ScrollToSelection();
  EXPECT_EQ(flat.TopIndex(), 9);  // the selected row, not past the list
  flat.SetTopIndex(50);
  EXPECT_EQ(flat.TopIndex(), 9);
  ten.SetAsInteger(4);
  flat.ScrollToSelection();
  EXPECT_EQ(flat.TopIndex(), 4);
}

}  // namespace
}  // namespace kittest
