#pragma once
// The window system as the controls see it: one top-level window that shows a 32-bit frame,
// its input events, the mouse cursor and the screen size.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostEvent.h"

namespace platform {

// How a presented frame's 32-bit pixels are laid out as integers.
enum class THostPixelFormat : uint8_t {
  XRGB,  // 0x00RRGGBB
  XBGR,  // 0x00BBGGRR
};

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
