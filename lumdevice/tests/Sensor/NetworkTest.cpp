// The network watcher: which requests are taken, the time stamp they leave
// and the reports that follow on a desktop.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_NetworkEventInfos.h"
#include "lumdevice/Sensor/Cy_Network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::Invoke;
using device_test::ResultOf;
using device_test::TextValue;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

class NetworkTest : public device_test::OneDeviceTest<Cy_Network> {
protected:
    bool Start(const std::string& script = "") { return OneDeviceTest::Start("Network", script); }
};

// With a listener: each row's code and result, one report for each
// accepted request (after the call), none otherwise.
TEST_F(NetworkTest, RequestsTakeOnlyWellFormedValues)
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
        {"isReachable", {TextValue(" host ")}, 0, "true"},
        {"isReachable", {TextValue("\thost.example:80/x\r\n")}, 0, "true"},
        {"isReachable", {TextValue("my host")}, 0, "false"},
        {"isReachable", {TextValue("a\tb")}, 0, "false"},
        {"isReachable", {TextValue("a\nb")}, 0, "false"},
        {"isReachable", {TextValue("")}, 0, "false"},
        {"isReachable", {TextValue("   ")}, 0, "false"},
        {"isReachable", {Cy_Variant(int32_t(5))}, 0, "false"},
        {"isReachable", {}, kTooFew, "false"},
        {"isReachable", {TextValue("a"), TextValue("b")}, kTooMany, "false"},
        {"watchStart", {Cy_Variant(int32_t(199))}, 0, "false"},
        {"watchStart", {Cy_Variant(int32_t(200))}, 0, "true"},
        {"watchStart", {Cy_Variant(int32_t(86400000))}, 0, "true"},
        {"watchStart", {Cy_Variant(int32_t(86400001))}, 0, "false"},
        {"watchStart", {Cy_Variant(200.0)}, 0, "false"},
        {"watchStart", {TextValue("200")}, 0, "false"},
        {"watchStart", {}, kTooFew, "false"},
        {"watchStart", {Cy_Variant(int32_t(200)), Cy_Variant(int32_t(1))}, kTooMany, "false"},
        {"watchStop", {}, 0, "unset"},
        {"watchStop", {Cy_Variant(int32_t(1))}, kTooMany, "unset"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + ", row " + std::to_string(&row - rows));
        log.events.clear();
        Cy_Variant result;
        EXPECT_EQ(Invoke(*device, row.method, row.args, &result), row.code);
        EXPECT_EQ(ResultOf(result), row.result);
        EXPECT_EQ(log.Names(), "");
        app.PumpPending();
        const bool taken = std::string(row.result) == "true";
        EXPECT_EQ(log.Names(), taken ? "onrecvsuccess" : "");
        if (taken)
            EXPECT_NE(log.Info<Cy_NetworkEventInfo>(0), nullptr);
    }
}

// An accepted request stamps the object with the current time, listener
// or not; a refused one, or one in mobile mode, leaves the stamp.
TEST_F(NetworkTest, AcceptedRequestsStampTheTime)
{
    if (!Start())
        return;
    EXPECT_EQ(device_test::Read(*device, "availabletype"), "NONE");
    EXPECT_EQ(device->GetTimestamp(), Cy_DateTime());
    const int32_t held = device->GetRefCount();

    const Cy_DateTime before = Cy_DateTime::GetTickCount();
    Cy_Variant result;
    ASSERT_EQ(Invoke(*device, "isReachable", {TextValue("host")}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    const Cy_DateTime stamped = device->GetTimestamp();
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, Cy_DateTime::GetTickCount());
    EXPECT_EQ(device->GetRefCount(), held) << "no listener: no report posted";

    Cy_Variant read;
    ASSERT_EQ(device->GetProperty(Cy_XString("timestamp"), read), 0);
    ASSERT_EQ(read.Deref().GetTag(), CY_VT_DATE);
    EXPECT_EQ(read.Deref().ToDateTime()->ToDouble(), stamped.ToDouble());

    ASSERT_EQ(Invoke(*device, "watchStart", {Cy_Variant(int32_t(10))}, &result), 0);
    EXPECT_EQ(ResultOf(result), "false");
    EXPECT_EQ(device->GetTimestamp(), stamped);
    {
        device_test::MobileMode mobile;
        ASSERT_TRUE(log.Listen(*device, "onrecvsuccess"));
        ASSERT_EQ(Invoke(*device, "watchStart", {Cy_Variant(int32_t(1000))}, &result), 0);
        EXPECT_EQ(ResultOf(result), "true") << "taken, answered by the host";
        EXPECT_EQ(device->GetTimestamp(), stamped);
        EXPECT_EQ(device->GetRefCount(), held);
    }
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

// Switched off, the stamp still moves but no report is posted.
TEST_F(NetworkTest, SwitchedOffItStampsButDoesNotReport)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onrecvsuccess"));
    device->SetActive(0);
    Cy_Variant result;
    ASSERT_EQ(Invoke(*device, "isReachable", {TextValue("host")}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    EXPECT_NE(device->GetTimestamp(), Cy_DateTime());
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

TEST_F(NetworkTest, MobileErrors)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onrecverror"));
    device_test::MobileMode mobile;
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_Network::kMsgError,
                                        {Cy_Variant(int32_t(1101)), TextValue("text")}),
              0);
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_Network::kMsgError, {TextValue("text")}), 0);
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onrecverror,onrecverror");
    const auto* first = log.Info<Cy_NetworkErrorEventInfo>(0);
    const auto* second = log.Info<Cy_NetworkErrorEventInfo>(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->statuscode, 1101);
    EXPECT_EQ(device_test::Text(first->errormsg), "text");
    EXPECT_EQ(second->statuscode, 0);
    EXPECT_EQ(device_test::Text(second->errormsg), "");
}

// From a script: the report arrives after the script returns.
TEST_F(NetworkTest, AScriptHearsTheReportAfterItReturns)
{
    if (!Start("var seen = '';"
               "function on_recv(obj, e) { seen += 'report;'; }"
               "function run() {"
               "  d.addEventHandler('onrecvsuccess', on_recv, this);"
               "  var taken = d.isReachable(' example.org ');"
               "  return seen + taken + ',' + d.availabletype;"
               "}"
               "function after() { return seen; }"))
        return;
    EXPECT_EQ(app.Call("run"), "true,NONE");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "report;");
}

TEST(NetworkRows, DescribeStateEventsAndMessages)
{
    Cy_ObjectPtrT<Cy_Network> network = new Cy_Network;
    const device_test::PropRowExpected rows[] = {
        {"availabletype", 1, "Network Availabletype Property", "NONE", &g_Enum_Availabletype, 0x40, 2, false},
        {"timestamp", 5, "Network Timestamp Property", "", nullptr, 0x40, 2, false},
        device_test::EventRowExpected("onrecvsuccess", "onrecvsuccess(obj:Object, e:lumetra.NetworkEventInfo)"),
        device_test::EventRowExpected("onrecverror", "onrecverror(obj:Object, e:lumetra.NetworkErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*network, rows);
    const device_test::MethodRowExpected methods[] = {
        {"isReachable", 1, "isReachable(strURL)"},
        {"watchStart", 1, "watchStart(nIntervalTime)"},
        {"watchStop", 0, "watchStop()"},
    };
    device_test::ExpectMethodRows(*network, methods);
    EXPECT_EQ(device_test::MessageEvent(*network, 3901), "onrecvsuccess");
    EXPECT_EQ(device_test::MessageEvent(*network, 3902), "onrecverror");
    EXPECT_EQ(device_test::MessageEvent(*network, 3940), "");
}

}  // namespace
