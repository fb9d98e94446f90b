// The interpolation curves sampled through the engine's own easing
// functions: the points of linear to the pixel, the growth cut at the
// drawing progress, the end marker, the names the owner animation is given,
// and values beyond 0 and 1 drawn outside the plot.
#include "lumide/animation/core/InterpolationCurve.h"

#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

namespace InterpolationCurveTest {

using namespace lumide::animation;

// The control whose plot area is left 16, top 16, right 116, bottom 80.
constexpr PlotRect kControl{0, 0, 136, 100};

struct Owner {
    Owner()
        : animation(new Cy_MoveAnimation)
        , info(new Cy_InterpolationInfo)
    {
        animation->OnCreated();
    }
    Cy_XString Interpolation() const
    {
        Cy_Variant value;
        animation->GetProperty(Cy_XString("interpolation"), value);
        return value.ToString();
    }
    Cy_ObjectPtrT<Cy_MoveAnimation> animation;
    Cy_InterpolationInfoPtr info;
};

TEST(InterpolationCurve, LinearPointsAndTheMarker)
{
    const PlotRect plot = PlotAreaOf(kControl);
    ASSERT_EQ(plot.left, 16);
    ASSERT_EQ(plot.right, 116);
    ASSERT_EQ(plot.bottom, 80);
    Owner owner;
    Cy_FunctionObject* linear = ResolveInterpolationCurve(*owner.animation, "linear");
    ASSERT_NE(linear, nullptr);
    EXPECT_STREQ(owner.Interpolation().GetString(), "Interpolation.linear");

    const CurveSample full = SampleCurve(linear, *owner.info, kControl, 0, false);
    ASSERT_EQ(full.points.size(), 100u);
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(full.points[size_t(k)], (CurvePoint{16 + k, 80 - (64 * k) / 100})) << k;
    EXPECT_EQ(full.marker, (CurvePoint{126, full.points.back().y}));
    EXPECT_EQ(owner.info->duration, 100);

    // While the drawing animation runs at 50 %, columns up to 50 only.
    const CurveSample half = SampleCurve(linear, *owner.info, kControl, 50, true);
    ASSERT_EQ(half.points.size(), 51u);
    EXPECT_EQ(half.points.back(), (CurvePoint{66, 80 - 32}));
    EXPECT_EQ(half.marker.y, 48);
    EXPECT_EQ(SampleCurve(linear, *owner.info, kControl, 0, true).points.size(), 1u);
}

TEST(InterpolationCurve, NamesTheOwnerIsGiven)
{
    Owner owner;
    // An empty choice draws no curve, leaves the marker on the bottom axis
    // and does not touch the animation.
    ASSERT_NE(ResolveInterpolationCurve(*owner.animation, "sineIn"), nullptr);
    EXPECT_STREQ(owner.Interpolation().GetString(), "Interpolation.sineIn");
    EXPECT_EQ(ResolveInterpolationCurve(*owner.animation, ""), nullptr);
    EXPECT_STREQ(owner.Interpolation().GetString(), "Interpolation.sineIn");
    const CurveSample none = SampleCurve(nullptr, *owner.info, kControl, 100, false);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.marker, (CurvePoint{126, 80}));

    ASSERT_NE(ResolveInterpolationCurve(*owner.animation, "Interpolation.bounceOut"), nullptr);
    EXPECT_STREQ(owner.Interpolation().GetString(), "Interpolation.bounceOut");
    EXPECT_EQ(ResolveInterpolationCurve(*owner.animation, "nosuchcurve"), nullptr);
}

TEST(InterpolationCurve, FunctionsThatAreNotTheEnginesDrawNothing)
{
    Owner owner;
    // A function object that the interpolation class does not own, as a
    // script function set as the interpolation is held.
    Cy_ObjectPtrT<Cy_FunctionObject> script(new Cy_FunctionObject);
    script->SetName("myEasing");
    Cy_Variant value;
    value.SetObjectValue(script.Get(), 0);
    ASSERT_EQ(owner.animation->SetProperty(Cy_XString("interpolation"), value), 0);
    EXPECT_EQ(EasingOfAnimation(*owner.animation), nullptr);
}

TEST(InterpolationCurve, ValuesBeyondTheAxesAreNotClipped)
{
    Owner owner;
    Cy_FunctionObject* backIn = ResolveInterpolationCurve(*owner.animation, "backIn");
    ASSERT_NE(backIn, nullptr);
    const CurveSample sample = SampleCurve(backIn, *owner.info, kControl, 0, false);
    ASSERT_EQ(sample.points.size(), 100u);
    int below = 0;
    for (const CurvePoint& point : sample.points)
        below += point.y > 80;
    EXPECT_GT(below, 0);
    Owner other;
    Cy_FunctionObject* backOut = ResolveInterpolationCurve(*other.animation, "backOut");
    int above = 0;
    for (const CurvePoint& point : SampleCurve(backOut, *other.info, kControl, 0, false).points)
        above += point.y < 16;
    EXPECT_GT(above, 0);
}

}  // namespace InterpolationCurveTest
