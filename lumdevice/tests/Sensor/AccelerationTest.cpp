// The acceleration watcher: which requests are taken, what they post, and
// the readings its completions carry on a desktop and from a mobile host.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/EventInfo/Cy_AccelerationEventInfos.h"
#include "lumdevice/Sensor/Cy_Acceleration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::Invoke;
using device_test::ResultOf;
using device_test::TextValue;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

class AccelerationTest : public device_test::OneDeviceTest<Cy_Acceleration> {
protected:
    bool Start() { return OneDeviceTest::Start("Acceleration"); }
};

// With a listener on onrecvsuccess: each row's code and result, and one
// event after the call for each accepted request, none otherwise.
TEST_F(AccelerationTest, RequestsTakeOnlyWellFormedIntegers)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onrecvsuccess"));
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
    };
    const Row rows[] = {
        {"getCurrentAcceleration", {Int(1)}, 0, "true"},
        {"getCurrentAcceleration", {Int(0)}, 0, "true"},
        {"getCurrentAcceleration", {Int(3)}, 0, "true"},
        {"getCurrentAcceleration", {Int(4)}, 0, "false"},
        {"getCurrentAcceleration", {Int(-1)}, 0, "false"},
        {"getCurrentAcceleration", {Cy_Variant(2.0)}, 0, "false"},
        {"getCurrentAcceleration", {TextValue("2")}, 0, "false"},
        {"getCurrentAcceleration", {}, kTooFew, "false"},
        {"getCurrentAcceleration", {Int(1), Int(1)}, kTooMany, "false"},
        {"watchStart", {Int(1), Int(199)}, 0, "false"},
        {"watchStart", {Int(1), Int(200)}, 0, "true"},
        {"watchStart", {Int(1), Int(86400000)}, 0, "true"},
        {"watchStart", {Int(1), Int(86400001)}, 0, "false"},
        {"watchStart", {Int(4), Int(200)}, 0, "false"},
        {"watchStart", {Int(1), Cy_Variant(200.0)}, 0, "false"},
        {"watchStart", {Int(1)}, kTooFew, "false"},
        {"watchStart", {Int(1), Int(200), Int(3)}, kTooMany, "false"},
        {"watchStop", {}, 0, "unset"},
        {"watchStop", {Int(1)}, kTooMany, "false"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " with " + std::to_string(row.args.size()) + " arguments, row " +
                     std::to_string(&row - rows));
        log.events.clear();
        Cy_Variant result;
        EXPECT_EQ(Invoke(*device, row.method, row.args, &result), row.code);
        EXPECT_EQ(ResultOf(result), row.result);
        EXPECT_EQ(log.Names(), "") << "nothing fires before the call returns";
        app.PumpPending();
        EXPECT_EQ(log.Names(), std::string(row.result) == "true" ? "onrecvsuccess" : "");
    }
}

// Without a listener, switched off or in mobile mode the request is not
// taken: the result stays unset and nothing is posted.
TEST_F(AccelerationTest, UnheardRequestsLeaveTheResultUnset)
{
    if (!Start())
        return;
    const int32_t held = device->GetRefCount();
    Cy_Variant result;
    EXPECT_EQ(Invoke(*device, "getCurrentAcceleration", {Int(1)}, &result), 0);
    EXPECT_EQ(ResultOf(result), "unset");
    ASSERT_TRUE(log.Listen(*device, "onrecvsuccess"));
    device->SetActive(0);
    EXPECT_EQ(Invoke(*device, "watchStart", {Int(1), Int(200)}, &result), 0);
    EXPECT_EQ(ResultOf(result), "unset");
    device->SetActive(1);
    {
        device_test::MobileMode mobile;
        EXPECT_EQ(Invoke(*device, "getCurrentAcceleration", {Int(9)}, &result), 0);
        EXPECT_EQ(ResultOf(result), "unset") << "not even checked";
    }
    EXPECT_EQ(device->GetRefCount(), held);
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

// A desktop has no sensor: the object's readings and the event's are 0.
TEST_F(AccelerationTest, DesktopReadingsAreZero)
{
    if (!Start())
        return;
    for (const char* name : {"xpos", "ypos", "zpos", "accuracy"})
        EXPECT_EQ(device_test::Read(*device, name), "0") << name;
    ASSERT_TRUE(log.Listen(*device, "onrecvsuccess"));
    Cy_Variant result;
    ASSERT_EQ(Invoke(*device, "getCurrentAcceleration", {Int(2)}, &result), 0);
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onrecvsuccess");
    const auto* info = log.Info<Cy_AccelerationEventInfo>(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->xpos, 0);
    EXPECT_EQ(info->ypos, 0);
    EXPECT_EQ(info->zpos, 0);
    EXPECT_EQ(info->accuracy, 0);
    EXPECT_EQ(info->timestamp, Cy_DateTime());
    EXPECT_EQ(log.events[0].sender, device);
}

// A mobile host's reading: five values of the right kinds fill the info,
// any other list leaves its defaults; the event fires once either way.
TEST_F(AccelerationTest, MobileReadings)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onrecvsuccess"));
    device_test::MobileMode mobile;
    const Cy_DateTimePtr when = new Cy_DateTime(2026, 11, 31, 23, 59, 58, 7);
    Cy_Variant date;
    date.SetDateTime(when.Get());
    struct Row {
        std::vector<Cy_Variant> values;
        int32_t x, y, z, accuracy;
        double time;
    };
    const Row rows[] = {
        {{Int(1), Int(2), Int(3), date, Int(2)}, 1, 2, 3, 2, when->ToDouble()},
        {{Cy_Variant(1.75), Cy_Variant(-2.5), Int(3), Cy_Variant(1000.0), Int(0)}, 1, -2, 3, 0, 1000.0},
        {{Int(1), Int(2), Int(3), date}, 0, 0, 0, 0, 0.0},
        {{Int(1), Int(2), Int(3), date, Int(2), Int(5)}, 0, 0, 0, 0, 0.0},
        {{Int(1), TextValue("2"), Int(3), date, Int(2)}, 0, 0, 0, 0, 0.0},
        {{Int(1), Int(2), Int(3), TextValue("20270101"), Int(2)}, 0, 0, 0, 0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(&row - rows));
        const auto* info = device_test::PostForInfo<Cy_AccelerationEventInfo>(
            app, log, device, Cy_Acceleration::kMsgSuccess, row.values, "onrecvsuccess");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->xpos, row.x);
        EXPECT_EQ(info->ypos, row.y);
        EXPECT_EQ(info->zpos, row.z);
        EXPECT_EQ(info->accuracy, row.accuracy);
        EXPECT_EQ(info->timestamp.ToDouble(), row.time);
    }
    for (const char* name : {"xpos", "ypos", "zpos"})
        EXPECT_EQ(device_test::Read(*device, name), "0") << "the object keeps its own readings";
}

TEST_F(AccelerationTest, MobileErrors)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onrecverror"));
    device_test::MobileMode mobile;
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_Acceleration::kMsgError, {Int(1101), TextValue("text")}), 0);
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_Acceleration::kMsgError, {Int(1101)}), 0);
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onrecverror,onrecverror");
    const auto* first = log.Info<Cy_AccelerationErrorEventInfo>(0);
    const auto* second = log.Info<Cy_AccelerationErrorEventInfo>(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->statuscode, 1101);
    EXPECT_EQ(device_test::Text(first->errormsg), "text");
    EXPECT_EQ(second->statuscode, 0);
    EXPECT_EQ(device_test::Text(second->errormsg), "");
}

TEST(AccelerationRows, DescribeReadingsEventsAndMessages)
{
    Cy_ObjectPtrT<Cy_Acceleration> acceleration = new Cy_Acceleration;
    const device_test::PropRowExpected rows[] = {
        {"xpos", 5, "Acceleration Xpos Property", "0", nullptr, 0x40, 2, false},
        {"ypos", 5, "Acceleration Ypos Property", "0", nullptr, 0x40, 2, false},
        {"zpos", 5, "Acceleration Zpos Property", "0", nullptr, 0x40, 2, false},
        {"timestamp", 5, "Acceleration Timestamp Property", "", nullptr, 0x40, 2, false},
        {"accuracy", 0, "Acceleration Accuracy Property", "", nullptr, 0x40, 2, false},
        device_test::EventRowExpected("onrecvsuccess", "onrecvsuccess(obj:Object, e:lumetra.AccelerationEventInfo)"),
        device_test::EventRowExpected("onrecverror", "onrecverror(obj:Object, e:lumetra.AccelerationErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*acceleration, rows);
    const device_test::MethodRowExpected methods[] = {
        {"getCurrentAcceleration", 1, "getCurrentAcceleration(nAccuracy)"},
        {"watchStart", 2, "watchStart(nAccuracy, nIntervalTime)"},
        {"watchStop", 0, "watchStop()"},
    };
    device_test::ExpectMethodRows(*acceleration, methods);
    EXPECT_EQ(device_test::MessageEvent(*acceleration, 3940), "onrecvsuccess");
    EXPECT_EQ(device_test::MessageEvent(*acceleration, 3941), "onrecverror");
    EXPECT_EQ(device_test::MessageEvent(*acceleration, 3901), "");
    // A row of a read-only property refuses a write.
    EXPECT_NE(device_test::Write(*acceleration, "xpos", Cy_Variant(int32_t(5))), 0);
    EXPECT_EQ(device_test::Read(*acceleration, "xpos"), "0");
}

}  // namespace
