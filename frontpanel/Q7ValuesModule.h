#pragma once
// The data module the program creates: the Kaveo 7's form of the ventilator data module. Its
// description is read over the base one; the device frame reaches it through dmQ7Values,
// which is set from its construction until its freeing begins (none before and after: the
// frame and its tick exist before the module and outlive it).

#include "platform/core/Component.h"
#include "ventdata/VentValuesModule.h"

namespace frontpanel {

class TdmQ7Values : public ventdata::TdmVentValues {
 public:
  explicit TdmQ7Values(platform::TComponent* owner);
  ~TdmQ7Values() override;

 protected:
  void BeforeDestruction() override;
};

// The device's data module, or none.
extern TdmQ7Values* dmQ7Values;

// Registers TdmQ7Values with its handlers (after the base module's registration).
void RegisterQ7ValuesModuleClasses();

}  // namespace frontpanel
