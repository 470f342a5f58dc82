/*
 * Turns the model's three alarm words into one text index and drives a tone per level. Each word
 * has its own link, but AlarmWordChanged reads all three again to choose the index and uses the
 * new number just for its own level's tone. The last warning is remembered, so GetText can go on
 * showing it after the alarms have cleared, until ResetAlarms drops it.
 */
#include "ventdata/VentAlarmValue.h"

#include <bit>

#include "model/VentModel.h"
#include "model/VentModelValue.h"
#include "simdevice/beeper/AlarmBeeper.h"

namespace ventdata {

using model::TVentModel;
using model::TVentModelValueLink;
using model::VentModel;

namespace {
constexpr uint32_t kTextBits = 0xFFFF;  // cautions and advisories have 16 texts each

// Counts from 1, so that 0 can mean no bit: binary 101 gives 3.
int HighestBit(uint32_t v) { return v == 0 ? 0 : 32 - std::countl_zero(v); }
}  // namespace

TVentAlarmValue::TVentAlarmValue(platform::TComponent* owner) : values::TStringsValue(owner) {
  TVentModel& model = TVentModel::Acquire();
  beeper_ = &simdevice::EnsureAlarmBeeper();
  advisoriesLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t v) { AlarmWordChanged(0, v); });
  cautionsLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t v) { AlarmWordChanged(1, v); });
  warningsLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t v) { AlarmWordChanged(2, v); });
  advisoriesLink_->SetValue(model.Advisories.get());
  cautionsLink_->SetValue(model.Cautions.get());
  warningsLink_->SetValue(model.Warnings.get());
  // 16 advisory, 16 caution and 32 warning texts; a form description replaces them.
  for (int i = 0; i < 64; ++i) Strings().Add("");
}

TVentAlarmValue::~TVentAlarmValue() {
  // The links are attached to the model's values, so they go before the model is released.
  warningsLink_.reset();
  cautionsLink_.reset();
  advisoriesLink_.reset();
  TVentModel::Release();
}

// Follows the order of the text list: advisories 0..15, cautions 16..31, warnings 32..63. Within a
// level the highest bit wins: cautions of binary 101 without a warning give 15 + 3 = 18. No alarm
// gives -1.
int32_t TVentAlarmValue::ShownIndex(uint32_t warnings, uint32_t cautions, uint32_t advisories) {
  if (warnings != 0) return 31 + HighestBit(warnings);
  if ((cautions & kTextBits) != 0) return 15 + HighestBit(cautions & kTextBits);
  return HighestBit(advisories & kTextBits) - 1;
}

void TVentAlarmValue::AlarmWordChanged(int level, int32_t newValue) {
  const TVentModel& model = *VentModel;
  const uint32_t warnings = static_cast<uint32_t>(model.Warnings->Value);
  const int32_t index = ShownIndex(warnings, static_cast<uint32_t>(model.Cautions->Value),
                                   static_cast<uint32_t>(model.Advisories->Value));
  // Without a warning the remembered one stays. The standby warning is not remembered and wipes an
  // earlier one.
  if (warnings != 0) latchedWarning_ = index == kStandbyWarningIndex ? -1 : index;
  SetAsInteger(index);

  // A set's tone sounds only for bits that have a text.
  const uint32_t bits = static_cast<uint32_t>(newValue);
  const bool present = level == 2 ? bits != 0 : (bits & kTextBits) != 0;
  beeper_->SetAlarmLevel(level, present);
  const platform::TNotifyEvent& event =
      level == 0 ? OnAdvisoriesChanged : level == 1 ? OnCautionsChanged : OnWarningsChanged;
  if (event) event(this);
}

std::string TVentAlarmValue::GetText() const {
  const int32_t index = GetAsInteger();
  int32_t priority = -1;
  std::string text;
  if (index >= 0) {
    text = values::TStringsValue::GetText();
    priority = index;
  } else if (latchedWarning_ >= 0) {
    if (latchedWarning_ < GetStrings().Count()) text = GetStrings().Get(latchedWarning_);
    priority = latchedWarning_;
  }
  // A remembered warning has an index of 32 or above and so keeps its three marks; index 18 gets
  // two.
  if (exclamMksStored_ || text.empty()) return text;
  return text + (priority >= 32 ? " !!!" : priority >= 16 ? " !!" : " !");
}

void TVentAlarmValue::ResetAlarms() {
  values::WithUpdate(*this, [&] {
    VentModel->Warnings->SetBits(kStandbyWarningMask, false);
    // While a caution or advisory shows, the remembered warning stays and can return once they
    // clear. When it is dropped the index remains negative, so the text change must be reported
    // here.
    if (GetAsInteger() < 0 && latchedWarning_ >= 0) {
      latchedWarning_ = -1;
      Change({values::veText});
    }
  });
}

}  // namespace ventdata
