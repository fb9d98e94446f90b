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
