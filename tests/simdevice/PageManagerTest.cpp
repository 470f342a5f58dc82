// Page managers and pages read from a form description: page changes hide and show exactly
// the member controls, broadcast to the new page's members in list order and fire the page
// and manager events; sub-managers; loading; the kit's mouse routing; design-time commands.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/StringList.h"
#include "platform/forms/FormChecks.h"
#include "simdevice/PageCheck.h"
#include "tests/simdevice/KitFixture.h"

namespace kittest {
namespace {

// Pages 0 "Start", 1 "Alarmgrenzen", 2 "Standard". A: page 0; B: 0 and 1; C: 1; D: none;
// E: page 60 (not a page: belongs to none); F: 1, inactive; Sub on page 2 with pages of its
// own: G on its page 0, H on its page 1 and Sub2 (inside Sub, on its page 1) with K.
std::string ScreenForm(const std::string& extra = "") {
  auto probe = [](const char* name, int x, int y, const std::string& items, const std::string& more = "") {
    std::string s = std::string("    object ") + name + ": TProbe\n      Left = " + std::to_string(x) +
                    "\n      Top = " + std::to_string(y) + "\n      Width = 40\n      Height = 30\n";
    if (!items.empty()) s += "      Pages.Items = " + items + "\n";
    return s + more + "    end\n";
  };
  return FormHead(320, 240) + R"(  object Screen: TSimPageManager
    Left = 10
    Top = 10
    Width = 300
    Height = 200
    ColorIndex = 2
    ActivePageIndex = 0
    OnChanging = Changing
    OnChange = Change
    OnControlNotification = Notification
    Pages = <
      item
        Name = 'Start'
        OnEnter = PageEnter
        OnLeave = PageLeave
      end
      item
        Name = 'Alarmgrenzen'
        Tag = 7
        OnEnter = PageEnter
        OnLeave = PageLeave
      end
      item
        Name = 'Standard'
        OnEnter = PageEnter
        OnLeave = PageLeave
      end>
)" + DeviceTables() + extra +
         probe("A", 0, 0, Items({0}), "      ColorIndex = 4\n      Strings.Strings = (\n        'A')\n") +
         probe("B", 50, 0, Items({0, 1}), "      FontIndex = 2\n") + probe("C", 100, 0, Items({1})) +
         probe("D", 150, 0, "") + probe("E", 200, 0, Items({60})) +
         probe("F", 250, 0, Items({1}), "      Active = False\n") + R"(    object Sub: TSimSubPageManager
      Left = 0
      Top = 100
      Width = 300
      Height = 100
      ParentPages.Items = )" + Items({2}) + R"(
      ColorIndex = 3
      ActivePageIndex = 0
      Pages = <
        item
          Name = 'Tiles'
        end
        item
          Name = 'Menu'
        end>
)" + probe("G", 0, 0, Items({0}), "      ColorIndex = 6\n") + probe("H", 50, 0, Items({1})) + R"(      object Sub2: TSimSubPageManager
        Left = 100
        Top = 0
        Width = 100
        Height = 60
        ParentPages.Items = )" + Items({1}) + R"(
        ActivePageIndex = 0
        Pages = <
          item
            Name = 'Inner'
          end>
      )" + probe("K", 0, 0, Items({0})) + R"(      end
    end
  end
end
)";
}

struct Pages : KitTest {
  void SetUp() override {
    KitTest::SetUp();
    Read(ScreenForm());
  }
  TSimPageManager& Screen() { return Get<TSimPageManager>("Screen"); }
  TSimSubPageManager& Sub() { return Get<TSimSubPageManager>("Sub"); }
  // The probes of the top manager that are visible.
  std::string Top() { return VisibleOf({"A", "B", "C", "D", "E", "F", "Sub"}); }
};

TEST_F(Pages, LoadingShowsTheMembersOfTheStoredPage) {
  EXPECT_EQ(Screen().ActivePageIndex(), 0);
  EXPECT_EQ(Top(), "ABDE");  // E's page 60 does not exist: it lists no page
  EXPECT_EQ(P("E").Pages().PageCount(), 0);
  EXPECT_EQ(P("E").Pages().DroppedPages(), (std::vector<int32_t>{60}));
  EXPECT_EQ(P("B").Pages().PageCount(), 2);
  EXPECT_EQ(Screen().Pages().Items(1).Controls().Count(), 3);  // B, C, F
  EXPECT_FALSE(P("F").Active());
  // Inside the hidden sub-manager its own page 0 is shown.
  EXPECT_EQ(VisibleOf({"G", "H", "Sub2"}), "G");
  EXPECT_EQ(Sub().Pages().Items(1).Controls().Count(), 2);  // H, Sub2
}

TEST_F(Pages, ChangingHidesOldOnlyMembersShowsNewOnlyOnesAndBroadcastsInListOrder) {
  EXPECT_TRUE(Screen().ChangePage(1, 42));
  EXPECT_EQ(L(), (Log{"changing", "leave Start", "A:hidden", "C:shown", "B:page 1,42", "C:page 1,42", "F:page 1,42",
                      "enter Alarmgrenzen", "change"}));
  EXPECT_EQ(Top(), "BCDE");  // F stays hidden: it is not active
  L().clear();
  EXPECT_TRUE(Screen().ChangePage(2, 0));
  EXPECT_EQ(L(), (Log{"changing", "leave Alarmgrenzen", "B:hidden", "C:hidden", "enter Standard", "change"}));
  EXPECT_EQ(Top(), "DESub");
  EXPECT_EQ(Screen().GetActivePage()->Name(), "Standard");
}

TEST_F(Pages, ChangingToTheActivePageDoesNothing) {
  EXPECT_FALSE(Screen().ChangePage(0, 5));
  Screen().SetActivePageIndex(0);
  EXPECT_TRUE(L().empty());
  EXPECT_EQ(Top(), "ABDE");
}

TEST_F(Pages, APageOutsideTheCollectionHidesThePageAndShowsNothing) {
  EXPECT_TRUE(Screen().ChangePage(99, 0));
  EXPECT_EQ(L(), (Log{"changing", "leave Start", "A:hidden", "B:hidden", "change"}));
  EXPECT_EQ(Screen().GetActivePage(), nullptr);
  EXPECT_EQ(Top(), "DE");
  L().clear();
  Screen().ChangePage(1, 0);  // no old page: every member of the new one is shown
  EXPECT_EQ(L(), (Log{"changing", "B:shown", "C:shown", "B:page 1,0", "C:page 1,0", "F:page 1,0",
                      "enter Alarmgrenzen", "change"}));
}

TEST_F(Pages, AMemberThatAnswersEndsTheBroadcast) {
  P("C").answer = 3;
  Screen().ChangePage(1, 0);
  EXPECT_EQ(std::count(L().begin(), L().end(), "C:page 1,0"), 1);
  EXPECT_EQ(std::count(L().begin(), L().end(), "F:page 1,0"), 0);
  EXPECT_EQ(Screen().Pages().Items(1).Broadcast(WM_SIMPAGECHANGED, 1, 0), 3);
}

TEST_F(Pages, ActiveDecidesWithThePage) {
  Screen().ChangePage(1, 0);
  P("F").SetActive(true);
  EXPECT_TRUE(P("F").Visible());
  P("D").SetActive(false);  // on every page, now on none
  EXPECT_EQ(Top(), "BCEF");
  Screen().ChangePage(0, 0);
  EXPECT_EQ(Top(), "ABE");
  P("D").SetActive(true);
  EXPECT_EQ(Top(), "ABDE");
}

// A change started from OnChanging or OnLeave of the same manager: only the final page's
// members stay visible.
TEST_F(Pages, AChangeNestedInOnChangingOrOnLeaveLeavesOnlyTheFinalPageShown) {
  form_->onChanging = [this] { Screen().ChangePage(2, 0); };
  Screen().ChangePage(1, 0);
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
  EXPECT_EQ(Top(), "BCDE");

  Screen().ChangePage(0, 0);
  form_->onLeave = [this] { Screen().ChangePage(2, 0); };
  Screen().ChangePage(1, 0);
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
  EXPECT_EQ(Top(), "BCDE");  // Sub, shown by the nested change, is hidden again
}

TEST_F(Pages, ABroadcastHandlerMayChangeThePageOrFreeLaterMembers) {
  // C frees F, which follows it in the list: F is skipped, not reached after it is gone.
  P("C").onPageChanged = [this](TProbe&) { P("F").Free(); };
  Screen().ChangePage(1, 0);
  EXPECT_EQ(std::count(L().begin(), L().end(), "F:page 1,0"), 0);
  EXPECT_EQ(form_->FindComponent("F"), nullptr);
  P("C").onPageChanged = nullptr;
  Screen().ChangePage(0, 0);

  // B goes back to page 0 while page 1 is being told: the rest of page 1 hears nothing more.
  P("B").onPageChanged = [this](TProbe& b) {
    b.onPageChanged = nullptr;
    Screen().ChangePage(0, 0);
  };
  L().clear();
  Screen().ChangePage(1, 0);
  EXPECT_EQ(std::count(L().begin(), L().end(), "C:page 1,0"), 0);
  EXPECT_EQ(std::count(L().begin(), L().end(), "enter Alarmgrenzen"), 0);
  EXPECT_EQ(Screen().ActivePageIndex(), 0);
  EXPECT_EQ(VisibleOf({"A", "B", "C", "D", "E"}), "ABDE");
}

// A control that changes the page while it is hidden or shown (the logbook view closes its
// edit when it goes, and the start state then asks for its own page): only the page the
// nested change leaves active is shown, and the outer change tells no one of its page.
TEST_F(Pages, AChangeNestedInHidingOrShowingLeavesOnlyTheFinalPageShown) {
  P("A").onVisibleChanged = [this](TProbe& a) {
    if (!a.Visible()) Screen().ChangePage(2, 0);
  };
  Screen().ChangePage(1, 0);
  EXPECT_EQ(Screen().ActivePageIndex(), 2);
  EXPECT_EQ(Top(), "DESub");  // B and C of page 1 stay hidden
  EXPECT_EQ(std::count(L().begin(), L().end(), "B:page 1,0"), 0);
  P("A").onVisibleChanged = nullptr;

  Screen().ChangePage(1, 0);
  P("C").onVisibleChanged = [this](TProbe& c) {
    if (c.Visible()) Screen().ChangePage(0, 0);
  };
  Screen().ChangePage(2, 0);  // C is hidden: nothing happens
  EXPECT_EQ(Top(), "DESub");
  Screen().ChangePage(1, 0);  // C is shown and goes to page 0, which lists B too
  EXPECT_EQ(Screen().ActivePageIndex(), 0);
  EXPECT_EQ(Top(), "ABDE");
}

TEST_F(Pages, SubManagersShowTheirPagesAndPassNotificationsUp) {
  TSimSubPageManager& sub2 = Get<TSimSubPageManager>("Sub2");
  Sub().ChangePage(1, 0);
  EXPECT_EQ(VisibleOf({"G", "H", "Sub2"}), "HSub2");
  EXPECT_TRUE(P("K").Visible());
  EXPECT_EQ(sub2.ParentPages().Manager(), &Sub());
  EXPECT_EQ(Sub().ParentPages().Manager(), &Screen());
  L().clear();
  P("K").Notify(10, 3);  // two managers deep
  P("G").Notify(10, 0);
  P("A").Notify(11, -1);
  EXPECT_EQ(L(), (Log{"notify K 10,3", "notify G 10,0", "notify A 11,-1"}));
  // The sub-managers reach the top manager's tables.
  EXPECT_EQ(sub2.GetColors(), &Screen().Colors());
  EXPECT_EQ(P("K").GetColor(10), static_cast<TColor>(13353512));
  EXPECT_EQ(P("G").Color(), static_cast<TColor>(11927296));
  EXPECT_EQ(Sub().Color(), static_cast<TColor>(4868682));
}

TEST_F(Pages, AManagerThatGoesTakesItsPagesAlong) {
  Get<TSimSubPageManager>("Sub2").Free();
  EXPECT_TRUE(P("K").Pages().Manager() == nullptr);
  EXPECT_EQ(P("K").Pages().PageCount(), 0);
  EXPECT_TRUE(P("K").Visible());  // on no manager: visible when active
  P("K").Notify(10, 1);           // goes nowhere
  EXPECT_TRUE(L().empty());
  Screen().Free();
  EXPECT_EQ(P("A").Manager(), nullptr);
  EXPECT_EQ(P("A").Pages().PageCount(), 0);
  EXPECT_FALSE(P("A").GotoPage(0, 0));
  EXPECT_FALSE(P("F").Visible());  // not active
}

TEST_F(Pages, TargetPagesAreCheckedAndReportTheActivePage) {
  TProbe& a = P("A");
  a.SetTargetPageIndex(2);
  EXPECT_EQ(L(), (Log{"A:page 0,0"}));
  EXPECT_EQ(a.TargetPageIndex(), 2);
  a.SetTargetPageIndex(3);
  EXPECT_EQ(a.TargetPageIndex(), -1);
  EXPECT_EQ(L().size(), 1u);
  a.SetTargetPageIndex(1);
  L().clear();
  a.GotoTargetPageEx(4);
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
  EXPECT_NE(std::find(L().begin(), L().end(), "C:page 1,4"), L().end());
  EXPECT_TRUE(a.GotoPage(1, 0));  // already there: still True
  EXPECT_FALSE(a.GotoPage(-1, 0));
}

TEST_F(Pages, PageNamesCopyIntoAStringList) {
  TStringList names;
  names.Assign(Screen().Pages());
  EXPECT_EQ(names.Text(), "Start\r\nAlarmgrenzen\r\nStandard\r\n");
  EXPECT_EQ(Screen().Pages().Items(1).Tag(), 7);
  Screen().Pages().Items(2).SetName("");
  EXPECT_EQ(Screen().Pages().Items(2).DisplayName(), "(Seite 2)");
}

TEST_F(Pages, MembershipsCopyOnlyFromTheSameManager) {
  P("D").SetPages(P("B").Pages());
  EXPECT_EQ(P("D").Pages().PageCount(), 2);
  EXPECT_TRUE(Screen().Pages().Items(1).Controls().Contains(&P("D").Pages()));
  P("D").SetPages(P("G").Pages());  // G is on the sub-manager
  EXPECT_EQ(P("D").Pages().PageCount(), 2);
  Screen().ChangePage(2, 0);
  EXPECT_FALSE(P("D").Visible());
}

TEST_F(Pages, ADeletedPageLeavesItsMembers) {
  Screen().Pages().Delete(1);
  EXPECT_EQ(P("B").Pages().PageCount(), 1);
  EXPECT_EQ(P("C").Pages().PageCount(), 0);
  EXPECT_EQ(Sub().ParentPages().Pages(0).Name(), "Standard");
}

// The screen is a window of its own: the middle button over it never reaches the device
// front (which would take it as a push of the knob); the right button goes on to the parent.
TEST_F(Pages, MiddleButtonStaysOnTheScreenRightButtonGoesToTheParent) {
  h.MoveTo(160, 80);  // the screen's background
  L().clear();
  h.Click(160, 80, THostButton::Middle);
  h.Click(160, 80, THostButton::Right);
  EXPECT_EQ(L(), (Log{"form right (160,80)"}));
  Screen().ChangePage(2, 0);
  h.MoveTo(250, 150);  // the sub-manager's background
  L().clear();
  h.Click(250, 150, THostButton::Middle);
  h.Click(250, 150, THostButton::Right);
  EXPECT_EQ(L(), (Log{"form right (250,150)"}));
  h.MoveTo(315, 230);  // the form's own window, outside the screen
  L().clear();
  h.Click(315, 230, THostButton::Middle);
  EXPECT_EQ(L(), (Log{"form middle (315,230)"}));
}

TEST_F(Pages, ShowingTheManagerTellsItsVisibleControls) {
  form_->logShowing = true;
  Screen().Hide();
  L().clear();
  Screen().Show();
  std::sort(L().begin(), L().end());
  EXPECT_EQ(L(), (Log{"A:showing", "B:showing", "D:showing", "E:showing"}));
}

TEST_F(Pages, DesignCommandsRunFromCodeOnly) {
  Screen().SetDevGotoNextPage(true);
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
  Screen().SetDevGotoNextPage(true);
  Screen().SetDevGotoNextPage(true);
  EXPECT_EQ(Screen().ActivePageIndex(), 0);

  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "kitpages";
  std::filesystem::create_directories(dir);
  Screen().SetDevStorePageIDs((dir / "ignored.txt").string());
  std::ifstream in(dir / "Screen.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "SCREEN_START        = 0;\nSCREEN_ALARMGRENZEN = 1;\nSCREEN_STANDARD     = 2;\n");

  L().clear();
  Screen().SetDevHideInactive(true);
  EXPECT_TRUE(TSimPageManager::DevHideInactive());
  Screen().SetDevHideInactive(false);
  EXPECT_EQ(std::count(L().begin(), L().end(), "A:hide-inactive"), 2);

  Screen().SetDevDeleteUnusedControls(true);  // D and E list no page
  EXPECT_EQ(form_->FindComponent("D"), nullptr);
  EXPECT_EQ(form_->FindComponent("E"), nullptr);
  EXPECT_NE(form_->FindComponent("A"), nullptr);
}

// A hand-edited or hostile description that sets design-time commands must neither write
// nor read files nor free controls.
TEST_F(KitTest, DesignCommandsInADescriptionAreIgnored) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "kithostile";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string commands = "    DevGotoNextPage = True\n    DevDeleteUnusedControls = True\n    DevScaleBy = '2,1'\n"
                               "    DevStorePageIDs = '" + (dir / "x").string() + "'\n    DevReloadBitmaps = '" +
                               (dir / "x").string() + "'\n    DevUpdateClasses = True\n    DevHideInactive = True\n";
  Read(ScreenForm(commands));
  auto& screen = Get<TSimPageManager>("Screen");
  EXPECT_EQ(screen.ActivePageIndex(), 0);
  EXPECT_EQ(screen.Width(), 300);
  EXPECT_NE(form_->FindComponent("D"), nullptr);
  EXPECT_FALSE(TSimPageManager::DevHideInactive());
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(KitTest, BadPageListsAreReadErrors) {
  const struct {
    const char* what;
    std::string items;
  } cases[] = {
      {"negative count", "{FFFFFFFF}"},
      {"count beyond the data", "{02000000 01000000}"},
      {"huge count", "{FFFFFF7F 00000000}"},
      {"data after the last index", "{01000000 00000000 00}"},
      {"short count", "{0100}"},
  };
  for (const auto& c : cases) {
    std::string text = ScreenForm();
    const std::string good = "Pages.Items = " + Items({0, 1});
    text.replace(text.find(good), good.size(), "Pages.Items = " + c.items);
    auto& form = Create<TKitForm>(static_cast<TComponent&>(h.App()));
    try {
      ReadComponentText(form, text, "TKitForm");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find("B.Pages.Items"), std::string::npos) << c.what << ": " << e.what();
    }
    form.Free();
  }
}

TEST_F(Pages, ReplacingControlsWorksOnlyInTheDesigner) {
  TProbe& fresh = Create<TProbe>(static_cast<TComponent&>(*form_));
  P("C").replacement = &fresh;
  Screen().SetDevUpdateClasses(true);  // at run time nothing is replaced
  EXPECT_EQ(form_->FindComponent("C"), &P("C"));
  int position = 0;
  while (Screen().Controls(position) != &P("C")) ++position;
  Screen().SetComponentStateFlags(csDesigning, true);
  Screen().SetDevUpdateClasses(true);
  Screen().SetComponentStateFlags(csDesigning, false);
  EXPECT_EQ(form_->FindComponent("C"), &fresh);
  EXPECT_EQ(fresh.Parent(), &Screen());
  EXPECT_EQ(Screen().Controls(position), &fresh);
}

TEST(KitMessages, HaveTheKitsNumbers) {
  EXPECT_EQ(WM_SIMREPLACECONTROL, 0x401u);
  EXPECT_EQ(WM_SIMGETREPLACEMENT, 0x402u);
  EXPECT_EQ(WM_SIMPAGECHANGED, 0x403u);
  EXPECT_EQ(WM_SIMCOLORSCHANGED, 0x404u);
  EXPECT_EQ(WM_SIMHIDEINACTIVE, 0x405u);
  EXPECT_EQ(WM_SIMMANAGERSHOWING, 0x406u);
}

// Every published property a screen description gives, read through the reader.
TEST_F(KitTest, PublishedPropertiesAreRead) {
  TBitmap led(2, 1);
  led.Canvas().Brush.Color = clLime;
  led.Canvas().FillRect(Rect(0, 0, 2, 1));
  const std::vector<uint8_t> bmp = led.SaveToBmp();
  std::string list = "{01000000";
  for (int i = 0; i < 4; ++i) list += Hex(static_cast<uint8_t>(bmp.size() >> (8 * i)));
  for (uint8_t b : bmp) list += Hex(b);
  std::string text = ScreenForm(
      "    ColorChannel = ciNight\n    FontNames.Strings = (\n      'zero'\n      'Velmora')\n"
      "    Bitmaps = <\n      item\n        Name = 'led-on'\n        Transparent = True\n      end>\n"
      "    BitmapList = " + list + "}\n");
  auto add = [&text](const std::string& after, const std::string& lines) {
    text.insert(text.find(after) + after.size(), lines);
  };
  add("    object C: TProbe\n", "      TargetPageIndex = 2\n      Transparent = True\n");
  add("    object Sub: TSimSubPageManager\n", "      Active = False\n");
  Read(text);
  auto& screen = Get<TSimPageManager>("Screen");
  EXPECT_EQ(screen.ColorChannel(), ciNight);
  EXPECT_EQ(screen.Color(), clGray);
  EXPECT_EQ(screen.FontNames().Count(), 2);
  std::string name;
  P("A").GetFontName(1, name);
  EXPECT_EQ(name, "Velmora");
  EXPECT_EQ(screen.Fonts().Count(), 5);
  const TBitmap& image = P("A").GetBitmap(0);
  EXPECT_EQ(image.Width(), 2);
  EXPECT_TRUE(image.Transparent());
  EXPECT_EQ(screen.Bitmaps().Items(0).Name(), "led-on");
  EXPECT_EQ(screen.Colors().Count(), 11);
  EXPECT_TRUE(P("C").Transparent());
  EXPECT_EQ(P("C").TargetPageIndex(), 2);
  // The target page is resolved at loading and the control hears which page is open.
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), "C:page 0,0"), loaded.end());
  auto& sub = Get<TSimSubPageManager>("Sub");
  EXPECT_FALSE(sub.Active());
  screen.ChangePage(2, 0);
  EXPECT_FALSE(sub.Visible());
  sub.SetActive(true);
  EXPECT_TRUE(sub.Visible());
  EXPECT_EQ(sub.ColorIndex(), 3);
  EXPECT_EQ(screen.ColorIndex(), 2);
}

TEST_F(KitTest, ThePageCheckListsPagesThatDoNotExist) {
  std::string text = ScreenForm();
  const std::string c = "    object C: TProbe\n";
  text.insert(text.find(c) + c.size(), "      TargetPageIndex = 9\n");
  Read(text);
  RegisterPageCheck();
  std::vector<std::string> problems;
  RunFormChecks(*form_, problems);  // as formcheck runs it
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "Kit.C.TargetPageIndex: page 9 is not a page of Kit.Screen",
                          "Kit.E.Pages: page 60 is not a page of Kit.Screen (3 pages)",
                      }));
}

}  // namespace
}  // namespace kittest
