// The shared request and delivery road of the device objects, shown on a
// class made for the tests (TestDevice.h): a request posts only with a
// handler, completions arrive after the script returns and in posting
// order, a destroyed object hears nothing and is let go, mobile mode posts
// nothing and copies what a host posts, wrong counts answer their codes.
#include "tests/Core/TestDevice.h"
#include "tests/Support/DeviceApplication.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Registers "TestDevice" with the application, so its forms declare one.
bool RegisterTestDevice(device_test::DeviceApplication& app)
{
    Cy_ClassObjectBase* classObject = Cy_TestDevice::GetClassObject();
    if (!classObject)
        return false;
    classObject->SetClassName("TestDevice");
    return app.Registry().Find("TestDevice") || app.Registry().AddClassObject("TestDevice", classObject) != 0;
}

constexpr const char* kScript = R"(
var log = "";
function on_done(obj, e) { log += "ondone " + e.tag + ";"; }
function on_error(obj, e) { log += "onerror " + e.statuscode + " " + e.errormsg + ";"; }
function listen() {
    d.addEventHandler("ondone", on_done, this);
    d.addEventHandler("onerror", on_error, this);
}
function two() { listen(); var a = d.fail(); var b = d.start(5); return log + "/" + a + "/" + b; }
function read() { return log; }
function api() { return "" + (d instanceof ModuleAPI); }
function own() { return "" + (d instanceof TestDevice); }
)";

// An application with one TestDevice "d" on its form.
class DevicePattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!device_test::StartOrSkip(app))
            return;
        ASSERT_TRUE(RegisterTestDevice(app));
        form = app.Build("<TestDevice id=\"d\"/>", kScript);
        ASSERT_NE(form, nullptr);
        device = device_test::ObjectOf<Cy_TestDevice>(*form, "d");
        ASSERT_NE(device, nullptr);
    }

    // A method of the device by name: its code, the answer in result.
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return device->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    bool Start(int32_t tag)
    {
        Cy_Variant result;
        EXPECT_EQ(Call("start", {Cy_Variant(tag)}, result), 0);
        return result.ToBoolean();
    }
    // Pumps until the device's handlers have taken count messages.
    bool DeliveredBy(int count)
    {
        return app.PumpUntil([&] { return device->delivered >= count; });
    }

    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
    Cy_TestDevice* device = nullptr;
    Cy_EventRecorder recorder;
};

TEST_F(DevicePattern, TwoRequestsFireAfterTheScriptReturnsInPostingOrder)
{
    if (!device)
        return;
    // Desktop completions carry the infos' defaults, whatever was posted.
    EXPECT_EQ(app.Call("two"), "/true/true");
    ASSERT_TRUE(DeliveredBy(2));
    EXPECT_EQ(app.Call("read"), "onerror 0 ;ondone -1;");
    EXPECT_EQ(device->replacedCalls, 0);
}

TEST_F(DevicePattern, NoHandlerPostsNothingAndALaterHandlerBringsNothing)
{
    if (!device)
        return;
    const int32_t held = device->GetRefCount();
    EXPECT_FALSE(Start(1));
    EXPECT_EQ(device->GetRefCount(), held);
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnDone, "ondone"));
    app.PumpPending();
    EXPECT_EQ(device->delivered, 0);
    EXPECT_TRUE(recorder.lines.empty());
    // The handler now there, a request does post.
    EXPECT_TRUE(Start(1));
    ASSERT_TRUE(DeliveredBy(1));
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"ondone -1"});
}

TEST_F(DevicePattern, AnInactiveObjectNeitherPostsNorFires)
{
    if (!device)
        return;
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnDone, "ondone"));
    device->SetActive(0);
    EXPECT_FALSE(Start(1));
    // A message already on its way finds the object inactive.
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_TestDevice::kDoneNumber), 0);
    ASSERT_TRUE(DeliveredBy(1));
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(DevicePattern, AnObjectDestroyedBeforeDeliveryFiresNothingAndIsLetGo)
{
    if (!device)
        return;
    Cy_ObjectPtrT<Cy_TestDevice> keep(device);
    const int32_t held = device->GetRefCount();
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnDone, "ondone"));
    ASSERT_TRUE(Start(1));
    EXPECT_EQ(device->GetRefCount(), held + 1);
    device->OnDestroy();
    EXPECT_EQ(device->PeekEvent(Cy_TestDevice::kOnDone), nullptr);
    ASSERT_TRUE(DeliveredBy(1));
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(device->GetRefCount(), held);
}

TEST_F(DevicePattern, AFailedPostReleasesItsBlock)
{
    if (!device)
        return;
    const int32_t held = device->GetRefCount();
    // A window whose handle is gone (never made) refuses every message.
    Cy_ObjectPtrT<Cy_Window> gone(new Cy_Window());
    ASSERT_EQ(gone->GetWindowHandle(), nullptr);
    EXPECT_EQ(device->PostThrough(gone.Get()), -1);
    EXPECT_EQ(device->PostThrough(nullptr), -1);
    EXPECT_EQ(device->GetRefCount(), held);
}

TEST_F(DevicePattern, WrongCountsAnswerTheirCodesAndPostNothing)
{
    if (!device)
        return;
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnDone, "ondone"));
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnError, "onerror"));
    const int32_t held = device->GetRefCount();
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
    };
    const Case cases[] = {
        {"start", {}, CY_DEVICE_TOO_FEW_ARGS},
        {"start", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2))}, CY_DEVICE_TOO_MANY_ARGS},
        {"fail", {Cy_Variant(int32_t(1))}, CY_DEVICE_TOO_MANY_ARGS},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        EXPECT_EQ(Call(c.method, c.args, result), c.code) << c.method << " " << c.args.size();
        EXPECT_FALSE(result.ToBoolean()) << c.method;
    }
    // A value of the wrong kind: false, code 0, nothing posted.
    Cy_Variant result;
    EXPECT_EQ(Call("start", {Cy_Variant(Cy_XString("x"))}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(device->GetRefCount(), held);
    app.PumpPending();
    EXPECT_EQ(device->delivered, 0);
}

TEST_F(DevicePattern, MobileModePostsNothingAndCopiesWhatAHostPosts)
{
    if (!device)
        return;
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnDone, "ondone"));
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnError, "onerror"));
    device_test::MobileMode mobile;
    const int32_t held = device->GetRefCount();
    EXPECT_FALSE(Start(1));
    Cy_Variant result;
    EXPECT_EQ(Call("fail", {}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(device->GetRefCount(), held);

    struct Case {
        int32_t number;
        std::vector<Cy_Variant> values;
        const char* fired;
    };
    const Cy_XString text("text");
    // An array where an integer belongs: a nested list is never read.
    Cy_ObjectPtrT<Cy_VariantArrayObject> nested(new Cy_VariantArrayObject());
    Cy_Variant array;
    array.SetObject(nested.Get(), 0);
    const Case cases[] = {
        {Cy_TestDevice::kErrorNumber, {Cy_Variant(int32_t(1101)), Cy_Variant(text)}, "onerror 1101 text"},
        // One value, three, or the two swapped: the defaults.
        {Cy_TestDevice::kErrorNumber, {Cy_Variant(int32_t(1101))}, "onerror 0 "},
        {Cy_TestDevice::kErrorNumber, {Cy_Variant(int32_t(1101)), Cy_Variant(text), Cy_Variant(text)}, "onerror 0 "},
        {Cy_TestDevice::kErrorNumber, {Cy_Variant(text), Cy_Variant(int32_t(1101))}, "onerror 0 "},
        // A whole double counts as an integer; a fraction does not.
        {Cy_TestDevice::kErrorNumber, {Cy_Variant(1101.0), Cy_Variant(text)}, "onerror 1101 text"},
        {Cy_TestDevice::kDoneNumber, {Cy_Variant(int32_t(7))}, "ondone 7"},
        {Cy_TestDevice::kDoneNumber, {Cy_Variant(7.5)}, "ondone -1"},
        {Cy_TestDevice::kDoneNumber, {}, "ondone -1"},
        {Cy_TestDevice::kDoneNumber, {array}, "ondone -1"},
        {Cy_TestDevice::kErrorNumber, {array, Cy_Variant(text)}, "onerror 0 "},
    };
    for (const Case& c : cases) {
        recorder.lines.clear();
        const int before = device->delivered;
        ASSERT_EQ(device_test::PostListToObject(app, device, c.number, c.values), 0);
        ASSERT_TRUE(DeliveredBy(before + 1));
        EXPECT_EQ(recorder.lines, std::vector<std::string>{c.fired}) << c.number << " " << c.values.size();
    }
    EXPECT_EQ(device->GetRefCount(), held);
}

TEST_F(DevicePattern, ARepeatedMessageNumberKeepsTheLaterRow)
{
    if (!device)
        return;
    const _MAP_OBJMESSAGE_INFO* row = device->FindObjMessageInfo(Cy_TestDevice::kDoneNumber);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->info.handler.byValue, static_cast<CY_METHOD_HANDLER>(&Cy_TestDevice::msg_done));
    EXPECT_EQ(Cy_TestDevice::GetMessageMap().Table(Cy_TestDevice::GetMessageRows()).GetCount(), 2u);
    EXPECT_EQ(device->FindObjMessageInfo(4103), nullptr);
    ASSERT_TRUE(recorder.Watch(*device, Cy_TestDevice::kOnDone, "ondone"));
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_TestDevice::kDoneNumber), 0);
    ASSERT_TRUE(DeliveredBy(1));
    EXPECT_EQ(device->replacedCalls, 0);
    EXPECT_EQ(recorder.lines.size(), 1u);
}

// A script names "ModuleAPI" and the registered name; "DeviceInterface"
// is no registered class a script could name, so the object answers it.
TEST_F(DevicePattern, InstanceTestsAgainstTheBaseNamesHold)
{
    if (!device)
        return;
    EXPECT_EQ(app.Call("api"), "true");
    EXPECT_EQ(app.Call("own"), "true");
    for (const char* name : {"DeviceInterface", "ModuleAPI", "TestDevice"})
        EXPECT_EQ(device->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(device->IsInstanceOf(Cy_DeviceInterface::_TypeCode()), 1);
    EXPECT_EQ(device->IsInstanceOf(Cy_ModuleAPI::_TypeCode()), 1);
    EXPECT_EQ(device->IsInstanceOf("Vibrator"), 0);
}

}  // namespace
