#pragma once
// Checks that tools (formcheck) run over every root after it has been read: folders add what
// their classes can check beyond the reader (page numbers, table indexes). Explicit
// registration, like the classes.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class TComponent;

// Appends a line to Problems for everything of Root that does not resolve.
using TFormCheck = std::function<void(TComponent& root, std::vector<std::string>& problems)>;

void AddFormCheck(TFormCheck check);
void RunFormChecks(TComponent& root, std::vector<std::string>& problems);
void ClearFormChecks();

}  // namespace platform
