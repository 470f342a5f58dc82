/*
 * Walks a component tree and appends a line of text for each page index that does not fit its
 * manager. Dropped indexes are read from the controls, which keep them after loading, while the
 * active page is compared with the manager's page count directly. Nothing in the tree is changed.
 */
#include "simdevice/PageCheck.h"

#include "platform/core/Component.h"
#include "platform/forms/FormChecks.h"
#include "simdevice/SimGraphicControl.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimSubPageManager.h"

namespace simdevice {

namespace {

bool gPageCheckAdded = false;

// Builds a dotted path by putting owners in front. The loop stops at the owner that has no owner
// itself, so button B on panel P in form F is "P.B". Unnamed components appear by class name.
std::string NameOf(const platform::TComponent& c) {
  std::string path = c.Name().empty() ? c.ClassName() : c.Name();
  for (const platform::TComponent* o = c.Owner(); o && o->Owner(); o = o->Owner())
    path = (o->Name().empty() ? o->ClassName() : o->Name()) + "." + path;
  return path;
}

// Serves both Pages and ParentPages; the property argument only labels the message. The wording
// depends on whether the memberships have a manager at all.
void CheckMembership(const platform::TComponent& c, const TSimControlPages& pages, const char* property,
                     std::vector<std::string>& problems) {
  for (int32_t index : pages.DroppedPages()) {
    if (const TCustomPageManager* m = pages.Manager())
      problems.push_back(NameOf(c) + "." + property + ": page " + std::to_string(index) + " is not a page of " +
                         NameOf(*m) + " (" + std::to_string(m->Pages().Count()) + " pages)");
    else
      problems.push_back(NameOf(c) + "." + property + ": lists page " + std::to_string(index) +
                         " but is not on a page manager");
  }
}

void CheckComponent(platform::TComponent& c, std::vector<std::string>& problems) {
  if (auto* control = dynamic_cast<TSimGraphicControl*>(&c)) {
    CheckMembership(c, control->Pages(), "Pages", problems);
    // A negative value means that no target page was dropped.
    if (control->DroppedTargetPage() >= 0)
      problems.push_back(NameOf(c) + ".TargetPageIndex: page " + std::to_string(control->DroppedTargetPage()) +
                         (control->Manager() ? " is not a page of " + NameOf(*control->Manager())
                                             : std::string(" but the control is not on a page manager")));
  }
  if (auto* sub = dynamic_cast<TSimSubPageManager*>(&c)) CheckMembership(c, sub->ParentPages(), "ParentPages", problems);
  // These tests are not exclusive: a sub page manager is checked for its parent pages above and as
  // a manager here.
  if (auto* manager = dynamic_cast<TCustomPageManager*>(&c)) {
    const TSimPageIndex active = manager->ActivePageIndex();
    // -1 passes as no active page, and it is the only value that passes when the manager has no
    // pages.
    if (active < -1 || active >= manager->Pages().Count())
      problems.push_back(NameOf(c) + ".ActivePageIndex: " + std::to_string(active) + " is not one of its " +
                         std::to_string(manager->Pages().Count()) + " pages");
  }
  // Recursion follows ownership, not visual parents.
  for (int i = 0; i < c.ComponentCount(); ++i) CheckComponent(*c.Components(i), problems);
}

}  // namespace

void CheckPages(platform::TComponent& root, std::vector<std::string>& problems) { CheckComponent(root, problems); }

void RegisterPageCheck() {
  // Without the flag a second call would add the check again.
  if (gPageCheckAdded) return;
  gPageCheckAdded = true;
  platform::AddFormCheck(&CheckPages);
}

}  // namespace simdevice
