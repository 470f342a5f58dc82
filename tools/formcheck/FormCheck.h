#pragma once
// Loads every root class that has a form description and reports what does not resolve:
// read errors (unknown properties, identifiers, handlers, classes, references), references to
// other roots that no root answers, and the folders' own checks (platform/forms/FormChecks.h).

#include <iosfwd>

namespace formcheck {

// Returns the number of problems found; each is one line on Out.
int CheckAllForms(std::ostream& out);

}  // namespace formcheck
