/*
 * Gives the data module its lifetime, its loading step and its registration. Loading computes and
 * applies the start settings, then follows the model's cautions so that a change there refreshes
 * the mode name. Registration collects the handlers of the separate rule groups under one class
 * name, ready to be bound by name.
 */
#include "ventdata/VentValuesModule.h"

#include "model/VentModel.h"
#include "model/VentModelValueLink.h"
#include "platform/core/ClassRegistry.h"
#include "ventdata/OrvanaLogger.h"

namespace ventdata {

using model::TVentModel;
using model::TVentModelValueLink;
using model::VentModel;

TdmVentValues::TdmVentValues(platform::TComponent* owner) : platform::TDataModule(owner) {
  // The module writes the model directly; it keeps it alive as long as it lives.
  TVentModel::Acquire();
  modelAcquired_ = true;
}

TdmVentValues::~TdmVentValues() {
  // The link refers to a value inside the model, so it is detached and destroyed before the model
  // is released.
  if (cautionsLink_) cautionsLink_->SetValue(nullptr);
  cautionsLink_.reset();
  if (modelAcquired_) TVentModel::Release();
}

void TdmVentValues::Loaded() {
  platform::TDataModule::Loaded();
  CalcStartSettings();
  ApplyStartSettings();
  // Made after the start settings have been applied, and only once even if Loaded should run
  // again.
  if (!cautionsLink_) {
    cautionsLink_ = std::make_unique<TVentModelValueLink>(
        [this](TVentModelValueLink&, int32_t) { UpdateModeName(); });
    cautionsLink_->SetValue(VentModel->Cautions.get());
  }
}

void TdmVentValues::DataModuleCreate(platform::TObject*) {
  // The logger is optional: without one there is nothing to hand the values to, and the module is
  // created all the same.
  if (!OrvanaLogger) return;
  OrvanaLogger->SetOVDiagnosis(MON_OV_Diagnosis);
  OrvanaLogger->SetOVPhase(MON_OV_Phase);
  OrvanaLogger->SetOVDuration(MON_OV_Duration);
  OrvanaLogger->SetOVfpn(MON_OV_fpn);
  OrvanaLogger->SetOVVT(MON_OV_VT);
  OrvanaLogger->SetOVetCO2(MON_OV_etCO2);
  OrvanaLogger->SetOVPasb(MON_OV_Pasb);
  OrvanaLogger->SetMonPEEP(MON_PEEP);
  OrvanaLogger->SetMonfspn(MON_fspn);
  OrvanaLogger->SetMonVtASB(MON_VtASB);
  OrvanaLogger->SetMonetCO2(MON_etCO2);
}

void RegisterVentDataModuleClasses() {
  auto handlers = platform::RegisterClass<TdmVentValues, platform::TDataModule>("TdmVentValues");
  handlers.Handler("DataModuleCreate", &TdmVentValues::DataModuleCreate);
  TdmVentValues::RegisterStartHandlers(handlers);
  TdmVentValues::RegisterModeHandlers(handlers);
  TdmVentValues::RegisterLimitHandlers(handlers);
  TdmVentValues::RegisterPreviewHandlers(handlers);
}

}  // namespace ventdata
