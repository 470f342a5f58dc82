/*
 * Creates every form root that can be built by name and gathers whatever fails on the way into one
 * list of problems. It first sorts out unusable and base classes, then builds the rest under the
 * application, and only with all of them alive looks at open references and runs the form checks.
 * The list is printed at the end and its length returned.
 */
#include "FormCheck.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/forms/FormChecks.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/ResourceStore.h"
#include "platform/loop/Application.h"

#include <ostream>
#include <string>
#include <vector>

namespace formcheck {

using namespace platform;

int CheckAllForms(std::ostream& out) {
  std::vector<std::string> problems;
  std::vector<const TClassInfo*> roots;
  std::vector<std::string> names = Resources().Names(TResourceKind::Form);
  for (const std::string& name : names) {
    const TClassInfo* info = Classes().Find(name);
    if (!info) {
      problems.push_back("form " + name + ": class " + name + " is not registered");
      continue;
    }
    if (!info->CanCreate()) {
      problems.push_back("form " + name + ": class " + name + " cannot be created by name");
      continue;
    }
    // A base description is read as part of every derived one.
    bool derivedHasForm = false;
    // If a form's class has a derived class with a form too, only the derived one is built, which
    // reads both descriptions.
    for (const std::string& other : names) {
      const TClassInfo* o = Classes().Find(other);
      if (o && o != info && o->InheritsFrom(*info)) derivedHasForm = true;
    }
    if (!derivedHasForm) roots.push_back(info);
  }

  TOwned<TApplication> ownApp;
  // Uses the running application if there is one; otherwise one is made here that lasts until the
  // function returns.
  if (!HasApplication()) ownApp = CreateUnowned<TApplication>();
  Application().SetErrorBoxHook([&problems](const std::string& m) {
    problems.push_back("error box: " + m);
  });

  std::vector<TComponent*> made;
  for (const TClassInfo* info : roots) {
    // A root that throws becomes one problem line, and the loop goes on with the next.
    try {
      TComponent* root = info->CreateInstance(&Application());
      made.push_back(root);
      out << "read " << info->Name() << " (" << root->Name() << ", " << root->ComponentCount()
          << " components)\n";
    } catch (const std::exception& e) {
      problems.push_back(e.what());
    }
  }
  // Has to wait until all roots exist, since a reference may name a root that is built later.
  for (const std::string& p : PendingReferences())
    problems.push_back("reference does not resolve: " + p);
  for (TComponent* root : made) RunFormChecks(*root, problems);
  // Frees in reverse order of creation. The index is tested before it is lowered, so the unsigned
  // count ends at 0 and an empty list is skipped.
  for (size_t i = made.size(); i-- > 0;) made[i]->Free();

  for (const std::string& p : problems) out << p << "\n";
  out << (problems.empty() ? "formcheck: every form resolves\n"
                           : "formcheck: " + std::to_string(problems.size()) + " problem(s)\n");
  return static_cast<int>(problems.size());
}

}  // namespace formcheck
