// The easing functions: values at fixed times against the curves, the exact
// end points the expo and wave curves special-case, overshoot of back, the
// refusal of a record of the wrong class, and the script class
// "Interpolation" publishing its function objects read-only.
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"

#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using ClassObject = Cy_InterpolationObject::Cy_InterpolationObjectClassObject;

// The progress of a named easing at (t, d), through its function object as
// an animation calls it; NaN when the call fails.
double Ease(const char* name, double t, int32_t d)
{
    _MAP_OBJPROP_INFO* row = Cy_InterpolationObject::GetClassObject()->FindObjPropInfo(name);
    if (!row)
        return NAN;
    Cy_Variant function;
    if ((Cy_InterpolationObject::GetClassObject()->*row->info.getter.byValue)(function) != 0)
        return NAN;
    auto* easing = static_cast<Cy_FunctionObject*>(function.ToObject());
    Cy_InterpolationInfoPtr info(new Cy_InterpolationInfo);
    info->progressTime = t;
    info->duration = d;
    if (!easing || easing->CallMethod_A1(info, 0) != 0)
        return NAN;
    return info->progressValue;
}

}  // namespace

TEST(Cy_InterpolationTest, CurvesAtFixedTimes)
{
    struct Case {
        const char* name;
        double t;
        double expected;
    };
    const double k = 7.5625;
    const Case cases[] = {
        {"linear", 250, 0.25},
        {"curve2In", 250, 0.0625},
        {"curve2Out", 250, 0.4375},
        {"curve2InOut", 250, 0.125},
        {"curve2InOut", 750, 0.875},
        {"curve3In", 500, 0.125},
        {"curve3Out", 500, 0.875},
        {"curve4InOut", 250, 0.0625 / 2},
        {"curve5Out", 500, 1 - 1.0 / 32},
        {"expoIn", 0, 0.0},
        {"expoIn", 1000, 1.0},
        {"expoOut", 0, 0.0},
        {"expoOut", 1000, 1.0},
        {"expoInOut", 500, 0.5},
        {"sineIn", 1000, 1 - std::cos(1.57079)},
        {"sineInOut", 500, 0.5},
        {"circOut", 1000, 1.0},
        {"circInOut", 500, 0.5},
        {"waveIn", 1000, 1.0},
        {"waveIn", 1500, 1.0},
        {"waveOut", 1200, 1.0},
        {"waveInOut", 1000, 1.0},
        {"waveInOut", 0, 0.0},
        {"bounceOut", 1000, k * std::pow(1 - 0.9545454545454546, 2) + 0.984375},
        {"bounceOut", 250, k * 0.0625},
        {"bounceIn", 0, 1 - (k * std::pow(1 - 0.9545454545454546, 2) + 0.984375)},
        {"bounceInOut", 500, 0.5},
        {"backIn", 1000, 1.0},
        {"backOut", 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ease(c.name, c.t, 1000), c.expected, 1e-6) << c.name << " at " << c.t;

    // The constant is not pi/2: sineIn stops just short of 1.
    EXPECT_LT(Ease("sineIn", 1000, 1000), 1.0);
    EXPECT_EQ(Ease("expoIn", 0, 1000), 0.0);
    EXPECT_EQ(Ease("expoOut", 1000, 1000), 1.0);
    // back dips below 0 after the start and rises above 1 before the end.
    EXPECT_LT(Ease("backIn", 420, 1000), -0.09);
    EXPECT_GT(Ease("backOut", 580, 1000), 1.09);
}

TEST(Cy_InterpolationTest, RefusesAnythingButAnInfoRecord)
{
    ClassObject* classObject = Cy_InterpolationObject::GetClassObject();
    Cy_ObjectPtr other(new Cy_InterpolationObject);
    EXPECT_EQ(classObject->FX_linear(nullptr), -1);
    EXPECT_EQ(classObject->FX_bounceInOut(other), -1);

    Cy_InterpolationInfoPtr info(new Cy_InterpolationInfo);
    info->progressValue = 0.75;
    info->duration = 100;
    info->progressTime = 50;
    EXPECT_EQ(classObject->FX_curve2In(info), 0);
    EXPECT_DOUBLE_EQ(info->progressValue, 0.25);
}

TEST(Cy_InterpolationTest, ScriptClassPublishesReadOnlyFunctions)
{
    GraphicScriptHost host;
    ASSERT_EQ(host.ClassObject("Interpolation"), Cy_InterpolationObject::GetClassObject());

    ClassObject* classObject = Cy_InterpolationObject::GetClassObject();
    ASSERT_EQ(classObject->GetObjPropMapCount(), ClassObject::kFunctionCount);
    EXPECT_STREQ(classObject->GetObjPropInfo(0)->item.name, "linear");
    EXPECT_STREQ(classObject->GetObjPropInfo(30)->item.name, "bounceInOut");
    EXPECT_STREQ(classObject->GetFunction(16)->GetName(), "sineIn");

    EXPECT_EQ(host.Eval("Interpolation.linear === Interpolation.linear"), "true");
    EXPECT_EQ(host.Eval("Interpolation.linear = 1"), "<code 0x85000114>");

    // A script reads the record the way a custom easing would.
    Cy_InterpolationInfoPtr info(new Cy_InterpolationInfo);
    info->progressTime = 12.5;
    info->duration = 40;
    Cy_Variant value;
    EXPECT_EQ(info->GetProperty(Cy_XString("duration"), value), 0);
    EXPECT_EQ(value.ToInt32(), 40);
    EXPECT_EQ(info->SetProperty(Cy_XString("progressvalue"), Cy_Variant(0.5)), 0);
    EXPECT_DOUBLE_EQ(info->progressValue, 0.5);
    EXPECT_NE(info->SetProperty(Cy_XString("duration"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(info->duration, 40);
}
