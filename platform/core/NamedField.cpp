/*
 * Binds a root's fields to the components found under their names, in the order added, and stops
 * with an EComponentError at the first that does not fit.
 */
#include "platform/core/NamedField.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Exception.h"

namespace platform {

namespace {

std::string RootLabel(const TComponent& root) {
  const std::string cls = root.ClassName();
  return root.Name().empty() ? cls : root.Name() + " (" + cls + ")";
}

}  // namespace

void TRootFields::Bind(TComponent& root) {
  for (TNamedFieldBase* f : fields_) {
    TComponent* c = root.FindComponent(f->Name());
    // A null component is refused too, so both failures arrive below, where c decides which
    // message applies.
    if (f->Accept(c)) continue;
    const std::string expected = ClassNameOf(f->ExpectedType());
    throw EComponentError(RootLabel(root) + ": " +
                          (c ? std::string(f->Name()) + " is a " + c->ClassName() + ", not a " + expected
                             : "the description holds no " + std::string(f->Name()) + " (a " +
                                   expected + " expected)"));
  }
}

}  // namespace platform
