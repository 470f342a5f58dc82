/*
 * Checks a pool that lends controls a buffer made of a background and a work bitmap. Acquire keeps
 * a control's own buffer while it is large enough, otherwise takes a free one of exactly the right
 * size, otherwise makes a new one. A buffer counts as valid only after its owner has said so, and
 * losing the owner ends that. Most tests use a pool of their own; the shared pool has to be
 * created and freed explicitly.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/GraphicControl.h"
#include "platform/gfx/GraphicError.h"
#include "simdevice/SimGraphicControl.h"
#include "simdevice/ZBufferManager.h"

namespace simdevice {
namespace {

using platform::TGraphicControl;

// Controls of given sizes; the pool only reads their size and identity.
struct BufferPool : ::testing::Test {
  // The vector holds owning pointers, so references returned earlier stay good when a later call
  // makes it grow.
  TGraphicControl& Control(int32_t w, int32_t h) {
    owned.push_back(platform::CreateUnowned<TGraphicControl>());
    owned.back()->SetBounds(0, 0, w, h);
    return *owned.back();
  }
  TZBufferManager pool;
  std::vector<platform::TOwned<TGraphicControl>> owned;
};

TEST_F(BufferPool, ReleasedBufferGoesToTheNextControlOfTheSameSizeInvalid) {
  TGraphicControl& a = Control(200, 100);
  TGraphicControl& b = Control(200, 100);
  TZBuffer* ba = pool.Acquire(a);
  TZBuffer* bb = pool.Acquire(b);
  ASSERT_NE(ba, nullptr);
  ASSERT_NE(bb, nullptr);
  EXPECT_NE(ba, bb);
  EXPECT_EQ(ba->Width(), 200);
  EXPECT_EQ(ba->Background().Height(), 100);
  EXPECT_EQ(ba->Work().Width(), 200);
  EXPECT_FALSE(ba->Valid());
  ba->ValidateFor(&a);
  EXPECT_TRUE(ba->Valid());
  EXPECT_EQ(pool.Acquire(a), ba);  // still its own, still valid
  EXPECT_TRUE(ba->Valid());

  ba->ReleaseFor(&a);
  EXPECT_EQ(ba->Owner(), nullptr);
  EXPECT_FALSE(ba->Valid());
  TGraphicControl& c = Control(200, 100);
  // The buffer still holds the picture of its earlier owner, so it has to arrive invalid or the
  // new control would show that picture.
  EXPECT_EQ(pool.Acquire(c), ba);
  EXPECT_TRUE(ba->IsOwnedBy(&c));
  EXPECT_FALSE(ba->Valid());
  EXPECT_EQ(pool.Count(), 2u);
}

TEST_F(BufferPool, LargerBufferStaysAndOutgrownBufferIsFreed) {
  TGraphicControl& a = Control(300, 120);
  TZBuffer* big = pool.Acquire(a);
  big->ValidateFor(&a);
  a.SetBounds(0, 0, 200, 100);
  // 200 x 100 fits inside 300 x 120, so the control keeps its buffer and the background need not
  // be drawn again.
  EXPECT_EQ(pool.Acquire(a), big);
  EXPECT_TRUE(big->Valid());

  a.SetBounds(0, 0, 310, 120);
  // 310 is wider than 300, so the old buffer goes back to the pool as a free one and a second is
  // made.
  TZBuffer* grown = pool.Acquire(a);
  ASSERT_NE(grown, nullptr);
  EXPECT_NE(grown, big);
  EXPECT_EQ(big->Owner(), nullptr);
  EXPECT_FALSE(big->Valid());
  EXPECT_EQ(grown->Width(), 310);
  EXPECT_EQ(grown->Height(), 120);
  EXPECT_EQ(pool.FindFree(300, 120), big);
}

TEST_F(BufferPool, FreeBufferMustMatchExactly) {
  TGraphicControl& a = Control(200, 100);
  pool.Acquire(a)->ReleaseFor(&a);
  // Even 199 x 100, which would fit, is refused the free 200 x 100 buffer; only a control that
  // already owns a buffer may keep a larger one. Three misses make three new buffers, four in all.
  for (auto [w, h] : {std::pair{199, 100}, {200, 99}, {201, 100}}) {
    TGraphicControl& c = Control(w, h);
    TZBuffer* got = pool.Acquire(c);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, &pool.Buffer(0)) << w << "x" << h;
    EXPECT_EQ(got->Width(), w);
    EXPECT_EQ(got->Height(), h);
  }
  EXPECT_EQ(pool.Count(), 4u);
  EXPECT_EQ(pool.FindFree(200, 100), &pool.Buffer(0));
}

TEST_F(BufferPool, ANonOwnerChangesNothing) {
  TGraphicControl& a = Control(50, 40);
  TGraphicControl& other = Control(50, 40);
  TZBuffer* b = pool.Acquire(a);
  // Validating, invalidating and releasing take effect only when the caller is the owner; a null
  // caller does not count as one.
  b->ValidateFor(&other);
  EXPECT_FALSE(b->Valid());
  b->ValidateFor(&a);
  b->InvalidateFor(&other);
  EXPECT_TRUE(b->Valid());
  b->ReleaseFor(&other);
  b->ReleaseFor(nullptr);
  EXPECT_TRUE(b->IsOwnedBy(&a));
  EXPECT_TRUE(b->Valid());
  EXPECT_EQ(pool.FindByOwner(&other), nullptr);
  b->InvalidateFor(&a);
  EXPECT_FALSE(b->Valid());
}

TEST_F(BufferPool, BitmapsThatCannotBeMadeGiveNoBuffer) {
  TGraphicControl& huge = Control(platform::TBitmap::kMaxSide + 1, 10);
  // Acquire reports the failure as null, while SetSize on an existing buffer throws
  // EInvalidGraphic. Nothing half-made stays in the pool.
  EXPECT_EQ(pool.Acquire(huge), nullptr);
  EXPECT_EQ(pool.Count(), 0u);
}

TEST_F(BufferPool, RestoreWorkAndPaintCopyTheBufferArea) {
  TGraphicControl& a = Control(4, 3);
  TZBuffer& b = *pool.Acquire(a);
  b.BackCanvas().SetPixel(1, 1, platform::clRed);
  b.BackCanvas().SetPixel(3, 2, platform::clBlue);
  b.Work().Canvas().SetPixel(0, 0, platform::clLime);  // stale data is overwritten
  // Work starts again as a copy of the background, and live data goes on the work bitmap alone, so
  // the background can serve the next repaint.
  platform::TCanvas& work = b.RestoreWork();
  EXPECT_EQ(&work, &b.Work().Canvas());
  EXPECT_EQ(work.Pixel(0, 0), b.BackCanvas().Pixel(0, 0));
  EXPECT_EQ(work.Pixel(1, 1), platform::clRed);
  work.SetPixel(2, 0, platform::clYellow);  // live data on top
  EXPECT_NE(b.BackCanvas().Pixel(2, 0), platform::clYellow);

  platform::TBitmap screen(6, 5);
  screen.Canvas().SetPixel(5, 4, platform::clBlack);
  // PaintTo copies the work bitmap, which is why the yellow live pixel arrives. The buffer covers
  // 4 x 3 of the 6 x 5 screen.
  b.PaintTo(screen.Canvas());
  EXPECT_EQ(screen.Canvas().Pixel(1, 1), platform::clRed);
  EXPECT_EQ(screen.Canvas().Pixel(3, 2), platform::clBlue);
  EXPECT_EQ(screen.Canvas().Pixel(2, 0), platform::clYellow);
  EXPECT_EQ(screen.Canvas().Pixel(5, 4), platform::clBlack);  // outside the buffer area
}

TEST_F(BufferPool, ASizeThatCannotBeMadeKeepsBothBitmapsAsTheyWere) {
  TGraphicControl& a = Control(30, 20);
  TZBuffer& b = *pool.Acquire(a);
  // Both bitmaps must keep the same size, so a failed resize may not leave one changed and the
  // other not.
  EXPECT_THROW(b.SetSize(platform::TBitmap::kMaxSide + 1, 20), platform::EInvalidGraphic);
  EXPECT_EQ(b.Width(), 30);
  EXPECT_EQ(b.Background().Width(), 30);
  EXPECT_EQ(b.Work().Width(), 30);
  EXPECT_EQ(b.Work().Height(), 20);
}

TEST(BufferPoolLifecycle, ReleasingAnOwnerFreesEveryBufferItHolds) {
  TZBufferManager pool;
  auto a = platform::CreateUnowned<TGraphicControl>();
  a->SetBounds(0, 0, 40, 30);
  TZBuffer* b = pool.Acquire(*a);
  ASSERT_NE(b, nullptr);
  pool.ReleaseOwner(a.get());
  EXPECT_EQ(b->Owner(), nullptr);
  EXPECT_EQ(pool.FindFree(40, 30), b);
}

TEST(BufferPoolLifecycle, AScreenControlThatGoesLeavesNoOwnerBehind) {
  CreateZBufferManager();
  auto graph = platform::CreateUnowned<TSimGraphicControl>();
  graph->SetBounds(0, 0, 40, 30);
  TZBuffer* b = ZBufferManager()->Acquire(*graph);
  ASSERT_NE(b, nullptr);
  // Kept as a lookup key only; after the reset it points to no object.
  const platform::TControl* gone = graph.get();
  graph.reset();  // the graph forgot to give its buffer back
  EXPECT_EQ(b->Owner(), nullptr);
  EXPECT_EQ(ZBufferManager()->FindByOwner(gone), nullptr);
  EXPECT_EQ(ZBufferManager()->FindFree(40, 30), b);
  // The lifecycle test below expects no shared pool at its start, so it would fail in the same
  // process without this.
  FreeZBufferManager();
}

TEST(BufferPoolLifecycle, SharedPoolExistsBetweenCreateAndFree) {
  EXPECT_EQ(ZBufferManager(), nullptr);
  CreateZBufferManager();
  ASSERT_NE(ZBufferManager(), nullptr);
  EXPECT_EQ(ZBufferManager()->Count(), 0u);
  FreeZBufferManager();
  EXPECT_EQ(ZBufferManager(), nullptr);
}

}  // namespace
}  // namespace simdevice
