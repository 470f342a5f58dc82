#pragma once
// The base of the simulated controls proper: text-format flags (Layout), a one-pixel black
// border on any of the four sides, the first line of Strings as Text, a press-and-release
// protocol for the left button, and animation ticks from the device frame.
//
// Mouse: a new control takes no standard mouse events at all (no capture, no click on
// release, no double clicks, no mouse-down, -move or -up). A descendant that wants input
// switches them back on with EnableStandardEvents(); then a left press on the enabled control
// sets Pressed and calls Click (which fires OnClick) at once, and the press ends (Release,
// then Released) when the button goes up, the pointer leaves the control, or the control
// becomes disabled. There is no capture: leaving the control with the button held ends the
// press.
//
// Ticks: a control with Animated set is listed by the nearest TSimFrame among its parents
// when it is loaded or when Animated is switched on (and only if there is such a frame then);
// the frame calls Tick on every tick of the device's clock, and drops the control at the first
// tick after Animated went off, or at once when the control is freed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simdevice/SimControlLayout.h"
#include "simdevice/SimGraphicControl.h"

namespace simdevice {

class TSimFrame;

class TSimControl : public TSimGraphicControl {
 public:
  explicit TSimControl(platform::TComponent* owner);
  // Leaves the tick lists that hold it.
  ~TSimControl() override;

  // --- text layout ------------------------------------------------------------------------
  int32_t TextFlags() const { return textFlags_; }
  // When different: stores and calls LayoutChanged.
  void SetTextFlags(int32_t flags);
  TSimControlLayout Layout() const { return TextFlagsToLayout(textFlags_); }
  void SetLayout(TSimControlLayout layout) { SetTextFlags(LayoutToTextFlags(layout)); }

  // The first line of Strings; reading with Strings empty first adds the caption as that line.
  std::string Text() { return std::string(TextView()); }
  std::string_view TextView();
  // Replaces the first line, or adds it when Strings is empty.
  void SetText(std::string_view text);

  // --- border -------------------------------------------------------------------------------
  TSimPanelBorder Border() const { return border_; }
  // When different: stores and invalidates.
  void SetBorder(TSimPanelBorder border);
  // Draws the bordered sides with a black pen of width 1 and gives the rectangle inside them.
  void PaintBorder(platform::TCanvas& canvas, platform::TRect& inner);
  void PaintBorder(platform::TRect& inner) { PaintBorder(Canvas(), inner); }
  // Fills the client rectangle less one pixel on each bordered side with Color.
  void FillInterior();

  // --- press protocol -----------------------------------------------------------------------
  bool Pressed() const { return pressed_; }
  // Ends a press: Pressed := False, then Released.
  void Release();
  // Fires OnClick, nothing else of the framework's click handling.
  void Click() override;

  // --- animation ----------------------------------------------------------------------------
  bool Animated() const { return animated_; }
  // When different: stores and, unless loading, RegisterAnimation (off takes effect at the
  // frame's next tick).
  void SetAnimated(bool animated);
  // One tick of the device frame's clock; nothing here.
  virtual void Tick() {}

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  // The press ended; nothing here (the hard keys hold on it).
  virtual void Released() {}
  // The text flags or the size changed; invalidates here.
  virtual void LayoutChanged();
  // When Animated: joins the tick list of the nearest TSimFrame among the parents.
  virtual void RegisterAnimation();

  // Switches the framework's mouse handling back on (down, move, up; still no capture, no
  // click on release and no double clicks).
  void EnableStandardEvents();

  // The border, then the inner rectangle filled with Color unless transparent, on every paint.
  void Paint() override;
  // Loads as a screen control, then RegisterAnimation.
  void Loaded() override;
  // To another simulated control also Animated, TextFlags and Border.
  void AssignTo(platform::TPersistent& dest) const override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int32_t x,
                 int32_t y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int32_t x,
               int32_t y) override;
  void MouseLeave() override;
  // Ends a press when the control becomes disabled; no repaint.
  void EnabledChanged() override;
  // A new caption invalidates.
  void TextChanged() override { Invalidate(); }

 private:
  friend class TSimFrame;
  // The frame no longer lists this control.
  void LeftTickList(const TSimFrame& frame);

  // The frames whose tick lists hold this control (one, unless it moved between frames).
  std::vector<TSimFrame*> tickFrames_;
  bool animated_ = false;
  bool pressed_ = false;
  int32_t textFlags_ = 0;
  TSimPanelBorder border_;
};

}  // namespace simdevice
