#pragma once
// A number with small up and down buttons at its right. The buttons only report which of them
// was clicked (OnButtonClick with ButtonDirection); the owner changes Number.
//
// Number stays within Min..Max and Min <= Max: a number outside is refused, a limit moved past
// the number takes the number along, and a limit moved past the other limit takes it along
// too. While a description is read the three are taken as written and checked once loaded,
// so their order in the description does not matter.

#include <cstdint>
#include <functional>
#include <string>

#include "simdevice/SpinButton.h"

namespace platform {
class TLabel;
}

namespace simdevice {

using TLongToStringEvent = std::function<void(platform::TObject* sender, int32_t value, std::string& text)>;

inline constexpr uint8_t kSpinNone = 0;
inline constexpr uint8_t kSpinDecrease = 1;
inline constexpr uint8_t kSpinIncrease = 2;

class TSpinLabel : public TSpinButton {
 public:
  static constexpr int32_t kMinHeight = 16;

  explicit TSpinLabel(platform::TComponent* owner);

  int32_t Number() const { return number_; }
  void SetNumber(int32_t v);
  int32_t Min() const { return min_; }
  void SetMin(int32_t v);
  int32_t Max() const { return max_; }
  void SetMax(int32_t v);
  // kSpinIncrease or kSpinDecrease while OnButtonClick runs, else kSpinNone.
  uint8_t ButtonDirection() const { return buttonDirection_; }
  platform::TLabel& Label() const { return *label_; }

  void AdjustSize(int32_t& width, int32_t& height) override;

  TLongToStringEvent OnConvert;
  platform::TNotifyEvent OnChange;
  platform::TNotifyEvent OnButtonClick;

 protected:
  void AfterConstruction() override;
  void Loaded() override;
  void FontChanged() override;
  void Notification(platform::TComponent* component, platform::TOperation operation) override;
  void ButtonClick(TTimerSpeedButton& button) override;

 private:
  void StoreNumber(int32_t v);
  void UpdateText();
  // The label: left 0, centred on the font's cell, W wide, one text line high.
  void LayoutLabel(int32_t width, int32_t height);

  platform::TLabel* label_ = nullptr;
  int32_t number_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 1000;
  uint8_t buttonDirection_ = kSpinNone;
};

}  // namespace simdevice
