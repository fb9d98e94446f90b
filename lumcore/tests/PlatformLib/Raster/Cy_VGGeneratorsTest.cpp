// The general road's path plumbing and the shape generators: the sink that
// hands vertices to the cell rasteriser through the current matrix, and the
// exact vertices of each generator on small shapes.
#include "lumcore/PlatformLib/Raster/Cy_VGPathSink.h"

#include "lumcore/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using Rows = std::map<int, std::map<int, int>>;  // row -> column -> coverage

Rows Collect(Cy_VGRenderer& r)
{
    Rows rows;
    if (!r.Rewind())
        return rows;
    Cy_VGScanline band;
    while (r.Sweep(band))
        for (int y = band.firstRow; y < band.endRow; ++y)
            for (const Cy_VGSpan& s : band.spans)
                for (int x = s.x0; x < s.x1; ++x)
                    rows[y][x] = s.At(x);
    return rows;
}

TEST(PathSink, RendererSinkMapsByTheContextMatrix)
{
    Cy_VGRasterizer context;
    context.matrix = Cy_VGTransform::Scaling(2, 3);
    context.matrix.Multiply(Cy_VGTransform::Translation(1, 0));
    Cy_VGRendererSink sink(&context.cellRasterizer);
    sink.AddVertex(1, 1, Cy_VGPathSink::kMoveTo);
    sink.AddVertex(3, 1, Cy_VGPathSink::kLineTo);
    sink.AddVertex(3, 2, Cy_VGPathSink::kLineTo);
    sink.AddVertex(1, 2, Cy_VGPathSink::kLineTo);
    sink.AddVertex(0, 0, Cy_VGPathSink::kEndPolyClose);
    // (1,1)-(3,2) scaled to (2,3)-(6,6), then moved right by one.
    const Rows rows = Collect(context.cellRasterizer);
    ASSERT_EQ(rows.size(), 3u);
    for (int y = 3; y < 6; ++y) {
        ASSERT_EQ(rows.at(y).size(), 4u) << y;
        EXPECT_EQ(rows.at(y).begin()->first, 3);
        for (auto [x, c] : rows.at(y))
            EXPECT_EQ(c, 255) << x << "," << y;
    }
}

}  // namespace
