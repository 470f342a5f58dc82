/*
 * Takes the live screen through pages, edits and sub-pages and renders the states it has not
 * recorded before. The shown controls with their rectangles are looked up in seen_ and the value
 * texts in texts_; both lookups also record, so asking twice gives a different answer. VisitPage
 * renders first, then TryEdits and TrySubPages change the screen and try to bring the page back.
 * Render paints, passes the results of the layout checks to Add and saves the picture.
 * WriteFindings prints what Add has gathered so far, so it belongs after the visits.
 */
#include "PageRender.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "AllowList.h"
#include "LayoutCheck.h"
#include "frontpanel/Q7CustomButton.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PngCodec.h"
#include "simdevice/CustomSimValue.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimSubPageManager.h"
#include "tests/support/Harness.h"
#include "values/Value.h"
#include "values/ValueStack.h"

namespace pagerender {

namespace {

// A run of other characters becomes one dash, with none at either end: "Start, editing O2" gives
// "start-editing-o2".
std::string Slug(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

// The membership's Active of a screen control or sub-page manager, else Visible.
bool Active(const platform::TControl& c) {
  if (auto* s = dynamic_cast<const simdevice::TSimGraphicControl*>(&c)) return s->Active();
  if (auto* m = dynamic_cast<const simdevice::TSimSubPageManager*>(&c)) return m->Active();
  return c.Visible();
}

using TPlaced = std::tuple<const platform::TControl*, int32_t, int32_t, int32_t, int32_t>;

TPlaced Placed(const platform::TControl* c, const platform::TRect& r) { return {c, r.Left, r.Top, r.Right, r.Bottom}; }

void CollectActive(const platform::TWinControl& parent, std::vector<TPlaced>& out) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const platform::TControl* c = parent.Controls(i);
    if (Active(*c)) out.push_back(Placed(c, c->BoundsRect()));
    // An inactive parent is still descended into, so a child counts by its own flag alone.
    if (auto* w = dynamic_cast<const platform::TWinControl*>(c)) CollectActive(*w, out);
  }
}

// Whole tuples are compared, so a control that moved or changed size counts as added, while one
// that merely vanished does not.
bool AddsControls(const std::vector<TPlaced>& now, const std::vector<TPlaced>& before) {
  return std::any_of(now.begin(), now.end(),
                     [&](const auto& c) { return std::find(before.begin(), before.end(), c) == before.end(); });
}

}  // namespace

TPageRender::TPageRender(testsupport::THarness& h, simdevice::TSimPageManager& screen, TAllowList& allow,
                         std::string folder)
    : h_(h), screen_(screen), allow_(allow), folder_(std::move(folder)) {}

TPageRender::TSignature TPageRender::Shown() const {
  TSignature s;
  for (const TShownControl& c : ShownControls(screen_)) s.push_back(Placed(c.control, c.rect));
  // Sorting makes the signature independent of the order in which ShownControls lists the
  // controls.
  std::sort(s.begin(), s.end());
  return s;
}

// Each page has its own set, so controls already seen on one page are still new on another.
bool TPageRender::IsNew(int page, const TSignature& shown) { return seen_[page].insert(shown).second; }

bool TPageRender::ShowsNewTexts() {
  // The emplace stands left of the || so that it runs for each value control; the other way round,
  // texts after the first new one would go unrecorded.
  bool any = false;
  for (const TShownControl& c : ShownControls(screen_))
    if (auto* v = dynamic_cast<const simdevice::TCustomSimValue*>(c.control); v && v->Value())
      any = texts_.emplace(c.control, v->Value()->GetText()).second || any;
  return any;
}

bool TPageRender::IsNewVariant() {
  TVariant variant;
  // Left in tree order, so the texts gathered below line up with the value controls they come
  // from.
  CollectActive(screen_, variant.first);
  for (const auto& placed : variant.first)
    if (auto* v = dynamic_cast<const simdevice::TCustomSimValue*>(std::get<0>(placed)); v && v->Value())
      variant.second.push_back(v->Value()->GetText());
  return variants_.insert(variant).second;
}

std::string TPageRender::PageName(int page) const {
  // An index outside the pages, such as -1, still gives a name for files and reports.
  if (page < 0 || page >= screen_.Pages().Count()) return "none";
  return screen_.Pages().Items(page).Name();
}

void TPageRender::VisitShownPage(const std::string& state) { VisitPage(screen_.ActivePageIndex(), state); }

void TPageRender::RenderShownPage(const std::string& state) {
  const int page = screen_.ActivePageIndex();
  // Asked ahead of the || below, which would skip it for new controls and leave their texts to
  // trigger another picture later.
  const bool newTexts = ShowsNewTexts();
  if (IsNew(page, Shown()) || newTexts) Render(page, state);
}

void TPageRender::VisitAllPages(const std::string& state) {
  // The page the device shows first: a state that differs only in a text shows there.
  const simdevice::TSimPageIndex shown = screen_.ActivePageIndex();
  if (shown >= 0) VisitPage(shown, state);
  for (int page = 0; page < screen_.Pages().Count(); ++page) {
    if (page == shown) continue;
    if (ShowPage(page)) VisitPage(page, state);
  }
  ShowPage(shown);
}

bool TPageRender::ShowPage(int page) {
  // Leaving a page may send the device elsewhere (leaving the logbook in the start state
  // reopens the start on its page); from there the page is asked for once more. A page the
  // device does not show in this state is not visited.
  for (int attempt = 0; attempt < 2 && screen_.ActivePageIndex() != page; ++attempt)
    screen_.SetActivePageIndex(page);
  // The page reached decides, so a page already shown succeeds without a request.
  return screen_.ActivePageIndex() == page;
}

void TPageRender::VisitPage(int page, const std::string& state) {
  // Taken before an edit opens, because TryEdits measures against it what the edit adds.
  const TSignature base = Shown();
  const bool newTexts = ShowsNewTexts();
  if (!IsNew(page, base)) {
    // Known controls with a new text get a picture only, without edits or sub-pages.
    if (newTexts) Render(page, state);
    return;
  }
  Render(page, state);
  TryEdits(page, state, base);
  TrySubPages(page, state);
}

void TPageRender::TryEdits(int page, const std::string& state, const TSignature& base) {
  // The keys first: opening an edit may show and hide controls.
  std::vector<frontpanel::TQ7CustomButton*> keys;
  for (const TShownControl& c : ShownControls(screen_))
    if (auto* k = dynamic_cast<frontpanel::TQ7CustomButton*>(c.control))
      keys.push_back(k);
  values::TValueStack& stack = values::ValueStack();
  for (frontpanel::TQ7CustomButton* key : keys) {
    values::TValue* value = key->Value();
    if (!value || !key->Enabled() || key->Styles().Has(frontpanel::q7sNavOnly) ||
        !value->Styles().Has(values::vsConfirm))
      continue;
    // As a click opens it: a rotary key its value, a choice key its own choice as edit value.
    if (key->Styles().Has(frontpanel::q7sPoti)) {
      value->EditAt(key->Level());
    } else if (value->AsInteger() != key->ControlValue()) {
      value->EditAtWith(key->Level(), key->ControlValue());
    } else {
      // The value already equals this key's choice: with the value at 2, the keys for 1 and 3 open
      // an edit and the key for 2 is passed over.
      continue;
    }
    // Opening the edit may have left the page; a picture would then be filed under the wrong one.
    if (screen_.ActivePageIndex() == page) {
      const TSignature editing = Shown();
      // AddsControls is asked first, so an edit that adds nothing is not entered in seen_.
      if (AddsControls(editing, base) && IsNew(page, editing)) Render(page, state + ", editing " + key->Name());
    }
    // Only what the key opened: the start state keeps its own edit open below the keys.
    stack.CancelFrom(key->Level(), true);
    // Cancelling may end on another page; if this one cannot be brought back, the remaining keys
    // are dropped.
    if (!ShowPage(page)) return;
  }
}

void TPageRender::TrySubPages(int page, const std::string& state) {
  // Collected before the first ChangePage, which alters what is shown; a manager that appears only
  // on a switched sub-page is not tried here.
  std::vector<simdevice::TSimSubPageManager*> managers;
  for (const TShownControl& c : ShownControls(screen_))
    if (auto* m = dynamic_cast<simdevice::TSimSubPageManager*>(c.control))
      managers.push_back(m);
  for (simdevice::TSimSubPageManager* m : managers) {
    const simdevice::TSimPageIndex original = m->ActivePageIndex();
    for (int sub = 0; sub < m->Pages().Count(); ++sub) {
      if (sub == original) continue;
      m->ChangePage(sub, 0);
      // Unlike an edit, a sub-page that only hides controls also counts, as long as the resulting
      // set is new.
      if (screen_.ActivePageIndex() == page && IsNew(page, Shown()))
        Render(page, state + ", " + m->Name() + " on " + m->Pages().Items(sub).Name());
    }
    // Going back before the next manager keeps the attempts additive: two managers of three pages
    // each give 2 + 2 switches, not the 8 other combinations.
    m->ChangePage(original, 0);
    if (!ShowPage(page)) return;
  }
}

void TPageRender::Render(int page, const std::string& state) {
  std::vector<TShownControl> shown;
  {
    TTextRunLog log;
    // The log stands before the repaint is requested, so that the turn's text runs land in it for
    // FindUnfitTexts.
    screen_.Invalidate();
    h_.Turn();
    // Read after the turn, so the list matches what was painted; the cut and overlap checks below
    // use the same list.
    shown = ShownControls(screen_);
    for (const TUnfitText& u : FindUnfitTexts(log, screen_, shown, allow_)) {
      const std::string where = u.offScreen ? " off-screen" : "";
      Add(page, state,
          "text \"" + u.text + "\" of " + u.control.path + " " + Describe(u.control.rect) +
              (u.outside ? " reaches outside it" : " is clipped") + ": glyphs" + where + " " + Describe(u.ink));
    }
  }
  for (const TShownControl& c : shown)
    if (!c.cutBy.empty() && !allow_.AllowsCut(c.path))
      Add(page, state, c.path + " " + Describe(c.rect) + " reaches outside " + c.cutBy + ": " +
                           (c.visible.IsEmpty() ? "none of it shows" : "only " + Describe(c.visible) + " shows"));
  // The allow list is not consulted for these, in contrast to the other checks.
  for (const TShownControl& c : StrayControls(screen_))
    Add(page, state, c.path + " " + Describe(c.rect) + " shows although its pages do not list the page shown");
  for (const TOverlap& o : FindOverlaps(shown, allow_))
    Add(page, state,
        "overlap " + o.a.path + " " + Describe(o.a.rect) + " with " + o.b.path + " " + Describe(o.b.rect));

  // FramePixel is addressed from the frame's corner: with an origin of (180, 81), picture pixel
  // (10, 5) is read at (190, 86).
  const platform::TPoint origin = screen_.WindowOrigin();
  platform::TBitmap picture(screen_.Width(), screen_.Height());
  for (int32_t y = 0; y < picture.Height(); ++y)
    for (int32_t x = 0; x < picture.Width(); ++x)
      picture.ScanLine(y)[x] = h_.Host().FramePixel(origin.X + x, origin.Y + y);
  char number[8];
  std::snprintf(number, sizeof number, "%02d", page);
  ++pictures_;
  // Page 3 named "Main" in state "Start" gives "03-main--start.png"; the padded number keeps files
  // in page order up to 99.
  const std::string file = std::string(number) + "-" + Slug(PageName(page)) + "--" + Slug(state) + ".png";
  platform::SavePng(picture, (std::filesystem::path(folder_) / file).string());
}

void TPageRender::Add(int page, const std::string& state, const std::string& text) {
  // The state stays out of the key, so a repeated finding on the same page meets its first entry.
  const std::string key = std::to_string(page) + " " + text;
  auto [it, added] = findings_.try_emplace(key, TFinding{page, state, text, 0});
  // try_emplace leaves an existing entry alone, so the first state is kept; three reports of one
  // finding end with moreStates at 2.
  if (!added) ++it->second.moreStates;
}

void TPageRender::WriteFindings(std::ostream& out) const {
  std::vector<const TFinding*> sorted;
  for (const auto& [key, f] : findings_) sorted.push_back(&f);
  // The map orders its keys as text, with "10 " before "2 "; sorting by number puts page 2 first,
  // and stability keeps the text order within a page.
  std::stable_sort(sorted.begin(), sorted.end(), [](const TFinding* a, const TFinding* b) { return a->page < b->page; });
  for (const TFinding* f : sorted) {
    out << "page " << f->page << " " << PageName(f->page) << " [" << f->state << "]: " << f->text;
    if (f->moreStates > 0) out << " (and in " << f->moreStates << " more states)";
    out << "\n";
  }
}

}  // namespace pagerender
