#pragma once
// How a form, frame or data module gets its description read when it is made. The program
// (and the test harness) installs the form reader here; without one a root starts empty.

#include <functional>

namespace platform {

class TComponent;

// Reads the description of Root's class (and the descriptions it inherits) into Root; does
// nothing when there is none.
using TRootReader = std::function<void(TComponent& root)>;
void SetRootReader(TRootReader reader);
void ReadRootDescription(TComponent& root);

}  // namespace platform
