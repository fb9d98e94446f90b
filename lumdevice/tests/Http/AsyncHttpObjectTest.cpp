// The HTTP object: its settings and rows, requests that transfer nothing,
// and the two completions a mobile host posts.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"
#include "lumdevice/Http/Cy_AsyncHttpObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;
using device_test::Write;

// Runs the HTTP object in a served application and checks it from outside, through property text,
// method return codes and logged events. Each test calls Start first and returns at once when it
// answers false, since device is used right after. Tests about events attach the log before they
// call or post, then pump the application, because a posted completion reaches its handler only
// while messages are pumped. Mobile mode decides whether the posted values end up in the event
// info.
class AsyncHttpObjectTest : public device_test::OneDeviceTest<Cy_AsyncHttpObject> {
protected:
    // The qualified call is needed because this Start hides the base's one.
    bool Start() { return OneDeviceTest::Start("AsyncHttpObject"); }
};

TEST_F(AsyncHttpObjectTest, RowsAndDefaults)
{
    if (!Start())
        return;
    EXPECT_EQ(Read(*device, "retry"), "3");
    EXPECT_EQ(Read(*device, "timeout"), "30");
    const device_test::PropRowExpected rows[] = {
        {"retry", 0, "Retry Property", "3", nullptr, 0, 2, true},
        {"timeout", 0, "Timeout Property", "30", nullptr, 0, 2, true},
        device_test::EventRowExpected("onsuccess", "onsuccess(obj:Object, e:lumetra.HttpObjectEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.HttpObjectErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*device, rows);
    const device_test::MethodRowExpected methods[] = {
        {"download", 2, "download(strUrl, objAsyncVFile)"},
        {"upload", 2, "upload(strUrl, objAsyncVFiles)"},
    };
    device_test::ExpectMethodRows(*device, methods);
    // Ties the two message numbers to their events; the tests below post by number and expect
    // these names.
    EXPECT_EQ(device_test::MessageEvent(*device, Cy_AsyncHttpObject::kMsgSuccess), "onsuccess");
    EXPECT_EQ(device_test::MessageEvent(*device, Cy_AsyncHttpObject::kMsgError), "onerror");
}

TEST_F(AsyncHttpObjectTest, SettingsStoreIntegers)
{
    if (!Start())
        return;
    // Values are converted to integers on writing: 2.9 is cut to 2, the text "12" becomes 12 and
    // "abc" becomes 0. The -4 comes back as it is, so retry has no lower limit at zero.
    struct Row {
        const char* property;
        Cy_Variant written;
        const char* read;
    } const rows[] = {
        {"retry", Cy_Variant(int32_t(0)), "0"},    {"retry", TextValue("12"), "12"},
        {"retry", Cy_Variant(int32_t(-4)), "-4"},  {"timeout", Cy_Variant(2.9), "2"},
        {"timeout", TextValue("abc"), "0"},        {"timeout", Cy_Variant(int32_t(600)), "600"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.property) + " = " + device_test::Text(row.written.ToString()));
        // Text that is no number still answers 0; the caller sees no error, only the stored 0.
        EXPECT_EQ(Write(*device, row.property, row.written), 0);
        EXPECT_EQ(Read(*device, row.property), row.read);
    }
}

// With handlers on both events, neither request posts anything, whatever
// its arguments.
TEST_F(AsyncHttpObjectTest, RequestsTransferNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onsuccess"));
    ASSERT_TRUE(log.Listen(*device, "onerror"));
    const int32_t held = device->GetRefCount();
    // The method table declares two arguments, yet none and three are accepted as well with code
    // 0.
    const std::vector<std::vector<Cy_Variant>> argLists = {
        {TextValue("http://127.0.0.1:1/file"), Cy_Variant(int32_t(1))},
        {},
        {TextValue("x"), TextValue("y"), TextValue("z")},
    };
    for (const char* method : {"download", "upload"})
        for (const auto& args : argLists) {
            Cy_Variant result;
            EXPECT_EQ(Invoke(*device, method, args, &result), 0) << method << " with " << args.size();
            EXPECT_TRUE(result.IsEmpty());
        }
    // Compared before pumping, because delivery could release a reference that a queued message
    // held and so hide it.
    EXPECT_EQ(device->GetRefCount(), held) << "nothing posted";
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

TEST_F(AsyncHttpObjectTest, MobileCompletions)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onsuccess"));
    ASSERT_TRUE(log.Listen(*device, "onerror"));
    struct Row {
        bool mobile;
        std::vector<Cy_Variant> values;
        int32_t reason;
    };
    // The reason is the first value, and only if it is an integer and mobile mode is on. So 7
    // gives 7 with or without a second value, while the text "7", an empty list and a desktop host
    // all give 0.
    const Row rows[] = {
        {true, {Cy_Variant(int32_t(7))}, 7},
        {true, {Cy_Variant(int32_t(7)), TextValue("more")}, 7},
        {true, {TextValue("7")}, 0},
        {true, {}, 0},
        {false, {Cy_Variant(int32_t(7))}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.values.size()) + (row.mobile ? " mobile" : " desktop"));
        // Mobile mode lasts as long as this object. Declared inside the loop, it ends with its
        // row, so the desktop row runs without it.
        std::optional<device_test::MobileMode> mobile;
        if (row.mobile)
            mobile.emplace();
        const auto* info = device_test::PostForInfo<Cy_AsyncHttpObjectEventInfo>(
            app, log, device, Cy_AsyncHttpObject::kMsgSuccess, row.values, "onsuccess");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->reason, row.reason);
    }
    // The text counts only after an integer code: 5 alone gives 5 and no text, but "5" as text
    // drops the "x" behind it too.
    const device_test::ErrorRow errors[] = {
        {true, {Cy_Variant(int32_t(5)), TextValue("x")}, 5, "x"},
        {true, {Cy_Variant(int32_t(5))}, 5, ""},
        {true, {TextValue("5"), TextValue("x")}, 0, ""},
        {false, {Cy_Variant(int32_t(5)), TextValue("x")}, 0, ""},
    };
    device_test::ExpectErrorRows<Cy_AsyncHttpObjectErrorEventInfo>(app, log, device, Cy_AsyncHttpObject::kMsgError,
                                                                    "onerror", errors);
}

// Switched off, or without a handler, a posted completion fires nothing.
TEST_F(AsyncHttpObjectTest, CompletionsNeedAnActiveObjectWithHandlers)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onsuccess"));
    device->SetActive(0);
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_AsyncHttpObject::kMsgSuccess), 0);
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_AsyncHttpObject::kMsgError), 0);
    // Pumped while the object is still off; a success left in the queue could otherwise arrive
    // after it is switched on again.
    app.PumpPending();
    device->SetActive(1);
    // The object is active now, but only onsuccess has a handler, so this error covers the other
    // half of the rule.
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_AsyncHttpObject::kMsgError), 0);
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

}  // namespace
