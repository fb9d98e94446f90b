// The device interface base answers empty values and its type identity.
#include "lumcore/PlatformLib/Registry/Cy_DeviceInterface.h"

#include <gtest/gtest.h>

// Checks the device interface base alone: its type chain reaches Object but not VisualObject, and
// its create, delete and created calls all answer 0.
TEST(Cy_DeviceInterfaceTest, BaseAnswersEmptyValues)
{
    Cy_ObjectPtrT<Cy_DeviceInterface> device(new Cy_DeviceInterface());
    EXPECT_STREQ(device->GetTypeName(), "DeviceInterface");
    EXPECT_TRUE(device->IsInstanceOf("DeviceInterface"));
    EXPECT_TRUE(device->IsInstanceOf("Object"));
    EXPECT_FALSE(device->IsInstanceOf("VisualObject"));
    // The base doesn't keep this name: the getter afterwards still gives a text of length 0.
    device->SetDeviceClassName(Cy_XString("printer"));
    EXPECT_EQ(device->GetDeviceClassName().GetLength(), 0);
    EXPECT_EQ(device->CreateDeviceObject(), 0);
    EXPECT_EQ(device->CreateDeviceObject(Cy_XString("printer")), 0);
    EXPECT_EQ(device->DeleteDeviceObject(), 0);
    EXPECT_EQ(device->OnCreated(), 0);
}
