// The library comes up in an application: the agent loads it from the type
// definition, and a form makes a device object by its script name.
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Output/Cy_Vibration.h"

#include <gtest/gtest.h>

TEST(DeviceApplication, AFormMakesAVibratorByName)
{
    device_test::DeviceApplication app;
    if (!device_test::StartOrSkip(app))
        return;
    Cy_FormBase* form = app.Build("<Vibrator id=\"v\"/>", "function name() { return '' + v; }");
    ASSERT_NE(form, nullptr);
    Cy_Vibration* vibrator = device_test::ObjectOf<Cy_Vibration>(*form, "v");
    ASSERT_NE(vibrator, nullptr);
    EXPECT_STREQ(vibrator->GetTypeName(), "Vibrator");
}

// The poster reaches an object's message map; a number no row holds goes
// to MessageProc and changes nothing.
TEST(DeviceApplication, ThePosterDeliversToTheTarget)
{
    device_test::DeviceApplication app;
    if (!device_test::StartOrSkip(app))
        return;
    Cy_FormBase* form = app.Build("<Vibrator id=\"v\"/>");
    ASSERT_NE(form, nullptr);
    Cy_Vibration* vibrator = device_test::ObjectOf<Cy_Vibration>(*form, "v");
    ASSERT_NE(vibrator, nullptr);
    const int32_t before = vibrator->GetRefCount();
    ASSERT_EQ(device_test::PostToObject(app, vibrator, 3999, {Cy_Variant(int32_t(1))}), 0);
    EXPECT_GT(vibrator->GetRefCount(), before);
    EXPECT_GE(app.PumpPending(), 1);
    EXPECT_EQ(vibrator->GetRefCount(), before);
}
