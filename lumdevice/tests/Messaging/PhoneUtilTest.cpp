// The phone object places no call: makeCall answers -1 for any number and
// needs one.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Messaging/Cy_PhoneUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::ResultOf;
using device_test::TextValue;

class PhoneUtilTest : public device_test::OneDeviceTest<Cy_PhoneUtil> {
};

TEST_F(PhoneUtilTest, MakeCallDialsNothing)
{
    if (!Start("PhoneUtil"))
        return;
    struct Row {
        std::vector<Cy_Variant> args;
        int32_t code;
    };
    const Row rows[] = {
        {{TextValue("010-1234-5678")}, -1},
        {{TextValue("; touch /tmp/x")}, -1},
        {{Cy_Variant(int32_t(112))}, -1},
        {{TextValue("010"), TextValue("ignored")}, -1},
        {{}, 0x05000001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(&row - rows));
        Cy_Variant result;
        EXPECT_EQ(device_test::Invoke(*device, "makeCall", row.args, &result), row.code);
        EXPECT_EQ(ResultOf(result), "unset");
    }
    EXPECT_EQ(app.PumpPending(), 0) << "nothing posted";
}

TEST(PhoneUtilRows, OnlyMakeCall)
{
    Cy_ObjectPtrT<Cy_PhoneUtil> phone = new Cy_PhoneUtil;
    const device_test::MethodRowExpected methods[] = {{"makeCall", 1, "makeCall(strPhoneNumber)"}};
    device_test::ExpectMethodRows(*phone, methods);
    EXPECT_NE(phone->FindObjPropInfo("name"), nullptr) << "the base's one property";
    EXPECT_EQ(device_test::MessageEvent(*phone, 3921), "");
}

}  // namespace
