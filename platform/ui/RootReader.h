#pragma once
// How a form, frame or data module gets its description read when it is made: by default the
// form reader over the resource store; a test may put another reader in its place.

#include <functional>

namespace platform {

class TComponent;

// Reads the description of Root's class (and the descriptions it inherits) into Root; does
// nothing when there is none.
using TRootReader = std::function<void(TComponent& root)>;
// An empty reader restores the default.
void SetRootReader(TRootReader reader);
void ReadRootDescription(TComponent& root);

}  // namespace platform
