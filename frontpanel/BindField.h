#pragma once
// A root's field for one of its components, found by name once its description has been read.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Exception.h"

namespace frontpanel {

// Field := Root's component Name; a description without it, or with one of another class, is
// an error naming both.
template <class T>
void BindField(platform::TComponent& root, T*& field, const char* name) {
  platform::TComponent* c = root.FindComponent(name);
  field = dynamic_cast<T*>(c);
  if (!field)
    throw platform::EComponentError(std::string(root.Name()) + ": the description holds no " + name +
                                    (c ? " of the expected class" : ""));
}

}  // namespace frontpanel
