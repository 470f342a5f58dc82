#pragma once
// A host without a window for tests: presented frames land in memory, events come from a
// queue the test fills, and the screen size is whatever the test sets.

#include <deque>

#include "platform/host/Host.h"

namespace platform {

class THeadlessHost : public THost {
 public:
  THeadlessHost() = default;
  ~THeadlessHost() override = default;

  bool Open(std::string& error) override;
  void Close() override { open_ = false; }
  void ScreenSize(int32_t& width, int32_t& height) const override;
  void SetWindowBounds(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void ShowWindow(bool visible) override { visible_ = visible; }
  void SetTitle(const std::string& title) override { title_ = title; }
  void Present(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
               THostPixelFormat format) override;
  void PresentRects(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                    THostPixelFormat format, std::span<const THostRect> rects) override;
  bool PollEvent(THostEvent& event) override;
  bool WaitEvent(THostEvent& event, int32_t timeoutMs) override;
  int32_t CreateCursor(const THostCursorImage& image) override;
  void SetCursor(int32_t id) override;
  void SetSystemCursor(THostSystemCursor cursor) override;

  // Test side.
  void SetScreenSize(int32_t width, int32_t height);
  void Inject(const THostEvent& event) { queue_.push_back(event); }
  size_t PendingEvents() const { return queue_.size(); }

  int32_t FrameWidth() const { return frameWidth_; }
  int32_t FrameHeight() const { return frameHeight_; }
  // The last presented frame as 0x00RRGGBB, whatever format it came in.
  const std::vector<uint32_t>& Frame() const { return frame_; }
  uint32_t FramePixel(int32_t x, int32_t y) const;
  int PresentCount() const { return presentCount_; }
  // The parts the last present copied (the whole frame for a full one).
  const std::vector<THostRect>& LastPresentedRects() const { return lastRects_; }
  // Pixels copied by every present so far.
  uint64_t PresentedPixels() const { return presentedPixels_; }

  bool Visible() const { return visible_; }
  const std::string& Title() const { return title_; }
  void WindowBounds(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;

  // The cursor shown: a made cursor's id, or 0 with the system cursor below.
  int32_t CurrentCursorId() const { return cursorId_; }
  THostSystemCursor CurrentSystemCursor() const { return systemCursor_; }
  const THostCursorImage* CursorImage(int32_t id) const;

 private:
  void Copy(const uint32_t* pixels, int32_t stride, THostPixelFormat format, const THostRect& r);

  bool open_ = false;
  int32_t screenWidth_ = 1024;
  int32_t screenHeight_ = 768;
  int32_t winX_ = 0, winY_ = 0, winW_ = 0, winH_ = 0;
  bool visible_ = false;
  std::string title_;
  std::deque<THostEvent> queue_;
  std::vector<uint32_t> frame_;
  int32_t frameWidth_ = 0;
  int32_t frameHeight_ = 0;
  int presentCount_ = 0;
  std::vector<THostRect> lastRects_;
  uint64_t presentedPixels_ = 0;
  std::vector<THostCursorImage> cursors_;
  int32_t cursorId_ = 0;
  THostSystemCursor systemCursor_ = THostSystemCursor::Arrow;
};

}  // namespace platform
