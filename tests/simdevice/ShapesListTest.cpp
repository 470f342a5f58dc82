// The shape list: copying from and to string lists and other lists, comparing, clearing, the
// owner's change notices, and scaling with its rounding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShapeTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/gfx/Font.h"
#include "simdevice/GeometricShapes.h"
#include "simdevice/TextShapes.h"

namespace shapetest {
namespace {

using Lines = std::vector<std::string>;

// A line counts only if it begins exactly with a known shape name. The empty line, the one with a
// leading space, the unknown Circle and the lower-case sym are passed over without an error, so
// six lines give two shapes.
TEST(ShapesList, AStringListGivesOneShapePerLineThatNamesOne) {
  TCountingOwner owner;
  TShapes shapes(&owner);
  Fill(shapes, {"Val 0, 0, 248, -1, -1, -1, 2, 1", "", " Sym 1", "Circle 1, 2", "sym 1",
                "LED 0, 0, -1, 14, 1"});
  EXPECT_EQ(LinesOf(shapes), (Lines{"Val 0, 0, 248, -1, -1, -1, 2, 1", "LED 0, 0, -1, 14, 1"}));
  // The list was empty, so there was nothing to clear, and the owner hears once for the whole
  // copy, not once per shape.
  EXPECT_EQ(owner.changes, 1);
  Fill(shapes, {"Sym 1"});
  EXPECT_EQ(owner.changes, 3) << "cleared, then filled";

  platform::TStringList back;
  back.Assign(shapes);
  // ASSERT, because the next check reads item 0 and must not run on an empty list.
  ASSERT_EQ(back.Count(), 1);
  // Numbers the line left out come back written in full with their defaults: -1 in the fifth and
  // sixth places, 0 in the others.
  EXPECT_EQ(back.Get(0), "Sym 1, 0, 0, 0, -1, -1, 0, 0");
}

TEST(ShapesList, ABadValueStopsTheCopyAndKeepsTheShapesBefore) {
  TCountingOwner owner;
  TShapes shapes(&owner);
  // An unknown name is skipped, but a bad number raises. Nothing is rolled back: Val and Sym are
  // already in the list when "four" fails, and Time is not reached.
  EXPECT_THROW(Fill(shapes, {"Val 1", "Sym 2", "Unit 3, four", "Time 4"}), platform::EConvertError);
  EXPECT_EQ(LinesOf(shapes), (Lines{"Val 1, 0, 0, 0, -1, -1, 0, 0", "Sym 2, 0, 0, 0, -1, -1, 0, 0"}));
}

TEST(ShapesList, CopyingAListCopiesEveryField) {
  TShapes source;
  Fill(source, {"Val 0, 0, 10, 10, 4, 2, 1, 1", "Label 3, 0, 0, 10, 10, 5, 2, 0, 2",
                "RoundRect 1, 2, 3, 4, 5, 6, 7, 8, 9", "Line 1, 2, 3, 4, 5, 6",
                "Polygon 1, 2, 3, 4, 5, 6, 7", "Bitmap 1, 2, 3, 4, 5", "LED 1, 2, 3, 4, 5",
                "Ellipse 1, 2, 3, 4, 5, 6, 7", "FillRect 1, 2, 3, 4, 5", "Rectangle 1, 2, 3, 4, 5, 6, 7",
                "Sym 1", "ValC 2", "Unit 3", "Date 4", "Time 5"});
  // Fields no text line holds travel too.
  auto& val = static_cast<TValueGraphic&>(source.GetItem(0));
  // The line's closing 1, 1 already set rtfCenter and rtfVCenter, so the copy must show three
  // flags. The cast holds because item 0 is the Val line.
  val.TextFlags |= rtfWordBreak;
  // Item 8 is the FillRect. Its line has five numbers and no pen width, so comparing lines alone
  // would not reveal a lost value.
  source.GetItem(8).PenWidth = 3;

  TCountingOwner owner;
  TShapes copy(&owner);
  copy.Assign(source);
  EXPECT_EQ(LinesOf(copy), LinesOf(source)) << "text shapes keep their fills";
  EXPECT_EQ(static_cast<TValueGraphic&>(copy.GetItem(0)).TextFlags, rtfCenter | rtfVCenter | rtfWordBreak);
  EXPECT_EQ(copy.GetItem(8).PenWidth, 3);
  EXPECT_EQ(owner.changes, 1);
  EXPECT_TRUE(copy.SameAs(source));

  // The copies are shapes of their own.
  source.GetItem(0).Left = 99;
  EXPECT_EQ(copy.GetItem(0).Left, 0);
  EXPECT_NE(&copy.GetItem(0), &source.GetItem(0));
}

TEST(ShapesList, CopyingAnEqualListChangesNothing) {
  TShapes source;
  Fill(source, {"Val 0, 0, 10, 10, -1, -1, 1, 1", "LED 0, 0, -1, 14, 1"});
  TCountingOwner owner;
  TShapes copy(&owner);
  copy.Assign(source);
  // The address shows whether the shapes were kept: equal lines alone could also come from a list
  // that was cleared and rebuilt.
  TShapeGraphic* first = &copy.GetItem(0);
  owner.changes = 0;
  copy.Assign(source);
  EXPECT_EQ(owner.changes, 0);
  EXPECT_EQ(&copy.GetItem(0), first) << "the shapes were not replaced";
  // Copying a list to itself must not clear first, since that would empty the source as well.
  copy.Assign(copy);
  EXPECT_EQ(owner.changes, 0);

  source.GetItem(1).Top = 1;
  copy.Assign(source);
  // The two old shapes are replaced under a single notice, unlike the refill from text lines,
  // which gives two.
  EXPECT_EQ(owner.changes, 1);
}

TEST(ShapesList, SameAsComparesClassesAndLinesInOrder) {
  TShapes a, b;
  Fill(a, {"Val 1", "Sym 2"});
  Fill(b, {"Val 1", "Sym 2"});
  EXPECT_TRUE(a.SameAs(b));
  Fill(b, {"Sym 2", "Val 1"});
  EXPECT_FALSE(a.SameAs(b));
  // A list that matches as far as it goes is still different when it is shorter.
  Fill(b, {"Val 1"});
  EXPECT_FALSE(a.SameAs(b));
  Fill(a, {"Rectangle 1, 2, 3, 4, 5, 6, 7"});
  // Both shapes hold the same seven numbers, so only the class tells them apart.
  Fill(b, {"Ellipse 1, 2, 3, 4, 5, 6, 7"});
  EXPECT_FALSE(a.SameAs(b));
  TShapes e1, e2;
  EXPECT_TRUE(e1.SameAs(e2));
}

TEST(ShapesList, ClearTellsTheOwnerOnlyWhenShapesGo) {
  TCountingOwner owner;
  TShapes shapes(&owner);
  shapes.Clear();
  EXPECT_EQ(owner.changes, 0);
  Fill(shapes, {"Val 1"});
  owner.changes = 0;
  shapes.Clear();
  EXPECT_EQ(shapes.Count(), 0);
  EXPECT_EQ(owner.changes, 1);
  EXPECT_THROW(shapes.GetItem(0), platform::EListError);
}

TEST(ShapesList, OtherClassesCannotBeAssigned) {
  TShapes shapes;
  Fill(shapes, {"Val 1"});
  platform::TFont font;
  // The refusal works in both directions, and the failed copy leaves the shape already in the list
  // alone.
  EXPECT_THROW(shapes.Assign(font), platform::EConvertError);
  EXPECT_THROW(font.Assign(shapes), platform::EConvertError);
  EXPECT_EQ(shapes.Count(), 1);
}

// Position and far edge are each rounded on their own, and the new size is their difference, so
// two shapes that share an edge still meet after scaling. Numbers that are no measure stay: the
// Bitmap's leading 4 is kept while the other four double.
TEST(ShapesList, ScalingRoundsPositionsAndEdgesHalfAwayFromZero) {
  struct Case {
    const char* line;
    int32_t n, d;
    // For Val 10 with width -1 at 1/2, Left gives 5 and the far edge, 10 - 1 = 9, gives 4.5,
    // rounded to 5. The difference 0 would no longer mean the client size, so -1 is kept. At 2/1
    // the edges are 20 and 18, hence -2.
    const char* scaled;
  } cases[] = {
      // Left 3 -> 4.5 -> 5, right 10 -> 15; top 5 -> 7.5 -> 8, bottom 14 -> 21.
      {"FillRect 1, 3, 5, 7, 9", 3, 2, "FillRect 1, 5, 8, 10, 13"},
      // A negative size stays the client size.
      {"Val 10, 0, -1, -1, -1, -1, 0, 0", 2, 1, "Val 20, 0, -2, -1, -1, -1, 0, 0"},
      {"Val 10, 0, -1, -1, -1, -1, 0, 0", 1, 2, "Val 5, 0, -1, -1, -1, -1, 0, 0"},
      {"Val 10, 6, -1, -3, -1, -1, 0, 0", 1, 3, "Val 3, 2, -1, -1, -1, -1, 0, 0"},
      {"Val 0, 0, -1, -1, -1, -1, 0, 0", 1, 2, "Val 0, 0, -1, -1, -1, -1, 0, 0"},
      {"Val 10, 0, -30, 4, -1, -1, 0, 0", 1, 2, "Val 5, 0, -25, 2, -1, -1, 0, 0"},
      // Zero and negative positions stay; the far edge is scaled on its own.
      {"FillRect 1, -4, 0, 10, 3", 2, 1, "FillRect 1, -4, 0, 16, 6"},
      // A pen is at least 1 wide; no pen stays none.
      {"Rectangle 1, 0, 0, 9, 9, 2, 1", 1, 3, "Rectangle 1, 0, 0, 3, 3, 2, 1"},
      {"Rectangle 1, 0, 0, 9, 9, 2, 3", 1, 2, "Rectangle 1, 0, 0, 5, 5, 2, 2"},
      {"Rectangle 1, 0, 0, 9, 9, 2, 0", 3, 1, "Rectangle 1, 0, 0, 27, 27, 2, 0"},
      {"RoundRect 1, 0, 0, 9, 9, 2, 1, 6, -1", 1, 2, "RoundRect 1, 0, 0, 5, 5, 2, 1, 3, -1"},
      {"Line 1, 2, 1, 3, 8, -2", 3, 2, "Line 1, 3, 2, 5, 12, -2"},
      {"Polygon 1, 2, 2, 1, 3, 8, -2", 3, 2, "Polygon 1, 2, 3, 2, 5, 12, -2"},
      {"LED 5, 3, -1, 14, 1", 2, 1, "LED 10, 6, -1, 14, 1"},
      {"Bitmap 4, 5, 3, 10, 10", 2, 1, "Bitmap 4, 10, 6, 20, 20"},
  };
  for (const Case& c : cases) {
    // A fresh list for each case keeps one case's rounding out of the next.
    TShapes shapes;
    Fill(shapes, {c.line});
    shapes.Scale(c.n, c.d);
    EXPECT_EQ(LinesOf(shapes), (Lines{c.scaled})) << c.line << " by " << c.n << "/" << c.d;
  }
}

}  // namespace
}  // namespace shapetest
