/*
 * Stands in for a real display by keeping everything in memory. Presented pixels are converted
 * into frame_, whose rows are packed without padding, and counters and lastRects_ record what each
 * call delivered. Events come from a queue, and cursor and window settings are simply stored for
 * reading back.
 */
#include "platform/host/HeadlessHost.h"

namespace platform {

bool THeadlessHost::Open(std::string&) {
  open_ = true;
  return true;
}

void THeadlessHost::ScreenSize(int32_t& width, int32_t& height) const {
  width = screenWidth_;
  height = screenHeight_;
}

void THeadlessHost::SetScreenSize(int32_t width, int32_t height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void THeadlessHost::SetWindowBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
  winX_ = x;
  winY_ = y;
  winW_ = width;
  winH_ = height;
}

void THeadlessHost::WindowBounds(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const {
  x = winX_;
  y = winY_;
  width = winW_;
  height = winH_;
}

// Unusable input still counts as a present but empties the stored frame. stride is in pixels, not
// bytes, so it must be at least width.
void THeadlessHost::Present(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                           THostPixelFormat format) {
  ++presentCount_;
  lastRects_.clear();
  if (!pixels || width <= 0 || height <= 0 || stride < width) {
    frame_.clear();
    frameWidth_ = frameHeight_ = 0;
    return;
  }
  // Copy uses frameWidth_ as the row length of frame_, so the size must be set and the buffer
  // resized before it runs.
  frameWidth_ = width;
  frameHeight_ = height;
  frame_.resize(static_cast<size_t>(width) * height);
  const THostRect all{0, 0, width, height};
  Copy(pixels, stride, format, all);
  lastRects_.push_back(all);
}

void THeadlessHost::PresentRects(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                                THostPixelFormat format, std::span<const THostRect> rects) {
  // A partial update only makes sense over a frame of the same size; otherwise the whole picture
  // is taken. Present does its own counting, hence the early return before the increment.
  if (!pixels || width != frameWidth_ || height != frameHeight_ || stride < width) {
    Present(pixels, width, height, stride, format);
    return;
  }
  ++presentCount_;
  lastRects_.clear();
  for (const THostRect& r : rects) {
    const THostRect clipped = ClipHostRect(r, width, height);
    if (clipped.width == 0) continue;
    Copy(pixels, stride, format, clipped);
    lastRects_.push_back(clipped);
  }
}

// r must already lie within the frame, as nothing is checked here. Overlapping rectangles add to
// presentedPixels_ once each.
void THeadlessHost::Copy(const uint32_t* pixels, int32_t stride, THostPixelFormat format, const THostRect& r) {
  presentedPixels_ += static_cast<uint64_t>(r.width) * static_cast<uint64_t>(r.height);
  for (int32_t y = r.y; y < r.y + r.height; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    uint32_t* out = frame_.data() + static_cast<size_t>(y) * frameWidth_;
    for (int32_t x = r.x; x < r.x + r.width; ++x) {
      const uint32_t p = row[x];
      // Both branches clear the top byte; the second also swaps the outer colour bytes, so
      // 0x123456 is stored as 0x563412.
      out[x] = format == THostPixelFormat::XRGB
                   ? (p & 0x00FFFFFFu)
                   : ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
  }
}

// Outside the frame the result is 0, the same as a black pixel.
uint32_t THeadlessHost::FramePixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= frameWidth_ || y >= frameHeight_) return 0;
  return frame_[static_cast<size_t>(y) * frameWidth_ + x];
}

bool THeadlessHost::PollEvent(THostEvent& event) {
  if (queue_.empty()) return false;
  event = queue_.front();
  queue_.pop_front();
  return true;
}

// The timeout is ignored: an empty queue returns false at once.
bool THeadlessHost::WaitEvent(THostEvent& event, int32_t) { return PollEvent(event); }

int32_t THeadlessHost::CreateCursor(const THostCursorImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() != static_cast<size_t>(image.width) * image.height)
    return 0;
  cursors_.push_back(image);
  // Ids are the index plus one, so the first image gets 1 and 0 is free to mean failure.
  return static_cast<int32_t>(cursors_.size());
}

const THostCursorImage* THeadlessHost::CursorImage(int32_t id) const {
  if (id < 1 || id > static_cast<int32_t>(cursors_.size())) return nullptr;
  return &cursors_[id - 1];
}

// An unknown id, 0 included, falls back to the system arrow.
void THeadlessHost::SetCursor(int32_t id) {
  if (CursorImage(id)) {
    cursorId_ = id;
  } else {
    cursorId_ = 0;
    systemCursor_ = THostSystemCursor::Arrow;
  }
}

void THeadlessHost::SetSystemCursor(THostSystemCursor cursor) {
  // Clearing the id keeps an image cursor from staying selected beside the system one.
  cursorId_ = 0;
  systemCursor_ = cursor;
}

}  // namespace platform
