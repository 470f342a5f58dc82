#pragma once
// The display kit's form check (tools/formcheck): reports the page indexes of "Pages.Items"
// and "ParentPages.Items" and the target pages that name no page of their manager (they are
// dropped silently when the screen loads), pages listed by a control that sits on no page
// manager, and an active page outside a manager's pages.

#include <string>
#include <vector>

namespace platform {
class TComponent;
}

namespace simdevice {

// Appends one line per problem found in Root and the roots inside it.
void CheckPages(platform::TComponent& root, std::vector<std::string>& problems);
// Adds CheckPages to the platform's form checks (once).
void RegisterPageCheck();

}  // namespace simdevice
