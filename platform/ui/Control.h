#pragma once
// The base of everything on screen: bounds within a parent, visibility, enabled state,
// colour, font, cursor, hint, and the message dispatch through the virtual WndProc.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Rect.h"
#include "platform/ui/Messages.h"

namespace platform {

class TWinControl;
class TCanvas;

// What a control does with the standard mouse and paint handling.
using TControlStyle = uint32_t;
inline constexpr TControlStyle csAcceptsControls = 1u << 0;
inline constexpr TControlStyle csCaptureMouse = 1u << 1;
inline constexpr TControlStyle csDesignInteractive = 1u << 2;
inline constexpr TControlStyle csClickEvents = 1u << 3;
inline constexpr TControlStyle csFramed = 1u << 4;
inline constexpr TControlStyle csSetCaption = 1u << 5;
inline constexpr TControlStyle csOpaque = 1u << 6;
inline constexpr TControlStyle csDoubleClicks = 1u << 7;
inline constexpr TControlStyle csFixedWidth = 1u << 8;
inline constexpr TControlStyle csFixedHeight = 1u << 9;
inline constexpr TControlStyle csNoDesignVisible = 1u << 10;
inline constexpr TControlStyle csReplicatable = 1u << 11;
inline constexpr TControlStyle csNoStdEvents = 1u << 12;
inline constexpr TControlStyle csDisplayDragImage = 1u << 13;
inline constexpr TControlStyle csReflector = 1u << 14;
inline constexpr TControlStyle csActionClient = 1u << 15;
inline constexpr TControlStyle csMenuEvents = 1u << 16;

using TControlState = uint32_t;
inline constexpr TControlState csLButtonDown = 1u << 0;
inline constexpr TControlState csClicked = 1u << 1;
inline constexpr TControlState csPalette = 1u << 2;
inline constexpr TControlState csReadingState = 1u << 3;
inline constexpr TControlState csFocusing = 1u << 4;
inline constexpr TControlState csCreating = 1u << 5;
inline constexpr TControlState csPaintCopy = 1u << 6;
inline constexpr TControlState csCustomPaint = 1u << 7;

enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int32_t x, int32_t y)>;
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TMouseWheelEvent = std::function<void(TObject* sender, TShiftState shift, int32_t wheelDelta,
                                            TPoint mousePos, bool& handled)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // --- messages ----------------------------------------------------------------------------
  // Sends a message to this control synchronously and returns its result.
  intptr_t Perform(uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);
  virtual void WndProc(TMessage& message);
  // What no handler took: nothing here; windowed controls pass some to their parent.
  virtual void DefaultHandler(TMessage& message);

  // --- placement ---------------------------------------------------------------------------
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetLeft(int32_t v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int32_t v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int32_t v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int32_t v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) {
    SetBounds(r.Left, r.Top, static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()));
  }
  virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int32_t ClientWidth() const { return static_cast<int32_t>(ClientRect().Width()); }
  int32_t ClientHeight() const { return static_cast<int32_t>(ClientRect().Height()); }
  void SetClientWidth(int32_t v) { SetWidth(width_ - ClientWidth() + v); }
  void SetClientHeight(int32_t v) { SetHeight(height_ - ClientHeight() + v); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);

  // The control's client (0, 0) in window coordinates (the one top-level window's pixels).
  TPoint WindowOrigin() const;
  // Screen coordinates: the window's place on the screen plus window coordinates.
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // The framework's scaling of bounds and font by M / D.
  virtual void ChangeScale(int32_t m, int32_t d);

  // --- state -------------------------------------------------------------------------------
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Moves the control to the top (bottom) of its parent's z-order.
  void BringToFront();
  void SendToBack();
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);
  // Visible and every parent up to a shown top-level form visible.
  virtual bool Showing() const;

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle s) { controlStyle_ = s; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState s) { controlState_ = s; }

  TColor Color() const { return color_; }
  void SetColor(TColor c);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f) { font_.Assign(f); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h) { hint_ = h; }
  // With ParentShowHint the parent's setting counts.
  bool ShowHint() const;
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  // The caption (Text of windowed controls): a change sends CM_TEXTCHANGED.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { SetCaption(text); }

  // --- painting ----------------------------------------------------------------------------
  // Marks the control's area for the next paint pass.
  virtual void Invalidate();
  // Paints the control now (a request during a paint pass becomes an invalidation).
  virtual void Repaint();
  void Refresh() { Repaint(); }
  // Carries out pending invalidation of the control's area now.
  virtual void Update();

  // --- mouse -------------------------------------------------------------------------------
  bool MouseCapture() const;
  void SetMouseCapture(bool capture);
  // The canvas the paint pass gives this control (its own, when it has one).
  virtual TCanvas* PaintCanvas() { return nullptr; }
  // The topmost graphic child at a client point (null for non-containers).
  virtual TControl* ControlAtPos(TPoint, bool /*allowDisabled*/) { return nullptr; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;

  // The framework's click (fires OnClick).
  virtual void Click();
  virtual void DblClick();

 protected:
  virtual void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  virtual void MouseMove(TShiftState shift, int32_t x, int32_t y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Resize();

  virtual void VisibleChanging() {}
  // Notices, each the default handling of its CM_ message.
  virtual void EnabledChanged();
  virtual void ColorChanged();
  virtual void FontChanged();
  virtual void VisibleChanged();
  virtual void TextChanged();
  virtual void ParentColorChanged();
  virtual void ParentFontChanged();
  virtual void ShowingChanged() {}

  void Loaded() override;
  // Reading: the enclosing description's container becomes the parent.
  void ReadState(TReader& reader) override;
  // For constructors: the starting visibility, without notices.
  void SetVisibleFlagOnly(bool v) { visible_ = v; }
  // The area of the control in window coordinates for invalidation.
  TRect WindowRect() const;

 private:
  void HandleMouse(TMessage& message);
  void FontOnChange();

  friend class TWinControl;
  friend class TDesktop;

  TWinControl* parent_ = nullptr;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  bool fontFromParent_ = false;  // font_ is being set from the parent's font
  TCursor cursor_ = crDefault;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  std::string text_;
  TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TControlState controlState_ = 0;
};

}  // namespace platform
