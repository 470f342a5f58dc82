#pragma once
// The controls of the device front as the device states and the status bar drive them: keys,
// LEDs and lamps, the screen's pages and the status fields. The device frame answers with its
// controls; the rules' tests answer with a recording stand-in.

#include <cstdint>

#include "frontpanel/DeviceState.h"
#include "frontpanel/StatusBarRules.h"

namespace frontpanel {

// The LED state bits of keys and lamps.
inline constexpr uint8_t ledOn = 1;
inline constexpr uint8_t ledTest = 2;
inline constexpr uint8_t ledBlink = 4;

class TDeviceFront {
 public:
  virtual ~TDeviceFront() = default;

  // --- keys, LEDs and lamps ---------------------------------------------------------------
  virtual void SetKeyEnabled(THardKeyId key, bool enabled) = 0;
  virtual void SetKeyLedState(THardKeyId key, uint8_t state) = 0;
  virtual void SetKeyLedFlag(THardKeyId key, uint8_t bit, bool on) = 0;
  virtual void SetKeyControlValue(THardKeyId key, int32_t value) = 0;
  virtual void SetAlarmLampsEnabled(bool enabled) = 0;
  virtual void SetAlarmLampsTest(bool on) = 0;
  virtual void ResetAlarmLamps() = 0;

  // --- the screen ---------------------------------------------------------------------------
  // The page of the touch screen, -1 for none.
  virtual void ShowPage(int32_t page) = 0;
  // The Tag of the page shown (its help line), -1 without a page.
  virtual int32_t ShownPageTag() const = 0;
  // The start or the standby look: headers, the upper curve's menu (back to its curve), the
  // small values, the labels of the start page and the device-check key.
  virtual void ShowStandbyLook(bool standby) = 0;
  // The self-test clock ticks exactly while running; its count starts again from 0.
  virtual void SetSelfTestClock(bool running) = 0;
  virtual void SetPreviousPatientKeyActive(bool active) = 0;

  // --- the status bar -----------------------------------------------------------------------
  virtual void SetAlarmFieldLook(const TStatusLook& look) = 0;
  // The status bars' colours and fonts, the NIV symbol and the controls that only one of
  // invasive and non-invasive ventilation shows.
  virtual void ShowNIVLook(bool niv, const TNIVLook& look) = 0;
  virtual void SetTriggerSymbol(int32_t bitmapIndex) = 0;

  // --- the tick -----------------------------------------------------------------------------
  // Every animated control ticks (LED blinking, the delayed standby key, the knob, the alarm
  // lamps, the self-test clock).
  virtual void TickAnimated() = 0;
};

}  // namespace frontpanel
