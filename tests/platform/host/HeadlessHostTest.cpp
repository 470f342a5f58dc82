#include "platform/host/HeadlessHost.h"

#include <gtest/gtest.h>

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
