// The window-handle natives over headless windows: sizes through the
// zoom, the state texts, system commands, the rounded region, the
// prepared callback, the modal loop, closing and the lock counts.
#include "AppFixture.h"
#include "LumetraFixture.h"

#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "platform/window/Icon.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMenu.h"

namespace lumrt {
namespace {

// Open notes each window it makes, and TearDown closes those left, so a test may stop at any
// assertion without leaving its windows to the next.
class WindowHandleTest : public testapi::LumetraTest {
protected:
    void TearDown() override
    {
        // Whatever a test left open goes, and its handle with it.
        for (const std::string& handle : made)
            Js("lumetra.__closeWindowHandle(" + handle + ")");
        // A close takes effect on the next dispatch, so the windows really go here, before the
        // base fixture is torn down.
        Pump();
        testapi::LumetraTest::TearDown();
    }
    // A window of the size at 10, 10; its handle as text.
    std::string Open(int width, int height, const std::string& callback = "undefined")
    {
        // The callback is script source pasted in as the last argument, so a test can pass a whole
        // function; by default the argument is undefined.
        const std::string handle =
            Js("lumetra.__createWindowHandle(0, {name: 'w'}, 0, 10, 10, " + std::to_string(width) + ", " +
               std::to_string(height) + ", 0, false, true, false, " + callback + ")");
        made.push_back(handle);
        return handle;
    }
    // Gives null for a handle that no longer names a window. The text must be a number, as
    // std::stoi throws on "undefined".
    static HWND Native(const std::string& handle)
    {
        Cy_Window* window = Cy_WindowHandleManager::Find(std::stoi(handle));
        return window ? window->hwnd : nullptr;
    }

    std::vector<std::string> made;
};

TEST_F(WindowHandleTest, SizesGoThroughTheZoom)
{
    const std::string w = Open(100, 50);
    ASSERT_NE("undefined", w);
    ASSERT_NE(nullptr, Native(w));
    // The zoom is set first and the size then passes through it: 200 * 150 / 100 = 300 and 100 *
    // 150 / 100 = 150.
    Js("lumetra.__setWindowHandleZoom(" + w + ", 150); lumetra.__setWindowHandleSize(" + w + ", 200, 100)");
    EXPECT_EQ("300", Js("lumetra.__getWindowHandleOuterWidth(" + w + ")"));
    EXPECT_EQ("150", Js("lumetra.__getWindowHandleOuterHeight(" + w + ")"));
    RECT client{};
    GetClientRect(Native(w), &client);
    EXPECT_EQ(300, client.right - client.left);
    // The outer size above is in real pixels, but the client size is given back in the script's
    // units: 300 * 100 / 150 = 200.
    EXPECT_EQ("200", Js("lumetra.__getWindowHandleClientWidth(" + w + ")"));
    EXPECT_EQ("100", Js("lumetra.__getWindowHandleClientHeight(" + w + ")"));
    // Positions are not scaled: the corner is still the 10 given at creation, and the move to 40,
    // 30 below reads back unchanged at the same zoom.
    EXPECT_EQ("10", Js("lumetra.__getWindowHandleScreenLeft(" + w + ")"));
    EXPECT_EQ("10", Js("lumetra.__getWindowHandlePosY(" + w + ")"));
    Js("lumetra.__setWindowHandlePos(" + w + ", 40, 30)");
    EXPECT_EQ("40,30", Js("[lumetra.__getWindowHandlePosX(" + w + "), lumetra.__getWindowHandleScreenTop(" + w +
                          ")].join()"));
}

// A window procedure is a plain function and cannot capture the test's list, so the list and the
// replaced procedure are reached through globals.
std::vector<WPARAM>* g_commands = nullptr;
WNDPROC g_engineProc = nullptr;

// Notes the system commands and passes every message on to the engine's own procedure, so the
// window still behaves as it would without the recorder.
LRESULT RecordCommands(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (g_commands && msg == WM_SYSCOMMAND)
        g_commands->push_back(wParam);
    return CallWindowProcW(g_engineProc, hwnd, msg, wParam, lParam);
}

TEST_F(WindowHandleTest, StateTextsSendTheirSystemCommands)
{
    const std::string w = Open(100, 50);
    HWND hwnd = Native(w);
    ASSERT_NE(nullptr, hwnd);
    std::vector<WPARAM> commands;
    g_commands = &commands;
    // The call returns the procedure it replaces, which RecordCommands needs for passing messages
    // on.
    g_engineProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordCommands)));
    // "minimize" is taken in all three spellings, "maximize" and "normal" in lower case only.
    // "normal" sends the restore command, while the word "restore" sends nothing.
    const struct {
        const char* text;
        std::vector<WPARAM> sent;
    } rows[] = {{"MINIMIZE", {SC_MINIMIZE}}, {"Minimize", {SC_MINIMIZE}}, {"minimize", {SC_MINIMIZE}},
                {"MAXIMIZE", {}},            {"maximize", {SC_MAXIMIZE}}, {"Normal", {}},
                {"normal", {SC_RESTORE}},    {"restore", {}},             {"", {}}};
    for (const auto& row : rows) {
        commands.clear();
        Js("lumetra.__setWindowHandleStatus(" + w + ", '" + row.text + "')");
        EXPECT_EQ(row.sent, commands) << row.text;
    }
    // The engine's procedure goes back before the list is let go: the window lives on until
    // TearDown, the vector only until the end of this test.
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_engineProc));
    g_commands = nullptr;
}

TEST_F(WindowHandleTest, SystemCommandsChangeTheWindowsState)
{
    const std::string w = Open(100, 50);
    HWND hwnd = Native(w);
    ASSERT_NE(nullptr, hwnd);
    // The rows run in order on one window, each starting from the state the last one left: 2
    // minimises, 1 restores, 3 maximises. Code 0 comes while the window is maximised, so a command
    // that wrongly restored it would show.
    const struct {
        int code;
        bool iconic;
        bool zoomed;
    } rows[] = {{4, false, false}, {2, true, false}, {1, false, false}, {3, false, true}, {0, false, true},
                {1, false, false}};
    for (const auto& row : rows) {
        Js("lumetra.__procSysCommand(" + w + ", " + std::to_string(row.code) + ")");
        EXPECT_EQ(row.iconic, IsIconic(hwnd) != 0) << row.code;
        EXPECT_EQ(row.zoomed, IsZoomed(hwnd) != 0) << row.code;
    }
}

TEST_F(WindowHandleTest, ARoundBorderShapesTheChosenCorners)
{
    // With radius 20 the corner's circle is centred on 20, 20: the point 7, 7 lies about 18.4 away
    // and is inside, 5, 5 about 21.2 away and is outside. With radius 15, 5, 5 is about 14.1 from
    // the centre and 3, 3 about 17.0. The point 99, 0 shows that the unchosen top-right corner
    // stays square, and 100, 100 that the right and bottom edges are exclusive.
    const struct {
        int height;
        const char* args;
        POINT inside[2];
        POINT outside[2];
    } rows[] = {
        // Radius 20 at the top-left corner only.
        {100, "'Round', 10, 10, true, false, false, false", {{7, 7}, {99, 0}}, {{5, 5}, {0, 10}}},
        // The window is 30 high: the radius halves down to 15.
        {30, "'round', 10, 10, 1, 0, 0, 0", {{5, 5}, {99, 0}}, {{3, 3}, {0, 5}}},
        // No corner chosen: the plain rectangle.
        {100, "'round', 10, 10, false, false, false, false", {{0, 0}, {99, 99}}, {{100, 100}, {100, 100}}},
    };
    for (const auto& row : rows) {
        const std::string w = Open(100, row.height);
        HWND hwnd = Native(w);
        Js("lumetra.__setWindowHandleBorder(" + w + ", 20, 0, 0, 0, " + row.args + ")");
        // GetWindowRgn copies into a region that must already exist, so an empty one is made
        // first. It belongs to the test, which deletes it below.
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(RGN_ERROR, GetWindowRgn(hwnd, region)) << row.args;
        for (const POINT& p : row.inside)
            EXPECT_TRUE(PtInRegion(region, p.x, p.y)) << row.args << " " << p.x << "," << p.y;
        for (const POINT& p : row.outside)
            EXPECT_FALSE(PtInRegion(region, p.x, p.y)) << row.args << " " << p.x << "," << p.y;
        // Any other type takes the region away again.
        Js("lumetra.__setWindowHandleBorder(" + w + ", 20, 0, 0, 0, 'square', 10, 10, true, true, true, true)");
        // RGN_ERROR is the answer for a window that has no region, so here it is the result
        // wanted.
        EXPECT_EQ(RGN_ERROR, GetWindowRgn(hwnd, region)) << row.args;
        DeleteObject(region);
    }
}

TEST_F(WindowHandleTest, HugeGeometryStaysWithinTheWindowLayersRange)
{
    // A corner plus a size past 2^31 would overflow where the window layer
    // adds them.
    const std::string w = Js("lumetra.__createWindowHandle(0, {}, 0, 2147483647, -2147483648, 480, 12, 0,"
                             " false, true, false)");
    ASSERT_NE("undefined", w);
    // This window was made without Open, so it is added by hand for TearDown to close.
    made.push_back(w);
    // Both corners are held to 536870912, which is 2 to the 29th, on either side of zero. A corner
    // plus a width then stays far from the limit of a 32-bit integer.
    EXPECT_EQ("536870912,-536870912", Js("[lumetra.__getWindowHandleScreenLeft(" + w +
                                         "), lumetra.__getWindowHandleScreenTop(" + w + ")].join()"));
    Js("lumetra.__setWindowHandleArea(" + w + ", 2147483647, 2147483647, 2147483647, 2147483647)");
    // At zoom 1000 this width would be ten times the largest 32-bit integer. It has to be limited
    // instead of wrapping round, and reads back as 32767 below.
    Js("lumetra.__setWindowHandleZoom(" + w + ", 1000); lumetra.__setWindowHandleSize(" + w + ", 2147483647, -1)");
    Js("lumetra.__setWindowHandlePos(" + w + ", -2147483648, 5)");
    EXPECT_EQ("-536870912", Js("lumetra.__getWindowHandleScreenLeft(" + w + ")"));
    EXPECT_EQ("32767", Js("lumetra.__getWindowHandleOuterWidth(" + w + ")"));
}

TEST_F(WindowHandleTest, ThePreparedCallbackRunsOnceOnTheNextDispatch)
{
    Js("var calls = [];");
    const std::string w = Open(50, 50, "function(win, h){ calls.push(win.name + ':' + h); }");
    ASSERT_NE("undefined", w);
    // The callback must not run inside the creating call, where the script does not yet have the
    // handle.
    EXPECT_EQ("0", Js("calls.length"));
    // The window object given at creation can be had from the handle even before the callback has
    // run.
    EXPECT_EQ("w", Js("lumetra.__getWindowFromWindowHandle(" + w + ").name"));
    Pump();
    EXPECT_EQ("w:" + w, Js("calls.join()"));
    // A second dispatch shows that the callback was used up by the first.
    Pump();
    EXPECT_EQ("1", Js("calls.length"));
}

TEST_F(WindowHandleTest, ClosingKeepsTheHandleUntilTheNextDispatch)
{
    Js("var closed = 0;");
    const std::string w = Open(50, 50);
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + w + ")"));
    // The close has been accepted, yet until the dispatch the handle still counts as prepared and
    // its size can be read.
    EXPECT_EQ("true", Js("lumetra.__isWindowHandlePrepared(" + w + ")"));
    EXPECT_EQ("50", Js("lumetra.__getWindowHandleOuterWidth(" + w + ")"));
    Pump();
    EXPECT_EQ("false", Js("lumetra.__isWindowHandlePrepared(" + w + ")"));
    // Once the window is gone its getters answer undefined and a second close answers false, so a
    // late call from script is told apart from a working one.
    EXPECT_EQ("undefined", Js("String(lumetra.__getWindowHandleOuterWidth(" + w + "))"));
    EXPECT_EQ("false", Js("lumetra.__closeWindowHandle(" + w + ")"));
    EXPECT_EQ("undefined", Js("String(lumetra.__checkWindowHandleActive(" + w + "))"));
    // The handle is already gone, so TearDown has nothing left to close.
    made.clear();
}

TEST_F(WindowHandleTest, AModalWindowReturnsOnceDestroyed)
{
    // The dialog closes itself from its prepared callback, inside the loop.
    Js("var order = [];");
    // The dialog's owner: the window its end hands the loop's quit to.
    const std::string owner = Open(80, 60);
    // This Js call runs the dialog's whole loop and comes back only when the dialog is destroyed.
    // Without the close in the callback the test would wait here, so 'returned' can be noted only
    // after 'prepared'.
    const std::string h = Js(
        "var h = lumetra.__createModalWindowHandle(" + owner + ", {}, 0, 5, 5, 40, 30, 0, false, 0,"
        " function(win, handle){ order.push('prepared'); lumetra.__closeWindowHandle(handle); });"
        " order.push('returned'); h");
    ASSERT_NE("undefined", h);
    EXPECT_EQ("prepared,returned", Js("order.join()"));
    // No Pump is needed, unlike after an ordinary close: the modal loop has already dispatched the
    // destruction.
    EXPECT_EQ("false", Js("lumetra.__isWindowHandlePrepared(" + h + ")"));
}

TEST_F(WindowHandleTest, LocksOfOneKindUnwindCount)
{
    const std::string w = Open(50, 50);
    HWND hwnd = Native(w);
    ASSERT_NE(nullptr, hwnd);
    // Locks are counted, not switched: the count goes 1, 2, 1, 0, and the window is enabled again
    // only at 0. One unlock after two locks must leave it disabled.
    const struct {
        const char* args;
        bool enabled;
    } rows[] = {{"true, 0, false", false}, {"true, 0, false", false}, {"false, 0, false", false},
                {"false, 0, false", true}};
    for (const auto& row : rows) {
        Js("lumetra.__setWindowHandleLock(" + w + ", " + row.args + ")");
        EXPECT_EQ(row.enabled, IsWindowEnabled(hwnd) != 0) << row.args;
    }
}

TEST_F(WindowHandleTest, TextAndVisibility)
{
    const std::string w = Open(50, 50);
    HWND hwnd = Native(w);
    Js("lumetra.__setWindowHandleText(" + w + ", 'Title one')");
    // Room for 31 characters and the terminator, which is more than the title needs.
    char16_t title[32] = {};
    GetWindowTextW(hwnd, reinterpret_cast<LPWSTR>(title), 32);
    EXPECT_EQ(Cy_XString(u"Title one"), Cy_XString(title));
    Js("lumetra.__setWindowHandleVisible(" + w + ", false)");
    EXPECT_FALSE(IsWindowVisible(hwnd));
    // The flags are read as truth values, so 1 and 0 work like true and false.
    Js("lumetra.__setWindowHandleVisible(" + w + ", 1)");
    EXPECT_TRUE(IsWindowVisible(hwnd));
    Js("lumetra.__setWindowHandleEnable(" + w + ", 0)");
    EXPECT_FALSE(IsWindowEnabled(hwnd));
    Js("lumetra.__setWindowHandleEnable(" + w + ", true)");
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

// The two menus show at the script's screen point, the quick-view one only
// in quick-view mode and the edit one only while an application lives,
// every edit item enabled; an unregistered handle shows nothing.
TEST_F(WindowHandleTest, MenusShowAtTheGivenPointWhenTheirModeAllows)
{
    const std::string w = Open(80, 60);
    // The settings are shared by the whole process and changed in place below, so a copy is kept
    // to put back at the end.
    const Cy_WindowInputSettings saved = CyWindowInputSettings();
    using Item = plat::headless::PopupMenuShown::Item;
    // A separator has id 0 and no text. State 0 means enabled, and the text after the tab is the
    // shortcut shown beside the item.
    const std::vector<Item> quick{{40001, 0, u"Reload\tCtrl+F5"}, {40002, 0, u"View Source\tCtrl+F7"},
                                  {0, MF_SEPARATOR, u""}, {40003, 0, u"Always on Top"}};
    const std::vector<Item> edit{{40004, 0, u"Cut"},    {40005, 0, u"Copy"},          {40006, 0, u"Paste"},
                                 {40007, 0, u"Delete"}, {0, MF_SEPARATOR, u""},       {40008, 0, u"SelectAll"}};
    // A null handle stands for the test's own window, and a null list for a menu that must not
    // show. The two rows with handles of their own switch their mode on, so the unregistered
    // handle alone accounts for the refusal.
    const struct {
        const char* native;
        int32_t quickView;
        int32_t application;
        const char* handle;
        const std::vector<Item>* shown;
    } rows[] = {
        {"__showQuickviewMenu", 0, 1, nullptr, nullptr},   {"__showQuickviewMenu", 1, 0, nullptr, &quick},
        {"__showQuickviewMenu", 1, 1, "424242", nullptr},  {"__showEditContextMenu", 1, 0, nullptr, nullptr},
        {"__showEditContextMenu", 0, 1, nullptr, &edit},   {"__showEditContextMenu", 1, 1, "0", nullptr},
    };
    for (const auto& row : rows) {
        CyWindowInputSettings().quickViewMode = row.quickView;
        CyWindowInputSettings().platformGlobal = row.application;
        // The back end's list of shown menus is not cleared between rows, so each row looks at how
        // far it has grown.
        const size_t before = plat::headless::PopupMenusShown().size();
        const std::string handle = row.handle ? row.handle : w;
        EXPECT_EQ(row.shown ? "true" : "false",
                  Js(std::string("lumetra.") + row.native + "(" + handle + ", 'ignored', 30, 40)"))
            << row.native << " " << row.quickView << row.application;
        const auto shown = plat::headless::PopupMenusShown();
        // Has to stop the test on a mismatch, as the lines below read the last entry.
        ASSERT_EQ(before + (row.shown ? 1 : 0), shown.size()) << row.native;
        if (!row.shown)
            continue;
        EXPECT_EQ(Native(w), shown.back().owner);
        EXPECT_EQ(30, shown.back().x);
        EXPECT_EQ(40, shown.back().y);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(row.shown->size(), shown.back().items.size()) << row.native;
        for (size_t i = 0; i < row.shown->size(); ++i) {
            EXPECT_EQ((*row.shown)[i].id, shown.back().items[i].id) << row.native << " " << i;
            EXPECT_EQ((*row.shown)[i].state, shown.back().items[i].state) << row.native << " " << i;
            EXPECT_EQ((*row.shown)[i].text, shown.back().items[i].text) << row.native << " " << i;
        }
    }
    CyWindowInputSettings() = saved;
}

// A popup and a dialog that does not wait: each returns its handle at once,
// owned by the given window, and its prepared callback runs on the next
// dispatch with its window object and that handle.
TEST_F(WindowHandleTest, PopupsAndAsynchronousDialogsBelongToTheirOwner)
{
    const std::string owner = Open(80, 60);
    Js("var seen = [];");
    // The callback compares its handle with the global p. That gives true only if it runs after
    // the call has returned and p is set, which is part of what the test shows.
    const std::string popup = Js("var p = lumetra.__createPopupWindowHandle(" + owner +
                                 ", {name: 'popup'}, 0, 5, 6, 30, 20, function(o, h){ seen.push(o.name + ':' + (h === p)); }); p");
    const std::string dialog =
        Js("var m = lumetra.__createModalAsyncWindowHandle(" + owner +
           ", {name: 'dialog'}, 0, 5, 5, 40, 30, 0, false, 0, function(o, h){ seen.push(o.name + ':' + (h === m)); }); m");
    ASSERT_NE("undefined", popup);
    ASSERT_NE("undefined", dialog);
    made.push_back(popup);
    made.push_back(dialog);
    // Both windows exist and count as prepared, but neither callback has run before the dispatch.
    EXPECT_EQ("", Js("seen.join()"));
    EXPECT_EQ("true,true", Js("[lumetra.__isWindowHandlePrepared(" + popup + "), lumetra.__isWindowHandlePrepared(" +
                              dialog + ")].join()"));
    EXPECT_EQ(Native(owner), GetWindow(Native(popup), GW_OWNER));
    EXPECT_EQ(Native(owner), GetWindow(Native(dialog), GW_OWNER));
    EXPECT_EQ("30,20", Js("[lumetra.__getWindowHandleOuterWidth(" + popup + "), lumetra.__getWindowHandleOuterHeight(" +
                          popup + ")].join()"));
    Pump();
    // One dispatch serves both callbacks, in the order in which the windows were made.
    EXPECT_EQ("popup:true,dialog:true", Js("seen.join()"));
}

// Active is the foreground window; the resizable frame comes and goes with
// its minimise and maximise boxes, the system menu staying.
TEST_F(WindowHandleTest, TheActiveWindowAndTheResizableFrame)
{
    const std::string a = Open(50, 50);
    const std::string b = Open(60, 40);
    // The foreground is changed through the window layer, not by script, so the native is checked
    // against a state it did not set itself.
    SetForegroundWindow(Native(a));
    EXPECT_EQ("true,false", Js("[lumetra.__checkWindowHandleActive(" + a + "), lumetra.__checkWindowHandleActive(" +
                               b + ")].join()"));
    SetForegroundWindow(Native(b));
    EXPECT_EQ("false,true", Js("[lumetra.__checkWindowHandleActive(" + a + "), lumetra.__checkWindowHandleActive(" +
                               b + ")].join()"));
    // Tested as a group: without the frame none of the three bits may be left, and with it all
    // three must be back.
    const LONG frame = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    Js("lumetra.__setSystemMenuResizable(" + a + ", false)");
    EXPECT_EQ(0, GetWindowLongW(Native(a), GWL_STYLE) & frame);
    EXPECT_NE(0, GetWindowLongW(Native(a), GWL_STYLE) & WS_SYSMENU);
    Js("lumetra.__setSystemMenuResizable(" + a + ", 1)");
    EXPECT_EQ(frame, GetWindowLongW(Native(a), GWL_STYLE) & frame);
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// A context whose global object names an application, as the runtime's
// script context does.
class ApplicationWindowTest : public testapi::LumetraTest {};

TEST_F(ApplicationWindowTest, TheMainWindowTakesTheCommandLinesPositions)
{
    // The object is counted: this reference is given back at the end of the test, after the inner
    // block has left the context whose global points at it.
    auto* application = new Cy_PlatformGlobal;
    application->AddRef();
    application->m_embeddingMode = 1;
    // Only the left position is given. The test's result shows that -9999 leaves the script's
    // value standing: 100 replaces 10, while 20, 300 and 200 stay.
    application->m_geometry = {100, -9999, -9999, -9999};
    {
        v8::HandleScope scope(isolate);
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        shape->SetInternalFieldCount(1);
        v8::Local<v8::Context> own = v8::Context::New(isolate, nullptr, shape);
        v8::Context::Scope entered(own);
        own->Global()->GetPrototype().As<v8::Object>()->SetInternalField(0, v8::External::New(isolate, application));
        // The rest of the test depends on the engine finding the application through the entered
        // context.
        ASSERT_EQ(application, CyGetPlatformGlobal());
        Cy_ObjectPtrT<Cy_JSTemplateBase> shapeOfLumetra(new Cy_ZorvGlobalObjectTemplate);
        Cy_ObjectPtrT<Cy_JSObject> lumetra(new Cy_JSObject(Cy_XString(u"lumetra"), shapeOfLumetra.Get()));
        ASSERT_EQ(0, lumetra->Setup(Cy_XString(u"lumetra"), own->Global()));
        // The last argument is the main-window flag; the second window below differs from this one
        // in that flag alone.
        const std::string w =
            Js("lumetra.__createWindowHandle(0, {}, 0, 10, 20, 300, 200, 0, false, true, true)");
        ASSERT_NE("undefined", w);
        EXPECT_EQ("100,20,300,200", Js("[lumetra.__getWindowHandleScreenLeft(" + w + "), lumetra.__getWindowHandleScreenTop(" +
                                       w + "), lumetra.__getWindowHandleOuterWidth(" + w +
                                       "), lumetra.__getWindowHandleOuterHeight(" + w + ")].join()"));
        EXPECT_EQ(1, Cy_WindowHandleManager::Find(std::stoi(w))->mainWindow);
        // Without the main-window flag the script's values stay.
        const std::string other =
            Js("lumetra.__createWindowHandle(0, {}, 0, 10, 20, 300, 200, 0, false, true, false)");
        EXPECT_EQ("10", Js("lumetra.__getWindowHandleScreenLeft(" + other + ")"));
        Js("lumetra.__closeWindowHandle(" + other + "); lumetra.__closeWindowHandle(" + w + ")");
        // The windows go while the context is still entered and "lumetra" is still set up; only
        // then is the object torn down.
        Pump();
        lumetra->TearDown();
    }
    application->Release();
}

}  // namespace
}  // namespace lumrt

namespace lumrt::testapi {
namespace {

using ApplicationIconTest = AppTest;

// A red picture of 3 x 2 pixels, as a data address the image cache keeps.
constexpr char kRedPng[] =
    "data:image;base64,iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVR4nGP4z8AAQQxwFgBB0gX7h/C5SAAAAABJRU5ErkJggg==";

// The icon comes only from a picture the application's image cache holds;
// both the small and the big icon take it, and an address the cache does
// not hold changes nothing.
TEST_F(ApplicationIconTest, TheIconComesFromTheApplicationsImageCache)
{
    const std::string w =
        Js("lumetra.__createWindowHandle(0, {}, 0, 10, 10, 60, 40, 0, false, true, false)");
    ASSERT_NE("undefined", w);
    HWND hwnd = Cy_WindowHandleManager::Find(std::stoi(w))->hwnd;
    // Asks the window itself for its icon, so the test sees what was really set and not what the
    // engine remembers.
    const auto icon = [&](WPARAM which) { return reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, which, 0)); };

    // The address carries the whole picture, but it has not been loaded into the cache yet, so
    // setting the icon does nothing and there is still none.
    Js(std::string("lumetra.__setWindowHandleIcon(") + w + ", '" + kRedPng + "')");
    EXPECT_EQ(nullptr, icon(ICON_BIG));
    Js(std::string("lumetra.__loadImageURL('") + kRedPng + "', {}, function () {})");
    Pump();
    // The address is widened character by character, which works because it is plain ASCII; sizeof
    // counts the terminator, hence the 1 taken off.
    ASSERT_NE(nullptr, global_->GetImageObject(Cy_XString(std::u16string(kRedPng, kRedPng + sizeof(kRedPng) - 1).c_str())));

    // The very call that had no effect above now works, the difference being the filled cache.
    Js(std::string("lumetra.__setWindowHandleIcon(") + w + ", '" + kRedPng + "')");
    const HICON shown = icon(ICON_BIG);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(shown, icon(ICON_SMALL));
    plat::IconPixels pixels;
    // Width and height must be the picture's own 3 and 2, so the icon was not scaled to a system
    // icon size.
    ASSERT_TRUE(plat::GetIconPixels(shown, pixels));
    EXPECT_EQ(3, pixels.width);
    EXPECT_EQ(2, pixels.height);
    // Blue, green, red, alpha.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 255, 255}), std::vector<uint8_t>(pixels.bgra.begin(), pixels.bgra.begin() + 4));

    Js("lumetra.__setWindowHandleIcon(" + w + ", 'http://example.invalid/other.png')");
    // The same handle as before: an address the cache lacks neither clears the icon nor replaces
    // it.
    EXPECT_EQ(shown, icon(ICON_BIG));
    Js("lumetra.__closeWindowHandle(" + w + ")");
    Pump();
}

}  // namespace
}  // namespace lumrt::testapi
