#include "platform/host/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

TEST(THeadlessHost, PresentKeepsTheFrameAsRgbInEitherFormat) {
  THeadlessHost host;
  // 2 x 2 frame inside rows of 3 pixels: the third column must not leak in.
  const uint32_t xbgr[] = {0x00332211, 0x00665544, 0xDEADBEEF, 0x00998877, 0x00CCBBAA, 0xDEADBEEF};
  host.Present(xbgr, 2, 2, 3, THostPixelFormat::XBGR);
  EXPECT_EQ(host.PresentCount(), 1);
  ASSERT_EQ(host.FrameWidth(), 2);
  EXPECT_EQ(host.FramePixel(0, 0), 0x00112233u);
  EXPECT_EQ(host.FramePixel(1, 1), 0x00AABBCCu);
  EXPECT_EQ(host.FramePixel(2, 0), 0u);  // outside
  const uint32_t xrgb[] = {0xFF123456};
  host.Present(xrgb, 1, 1, 1, THostPixelFormat::XRGB);
  EXPECT_EQ(host.FramePixel(0, 0), 0x00123456u);
  EXPECT_EQ(host.PresentCount(), 2);
}

TEST(THeadlessHost, PresentRectsCopiesOnlyThePartsThatChanged) {
  THeadlessHost host;
  std::vector<uint32_t> frame(4 * 3, 0x00000011);
  host.Present(frame.data(), 4, 3, 4, THostPixelFormat::XRGB);
  std::fill(frame.begin(), frame.end(), 0x00000022);
  // One part inside, one reaching past the right and bottom edges, one wholly outside.
  const THostRect rects[] = {{0, 0, 1, 1}, {3, 2, 5, 5}, {-3, 0, 2, 2}};
  host.PresentRects(frame.data(), 4, 3, 4, THostPixelFormat::XRGB, rects);
  EXPECT_EQ(host.FramePixel(0, 0), 0x22u);
  EXPECT_EQ(host.FramePixel(3, 2), 0x22u);
  EXPECT_EQ(host.FramePixel(1, 0), 0x11u) << "outside every part: as presented before";
  EXPECT_EQ(host.FramePixel(2, 2), 0x11u);
  ASSERT_EQ(host.LastPresentedRects().size(), 2u);
  EXPECT_EQ(host.LastPresentedRects()[1].width, 1);
  EXPECT_EQ(host.PresentedPixels(), 12u + 2u);
  EXPECT_EQ(host.PresentCount(), 2);
  // A frame of another size is shown whole.
  std::vector<uint32_t> bigger(5 * 3, 0x00000033);
  host.PresentRects(bigger.data(), 5, 3, 5, THostPixelFormat::XRGB, rects);
  EXPECT_EQ(host.FrameWidth(), 5);
  EXPECT_EQ(host.FramePixel(2, 1), 0x33u);
}

TEST(THeadlessHost, EventsComeOutInOrderAndWaitNeverBlocks) {
  THeadlessHost host;
  THostEvent e;
  e.type = THostEvent::Type::MouseMove;
  e.x = 5;
  host.Inject(e);
  e.type = THostEvent::Type::KeyDown;
  e.key = kVkReturn;
  host.Inject(e);
  THostEvent got;
  ASSERT_TRUE(host.WaitEvent(got, -1));
  EXPECT_EQ(got.type, THostEvent::Type::MouseMove);
  EXPECT_EQ(got.x, 5);
  ASSERT_TRUE(host.PollEvent(got));
  EXPECT_EQ(got.key, kVkReturn);
  EXPECT_FALSE(host.WaitEvent(got, -1));
}

TEST(THeadlessHost, CursorsByIdFallBackToTheArrow) {
  THeadlessHost host;
  THostCursorImage image;
  image.width = 2;
  image.height = 1;
  image.argb = {0xFF000000, 0};
  const int32_t id = host.CreateCursor(image);
  EXPECT_GT(id, 0);
  EXPECT_EQ(host.CreateCursor(THostCursorImage{}), 0);  // empty image
  host.SetCursor(id);
  EXPECT_EQ(host.CurrentCursorId(), id);
  host.SetSystemCursor(THostSystemCursor::HandPoint);
  EXPECT_EQ(host.CurrentCursorId(), 0);
  EXPECT_EQ(host.CurrentSystemCursor(), THostSystemCursor::HandPoint);
  host.SetCursor(99);
  EXPECT_EQ(host.CurrentSystemCursor(), THostSystemCursor::Arrow);
}

}  // namespace
}  // namespace platform
