/*
 * Finds controls that overlap and texts that do not fit, from the control tree and from text runs
 * recorded during painting. Collect walks the tree and gives each shown control its path, its
 * rectangle and the part its parents leave visible; both checks work on that list. A TTextRunLog
 * has to be alive while the screen paints, so that FindUnfitTexts has runs to match to the
 * controls by pointer. The allow list is asked only about real findings, which keeps its use
 * counts meaningful.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "AllowList.h"
#include "platform/ui/Control.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/WinControl.h"
#include "simdevice/CustomPageManager.h"
#include "simdevice/SimControlPages.h"
#include "simdevice/SimGraphicControl.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimSubPageManager.h"

namespace pagerender {

using platform::TRect;

namespace {

// An unnamed control gets its class name in angle brackets, so its path is never blank there and a
// pattern can still address it.
std::string NameOf(const platform::TControl& c) {
  return c.Name().empty() ? "<" + std::string(c.ClassName()) + ">" : c.Name();
}

bool OnShownPage(const simdevice::TSimControlPages& m);

TRect ScreenRect(const platform::TWinControl& screen) { return platform::Rect(0, 0, screen.Width(), screen.Height()); }

// The page membership of a screen control or sub-page manager; null for other controls.
const simdevice::TSimControlPages* MembershipOf(const platform::TControl& c) {
  if (auto* s = dynamic_cast<const simdevice::TSimGraphicControl*>(&c)) return &s->Pages();
  if (auto* m = dynamic_cast<const simdevice::TSimSubPageManager*>(&c)) return &m->ParentPages();
  return nullptr;
}

// Recursive: prefix, clip and clipName change with each level, while origin stays the screen's
// own, so all rectangles share the screen's coordinates. A null strays means that controls off the
// shown page are simply dropped.
void Collect(const platform::TWinControl& parent, const std::string& prefix, platform::TPoint origin,
             const TRect& clip, const std::string& clipName, std::vector<TShownControl>& out,
             std::vector<TShownControl>* strays) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    platform::TControl* c = parent.Controls(i);
    // Painting walks the Visible controls below a Visible parent; a member of a page manager
    // belongs there only while it is active and its pages list the manager's page.
    if (!c->Visible()) continue;
    const platform::TPoint o = c->WindowOrigin();
    TShownControl shown;
    shown.control = c;
    shown.path = prefix + NameOf(*c);
    shown.rect = platform::Bounds(o.X - origin.X, o.Y - origin.Y, c->Width(), c->Height());
    // With a clip ending at x = 100, a control from 90 to 120 keeps 90 to 100 as its visible part
    // and records the clip's owner in cutBy.
    shown.visible = platform::Intersect(shown.rect, clip);
    if (shown.visible != shown.rect) shown.cutBy = clipName;
    // Leaving here also skips the children, so a stray parent is reported once and nothing below
    // it is listed.
    if (const simdevice::TSimControlPages* m = MembershipOf(*c); m && !OnShownPage(*m)) {
      if (strays) strays->push_back(shown);
      continue;
    }
    out.push_back(shown);
    // Children are clipped to the visible part, not the full rectangle. If this control was itself
    // cut, the name of what cut it is handed down, so a grandchild names the outer parent
    // responsible.
    if (auto* w = dynamic_cast<const platform::TWinControl*>(c))
      Collect(*w, shown.path + "/", origin, shown.visible, shown.cutBy.empty() ? NameOf(*c) : shown.cutBy, out,
              strays);
  }
}

// An inactive member is never shown. Without a manager, or with an empty page list, an active one
// is shown on every page; otherwise the manager must have an active page and the member must list
// it.
bool OnShownPage(const simdevice::TSimControlPages& m) {
  if (!m.Active()) return false;
  if (!m.Manager() || m.PageCount() == 0) return true;
  const simdevice::TSimPage* page = m.Manager()->GetActivePage();
  return page && m.Lists(*page);
}

// Touching edges count as inside, so ink that fills its rectangle exactly still fits.
bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// Picks one to four bytes by the size of the code point. For 0xB0 the two-byte case gives 0xC0 | 2
// = 0xC2, then 0x80 | 0x30 = 0xB0.
void AppendUtf8(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::vector<TShownControl> ShownControls(const platform::TWinControl& screen) {
  std::vector<TShownControl> out;
  Collect(screen, "", screen.WindowOrigin(), ScreenRect(screen), NameOf(screen), out, nullptr);
  return out;
}

std::vector<TShownControl> StrayControls(const platform::TWinControl& screen) {
  std::vector<TShownControl> shown;
  std::vector<TShownControl> strays;
  Collect(screen, "", screen.WindowOrigin(), ScreenRect(screen), NameOf(screen), shown, &strays);
  return strays;
}

std::vector<TOverlap> FindOverlaps(const std::vector<TShownControl>& shown, TAllowList& allow) {
  std::vector<TOverlap> found;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const TShownControl& a = shown[i];
      const TShownControl& b = shown[j];
      // Visible parts are compared, so controls that would meet only where a parent clips them do
      // not count. Parents and children are both in the list, so an intended nesting needs an
      // overlap entry as well.
      if (platform::Intersect(a.visible, b.visible).IsEmpty()) continue;
      if (allow.AllowsOverlap(a.path, b.path)) continue;
      found.push_back(TOverlap{a, b});
    }
  return found;
}

TTextRunLog::TTextRunLog() {
  // Throwing here leaves the first log registered, since the destructor of an object whose
  // constructor threw does not run.
  if (platform::TextRunRecorder()) throw std::logic_error("one text run log at a time");
  platform::SetTextRunRecorder(this);
}

TTextRunLog::~TTextRunLog() { platform::SetTextRunRecorder(nullptr); }

void TTextRunLog::TextRunDrawn(const platform::TTextRun& run) {
  // A run that covers no pixels, such as blanks, can neither stick out nor be cut.
  if (run.Ink.IsEmpty()) return;
  TRun r;
  // Asked at the moment of drawing, because the painting control is known only while its paint
  // runs.
  if (platform::TDesktop* d = platform::CurrentDesktop()) r.control = d->PaintingControl();
  r.surface = run.Surface;
  r.ink = run.Ink;
  r.clip = run.Clip;
  for (char32_t cp : run.Text) AppendUtf8(r.text, cp);
  runs_.push_back(std::move(r));
}

std::vector<TUnfitText> FindUnfitTexts(const TTextRunLog& log, const platform::TWinControl& screen,
                                       const std::vector<TShownControl>& shown, TAllowList& allow) {
  std::map<const platform::TControl*, size_t> byControl;
  for (size_t i = 0; i < shown.size(); ++i) byControl[shown[i].control] = i;
  platform::TDesktop* desktop = platform::CurrentDesktop();
  const platform::TBitmap* framebuffer = desktop ? &desktop->Framebuffer() : nullptr;
  const platform::TPoint origin = screen.WindowOrigin();

  // Per control and surface: all its text, and the runs that do not fit.
  struct TDrawn {
    std::string text;
    TUnfitText unfit;
    bool any = false;
  };
  // The flag in the key separates framebuffer from off-screen runs, whose coordinates cannot be
  // united. A control that draws on both can thus give two findings, the off-screen one first.
  std::map<std::pair<size_t, bool>, TDrawn> drawn;
  for (const TTextRunLog::TRun& run : log.Runs()) {
    const auto it = byControl.find(run.control);
    // Skips runs drawn outside a paint and those of controls not in the list.
    if (it == byControl.end()) continue;
    const TShownControl& c = shown[it->second];
    const bool onScreen = run.surface == framebuffer;
    TDrawn& d = drawn[{it->second, onScreen}];
    // Collected before the fit is judged, so a finding quotes all the control's text, fitting runs
    // included.
    d.text += (d.text.empty() ? "" : " ") + run.text;
    bool outside = false;
    TRect ink = run.ink;
    if (onScreen) {
      const platform::TPoint o = c.control->WindowOrigin();
      // The ink is in framebuffer coordinates, so the client rectangle is moved there for the
      // test; the ink kept for the report is moved to the screen's coordinates instead.
      outside = !Inside(run.ink, platform::Offset(c.control->ClientRect(), o.X, o.Y));
      ink = platform::Offset(run.ink, -origin.X, -origin.Y);
    }
    // Uses the unmoved ink, because the clip is in the coordinates of the drawing surface.
    if (!outside && Inside(run.ink, run.clip)) continue;
    d.unfit.ink = d.any ? platform::Union(d.unfit.ink, ink) : ink;
    d.unfit.outside = d.unfit.outside || outside;
    d.unfit.offScreen = !onScreen;
    d.any = true;
  }
  std::vector<TUnfitText> found;
  for (auto& [key, d] : drawn) {
    const TShownControl& c = shown[key.first];
    if (!d.any || allow.AllowsText(c.path)) continue;
    d.unfit.control = c;
    d.unfit.text = d.text;
    found.push_back(std::move(d.unfit));
  }
  return found;
}

// Left 10, top 20, right 110 and bottom 50 give "10,20 100x30": the corner, then width and height.
std::string Describe(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width()) + "x" +
         std::to_string(r.Height());
}

}  // namespace pagerender
