#pragma once
// The window system as the controls see it: one top-level window that shows a 32-bit frame,
// its input events, the mouse cursor and the screen size.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/host/HostEvent.h"

namespace platform {

// How a presented frame's 32-bit pixels are laid out as integers.
enum class THostPixelFormat : uint8_t {
  XRGB,  // 0x00RRGGBB
  XBGR,  // 0x00BBGGRR
};

// A part of a frame, in pixels.
struct THostRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The part of R inside a frame of Width x Height; empty (width or height 0) when none is.
inline THostRect ClipHostRect(const THostRect& r, int32_t width, int32_t height) {
  const int32_t x0 = r.x < 0 ? 0 : r.x, y0 = r.y < 0 ? 0 : r.y;
  const int64_t right = int64_t{r.x} + r.width, bottom = int64_t{r.y} + r.height;
  const int32_t x1 = static_cast<int32_t>(right < width ? right : width);
  const int32_t y1 = static_cast<int32_t>(bottom < height ? bottom : height);
  if (x1 <= x0 || y1 <= y0) return THostRect{};
  return THostRect{x0, y0, x1 - x0, y1 - y0};
}

struct THostCursorImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t hotX = 0;
  int32_t hotY = 0;
  std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row, width * height
};

enum class THostSystemCursor : uint8_t { Arrow, HandPoint, IBeam, Wait, Cross, SizeAll, No, None };

class THost {
 public:
  virtual ~THost() = default;
  THost(const THost&) = delete;
  THost& operator=(const THost&) = delete;

  // Connects to the window system; false with a message when there is none.
  virtual bool Open(std::string& error) = 0;
  virtual void Close() = 0;

  virtual void ScreenSize(int32_t& width, int32_t& height) const = 0;

  // Places the borderless window (created on first use) and shows or hides it.
  virtual void SetWindowBounds(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void ShowWindow(bool visible) = 0;
  virtual void SetTitle(const std::string& title) = 0;

  // Shows a whole frame; pixels has height rows of stride pixels each.
  virtual void Present(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                       THostPixelFormat format) = 0;
  // Shows only the parts of a frame that changed since the last one presented; the rest of
  // the window keeps what it showed. Parts outside the frame are cut off. A frame of another
  // size than the last one is shown whole.
  virtual void PresentRects(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                            THostPixelFormat format, std::span<const THostRect> rects) = 0;

  // The next event without waiting; false when none is queued.
  virtual bool PollEvent(THostEvent& event) = 0;
  // Waits at most timeoutMs (negative: without limit) for an event. A headless host never
  // waits: its time is the test's.
  virtual bool WaitEvent(THostEvent& event, int32_t timeoutMs) = 0;

  // A cursor made from an image; 0 when it cannot be made.
  virtual int32_t CreateCursor(const THostCursorImage& image) = 0;
  // Shows a made cursor; an unknown id shows the arrow.
  virtual void SetCursor(int32_t id) = 0;
  virtual void SetSystemCursor(THostSystemCursor cursor) = 0;

 protected:
  THost() = default;
};

// A real window through SDL2.
std::unique_ptr<THost> CreateSdlHost();

}  // namespace platform
