// The page renderer's checks on a small screen (data/forms/TPageRenderCheck.txt) in the
// fixed-metric test font, where "XXXX" covers exactly 23 pixels: a label of 23 fits it, one of
// 22 does not; a label sticking out of the screen has its text clipped; controls that only
// touch do not overlap, one pixel in common does; an allowed pair and the controls not shown
// (another page, inactive) are not reported. The walk over a page (data/forms/
// TPageRenderWalk.txt): an edit that shows a list and a sub-page that shows a menu are states
// of their own, each rendered once, and so is a value's new text. And the allow list's own
// reading.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AllowList.h"
#include "LayoutCheck.h"
#include "PageRender.h"
#include "platform/core/ClassRegistry.h"
#include "platform/forms/FormReader.h"
#include "platform/ui/Form.h"
#include "platform/ui/RootReader.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/RichText.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimSubPageManager.h"
#include "tests/support/Harness.h"
#include "values/Value.h"
#include "values/ValueStack.h"

namespace pagerender {
namespace {

class TPageRenderCheck : public platform::TForm {
 public:
  using TForm::TForm;
};

namespace fs = std::filesystem;

std::string FixtureText(const char* file) {
  std::ifstream in(std::string(KAVEO_SOURCE_DIR) + "/tests/tools/data/forms/" + file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Reads the fixture form and shows it.
class FixtureTest : public ::testing::Test {
 protected:
  explicit FixtureTest(const char* file) : file_(file) {}
  void SetUp() override {
    platform::RegisterClass<TPageRenderCheck, platform::TForm>("TPageRenderCheck");
    values::CreateValueStack();
    simdevice::CreateFallbackBitmap();
    simdevice::CreateRichTextScanner();
    const std::string text = FixtureText(file_);
    ASSERT_FALSE(text.empty());
    platform::SetRootReader([text](platform::TComponent& root) {
      if (dynamic_cast<TPageRenderCheck*>(&root)) platform::ReadComponentText(root, text, "TPageRenderCheck");
    });
    form_ = &platform::Create<TPageRenderCheck>(static_cast<platform::TComponent&>(h.App()));
    platform::SetRootReader(nullptr);
    h.Adopt(*form_);
  }
  void TearDown() override {
    if (form_) form_->Free();
    simdevice::FreeRichTextScanner();
    simdevice::FreeFallbackBitmap();
    values::FreeValueStack();
  }
  simdevice::TSimPageManager& Screen() { return h.Find<simdevice::TSimPageManager>("Screen"); }

  testsupport::THarness h;
  TPageRenderCheck* form_ = nullptr;

 private:
  const char* file_;
};

class LayoutChecks : public FixtureTest {
 protected:
  LayoutChecks() : FixtureTest("TPageRenderCheck.txt") {}
  // The screen painted whole with its text runs recorded, then checked.
  void Check(const std::string& allowText) {
    std::vector<std::string> errors;
    TAllowList allow = TAllowList::Parse(allowText, errors);
    ASSERT_TRUE(errors.empty());
    TTextRunLog log;
    Screen().Invalidate();
    h.Turn();
    const std::vector<TShownControl> shown = ShownControls(Screen());
    overlaps.clear();
    for (const TOverlap& o : FindOverlaps(shown, allow)) overlaps.push_back(o.a.path + "+" + o.b.path);
    unfit.clear();
    for (const TUnfitText& u : FindUnfitTexts(log, Screen(), shown, allow))
      unfit.push_back(u.control.path + (u.outside ? " outside " : " clipped ") + Describe(u.ink));
  }

  std::vector<std::string> overlaps, unfit;
};

using Lines = std::vector<std::string>;

TEST_F(LayoutChecks, FindOverlapsAndTextsThatDoNotFitAmongTheShownControlsOnly) {
  Check("overlap Panel PanelText the text stands on its panel\n");
  EXPECT_EQ(overlaps, Lines{"Panel+OneOver"});
  // The glyphs of "XXXX" start at the label's left and run 23 pixels, rows 3 to 11.
  EXPECT_EQ(unfit, (Lines{"TooWide outside 23,3 23x9", "Clipped clipped 180,53 23x9"}));
}

TEST_F(LayoutChecks, WithoutItsEntryTheAllowedPairIsReported) {
  Check("");
  EXPECT_EQ(overlaps, (Lines{"Panel+PanelText", "Panel+OneOver"}));
}

TEST_F(LayoutChecks, TheOtherPagesControlsAreCheckedWhenItIsShownAndAnAllowedTextIsNotReported) {
  Screen().SetActivePageIndex(1);
  Check("text OtherPage its text may run on\n");
  EXPECT_TRUE(overlaps.empty());
  EXPECT_TRUE(unfit.empty());
  Check("");
  EXPECT_EQ(unfit, Lines{"OtherPage outside 0,3 179x9"});
}

// What painting shows: a control made Visible behind its page manager's back (a page change
// that left it behind) is not on the page shown but a stray; a control reaching outside its
// parent overlaps only with the part that shows.
TEST_F(LayoutChecks, ShownControlsAreThePaintedOnesStraysAndCutControlsAreTold) {
  h.Find<platform::TControl>("OtherPage").SetVisible(true);
  auto paths = [](const std::vector<TShownControl>& controls) {
    Lines out;
    for (const TShownControl& c : controls) out.push_back(c.path);
    return out;
  };
  const std::vector<TShownControl> shown = ShownControls(Screen());
  EXPECT_EQ(paths(shown), (Lines{"Fits", "TooWide", "Panel", "PanelText", "OneOver", "Clipped"}));
  EXPECT_EQ(paths(StrayControls(Screen())), Lines{"OtherPage"});
  const TShownControl& clipped = shown.back();
  EXPECT_EQ(clipped.cutBy, "Screen");
  EXPECT_EQ(Describe(clipped.visible), "180,50 20x15");
  EXPECT_TRUE(shown.front().cutBy.empty());
}

class PageWalk : public FixtureTest {
 protected:
  PageWalk() : FixtureTest("TPageRenderWalk.txt") {}
  void SetUp() override {
    FixtureTest::SetUp();
    dir = fs::path(::testing::TempDir()) / "pagerender-walk";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  std::vector<std::string> Files() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
  }
  fs::path dir;
};

TEST_F(PageWalk, AnEditThatShowsAListAndASubPageThatShowsAMenuAreStatesRenderedOnce) {
  std::vector<std::string> errors;
  TAllowList allow = TAllowList::Parse("overlap Menu Menu/* the menu's graph and keys stand on it\n", errors);
  TPageRender render(h, Screen(), allow, dir.string());
  render.VisitShownPage("idle");
  // The key holding its choice opens nothing; the key dialling another shows the same list as
  // the rotary key did.
  EXPECT_EQ(Files(), (Lines{"00-settings--idle-editing-modekey.png", "00-settings--idle-menu-on-keys.png",
                            "00-settings--idle.png"}));
  EXPECT_EQ(render.Pictures(), 3);
  EXPECT_EQ(render.FindingCount(), 0u);
  // Everything is put back.
  EXPECT_EQ(values::ValueStack().GetTop(), nullptr);
  EXPECT_FALSE(h.Find<platform::TControl>("ModeList").Visible());
  EXPECT_EQ(h.Find<simdevice::TSimSubPageManager>("Menu").ActivePageIndex(), 0);
  render.VisitShownPage("again");
  EXPECT_EQ(render.Pictures(), 3) << "nothing new to show";
  // The same controls, but the keys' value reads another text: rendered once more, alone.
  h.Find<values::TValue>("Modes").SetAsInteger(2);
  render.VisitShownPage("BIPAP");
  EXPECT_EQ(render.Pictures(), 4);
  EXPECT_TRUE(fs::exists(dir / "00-settings--bipap.png"));
}

TEST_F(PageWalk, AFindingIsReportedOnceWithTheFirstStateThatShowedIt) {
  std::vector<std::string> errors;
  TAllowList allow = TAllowList::Parse("", errors);
  TPageRender render(h, Screen(), allow, dir.string());
  render.VisitShownPage("idle");
  std::ostringstream out;
  render.WriteFindings(out);
  EXPECT_EQ(out.str(),
            "page 0 Settings [idle]: overlap Menu 0,70 100x40 with Menu/MenuGraph 0,70 100x40 (and in 1 more "
            "states)\n"
            "page 0 Settings [idle, Menu on Keys]: overlap Menu 0,70 100x40 with Menu/MenuKey 0,70 50x20\n");
}

TEST(AllowList, MatchesPathsByPatternAndRefusesEntriesWithoutReasons) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"vd_Status_*", "vd_Status_Mode", true},      {"VD_STATUS_MODE", "vd_Status_Mode", true},
      {"vd_Status_Modeext?", "vd_Status_Modeext1", true}, {"vd_Status_Modeext?", "vd_Status_Mode", false},
      {"Menu_*/*", "Menu_CurveTop/curve_Top", true}, {"Menu_*/*", "Menu_CurveTop", false},
      {"*btn_CurveTopMenu", "Menu_CurveTop/btn_CurveTopMenu", true}, {"LIST_*", "POTI_Vt", false},
      {"*", "", true},                               {"a*b*c", "abxbc", true}, {"a*b*c", "acb", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PathMatches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;

  std::vector<std::string> errors;
  TAllowList list = TAllowList::Parse(
      "# a comment\n"
      "overlap A B   the reason  # and a comment\n"
      "overlap A     \n"
      "text T\n"
      "overlaps A B reason\n"
      "text T* its text may run on\n",
      errors);
  EXPECT_EQ(errors, (Lines{"line 3: an entry needs its pattern(s) and a reason",
                           "line 4: an entry needs its pattern(s) and a reason", "line 5: unknown entry 'overlaps'"}));
  ASSERT_EQ(list.Entries().size(), 2u);
  EXPECT_EQ(list.Entries()[0].reason, "the reason");
  EXPECT_TRUE(list.AllowsOverlap("B", "A")) << "either way round";
  EXPECT_FALSE(list.AllowsOverlap("A", "A"));
  EXPECT_TRUE(list.AllowsText("Tx"));
  EXPECT_FALSE(list.AllowsText("A"));
  EXPECT_EQ(list.Entries()[0].uses, 1u);
}

}  // namespace
}  // namespace pagerender
