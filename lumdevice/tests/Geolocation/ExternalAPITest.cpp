// The external API: isAccessable and execExtAPI check their arguments and
// post one request at most (nothing is started or opened); the host's
// success and error lists reach the infos.
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/EventInfo/Cy_ExternalAPIEventInfos.h"
#include "lumdevice/Geolocation/Cy_ExternalAPI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using device_test::ResultOf;
using device_test::Invoke;
using device_test::TextValue;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

TEST(ExternalAPIRows, EventsMethodsAndMessages)
{
    Cy_ObjectPtrT<Cy_ExternalAPI> api = new Cy_ExternalAPI;
    const device_test::PropRowExpected rows[] = {
        device_test::EventRowExpected("onsuccess", "onsuccess(obj:Object, e:lumetra.ExternalAPIEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.ExternalAPIErrorEventInfo)"),
        device_test::EventRowExpected("onrecvdata", "onrecvdata(obj:Object, e:lumetra.ExternalAPIEventInfo)"),
    };
    device_test::ExpectPropRows(*api, rows);
    const device_test::MethodRowExpected methods[] = {
        {"isAccessable", 1, "isAccessable(strApplicationID)"},
        {"execExtAPI", 3, "execExtAPI(strRecvID, strApplicationID, strAPI[, strParams])"},
    };
    device_test::ExpectMethodRows(*api, methods);
    EXPECT_EQ(device_test::MessageEvent(*api, 3990), "onsuccess");
    EXPECT_EQ(device_test::MessageEvent(*api, 3991), "onerror");
    EXPECT_EQ(device_test::MessageEvent(*api, 3992), "onerror");
    EXPECT_EQ(api->FindObjMessageInfo(3991)->info.handler.byValue, api->FindObjMessageInfo(3992)->info.handler.byValue);
}

class ExternalAPITest : public ::testing::Test {
protected:
    bool Start()
    {
        if (!device_test::StartOrSkip(app))
            return false;
        api = device_test::BuildOne<Cy_ExternalAPI>(app, "ExternalAPI");
        return api != nullptr;
    }

    device_test::DeviceApplication app;
    device_test::EventLog probe;
    Cy_ExternalAPI* api = nullptr;
};

struct CallRow {
    const char* method;
    std::vector<Cy_Variant> args;
    int32_t code;
    const char* result;
    size_t fired;  // onsuccess firings
};

TEST_F(ExternalAPITest, EachCheckDecidesAndTheRequestGoesOnce)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*api, "onsuccess"));
    ASSERT_TRUE(probe.Listen(*api, "onrecvdata"));
    const Cy_Variant t = TextValue("x");
    const Cy_Variant n(int32_t(1));
    const CallRow rows[] = {
        {"execExtAPI", {t, t, t}, 0, "true", 1},
        {"execExtAPI", {t, t, t, t}, 0, "true", 1},
        {"execExtAPI", {t, t, n}, 0, "false", 0},
        {"execExtAPI", {t, t, t, n}, 0, "false", 1},
        {"execExtAPI", {t, n, t, t}, 0, "true", 1},
        {"execExtAPI", {n, n, n, n}, 0, "false", 0},
        {"execExtAPI", {t, t}, kTooFew, "false", 0},
        {"execExtAPI", {t, t, t, t, t}, kTooMany, "unset", 0},
        {"isAccessable", {TextValue("com.example.app")}, 0, "true", 1},
        {"isAccessable", {n}, 0, "true", 1},  // the name is taken as given
        {"isAccessable", {}, kTooFew, "false", 0},
        {"isAccessable", {t, t}, kTooMany, "unset", 0},
    };
    for (const CallRow& row : rows) {
        probe.events.clear();
        Cy_Variant result;
        EXPECT_EQ(Invoke(*api, row.method, row.args, &result), row.code) << row.method << " " << row.args.size();
        EXPECT_EQ(ResultOf(result), row.result) << row.method << " " << row.args.size();
        app.PumpPending();
        EXPECT_EQ(probe.events.size(), row.fired) << row.method << " " << row.args.size();
        for (const device_test::LoggedEvent& firing : probe.events)
            EXPECT_EQ(firing.name, "onsuccess");  // onrecvdata never fires
    }
}

TEST_F(ExternalAPITest, WithoutASuccessHandlerOrInMobileModeNothingIsAnswered)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*api, "onerror"));
    const Cy_Variant t = TextValue("x");
    for (bool withHandler : {false, true}) {
        if (withHandler)
            ASSERT_TRUE(probe.Listen(*api, "onsuccess"));
        // The second pass has a handler, but in mobile mode.
        std::optional<device_test::MobileMode> mobile;
        if (withHandler)
            mobile.emplace();
        for (const char* method : {"execExtAPI", "isAccessable"}) {
            const std::vector<Cy_Variant> args = method == std::string("isAccessable")
                                                     ? std::vector<Cy_Variant>{t}
                                                     : std::vector<Cy_Variant>{t, t, t};
            Cy_Variant result;
            EXPECT_EQ(Invoke(*api, method, args, &result), 0) << method;
            EXPECT_EQ(ResultOf(result), "unset") << method;
        }
        app.PumpPending();
        EXPECT_EQ(probe.Names(), "");
    }
}

TEST_F(ExternalAPITest, HostListsFillWhatTheyCarry)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*api, "onsuccess"));
    ASSERT_TRUE(probe.Listen(*api, "onerror"));
    struct Row {
        int32_t number;
        std::vector<Cy_Variant> values;
        const char* event;
        std::string fields;  // success: reason/recvid/recvdata; error: statuscode/errormsg
    };
    const Row rows[] = {
        {3990, {Cy_Variant(int32_t(1)), TextValue("r7"), TextValue("answer")}, "onsuccess", "1/r7/answer"},
        {3990, {Cy_Variant(int32_t(1)), TextValue("r7")}, "onsuccess", "1/r7/"},
        {3990, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(7)), TextValue("answer")}, "onsuccess", "0//"},
        {3990, {Cy_Variant(int32_t(1)), TextValue("r7"), TextValue("answer"), TextValue("more")}, "onsuccess", "0//"},
        {3991, {Cy_Variant(int32_t(1101)), TextValue("text")}, "onerror", "1101/text"},
        {3992, {Cy_Variant(int32_t(1102)), TextValue("other")}, "onerror", "1102/other"},
        {3992, {Cy_Variant(int32_t(1103))}, "onerror", "1103/"},
        {3991, {TextValue("text")}, "onerror", "0/"},
    };
    for (const Row& row : rows) {
        probe.events.clear();
        ASSERT_EQ(device_test::PostListToObject(app, api, row.number, row.values), 0);
        app.PumpPending();
        ASSERT_EQ(probe.Names(), row.event) << row.number;
        std::string fields;
        if (const auto* info = probe.Last<Cy_ExternalAPIEventInfo>())
            fields = std::to_string(info->reason) + "/" + device_test::Text(info->recvid) + "/" +
                     device_test::Text(info->recvdata);
        else if (const auto* error = probe.Last<Cy_ExternalAPIErrorEventInfo>())
            fields = std::to_string(error->statuscode) + "/" + device_test::Text(error->errormsg);
        EXPECT_EQ(fields, row.fields) << row.number << " " << row.values.size();
    }
}

TEST_F(ExternalAPITest, ScriptSeesOneSuccessAfterItReturns)
{
    if (!device_test::StartOrSkip(app))
        return;
    const char* script = R"(
var log = "";
function on_success(obj, e) { log += "onsuccess;"; }
function call() {
    d.addEventHandler("onsuccess", on_success, this);
    var answer = d.execExtAPI("id", "com.example.app", "open", 5);
    return log + answer;
}
function read() { return log; }
)";
    api = device_test::BuildOne<Cy_ExternalAPI>(app, "ExternalAPI", script);
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(app.Call("call"), "false");
    app.PumpPending();
    EXPECT_EQ(app.Call("read"), "onsuccess;");
}

TEST_F(ExternalAPITest, AnAbsentArgumentListAnswersNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*api, "onsuccess"));
    Cy_Variant accessible;
    EXPECT_EQ(api->method_isAccessable(nullptr, 1, accessible), 0);
    EXPECT_EQ(ResultOf(accessible), "unset");
    Cy_Variant executed;
    EXPECT_EQ(api->method_execExtAPI(nullptr, 3, executed), 0);
    EXPECT_EQ(ResultOf(executed), "unset");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

}  // namespace
