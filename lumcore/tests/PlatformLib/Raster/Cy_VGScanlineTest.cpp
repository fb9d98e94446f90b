// Regions built through the region pool: the same rows and spans as a
// region built afresh, whatever larger region's storage they reuse, and a
// pool that keeps no more than its limits.
#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

void ExpectSameRegion(const Cy_VGRegion& got, const Cy_VGRegion& want)
{
    EXPECT_EQ(got.box.left, want.box.left);
    EXPECT_EQ(got.box.top, want.box.top);
    EXPECT_EQ(got.box.right, want.box.right);
    EXPECT_EQ(got.box.bottom, want.box.bottom);
    EXPECT_EQ(got.noRows, want.noRows);
    ASSERT_EQ(got.rows.size(), want.rows.size());
    for (size_t i = 0; i < got.rows.size(); ++i) {
        EXPECT_EQ(got.rows[i].firstRow, want.rows[i].firstRow) << i;
        EXPECT_EQ(got.rows[i].endRow, want.rows[i].endRow) << i;
        EXPECT_TRUE(got.rows[i].HasSameSpans(want.rows[i])) << i;
    }
}

// An anti-aliased disc: many rows, each with per-column covers.
void Disc(Cy_VGPathRenderer& path, double cx, double cy, double r)
{
    path.Reset();
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * M_PI * i / 64;
        path.AddVertex(cx + r * std::cos(a), cy + r * std::sin(a), i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
    }
    path.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
}

}  // namespace

TEST(VGRegionPool, ReusedStorageKeepsNoStaleRowsOrSpans)
{
    Cy_VGRegionPool pool;
    Cy_VGPathRenderer path;
    Disc(path, 40, 40, 30);
    Cy_VGRegion* large = Cy_VGRegionFromRenderer(path, &pool).release();
    ASSERT_GT(large->rows.size(), 40u);
    pool.Give(large);
    EXPECT_EQ(pool.KeptRegions(), 1u);
    EXPECT_GT(pool.KeptRows(), 40u);

    // Smaller shapes over the reused rows: a rectangle with a hole (two
    // spans in its middle band), an empty one and a small disc.
    Cy_VGRectRenderer hole;
    hole.SetRect(3, 2, 30, 12);
    hole.SetExcludedRect(Cy_VGRect{10, 5, 20, 8});
    Cy_VGRectRenderer empty;
    empty.SetRect(5, 5, 5, 9);
    Cy_VGPathRenderer small;
    Disc(small, 8, 8, 5);
    Cy_VGRenderer* shapes[] = {&hole, &empty, &small, &hole};
    for (Cy_VGRenderer* shape : shapes) {
        const std::unique_ptr<Cy_VGRegion> fresh = Cy_VGRegionFromRenderer(*shape);
        std::unique_ptr<Cy_VGRegion> reused = Cy_VGRegionFromRenderer(*shape, &pool);
        ExpectSameRegion(*reused, *fresh);
        pool.Give(reused.release());
    }
    // A row handed out again has no spans, whatever it held.
    const Cy_VGScanline row = pool.TakeRow();
    EXPECT_TRUE(row.spans.empty());
    EXPECT_GT(row.spans.capacity(), 0u);
    EXPECT_EQ(row.firstRow, 0);
    EXPECT_EQ(row.endRow, 0);
    // A region handed out again has no rows and the creation box.
    Cy_VGRegion* again = pool.Take();
    EXPECT_TRUE(again->rows.empty());
    EXPECT_EQ(again->noRows, 1);
    EXPECT_EQ(again->box.right, Cy_VGRegion().box.right);
    pool.Give(again);
}

TEST(VGRegionPool, KeepsNoMoreThanItsLimits)
{
    Cy_VGRegionPool pool;
    Cy_VGPathRenderer path;
    Disc(path, 100, 100, 90);
    std::vector<Cy_VGRegion*> regions;
    for (size_t i = 0; i < Cy_VGRegionPool::kMaxRegions + 40; ++i)
        regions.push_back(Cy_VGRegionFromRenderer(path).release());
    for (Cy_VGRegion* region : regions)
        pool.Give(region);
    EXPECT_EQ(pool.KeptRegions(), Cy_VGRegionPool::kMaxRegions);
    EXPECT_LE(pool.KeptRows(), Cy_VGRegionPool::kMaxRows);
    size_t spans = 0;
    while (pool.KeptRows() > 0)
        spans += pool.TakeRow().spans.capacity();
    EXPECT_LE(spans, Cy_VGRegionPool::kMaxSpans);
    EXPECT_GT(spans, 0u);
    pool.Give(nullptr);
}
