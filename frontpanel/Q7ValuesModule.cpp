#include "frontpanel/Q7ValuesModule.h"

#include "platform/core/ClassRegistry.h"

namespace frontpanel {

TdmQ7Values* dmQ7Values = nullptr;

TdmQ7Values::TdmQ7Values(platform::TComponent* owner) : ventdata::TdmVentValues(owner) {
  // Set before the description is read: the loaded-notifier's handlers already use it.
  dmQ7Values = this;
}

TdmQ7Values::~TdmQ7Values() {
  if (dmQ7Values == this) dmQ7Values = nullptr;
}

void TdmQ7Values::BeforeDestruction() {
  if (dmQ7Values == this) dmQ7Values = nullptr;
  ventdata::TdmVentValues::BeforeDestruction();
}

void RegisterQ7ValuesModuleClasses() {
  ventdata::RegisterVentDataModuleClasses();
  platform::RegisterClass<TdmQ7Values, ventdata::TdmVentValues>("TdmQ7Values");
}

}  // namespace frontpanel
