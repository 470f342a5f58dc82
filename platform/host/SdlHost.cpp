// The real window through SDL2: one borderless window whose surface the changed parts of the
// frame are copied into (only those are sent to the window system), and SDL's events turned
// into host events.

#include <SDL.h>

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "platform/host/Host.h"

namespace platform {
namespace {

// Maps an SDL key symbol to the virtual-key code carried in THostEvent::key. Letters, digits and
// F1 to F12 are consecutive in both numberings, so an offset is enough: SDLK_c is 'A' + 2 = 67, F5
// is 112 + 4 = 116. Keys outside the ranges and the table give 0, which Translate takes as "drop
// this event".
uint16_t VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(kVkF1 + (key - SDLK_F1));
  // Variants of one key share a code: both Enter keys, and the left and right Shift, Ctrl and Alt
  // keys, cannot be told apart by the receiver.
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kVkReturn;
    case SDLK_LEFT: return kVkLeft;
    case SDLK_UP: return kVkUp;
    case SDLK_RIGHT: return kVkRight;
    case SDLK_DOWN: return kVkDown;
    case SDLK_ESCAPE: return kVkEscape;
    case SDLK_SPACE: return kVkSpace;
    case SDLK_BACKSPACE: return kVkBack;
    case SDLK_TAB: return kVkTab;
    case SDLK_PAGEUP: return kVkPrior;
    case SDLK_PAGEDOWN: return kVkNext;
    case SDLK_HOME: return kVkHome;
    case SDLK_END: return kVkEnd;
    case SDLK_INSERT: return kVkInsert;
    case SDLK_DELETE: return kVkDelete;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kVkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kVkControl;
    case SDLK_LALT:
    case SDLK_RALT: return kVkMenu;
    default: return 0;
  }
}

// Builds the THostShiftBits mask from SDL's current modifier and button state. Shift with the left
// button held gives 1 | 8 = 9.
uint32_t ShiftState() {
  uint32_t shift = 0;
  const SDL_Keymod mod = SDL_GetModState();
  if (mod & KMOD_SHIFT) shift |= kHostShift;
  if (mod & KMOD_ALT) shift |= kHostAlt;
  if (mod & KMOD_CTRL) shift |= kHostCtrl;
  const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  if (buttons & SDL_BUTTON_LMASK) shift |= kHostLeft;
  if (buttons & SDL_BUTTON_RMASK) shift |= kHostRight;
  if (buttons & SDL_BUTTON_MMASK) shift |= kHostMiddle;
  return shift;
}

// Owns the SDL video subsystem, one window and the cursors made through it. The window is created
// by the first valid SetWindowBounds after Open; until then ShowWindow and the present methods do
// nothing, and SetTitle just stores the text.
class TSdlHost final : public THost {
 public:
  TSdlHost() = default;
  ~TSdlHost() override { Close(); }

  // Opening twice is harmless: the second call returns true without another SDL_InitSubSystem,
  // which keeps the count balanced with the one SDL_QuitSubSystem in Close.
  bool Open(std::string& error) override {
    if (open_) return true;
    // The hints are set before the subsystem starts and a window exists, since SDL reads them at
    // those points. This one keeps SDL from asking an X11 compositor to step aside for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Lets the click that gives the window its focus arrive as a mouse event too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The frame is copied to the window's own surface: no graphics library is loaded for it,
    // whose start (a shader compiler where there is no graphics card) would hold back the first
    // frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display: ") + SDL_GetError();
      return false;
    }
    open_ = true;
    return true;
  }

  // Also run by the destructor, so a second call must do nothing. Cursors and window go before the
  // subsystem they belong to is shut down.
  void Close() override {
    if (!open_) return;
    for (auto& [id, cursor] : cursors_) SDL_FreeCursor(cursor);
    cursors_.clear();
    for (auto& [kind, cursor] : systemCursors_) SDL_FreeCursor(cursor);
    systemCursors_.clear();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // The surface belongs to the window and went with it, so it is just forgotten here. The null
    // also makes the first present after a reopen show the whole frame.
    surface_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    open_ = false;
  }

  // Reports the desktop size of display 0, or 1024 x 768 when the host is not open or SDL cannot
  // tell, so callers get a usable size either way.
  void ScreenSize(int32_t& width, int32_t& height) const override {
    SDL_DisplayMode mode{};
    if (open_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      width = mode.w;
      height = mode.h;
    } else {
      width = 1024;
      height = 768;
    }
  }

  void SetWindowBounds(int32_t x, int32_t y, int32_t width, int32_t height) override {
    if (!open_ || width <= 0 || height <= 0) return;
    if (!window_) {
      // Created hidden, so nothing appears until ShowWindow(true). A title set earlier is applied
      // here from title_.
      window_ = SDL_CreateWindow(title_.c_str(), x, y, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    } else {
      SDL_SetWindowPosition(window_, x, y);
      SDL_SetWindowSize(window_, width, height);
    }
  }

  void ShowWindow(bool visible) override {
    if (!window_) return;
    if (visible) {
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
    } else {
      SDL_HideWindow(window_);
    }
  }

  void SetTitle(const std::string& title) override {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
  }

  void Present(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
               THostPixelFormat format) override {
    // A full present is a partial one with a single rectangle covering the frame, so both share
    // the checks and the copying below.
    const THostRect all{0, 0, width, height};
    PresentRects(pixels, width, height, stride, format, std::span<const THostRect>(&all, 1));
  }

  void PresentRects(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                    THostPixelFormat format, std::span<const THostRect> rects) override {
    // The stride counts pixels, not bytes, and may exceed the width when rows are padded.
    if (!window_ || !pixels || width <= 0 || height <= 0 || stride < width) return;
    // The surface is made again when the window has changed size; its pixels are then lost, so
    // the whole frame goes onto a new one.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const THostRect all{0, 0, width, height};
    // The changed parts suffice only if the surface still holds the previous frame. With another
    // surface or another frame size the caller's list is replaced by the whole frame; "all" is a
    // local that outlives the loop using it.
    if (surface != surface_ || width != frameWidth_ || height != frameHeight_) rects = {&all, 1};
    surface_ = surface;
    frameWidth_ = width;
    frameHeight_ = height;
    // SDL names these formats by integer value, as THostPixelFormat does, so the mapping holds on
    // either byte order.
    const Uint32 source = format == THostPixelFormat::XRGB ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGR888;
    // Frame and window may differ in size for a while. Copying stays within both: a 1024 x 768
    // frame on an 800 x 600 surface fills just its top left 800 x 600 pixels.
    const int32_t w = std::min(width, surface->w), h = std::min(height, surface->h);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    sdlRects_.clear();
    for (const THostRect& part : rects) {
      const THostRect r = ClipHostRect(part, w, h);
      // ClipHostRect returns an all-zero rectangle when nothing is left, so testing the width
      // covers the height as well.
      if (r.width == 0) continue;
      // The source offset is in pixels, the target offset in bytes. For a part at (10, 5) with a
      // stride of 100, the source starts at pixel 5 * 100 + 10 = 510; with a pitch of 400 and 4
      // bytes per pixel the target starts at byte 5 * 400 + 40 = 2040.
      const uint32_t* from = pixels + static_cast<size_t>(r.y) * stride + r.x;
      auto* to = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(r.y) * surface->pitch +
                 static_cast<size_t>(r.x) * surface->format->BytesPerPixel;
      // Converts to whatever format the window's surface has. The source pitch is the stride times
      // 4, as SDL wants bytes.
      SDL_ConvertPixels(r.width, r.height, source, from, stride * 4, surface->format->format, to, surface->pitch);
      sdlRects_.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // When every part was clipped away, or the list was empty, nothing is sent to the window
    // system.
    if (!sdlRects_.empty())
      SDL_UpdateWindowSurfaceRects(window_, sdlRects_.data(), static_cast<int>(sdlRects_.size()));
  }

  bool PollEvent(THostEvent& event) override { return WaitEvent(event, 0); }

  // Returns the first event Translate accepts. With a timeout of 0 it drains unusable events until
  // a usable one turns up or the queue is empty, which is how PollEvent uses it.
  bool WaitEvent(THostEvent& event, int32_t timeoutMs) override {
    if (!open_) return false;
    SDL_Event e;
    // Events the program has no use for are skipped without giving up the wait.
    const Uint32 start = SDL_GetTicks();
    for (;;) {
      int32_t left = timeoutMs;
      if (timeoutMs > 0) {
        // Unsigned subtraction keeps the elapsed time right when the tick counter wraps. If
        // skipped events used up 30 of 100 ms, the next wait is for 70.
        const int32_t spent = static_cast<int32_t>(SDL_GetTicks() - start);
        left = spent >= timeoutMs ? 0 : timeoutMs - spent;
      }
      // Negative waits without limit, 0 just polls, and a positive value waits for what is left of
      // the timeout.
      const int got = left < 0 ? SDL_WaitEvent(&e) : left == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, left);
      if (!got) return false;
      if (Translate(e, event)) return true;
    }
  }

  int32_t CreateCursor(const THostCursorImage& image) override {
    // The pixel count must match the size exactly, as SDL will read width * height values from the
    // buffer: a 16 x 16 image needs 256.
    if (!open_ || image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<size_t>(image.width) * image.height)
      return 0;
    // This surface borrows the image's pixels rather than copying them. The const_cast is there
    // for SDL's signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.argb.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return 0;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
    // The cursor keeps its own copy of the picture, so the surface can go at once; freeing it
    // leaves image.argb alone.
    SDL_FreeSurface(surface);
    if (!cursor) return 0;
    const int32_t id = nextCursorId_++;
    cursors_[id] = cursor;
    return id;
  }

  // Ids resolve only while their cursor is in cursors_. After Close the map is empty, so an old id
  // falls back to the arrow.
  void SetCursor(int32_t id) override {
    auto it = cursors_.find(id);
    if (it == cursors_.end()) {
      SetSystemCursor(THostSystemCursor::Arrow);
      return;
    }
    // Undoes the hiding left by an earlier THostSystemCursor::None.
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SetCursor(it->second);
  }

  void SetSystemCursor(THostSystemCursor kind) override {
    if (!open_) return;
    if (kind == THostSystemCursor::None) {
      SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    // A reference into the map, so the cursor created below is stored for reuse. If creation fails
    // the slot stays null and the next request tries again.
    SDL_Cursor*& cursor = systemCursors_[kind];
    if (!cursor) {
      SDL_SystemCursor sdl = SDL_SYSTEM_CURSOR_ARROW;
      switch (kind) {
        case THostSystemCursor::HandPoint: sdl = SDL_SYSTEM_CURSOR_HAND; break;
        case THostSystemCursor::IBeam: sdl = SDL_SYSTEM_CURSOR_IBEAM; break;
        case THostSystemCursor::Wait: sdl = SDL_SYSTEM_CURSOR_WAIT; break;
        case THostSystemCursor::Cross: sdl = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
        case THostSystemCursor::SizeAll: sdl = SDL_SYSTEM_CURSOR_SIZEALL; break;
        case THostSystemCursor::No: sdl = SDL_SYSTEM_CURSOR_NO; break;
        default: break;
      }
      cursor = SDL_CreateSystemCursor(sdl);
    }
    if (cursor) SDL_SetCursor(cursor);
  }

 private:
  // Fills out from one SDL event, or returns false for one the program has no use for, which makes
  // WaitEvent go on. The reset at the start keeps fields of a skipped event out of the next one.
  bool Translate(const SDL_Event& e, THostEvent& out) {
    out = THostEvent{};
    switch (e.type) {
      case SDL_QUIT:
        out.type = THostEvent::Type::Quit;
        return true;
      case SDL_MOUSEMOTION:
        out.type = THostEvent::Type::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        out.shift = ShiftState();
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) out.button = THostButton::Left;
        else if (e.button.button == SDL_BUTTON_RIGHT) out.button = THostButton::Right;
        else if (e.button.button == SDL_BUTTON_MIDDLE) out.button = THostButton::Middle;
        else return false;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? THostEvent::Type::MouseDown : THostEvent::Type::MouseUp;
        out.x = e.button.x;
        out.y = e.button.y;
        out.shift = ShiftState();
        return true;
      case SDL_MOUSEWHEEL: {
        int32_t lines = e.wheel.y;
        // A flipped direction means SDL reports the wheel values inverted; negating them restores
        // positive as away from the user.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
        // Purely horizontal scrolling has no vertical lines and is dropped.
        if (lines == 0) return false;
        out.type = THostEvent::Type::MouseWheel;
        // One wheel line is 120 units, so two lines towards the user give -240.
        out.wheelDelta = lines * 120;
        SDL_GetMouseState(&out.x, &out.y);
        out.shift = ShiftState();
        return true;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.key = VirtualKey(e.key.keysym.sym);
        if (out.key == 0) return false;
        out.type = e.type == SDL_KEYDOWN ? THostEvent::Type::KeyDown : THostEvent::Type::KeyUp;
        out.repeat = e.key.repeat != 0;
        out.shift = ShiftState();
        return true;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = THostEvent::Type::Activate; return true;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.type = THostEvent::Type::Deactivate; return true;
          // A size change counts as lost contents because the window's surface is then replaced
          // and needs a full present.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED: out.type = THostEvent::Type::Expose; return true;
          case SDL_WINDOWEVENT_LEAVE: out.type = THostEvent::Type::MouseLeave; return true;
          default: return false;
        }
      default:
        return false;
    }
  }

  bool open_ = false;
  // Kept apart from the window so that a title set before the window exists is not lost.
  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, as last presented on
  int32_t frameWidth_ = 0, frameHeight_ = 0;
  // Scratch list for PresentRects, a member so its memory is reused from one present to the next.
  std::vector<SDL_Rect> sdlRects_;
  std::map<int32_t, SDL_Cursor*> cursors_;
  std::map<THostSystemCursor, SDL_Cursor*> systemCursors_;
  // Starts at 1 because 0 is CreateCursor's failure result. Close does not reset it, so ids from
  // before a reopen are not handed out again.
  int32_t nextCursorId_ = 1;
};

}  // namespace

// The host comes back unopened; Open must succeed before a window or cursor can be made.
std::unique_ptr<THost> CreateSdlHost() { return std::make_unique<TSdlHost>(); }

}  // namespace platform
