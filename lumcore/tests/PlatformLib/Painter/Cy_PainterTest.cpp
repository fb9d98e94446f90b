// The painter's state: opacity groups and the master alpha, clip regions
// (rectangles, rounded rectangles, nesting, the clip box) and the matrix
// stack, observed through what a fill of the whole buffer leaves behind.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class PainterTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 20;
    static constexpr int kHeight = 10;

    void SetUp() override
    {
        painter = new Cy_Painter();
        painter->AddRef();
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(kWidth, kHeight), 1);
        const Cy_Rect all(0, 0, kWidth, kHeight);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    void TearDown() override
    {
        Cy_Painter::SetMasterAlpha(255);
        painter->Release();
    }

    // Back to opaque black without a new pass, which would reset the clip.
    void Clear()
    {
        uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
        std::fill(pixels, pixels + kWidth * kHeight, 0xFF000000u);
    }
    // Fills the whole buffer with white (opaque unless told) through the
    // clip in force and returns each pixel's blue byte, which is then its
    // coverage.
    std::vector<uint8_t> Coverage(uint32_t colour = 0xFFFFFFFFu)
    {
        painter->GetCurrentRasterizer()->FillRect(Cy_VGRect{0, 0, kWidth, kHeight}, colour);
        return Take();
    }
    // The blue bytes of the buffer, which is then cleared.
    std::vector<uint8_t> Take()
    {
        const uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
        std::vector<uint8_t> out(kWidth * kHeight);
        for (int i = 0; i < kWidth * kHeight; ++i)
            out[i] = uint8_t(pixels[i]);
        Clear();
        return out;
    }
    // The pixels of Coverage() that are fully covered, as rows of '#' and '.'.
    std::string Shape()
    {
        const std::vector<uint8_t> c = Coverage();
        std::string out;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                out += c[y * kWidth + x] >= 254 ? '#' : c[y * kWidth + x] ? '+' : '.';
            out += '\n';
        }
        return out;
    }
    static std::string Box(int l, int t, int r, int b)
    {
        std::string out;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                out += (x >= l && x < r && y >= t && y < b) ? '#' : '.';
            out += '\n';
        }
        return out;
    }

    Cy_Painter* painter = nullptr;
};

}  // namespace

TEST_F(PainterTest, OpacityGroupsNestAndSetTheMasterAlpha)
{
    EXPECT_EQ(painter->BeginOpacity(150), 1.0);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 255);
    EXPECT_EQ(painter->GetOpacity(), 1.0);
    painter->EndOpacity(1.0);

    const double outer = painter->BeginOpacity(50);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 127);
    const double inner = painter->BeginOpacity(50);
    EXPECT_EQ(inner, 0.5);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 63);
    painter->EndOpacity(inner);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 127);
    painter->EndOpacity(outer);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 255);
    EXPECT_EQ(painter->GetOpacity(), 1.0);
}

TEST_F(PainterTest, MasterAlphaScalesOrSuppressesDrawing)
{
    const double saved = painter->BeginOpacity(-5);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 0);
    EXPECT_EQ(Shape(), Box(0, 0, 0, 0));
    painter->EndOpacity(saved);

    // Half opacity: coverage 255 becomes (255 * 128) >> 8 = 127.
    const double half = painter->BeginOpacity(50);
    const std::vector<uint8_t> c = Coverage();
    painter->EndOpacity(half);
    EXPECT_GT(c[0], 100);
    EXPECT_LT(c[0], 150);
    EXPECT_EQ(c[0], c[kWidth * kHeight - 1]);
    EXPECT_EQ(Shape(), Box(0, 0, kWidth, kHeight));
}

TEST_F(PainterTest, MasterAlphaIsTheRasterizerOpacityAppliedOnce)
{
    Cy_VGOpacity = 40;
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 40);
    Cy_Painter::SetMasterAlpha(255);
    EXPECT_EQ(Cy_VGOpacity, 255);

    // A group at half opacity draws exactly what a colour of half alpha
    // draws at full opacity; scaling the coverage twice would draw less.
    const std::vector<uint8_t> halfColour = Coverage(0x7FFFFFFFu);
    const double saved = painter->BeginOpacity(50);
    EXPECT_EQ(Cy_VGOpacity, 127);
    const std::vector<uint8_t> halfGroup = Coverage();
    painter->EndOpacity(saved);
    EXPECT_EQ(Cy_VGOpacity, 255);
    EXPECT_EQ(halfGroup, halfColour);
}

TEST_F(PainterTest, ClipAndMatrixStacksAreTheRasterizers)
{
    Cy_PainterContext& context = *painter->GetCurrentRasterizer();
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(2, 2, 12, 8));
    // A rectangle under the identity is held as the clip box alone.
    EXPECT_EQ(context.clipRegion, nullptr);
    EXPECT_EQ(context.clipBox.left, 2);
    EXPECT_EQ(context.clipBox.bottom, 8);
    EXPECT_EQ(context.ClipDepth(), 1u);
    // A fill through the context's own band source obeys the painter's clip.
    context.rectSource.SetRect(0, 0, kWidth, kHeight);
    context.rectSource.SetExcludedRect(Cy_VGRect{});
    EXPECT_EQ(context.FillBandsWithColor(&context.rectSource, 0xFFFFFFFFu), 1);
    const std::vector<uint8_t> drawn = Take();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(drawn[y * kWidth + x], x >= 2 && x < 12 && y >= 2 && y < 8 ? 255 : 0) << x << "," << y;
    painter->EndClipping();
    EXPECT_EQ(context.clipRegion, nullptr);
    EXPECT_EQ(context.ClipDepth(), 0u);
    EXPECT_EQ(context.clipBox.right, kWidth);
    EXPECT_EQ(context.clipBox.bottom, kHeight);

    Cy_Transform move;
    move.SetTranslate(3, 4);
    painter->BeginTransform(&move);
    EXPECT_EQ(context.matrixStack.GetCount(), 1);
    EXPECT_EQ(context.matrix.tx, 3);
    EXPECT_EQ(context.matrix.ty, 4);
    painter->EndTransform();
    EXPECT_EQ(context.matrixStack.GetCount(), 0);
    EXPECT_EQ(context.matrix.kind, Cy_VGTransform::kIdentity);
}

TEST_F(PainterTest, ClippingRectsIntersectAndEndClippingRestores)
{
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(2, 2, 12, 8));
    EXPECT_EQ(Shape(), Box(2, 2, 12, 8));

    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(5, 0, 20, 6));
    painter->SetClippingRect(Cy_Rect(0, 3, 9, 10));
    EXPECT_EQ(Shape(), Box(5, 3, 9, 6));
    painter->EndClipping();
    EXPECT_EQ(Shape(), Box(2, 2, 12, 8));

    painter->EndClipping();
    EXPECT_EQ(Shape(), Box(0, 0, kWidth, kHeight));

    // Unbalanced: nothing saved leaves the pass rectangle.
    painter->EndClipping();
    EXPECT_EQ(Shape(), Box(0, 0, kWidth, kHeight));
}

TEST_F(PainterTest, NestedClipsKeepTheSavedRegionsShape)
{
    painter->BeginClipping();
    painter->SetClippingRoundRect(Cy_Rect(0, 0, kWidth, kHeight), 4, 4, 15);
    const std::string rounded = Shape();
    ASSERT_EQ(rounded[0], '.');

    // Inside a nested pair, drawing and a rectangle clip over the whole
    // buffer are both still cut to the rounded region.
    painter->BeginClipping();
    EXPECT_EQ(Shape(), rounded);
    painter->SetClippingRect(Cy_Rect(0, 0, kWidth, kHeight));
    EXPECT_EQ(Shape(), rounded);
    painter->EndClipping();
    EXPECT_EQ(Shape(), rounded);
    painter->EndClipping();
    EXPECT_EQ(Shape(), Box(0, 0, kWidth, kHeight));
}

TEST_F(PainterTest, DisjointClipsDrawNothing)
{
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(0, 0, 5, 5));
    painter->SetClippingRect(Cy_Rect(10, 5, 15, 10));
    EXPECT_EQ(Shape(), Box(0, 0, 0, 0));
    painter->EndClipping();
}

TEST_F(PainterTest, SetClipBoxDropsTheRegion)
{
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(2, 2, 5, 5));
    painter->SetClipBox(Cy_Rect(1, 1, 10, 9));
    Cy_Rect box;
    painter->GetClipBox(&box);
    EXPECT_EQ(box, Cy_Rect(1, 1, 10, 9));
    EXPECT_EQ(Shape(), Box(1, 1, 10, 9));
    painter->EndClipping();
}

TEST_F(PainterTest, RoundRectRadiiAreHeldToHalfTheShorterSide)
{
    const Cy_Rect rect(0, 0, 20, 10);
    auto clipped = [&](int r, int corners) {
        painter->BeginClipping();
        painter->SetClippingRoundRect(rect, r, r, corners);
        std::vector<uint8_t> c = Coverage();
        painter->EndClipping();
        return c;
    };
    const std::vector<uint8_t> asked = clipped(8, 15), five = clipped(5, 15), four = clipped(4, 15);
    EXPECT_EQ(asked, five);
    EXPECT_NE(five, four);
    EXPECT_EQ(clipped(8, 0), five);
    // Radius 0 clips to the plain rectangle.
    EXPECT_EQ(clipped(0, 15), std::vector<uint8_t>(kWidth * kHeight, 255));

    auto at = [](const std::vector<uint8_t>& c, int x, int y) { return c[y * kWidth + x]; };
    EXPECT_LT(at(five, 0, 0), 64);
    EXPECT_LT(at(five, 19, 0), 64);
    EXPECT_LT(at(five, 0, 9), 64);
    EXPECT_LT(at(five, 19, 9), 64);
    EXPECT_EQ(at(five, 10, 0), 255);
    EXPECT_EQ(at(five, 10, 9), 255);

    // Corners 5: top-left and bottom-left only.
    const std::vector<uint8_t> left = clipped(5, 5);
    EXPECT_LT(at(left, 0, 0), 64);
    EXPECT_LT(at(left, 0, 9), 64);
    EXPECT_EQ(at(left, 19, 0), 255);
    EXPECT_EQ(at(left, 19, 9), 255);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(at(left, x, y), at(five, x, y)) << x << "," << y;
}

TEST_F(PainterTest, TransformsMoveClipsAndUnwind)
{
    painter->BeginTransform(nullptr);
    painter->EndTransform();
    EXPECT_EQ(painter->GetCurrentRasterizer()->matrix.kind, Cy_VGTransform::kIdentity);

    Cy_Transform move;
    move.SetTranslate(3, 4);
    Cy_Transform scale;
    scale.SetScale(2, 2);
    painter->BeginTransform(&move);
    painter->BeginTransform(&scale);
    painter->BeginClipping();
    // Scaled first, then moved: (1,1)-(3,3) lands on (5,6)-(9,10).
    painter->SetClippingRect(Cy_Rect(1, 1, 3, 3));
    EXPECT_EQ(Shape(), Box(5, 6, 9, 10));
    painter->EndClipping();
    painter->EndTransform();

    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(0, 0, 2, 2));
    EXPECT_EQ(Shape(), Box(3, 4, 5, 6));
    painter->EndClipping();
    // Edges at the ends of the 32-bit range stay there when moved.
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
    EXPECT_EQ(Shape(), Box(0, 0, kWidth, kHeight));
    painter->EndClipping();
    painter->EndTransform();
    EXPECT_EQ(painter->GetCurrentRasterizer()->matrix.kind, Cy_VGTransform::kIdentity);

    // An empty stack leaves the matrix as it is.
    painter->EndTransform();
    EXPECT_EQ(painter->GetCurrentRasterizer()->matrix.kind, Cy_VGTransform::kIdentity);
}
