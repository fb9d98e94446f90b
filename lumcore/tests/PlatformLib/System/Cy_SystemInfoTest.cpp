// The system object: its rows, the facts it reads from the system
// utilities, the argument checks of its methods with their codes, the
// coordinate conversion of components and of user class wrappers, the
// phone-number check, the sound path, what the shell and runtime starts
// may be given, and the platform global's "system" property as scripts
// read it.
#include "lumcore/PlatformLib/System/Cy_SystemInfo.h"

#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The first two codes have the top bit set, so they are written unsigned and cast, and they arrive
// as negative int32_t values; the other two are positive. A failure therefore shows as a nonzero
// code, not as a negative one, and the tests compare the exact value.
constexpr int32_t kMoreArguments = int32_t(0x8500012Bu);
constexpr int32_t kTooManyArguments = int32_t(0x85000030u);
constexpr int32_t kWrongType = 0x05000001;
constexpr int32_t kOutOfRange = 0x05000002;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

// Callers keep their own pointer to the object while the variant is in use, so the tests do not
// rely on the variant to keep it alive.
Cy_Variant Object(const Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

// GetString may give null, which std::string cannot be built from, so null becomes "". Str
// therefore cannot tell null text from empty text; a test that cares checks the variant's tag as
// well.
std::string Str(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    return text.GetString() ? text.GetString() : "";
}

// A monitor left of the primary one, so the indexes tell them apart.
void UseTwoMonitors()
{
    // Each entry is the full rectangle, a smaller one within it, and the primary flag. Index 1 is
    // 1280 by 1024 and index 2 is 1920 by 1080, so sizes, signs and the primary flag all show
    // which monitor answered.
    plat::headless::SetMonitors({
        {RECT{-1280, 0, 0, 1024}, RECT{-1280, 0, 0, 1000}, false},
        {RECT{0, 0, 1920, 1080}, RECT{0, 40, 1920, 1080}, true},
    });
}

// Each test gets a new system object with no owner. The monitors and the mobile device flag are
// not part of that object but outlive the test, so they are put back after each one.
class Cy_SystemInfoTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // This runs even when a failed ASSERT leaves the test body early, so a changed monitor
        // layout or device flag does not reach the next test.
        plat::headless::Reset();
        Cy_ParsedCmd::SetMobileDevice(0);
    }

    // The result goes in as well as out: whatever the caller put there stays unless the method
    // writes to it. Tests preset "untouched" to see whether a failed or valueless call left it
    // alone. The arguments are taken by value because CallMethod gets a plain pointer into the
    // vector.
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return system->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    Cy_ObjectPtrT<Cy_SystemInfo> system{new Cy_SystemInfo};
};

}  // namespace

TEST_F(Cy_SystemInfoTest, RowsAreFifteenReadOnlyFactsAndTwentyFourMethods)
{
    EXPECT_STREQ(system->GetTypeName(), "SystemInfo");
    EXPECT_EQ(system->IsInstanceOf("SystemInfo"), 1);
    EXPECT_EQ(system->IsInstanceOf(Cy_SystemInfo::_TypeCode()), 1);
    EXPECT_EQ(system->IsInstanceOf("Object"), 1);

    const char* const properties[] = {"monitorcount",     "computername",      "cpuarchitecture", "cputype",
                                      "cpucount",         "osversion",         "loginuser",       "locale",
                                      "navigatorname",    "navigatorversion",  "mobileproducttype",
                                      "mobilephonenumber", "taskbarsize",      "mobileuniqueid",  "mobileorientation"};
    const char* const methods[] = {"print",           "getCursorX",      "getCursorY",      "getScreenWidth",
                                   "getScreenHeight", "getScreenResolution", "getScreenRect", "isPrimaryMonitor",
                                   "getMonitorIndex", "clearClipboard",  "getClipboard",    "setClipboard",
                                   "execBrowser",     "convertRealPath", "execShell",       "getHostName",
                                   "clientToScreenX", "clientToScreenY", "screenToClientX", "screenToClientY",
                                   "execLumetra",     "play",            "getMemoryStatus", "makeCall"};
    Cy_ObjectPtr plain(new Cy_Object);
    // Counting against a plain Cy_Object takes the inherited rows out, leaving those the system
    // object adds. A new property or method needs both its name in the list above and a higher
    // count here.
    EXPECT_EQ(system->GetObjPropMapCount() - plain->GetObjPropMapCount(), 15);
    EXPECT_EQ(system->GetObjMethodMapCount() - plain->GetObjMethodMapCount(), 24);
    for (const char* name : properties) {
        const _MAP_OBJPROP_INFO* row = system->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        // Read-only is checked from two sides: the row carries no setter, and an actual
        // SetProperty further down comes back with a nonzero code.
        EXPECT_EQ(row->info.setter.byValue, nullptr) << name;
        Cy_Variant value;
        EXPECT_EQ(system->GetProperty(Cy_XString(name), value), 0) << name;
        EXPECT_NE(system->SetProperty(Cy_XString(name), Int(1)), 0) << name;
    }
    for (const char* name : methods)
        EXPECT_NE(system->FindObjMethodInfo(name), nullptr) << name;
}

TEST_F(Cy_SystemInfoTest, PropertiesReadTheSystemUtilities)
{
    UseTwoMonitors();
    // EXPECT rather than ASSERT lets the lambda still return a value, since ASSERT may only be
    // used in functions returning void. A failed read is reported by name and the remaining
    // properties are still checked.
    auto read = [&](const char* name) {
        Cy_Variant value;
        EXPECT_EQ(system->GetProperty(Cy_XString(name), value), 0) << name;
        return value;
    };
    EXPECT_EQ(read("monitorcount").GetInt32Raw(), 2);
    // Facts about the machine are compared with what Cy_SystemUtil reports, not with fixed text,
    // so the test holds on whatever host runs it.
    EXPECT_EQ(read("cpucount").GetInt32Raw(), Cy_SystemUtil::GetCpuCount());
    EXPECT_EQ(Str(read("computername")), Cy_SystemUtil::GetComName().GetString());
    EXPECT_EQ(Str(read("osversion")), Cy_SystemUtil::GetOsVersion().GetString());
    EXPECT_EQ(Str(read("cpuarchitecture")), Cy_SystemUtil::GetCpuVender().GetString());
    EXPECT_EQ(Str(read("locale")), Cy_SystemUtil::GetLocale().GetString());
    // The value is 0 even though the primary monitor's second rectangle starts 40 lower than its
    // full one; the gap in the layout does not show here.
    EXPECT_EQ(read("taskbarsize").GetInt32Raw(), 0);
    for (const char* empty : {"mobileproducttype", "mobilephonenumber", "mobileuniqueid"}) {
        // The tag is checked because Str alone would also give "" for null text; these properties
        // must answer with a real, empty string.
        EXPECT_EQ(read(empty).GetTag(), CY_VT_STRING) << empty;
        EXPECT_EQ(Str(read(empty)), "") << empty;
    }
    EXPECT_EQ(Str(read("mobileorientation")), "Portrait");
    EXPECT_EQ(Cy_SystemInfo::OrientationKeywords().ConvToValue("LandscapeRight", -1), 3);
    EXPECT_EQ(Str(read("navigatorversion")), "9.2");
    // Without an owner the engine counts as its own program.
    EXPECT_EQ(Str(read("navigatorname")), "lumetra platform");
}

// The host kind names the navigator; a kind without a name leaves the
// value as it was, and the version is the same on every host.
TEST_F(Cy_SystemInfoTest, NavigatorNameFollowsTheOwnersHost)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_Variant held;
    ASSERT_EQ(global->GetProperty(Cy_XString("system"), held), 0);
    Cy_Object* own = held.ToObject();
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->IsInstanceOf(Cy_SystemInfo::_TypeCode()));
    // The object knows the global it came from, and the navigator name below is taken from that
    // owner's host mode.
    EXPECT_EQ(static_cast<Cy_SystemInfo*>(own)->GetOwner(), global.Get());
    Cy_Variant again;
    global->GetProperty(Cy_XString("system"), again);
    EXPECT_EQ(again.ToObject(), own);  // one object for the life of the global
    EXPECT_NE(global->SetProperty(Cy_XString("system"), Int(1)), 0);

    // Modes 0 to 2 have names. For 3 and -1 the getter still succeeds but writes nothing, so the
    // preset "kept" comes back.
    const struct {
        int32_t mode;
        const char* name;
    } rows[] = {{0, "lumetra platform"}, {1, "lumetra platform ActiveX"}, {2, "lumetra platform PlugIn"},
                {3, "kept"}, {-1, "kept"}};
    for (const auto& row : rows) {
        global->SetHostMode(row.mode);
        // Preset anew in each pass; otherwise the name from mode 2 would still be there for mode 3
        // and hide whether the getter wrote anything.
        Cy_Variant name = Text("kept");
        ASSERT_EQ(own->GetProperty(Cy_XString("navigatorname"), name), 0);
        EXPECT_EQ(Str(name), row.name) << row.mode;
        Cy_Variant version;
        own->GetProperty(Cy_XString("navigatorversion"), version);
        EXPECT_EQ(Str(version), "9.2");
    }
    // A script may keep the object past its global: it then has no owner.
    Cy_ObjectPtr kept(own);
    // The kept pointer has to be taken before this, since own is a raw pointer that holds nothing
    // alive. Once the global is gone the owner must read as null, not as the address of a
    // destroyed object.
    global.Release();
    EXPECT_EQ(static_cast<Cy_SystemInfo*>(kept.Get())->GetOwner(), nullptr);
}

TEST_F(Cy_SystemInfoTest, MonitorMethodsCheckTheIndex)
{
    UseTwoMonitors();
    // Because an empty result stands for "untouched", a row of this table cannot expect a call to
    // answer with empty text.
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        std::string result;  // "" when the result must stay as it was
    };
    // Indexes count from 1. Zero, negatives and text that is no number are out of range, while "2"
    // as text works like 2. An index past the last monitor is no error: 3 gives "0 0" or "false".
    // Point (-5, 5) lies on the left monitor, so 1; (5000, 5) lies on neither and gives 2. The
    // width is 1280 + 1920 = 3200, the height the larger of 1024 and 1080.
    const std::vector<Row> rows = {
        {"getScreenResolution", {}, kMoreArguments, ""},
        {"getScreenResolution", {Int(0)}, kOutOfRange, ""},
        {"getScreenResolution", {Int(-4)}, kOutOfRange, ""},
        {"getScreenResolution", {Text("x")}, kOutOfRange, ""},
        {"getScreenResolution", {Int(1)}, 0, "1280 1024"},
        {"getScreenResolution", {Text("2")}, 0, "1920 1080"},
        {"getScreenResolution", {Int(3)}, 0, "0 0"},
        {"getScreenRect", {}, kMoreArguments, ""},
        {"getScreenRect", {Int(0)}, kOutOfRange, ""},
        {"isPrimaryMonitor", {}, kMoreArguments, ""},
        {"isPrimaryMonitor", {Int(0)}, kOutOfRange, ""},
        {"isPrimaryMonitor", {Int(1)}, 0, "false"},
        {"isPrimaryMonitor", {Int(2)}, 0, "true"},
        {"isPrimaryMonitor", {Int(3)}, 0, "false"},
        {"getMonitorIndex", {Int(5)}, kMoreArguments, ""},
        {"getMonitorIndex", {Int(-5), Int(5)}, 0, "1"},
        {"getMonitorIndex", {Int(5000), Int(5)}, 0, "2"},
        {"getScreenWidth", {}, 0, "3200"},
        {"getScreenHeight", {}, 0, "1080"},
    };
    for (const Row& row : rows) {
        // Several rows share a method name, so the argument count is added to the trace to narrow
        // down which one failed.
        SCOPED_TRACE(std::string(row.method) + " " + std::to_string(row.args.size()));
        Cy_Variant result = Text("untouched");
        EXPECT_EQ(Call(row.method, row.args, result), row.code);
        EXPECT_EQ(Str(result), row.result.empty() ? "untouched" : row.result);
    }

    Cy_Variant result;
    ASSERT_EQ(Call("getScreenRect", {Int(1)}, result), 0);
    Cy_Object* object = result.ToObject();
    // The type is asserted before the static_cast, which checks nothing at run time and would
    // misread another object.
    ASSERT_TRUE(object && object->IsInstanceOf(Cy_RectObject::_TypeCode()));
    const Cy_Rect& rect = static_cast<Cy_RectObject*>(object)->rect;
    EXPECT_EQ(rect, Cy_Rect(-1280, 0, 0, 1024));
    // An index past the last monitor still succeeds and still gives a rectangle object, an empty
    // one, so a script can read its sides without testing for null first.
    ASSERT_EQ(Call("getScreenRect", {Int(9)}, result), 0);
    EXPECT_EQ(static_cast<Cy_RectObject*>(result.ToObject())->rect, Cy_Rect());
}

TEST_F(Cy_SystemInfoTest, ArgumentCountsOfTheOtherMethods)
{
    // Each of these needs at least one argument. With none, the count check ends the call before
    // the result is written.
    for (const char* method : {"getClipboard", "execBrowser", "convertRealPath", "execShell", "getHostName",
                               "execLumetra", "getMemoryStatus"}) {
        Cy_Variant result = Text("untouched");
        EXPECT_EQ(Call(method, {}, result), kMoreArguments) << method;
        EXPECT_EQ(Str(result), "untouched") << method;
    }
    // These answer false even when they fail.
    for (const char* method : {"setClipboard", "play", "makeCall"}) {
        Cy_Variant result = Text("untouched");
        EXPECT_EQ(Call(method, {}, result), kMoreArguments) << method;
        // The preset is text, so a boolean tag proves that the method replaced it with false even
        // though the call returned an error code.
        EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN) << method;
        EXPECT_FALSE(result.ToBoolean()) << method;
    }
    Cy_Variant result = Text("untouched");
    // print accepts its argument and reports success but gives no value, so the caller's variant
    // stays as it was.
    EXPECT_EQ(Call("print", {Text("anything")}, result), 0);
    EXPECT_EQ(Str(result), "untouched");

    ASSERT_EQ(Call("getHostName", {Int(0)}, result), 0);
    Cy_XString host;
    Cy_SystemUtil::GetHostName(host);
    EXPECT_EQ(Str(result), host.GetString());
    // The %EXECUTE% prefix is replaced by the executable's folder as GetExecutePath gives it, and
    // the rest follows directly with no separator put in between.
    ASSERT_EQ(Call("convertRealPath", {Text("%EXECUTE%sound.wav")}, result), 0);
    EXPECT_EQ(Str(result), std::string(Cy_SystemUtil::GetExecutePath().GetString()) + "sound.wav");
    ASSERT_EQ(Call("getMemoryStatus", {Text("TotalPhysical")}, result), 0);
    EXPECT_GT(result.GetInt32Raw(), 0);
    // An unknown name is no error: the code is 0 and the value 0. The variant still held the
    // positive size from the call before, so reading 0 shows that this call wrote it.
    ASSERT_EQ(Call("getMemoryStatus", {Text(" TotalPhysical")}, result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 0);  // the name is not trimmed
}

TEST_F(Cy_SystemInfoTest, ClipboardMethodsTrimOnlyTheNameTheyRead)
{
    Cy_Variant result;
    EXPECT_EQ(Call("clearClipboard", {}, result), 0);
    EXPECT_EQ(Call("setClipboard", {Text("CF_TEXT"), Text("copied")}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    // Reading trims the name, so the padded form finds the text stored under "CF_TEXT".
    ASSERT_EQ(Call("getClipboard", {Text("  CF_TEXT ")}, result), 0);
    EXPECT_EQ(Str(result), "copied");
    // setClipboard takes the name as given: a padded one is none of the three.
    EXPECT_EQ(Call("setClipboard", {Text(" CF_TEXT"), Text("other")}, result), 0);
    result = Text("untouched");
    // The padded setClipboard returned 0 but stored nothing under this name, and the earlier
    // "copied" is gone as well. getClipboard then also returns 0 and leaves the result alone, so a
    // caller cannot tell an empty clipboard by the code.
    ASSERT_EQ(Call("getClipboard", {Text("CF_TEXT")}, result), 0);
    EXPECT_EQ(Str(result), "untouched");
    EXPECT_EQ(Call("setClipboard", {Text("CF_TEXT")}, result), kMoreArguments);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(Call("clearClipboard", {}, result), 0);
}

TEST_F(Cy_SystemInfoTest, CoordinatesConvertOnlyForComponents)
{
    // Four kinds of target: a component, a user class wrapper whose super object is that
    // component, a wrapper with no super object, and an object that is no component. Only the
    // first two can be converted.
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_ObjectPtrT<Cy_UserInstanceCreator> wrapper(new Cy_UserInstanceCreator);
    wrapper->SetSuperObject(component.Get());
    Cy_ObjectPtrT<Cy_UserInstanceCreator> empty(new Cy_UserInstanceCreator);
    Cy_ObjectPtr plain(new Cy_Object);
    for (const char* method : {"clientToScreenX", "clientToScreenY", "screenToClientX", "screenToClientY"}) {
        SCOPED_TRACE(method);
        Cy_Variant result = Text("untouched");
        // A missing coordinate is reported as too few arguments even though the component itself
        // is valid.
        EXPECT_EQ(Call(method, {Object(component.Get())}, result), kMoreArguments);
        EXPECT_EQ(Call(method, {Text("x"), Int(1)}, result), kWrongType);
        EXPECT_EQ(Call(method, {Int(3), Int(1)}, result), kWrongType);
        EXPECT_EQ(Call(method, {Object(plain.Get()), Int(1)}, result), kWrongType);
        EXPECT_EQ(Call(method, {Object(empty.Get()), Int(1)}, result), kWrongType);
        EXPECT_EQ(Str(result), "untouched");
        // A component without a window: its own coordinates, nothing added.
        ASSERT_EQ(Call(method, {Object(component.Get()), Int(17)}, result), 0);
        EXPECT_EQ(result.GetInt32Raw(), 17);
        // The wrapper stands for the component it wraps, and the coordinate may be text: "-9" is
        // converted to the number -9.
        ASSERT_EQ(Call(method, {Object(wrapper.Get()), Text("-9")}, result), 0);
        EXPECT_EQ(result.GetInt32Raw(), -9);
    }
    // The link is cut while both objects are still alive, so the destructors at the end of the
    // scope run without it.
    wrapper->SetSuperObject(nullptr);
}

// Toward the screen the window's origin is added to the component's place
// in its window; back toward the component, the screen point is taken as
// it is.
TEST_F(Cy_SystemInfoTest, CoordinatesCountFromTheComponentsWindow)
{
    plat::headless::Reset();
    Cy_ObjectPtrT<Cy_TestComponent> form(new Cy_TestComponent);
    Cy_ObjectPtrT<Cy_TestComponent> field(new Cy_TestComponent);
    Cy_ObjectPtrT<Cy_ContainerCanvas> root(new Cy_ContainerCanvas);
    Cy_ObjectPtrT<Cy_ContainerCanvas> inner(new Cy_ContainerCanvas);
    form->canvas = root.Get();
    field->canvas = inner.Get();
    root->Create(form.Get(), nullptr, nullptr, Cy_Rect(0, 0, 300, 200), 0, 0);
    // The inner canvas is a child of the root at (10, 20), which makes that the field's place in
    // its window.
    inner->Create(field.Get(), root.Get(), nullptr, Cy_Rect(10, 20, 60, 50), 0, 0);
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    window->AttachCanvas(root.Get(), 0);
    ASSERT_EQ(window->Create(0x10000000 | 0x80000000, 100, 50, 300, 200, nullptr), 1);
    // Only the root canvas is attached to the window, so the field has to find the window through
    // its parent canvas. Without this the conversions would add nothing, as for a component with
    // no window.
    ASSERT_EQ(field->GetWindow(), window.Get());
    Cy_Rect frame;
    window->GetWindowRect(frame);
    // The expected values below use 100 and 50 as literals, so a window placed anywhere else must
    // stop the test here.
    ASSERT_EQ(frame.left, 100);
    ASSERT_EQ(frame.top, 50);

    struct Row {
        const char* method;
        int32_t coordinate;
        int32_t expected;
    };
    const Cy_Point back = field->Screen2Component(Cy_Point(113, 74));
    // For x, 3 inside the field plus its place 10 plus the window's 100 is 113; for y, 4 + 20 + 50
    // is 74. The way back feeds in those same two numbers. Each method gets one coordinate only,
    // so the last row converts (0, 74) and looks at y alone.
    const Row rows[] = {
        {"clientToScreenX", 3, 10 + 3 + 100},
        {"clientToScreenY", 4, 20 + 4 + 50},
        {"screenToClientX", 113, back.x},
        {"screenToClientY", 74, field->Screen2Component(Cy_Point(0, 74)).y},
    };
    for (const Row& row : rows) {
        Cy_Variant result;
        ASSERT_EQ(Call(row.method, {Object(field.Get()), Int(row.coordinate)}, result), 0) << row.method;
        EXPECT_EQ(result.GetInt32Raw(), row.expected) << row.method;
    }
    // This closes the round trip: 113 - 100 - 10 = 3 and 74 - 50 - 20 = 4. Screen2Component takes
    // off both the window's origin and the field's place itself, so the system object must not
    // subtract either beforehand.
    EXPECT_EQ(back, Cy_Point(3, 4));

    window->Destroy();
    MSG msg{};
    // Messages still queued after Destroy are dispatched while the window and canvas objects
    // exist, before anything is detached.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    window->DetachCanvas();
    // The canvases are declared after the components and so their pointers go out of scope first;
    // clearing these fields keeps the components from referring to them at their own end.
    form->canvas = nullptr;
    field->canvas = nullptr;
}

// A number is callable only on a touch device, as digits alone once
// trimmed, with a boolean flag if one is given. No call is ever placed.
TEST_F(Cy_SystemInfoTest, MakeCallChecksTheNumber)
{
    Cy_Variant flag(true);
    Cy_Variant numberText = Text("1234");
    Cy_Variant byReference;
    // The variant refers to numberText instead of holding text, as a script variable passed by
    // reference may; makeCall must look through it. numberText has to stay alive while the rows
    // are used.
    byReference.SetReference(&numberText);
    struct Row {
        std::vector<Cy_Variant> args;
        bool onDevice;
        bool offDevice;
    };
    // Blanks around the number are trimmed, but a blank, hyphen, plus sign or line break within it
    // refuses it. Empty text passes, as it contains nothing but digits. The type counts too: the
    // integer 1234 is refused, and so is a flag given as 1 or "true". Whether a real boolean flag
    // is true or false makes no difference.
    const std::vector<Row> rows = {
        {{Text("1234")}, true, false},
        {{Text(" 0123456789 \t")}, true, false},
        {{Text("")}, true, false},
        {{byReference}, true, false},
        {{Text("12 34")}, false, false},
        {{Text("12-34")}, false, false},
        {{Text("+1234")}, false, false},
        {{Text("1234\n5")}, false, false},
        {{Int(1234)}, false, false},
        {{Text("1234"), Int(1)}, false, false},
        {{Text("1234"), Text("true")}, false, false},
        {{Text("1234"), flag}, true, false},
        {{Text("1234"), Cy_Variant(false)}, true, false},
    };
    for (int device : {1, 0}) {
        Cy_ParsedCmd::SetMobileDevice(device);
        for (size_t i = 0; i < rows.size(); ++i) {
            Cy_Variant result = Text("untouched");
            // A refused number is an answer, not an error: the code is 0 in every row and only the
            // boolean differs.
            ASSERT_EQ(Call("makeCall", rows[i].args, result), 0) << i;
            EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN) << i;
            EXPECT_EQ(result.ToBoolean(), device ? rows[i].onDevice : rows[i].offDevice) << "row " << i;
        }
    }
    // The device flag is on again so that the argument count is the only reason left for the
    // answer false.
    Cy_ParsedCmd::SetMobileDevice(1);
    Cy_Variant result;
    EXPECT_EQ(Call("makeCall", {Text("1234"), flag, flag}, result), kTooManyArguments);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    EXPECT_FALSE(result.ToBoolean());
}

// A name starting with "." counts from the documents folder, joined to it
// without the process changing its folder; only an existing regular file
// is a sound, and without sound output nothing plays.
TEST_F(Cy_SystemInfoTest, PlayFindsRelativeSoundsInTheDocumentsFolder)
{
    // The process id in the folder name keeps test programs running at the same time out of each
    // other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sysinfo-play-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "docs" / "sounds");
    std::ofstream(root / "docs" / "sounds" / "ding.wav") << "RIFF";
    std::ofstream(root / "outside.wav") << "RIFF";
    const char* previous = std::getenv("XDG_DOCUMENTS_DIR");
    // The text is copied because setenv may invalidate the pointer getenv returned. After that,
    // previous only tells whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DOCUMENTS_DIR", (root / "docs").c_str(), 1);
    const std::filesystem::path before = std::filesystem::current_path();

    const std::string ding = (root / "docs" / "sounds" / "ding.wav").string();
    struct Row {
        const char* text;
        std::string path;
    };
    // Leading blanks are dropped, backslashes become slashes, and "." and ".." steps are resolved,
    // so three spellings give the same path. "../outside.wav" starts with "." too, so it is joined
    // to docs and comes out one folder above it.
    const Row rows[] = {
        {"./sounds/ding.wav", ding},
        {"  .\\sounds\\ding.wav", ding},
        {"./sounds/../sounds/ding.wav", ding},
        {"../outside.wav", (root / "outside.wav").string()},
        {"./sounds", ""},          // a folder is no sound
        {"./sounds/none.wav", ""},
        {"", ""},
    };
    for (const Row& row : rows) {
        // GetString may give null when no file was found; the ?: operator, a GNU extension, turns
        // that into "" before the std::string is built.
        EXPECT_EQ(std::string(Cy_SystemInfo::SoundFilePath(Cy_XString(row.text)).GetString() ?: ""), row.path)
            << row.text;
        Cy_Variant result = Text("untouched");
        // Finding the file and playing it are separate matters: the code is 0 and the answer false
        // both for ding.wav, which exists, and for names that lead nowhere.
        ASSERT_EQ(Call("play", {Text(row.text)}, result), 0) << row.text;
        EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
        EXPECT_FALSE(result.ToBoolean()) << row.text;
    }
    // A full path does not start with "." and comes back unchanged, without the documents folder.
    EXPECT_EQ(std::string(Cy_SystemInfo::SoundFilePath(Cy_XString(ding.c_str())).GetString() ?: ""), ding);
    EXPECT_EQ(std::filesystem::current_path(), before);

    // A variable that was unset must be removed again, not set to empty text, since the two can
    // mean different things to later readers.
    if (previous)
        setenv("XDG_DOCUMENTS_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_DOCUMENTS_DIR");
    std::filesystem::remove_all(root);
}

// Program names are refused in any case before the opener is asked; other
// targets go to the opener, which finds nothing to open here.
TEST_F(Cy_SystemInfoTest, ExecShellRefusesProgramsInAnyCase)
{
    // None of these files need exist, as the refusal goes by the ending of the name alone.
    for (const char* target : {"setup.exe", "SETUP.EXE", "Setup.Exe", "run.sh", "tool.BAT", "app.desktop"}) {
        Cy_Variant result = Text("untouched");
        EXPECT_EQ(Call("execShell", {Text(target)}, result), kOutOfRange) << target;
        EXPECT_EQ(Str(result), "untouched");
    }
    Cy_Variant result;
    // Code 0 says that the argument was accepted, not that something opened: the file named here
    // does not exist.
    EXPECT_EQ(Call("execShell", {Text("/nonexistent/report.txt")}, result), 0);
    EXPECT_EQ(Call("execBrowser", {Text("file:///etc/passwd")}, result), 0);
}

// The runtime beside the executable gets the text cut into arguments, as
// its own command line would be; nothing reads it as a shell command.
TEST_F(Cy_SystemInfoTest, ExecLumetraPassesTheTextAsArguments)
{
    const std::filesystem::path runtime = std::filesystem::path(Cy_SystemUtil::GetExecutePath().GetString()) / "lumetra";
    // The test writes its own script under this name and deletes it afterwards, so it must not run
    // where a real runtime would be overwritten.
    if (std::filesystem::exists(runtime))
        GTEST_SKIP() << "a runtime stands beside the test program";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sysinfo-lumetra-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    const std::string out = (root / "args.txt").string();
    const std::string marker = (root / "ran-a-shell").string();
    {
        std::ofstream script(runtime);
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n";
    }
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    Cy_Variant result = Text("untouched");
    // The text mixes a quoted pair of words with a semicolon and a $(id). Run by a shell, it would
    // create the marker file; cut into arguments, it is six plain strings.
    const std::string text = out + " \"two words\" ; touch " + marker + " $(id)";
    EXPECT_EQ(Call("execLumetra", {Text(text.c_str())}, result), 0);
    EXPECT_EQ(Str(result), "untouched");
    // Wait for the child to have written its arguments.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // execLumetra returns without waiting for the child, so the test has to. If the file does not
    // appear within 20 seconds the loop ends, and the comparison below fails on empty text.
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    std::filesystem::remove(runtime);
    std::ifstream written(out);
    std::string lines((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // The quotes group "two words" into one argument and are dropped, while the semicolon and
    // $(id) arrive as they were typed.
    EXPECT_EQ(lines, out + "\ntwo words\n;\ntouch\n" + marker + "\n$(id)\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(root);
}

// What a form script sees: the platform global's "system" object.
TEST(Cy_SystemInfoScriptTest, ScriptsReachTheSystemObjectOfTheirGlobal)
{
    // This test does not use the fixture, so it sets the monitors itself and has to reset them at
    // its end.
    plat::headless::SetMonitors({{RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 740}, true}});
    GraphicScriptHost host;
    Cy_Variant system;
    ASSERT_EQ(host.Platform().GetProperty(Cy_XString("system"), system), 0);
    ASSERT_NE(system.ToObject(), nullptr);
    // The host's scripts find the object under this variable name, so it must be added before the
    // first Eval that uses it.
    host.AddVariable(Cy_XString("system"), system);
    EXPECT_EQ(host.Eval("system.navigatorversion"), "9.2");
    EXPECT_EQ(host.Eval("var r = system.getScreenRect(1); r.left + ',' + r.top + ',' + r.right + ',' + r.bottom"),
              "0,0,1024,768");
    EXPECT_EQ(host.Eval("system.getScreenResolution(2)"), "0 0");
    EXPECT_EQ(host.Eval("system.makeCall('1234')"), "false");
    EXPECT_EQ(host.Eval("system.monitorcount"), "1");
    // Checked while only expressions that succeed have run; the two below are meant to fail.
    EXPECT_TRUE(host.reports.empty());
    // The same code as kMoreArguments, now seen through a script: getHostName wants an argument
    // even though the C++ test above passes a mere 0.
    EXPECT_EQ(host.Eval("system.getHostName()"), "<code 0x8500012b>");
    EXPECT_EQ(host.Eval("system.navigatorversion = '1'"), "<code 0x85000114>");
    plat::headless::Reset();
}
