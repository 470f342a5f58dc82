/*
 * Keeps registered checks in a list created at the first registration and runs them in that order;
 * without registrations a run leaves the problems untouched.
 */
#include "platform/forms/FormChecks.h"

namespace platform {

namespace {
std::vector<TFormCheck>* gChecks = nullptr;
}

void AddFormCheck(TFormCheck check) {
  if (!gChecks) gChecks = new std::vector<TFormCheck>();
  gChecks->push_back(std::move(check));
}

void RunFormChecks(TComponent& root, std::vector<std::string>& problems) {
  if (!gChecks) return;
  for (size_t i = 0; i < gChecks->size(); ++i) (*gChecks)[i](root, problems);
}

void ClearFormChecks() {
  delete gChecks;
  gChecks = nullptr;
}

}  // namespace platform
