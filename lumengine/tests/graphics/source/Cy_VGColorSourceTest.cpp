// The colour-source base: its constant answer, and the mapping of a source
// box onto a destination box through a transform.
#include "lumengine/graphics/source/Cy_VGColorSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumrt {
namespace {

// The base itself, with its protected buffers in reach.
struct PlainSource : Cy_VGColorSource {
    int32_t Samples() const { return sampleCount; }
};

TEST(Cy_VGColorSource, TheBaseAnswersTheWholeRequestInItsColour)
{
    PlainSource source;
    EXPECT_EQ(source.ConstantColour(), Cy_Colorref{});
    source.SetConstantColour(Cy_Colorref{1, 2, 3, 4});
    Cy_VGSourceSpan span;
    EXPECT_FALSE(source.GenerateSpan(5, 9, -3, 12, span));
    EXPECT_EQ(span.y, 5);
    EXPECT_EQ(span.yEnd, 9);
    EXPECT_EQ(span.x0, -3);
    EXPECT_EQ(span.x1, 12);
    EXPECT_EQ(span.colour, (Cy_Colorref{1, 2, 3, 4}));
    EXPECT_EQ(span.colours, nullptr);
    EXPECT_FALSE(source.IsPremultiplied());
    EXPECT_EQ(source.Inverse().kind, 0);
}

TEST(Cy_VGColorSource, SetMappingMapsTheSourceBoxOntoTheDestinationAndOn)
{
    PlainSource source;
    Cy_VGTransform shift;
    shift.tx = 5;
    shift.ty = -2;
    shift.Normalize();
    source.SetMapping(shift, Cy_Rect{0, 0, 10, 20}, Cy_Rect{100, 50, 120, 60});
    // Source (0, 0) and (10, 20) land on the destination's corners, moved.
    double x = 10, y = 20;
    source.Forward().TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 125);
    EXPECT_DOUBLE_EQ(y, 58);
    x = 105, y = 48;
    source.Inverse().TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(source.DeviceBox(), (Cy_Rect{105, 48, 125, 58}));
    EXPECT_EQ(source.Samples(), 0);

    // Equal boxes take the transform alone; a projective inverse gets one
    // sample every four pixels of the mapped box, and one more.
    Cy_VGTransform perspective;
    perspective.w0 = 0.001;
    perspective.Normalize();
    source.SetMapping(perspective, Cy_Rect{0, 0, 100, 10}, Cy_Rect{0, 0, 100, 10});
    EXPECT_EQ(source.Forward().w0, 0.001);
    EXPECT_EQ(source.Inverse().kind, 7);
    const int32_t width = source.DeviceBox().right - source.DeviceBox().left;
    EXPECT_EQ(source.Samples(), ((width + 7) >> 2) + 1);

    // Boxes whose edges lie further apart than 32 bits hold map end to end.
    source.SetMapping(Cy_VGTransform{}, Cy_Rect{-(1 << 30), 0, 1 << 30, 4},
                      Cy_Rect{INT32_MIN, 0, INT32_MAX, 4});
    EXPECT_NEAR(source.Forward().sx, 4294967295.0 / 2147483648.0, 1e-12);

    // An empty source box keeps its length rather than divide by zero.
    source.SetMapping(Cy_VGTransform{}, Cy_Rect{3, 3, 3, 8}, Cy_Rect{0, 0, 10, 10});
    EXPECT_TRUE(std::isfinite(source.Inverse().sx));
    EXPECT_TRUE(std::isfinite(source.Inverse().tx));
}

}  // namespace
}  // namespace lumrt
