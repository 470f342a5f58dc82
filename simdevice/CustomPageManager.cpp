#include "simdevice/CustomPageManager.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "simdevice/SimColors.h"
#include "simdevice/SimControlPages.h"
#include "simdevice/SimGraphicControl.h"
#include "simdevice/SimPage.h"

namespace simdevice {

using platform::TMessage;

namespace {

bool IsRightOrMiddleButton(uint32_t msg) {
  switch (msg) {
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP:
    case platform::WM_RBUTTONDBLCLK:
    case platform::WM_MBUTTONDOWN:
    case platform::WM_MBUTTONUP:
    case platform::WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// Calls F for the members of a page in list order, over a copy: hiding or showing one may
// change the list, and members it removes are skipped.
template <class F>
void ForEachMember(const TSimPage& page, F f) {
  const TSimControlList& list = page.Controls();
  const std::vector<TSimControlPages*> members = list.All();
  const uint64_t version = list.Version();
  for (TSimControlPages* m : members)
    if (list.StillListed(m, version)) f(*m);
}

}  // namespace

TCustomPageManager::TCustomPageManager(platform::TComponent* owner)
    : TCustomControl(owner), pages_(std::make_unique<TSimPages>(*this)) {
  SetControlStyle(ControlStyle() | platform::csAcceptsControls);
  SetBounds(10, 10, 400, 300);
}

TCustomPageManager::~TCustomPageManager() {
  // Members are normally gone or told already; unlink any left so that none keeps a page.
  for (int i = 0; i < pages_->Count(); ++i) pages_->Items(i).ClearControls();
}

void TCustomPageManager::SetActivePageIndex(TSimPageIndex index) {
  if (IsLoading())
    activePageIndex_ = index;
  else
    ChangePage(index, 0);
}

TSimPage* TCustomPageManager::GetActivePage() const {
  if (activePageIndex_ < 0 || activePageIndex_ >= pages_->Count()) return nullptr;
  return &pages_->Items(activePageIndex_);
}

bool TCustomPageManager::ChangePage(TSimPageIndex index, int32_t data) {
  if (index == activePageIndex_) return false;
  DoChanging();
  if (TSimPage* leaving = GetActivePage(); leaving && leaving->OnLeave) leaving->OnLeave(leaving);
  // OnChanging or OnLeave may have changed the page themselves: hide what is showing now,
  // not what showed when this change began.
  TSimPage* oldPage = GetActivePage();
  activePageIndex_ = index;
  ShowPageControls(oldPage, data);
  // A change made by a page-changed handler has already entered its own page.
  if (activePageIndex_ == index)
    if (TSimPage* entered = GetActivePage(); entered && entered->OnEnter) entered->OnEnter(entered);
  DoChange();
  return true;
}

void TCustomPageManager::ShowPageControls(TSimPage* oldPage, int32_t data) {
  TSimPage* newPage = GetActivePage();
  // A control that hides or shows may change the page itself (the logbook view closes its edit
  // when it goes): each member takes the page active when its turn comes, so the nested change
  // and this one together leave exactly the final page shown.
  if (oldPage) {
    ForEachMember(*oldPage, [newPage](TSimControlPages& m) {
      if (!(newPage && m.Lists(*newPage))) m.UpdateVisibility(TSimVisibilityMode::svEvaluate);
    });
  }
  if (!newPage) return;
  ForEachMember(*newPage, [oldPage](TSimControlPages& m) {
    if (!(oldPage && m.Lists(*oldPage))) m.UpdateVisibility(TSimVisibilityMode::svEvaluate);
  });
  if (GetActivePage() == newPage) newPage->Broadcast(WM_SIMPAGECHANGED, newPage->Index(), data);
}

void TCustomPageManager::SetPages(const TSimPages& pages) { pages_->Assign(pages); }

void TCustomPageManager::SetColorIndex(int32_t index) {
  colorIndex_ = index;
  if (!IsLoading()) ApplyColorIndex();
}

void TCustomPageManager::ApplyColorIndex() { colorIndex_ = ApplyTableColor(*this, GetColors(), colorIndex_); }

platform::TColor TCustomPageManager::ResolveColor(platform::TColor def, int32_t index) {
  TSimColorTable* table = GetColors();
  if (!table || index < 0 || index >= table->Count()) return def;
  return table->GetColor(index);
}

void TCustomPageManager::ColorChanged() {
  TCustomControl::ColorChanged();
  colorIndex_ = -1;
}

void TCustomPageManager::PaintWindow(platform::TCanvas&) { Paint(); }

void TCustomPageManager::Paint() {
  platform::TCanvas& canvas = Canvas();
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  canvas.Brush.Color = ResolveColor(Color(), colorIndex_);
  canvas.FillRect(ClientRect());
}

void TCustomPageManager::Loaded() {
  TCustomControl::Loaded();
  ApplyColorIndex();
  ShowPageControls(nullptr, 0);
}

void TCustomPageManager::ShowingChanged() {
  TCustomControl::ShowingChanged();
  ForEachChild([](platform::TControl& c) { c.Perform(WM_SIMMANAGERSHOWING); });
}

void TCustomPageManager::DoChanging() {
  if (OnChanging) OnChanging(this);
}

void TCustomPageManager::DoChange() {
  if (OnChange) OnChange(this);
}

std::string TCustomPageManager::FolderOf(const std::string& fileName) {
  const size_t at = fileName.find_last_of("\\/:");
  return at == std::string::npos ? std::string() : fileName.substr(0, at + 1);
}

bool TCustomPageManager::PassesMouseToParent(uint32_t) const { return true; }

// The same choice the window makes before its own handling: a graphic child that holds the
// capture, else the topmost one under the point.
bool TCustomPageManager::ChildTakesMouse(const TMessage& m) {
  platform::TDesktop* d = platform::CurrentDesktop();
  platform::TControl* capture = d ? d->CaptureControl() : nullptr;
  if (capture && capture->Parent() == this && !dynamic_cast<platform::TWinControl*>(capture)) return true;
  if (capture && capture != this) return false;
  return ControlAtPos(platform::LParamToPoint(m.LParam), false) != nullptr;
}

void TCustomPageManager::WndProc(TMessage& m) {
  if (IsRightOrMiddleButton(m.Msg) && !ChildTakesMouse(m)) {
    if (PassesMouseToParent(m.Msg) && Parent()) {
      // In the parent's coordinates, as if the parent's own window had been hit.
      const platform::TPoint p = platform::LParamToPoint(m.LParam);
      m.Result = Parent()->Perform(m.Msg, m.WParam,
                                   platform::PointToLParam(platform::TPoint{p.X + Left(), p.Y + Top()}));
    }
    return;
  }
  switch (m.Msg) {
    case WM_SIMCOLORSCHANGED:
      ApplyColorIndex();
      ForEachChild([](platform::TControl& c) { c.Perform(WM_SIMCOLORSCHANGED); });
      return;
    case WM_SIMREPLACECONTROL:
      ReplaceControl(reinterpret_cast<platform::TControl*>(m.WParam),
                     reinterpret_cast<platform::TControl*>(m.LParam));
      return;
    default:
      TCustomControl::WndProc(m);
  }
}

// --- design-time commands ------------------------------------------------------------------

void TCustomPageManager::SetDevGotoNextPage(bool go) {
  if (!go || !RunsDesignCommands() || pages_->Count() == 0) return;
  const int64_t next = int64_t{activePageIndex_} + 1;
  SetActivePageIndex(next < pages_->Count() ? static_cast<TSimPageIndex>(next) : 0);
}

void TCustomPageManager::SetDevDeleteUnusedControls(bool go) {
  if (!go || !RunsDesignCommands()) return;
  std::vector<platform::TControl*> children;
  for (int i = 0; i < ControlCount(); ++i) children.push_back(Controls(i));
  const uint64_t version = ChildListVersion();
  for (size_t i = children.size(); i-- > 0;) {
    if (!StillChild(children[i], version)) continue;
    auto* c = dynamic_cast<TSimGraphicControl*>(children[i]);
    if (c && c->Pages().PageCount() == 0) c->Free();
  }
}

void TCustomPageManager::SetDevUpdateClasses(bool go) {
  if (!go || !RunsDesignCommands() || !Owner()) return;
  std::vector<TSimGraphicControl*> controls;
  for (int i = 0; i < Owner()->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TSimGraphicControl*>(Owner()->Components(i)); c && c->Parent())
      controls.push_back(c);
  for (TSimGraphicControl* c : controls) {
    const intptr_t replacement = c->Perform(WM_SIMGETREPLACEMENT);
    if (replacement != 0 && c->Parent())
      c->Parent()->Perform(WM_SIMREPLACECONTROL, reinterpret_cast<intptr_t>(c), replacement);
  }
}

void TCustomPageManager::ReplaceControl(platform::TControl* old, platform::TControl* fresh) {
  if (!(ComponentState() & platform::csDesigning) || !old || !fresh || old == fresh || old->Parent() != this)
    return;
  const std::string name = old->Name();
  int position = 0;
  while (Controls(position) != old) ++position;
  old->Free();
  if (fresh->Parent() != this) fresh->SetParent(this);
  // Bring the children above that position to the front until the new control stands there.
  for (int guard = ControlCount(); guard > 0 && position < ControlCount() && Controls(position) != fresh; --guard)
    BringToFront(*Controls(position));
  fresh->SetName(name);
}

void TCustomPageManager::SetDevStorePageIDs(const std::string& fileName) {
  if (fileName.empty() || !RunsDesignCommands()) return;
  size_t longest = 0;
  for (int i = 0; i < pages_->Count(); ++i) longest = std::max(longest, pages_->Items(i).Name().size());
  const std::string path = FolderOf(fileName) + Name() + ".txt";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw platform::EStreamError("Cannot create file \"" + path + "\"");
  const std::string prefix = UpperAscii(Name()) + "_";
  for (int i = 0; i < pages_->Count(); ++i) {
    std::string page = UpperAscii(pages_->Items(i).Name());
    page.resize(longest, ' ');
    out << prefix << page << " = " << i << ";\n";
  }
  if (!out) throw platform::EStreamError("Cannot write file \"" + path + "\"");
}

}  // namespace simdevice
