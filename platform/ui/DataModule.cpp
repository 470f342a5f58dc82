/*
 * Reads the module's description after construction and then fires OnCreate, so handlers find it
 * applied; OnDestroy fires before the base class's BeforeDestruction.
 */
#include "platform/ui/DataModule.h"

#include "platform/ui/RootReader.h"

namespace platform {

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {}

void TDataModule::AfterConstruction() {
  TComponent::AfterConstruction();
  ReadRootDescription(*this);
  DoCreate();
}

void TDataModule::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() {
  if (OnDestroy) OnDestroy(this);
  TComponent::BeforeDestruction();
}

}  // namespace platform
