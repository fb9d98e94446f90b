// The trace, timer, dialog and script family through script, headless:
// message boxes with their captions, icons and answers, flashing, timers
// on the virtual clock, printing only controls (to a recording printer),
// the global object's properties, extension modules and the error message
// table without an application, and the trace (with an application)
// doubling percent signs.
#include "LumetraFixture.h"

#include "lumengine/comm/Cy_Error.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinFlash.h"
#include "platform/debug/DebugOutput.h"
#include "platform/print/Printing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

// Gives each test one plain window, as a script handle in text and as the native handle that the
// headless back end's queries take.
class TraceTimerDialogNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        // The assertion above comes first: without a created window there would be neither a
        // number to parse nor a window to read from.
        hwnd = Cy_WindowHandleManager::Find(std::stoi(window))->hwnd;
    }
    void TearDown() override
    {
        // What the test left queued for the window is drained while the window still exists.
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }

    std::string window;
    HWND hwnd = nullptr;
};

TEST_F(TraceTimerDialogNativesTest, MessageBoxesTakeCaptionIconAndAnswer)
{
    // In a call, $ stands for the fixture window's handle. The rows show that icon names match
    // case ('Warning' gives a plain box), that a missing caption becomes "lumetra platform", and
    // that an unknown window still gets its box, but without an owner.
    const struct {
        const char* call;
        int answer;
        const char* result;
        const char16_t* caption;
        UINT type;
        bool owned;
    } rows[] = {
        {"__alert($, 'hi', 'Title', 'Warning')", IDOK, "undefined", u"Title", MB_OK, true},
        {"__alert($, 'hi', 'Title', 'warning')", IDOK, "undefined", u"Title", MB_OK | MB_ICONWARNING, true},
        {"__alert($, 'hi', undefined, 'error')", IDOK, "undefined", u"lumetra platform", MB_ICONERROR, true},
        {"__alert($, 'hi', 'T')", IDOK, "undefined", u"T", MB_OK, true},
        {"__confirm($, 'go?', 'Q', 'question')", IDOK, "true", u"Q", MB_OKCANCEL | MB_ICONQUESTION, true},
        {"__confirm($, 'go?', 'Q', 'question')", IDCANCEL, "false", u"Q", MB_OKCANCEL | MB_ICONQUESTION, true},
        {"__confirm(987654, 'go?')", IDOK, "true", u"lumetra platform", MB_OKCANCEL, false},
    };
    for (const auto& row : rows) {
        // The boxes recorded for the row before are dropped first, so the count of one below
        // belongs to this call. The answer has to be set before the call, which returns it through
        // the box.
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(row.answer);
        std::string call = std::string("String(lumetra.") + row.call + ")";
        // At most one $ occurs in a call; the row with 987654 has none and runs as written.
        if (const size_t at = call.find('$'); at != std::string::npos)
            call.replace(at, 1, window);
        EXPECT_EQ(row.result, Js(call)) << row.call;
        const auto shown = plat::headless::MessageBoxesShown();
        ASSERT_EQ(1u, shown.size()) << row.call;
        EXPECT_EQ(row.caption, shown[0].caption) << row.call;
        // The mask keeps the button and icon bits, so other flags of the box do not disturb the
        // comparison.
        EXPECT_EQ(row.type, shown[0].type & (MB_TYPEMASK | MB_ICONMASK)) << row.call;
        EXPECT_EQ(row.owned, shown[0].owner != nullptr) << row.call;
    }
}

TEST_F(TraceTimerDialogNativesTest, FlashingModes)
{
    FLASHWINFO info{};
    // The mode is read without case. A count of 0 becomes 1, and the timeout left out becomes 1000
    // milliseconds.
    EXPECT_EQ("undefined", Js("lumetra.__flashWindow(" + window + ", 'COUNT', 0)"));
    ASSERT_TRUE(plat::headless::GetFlashState(hwnd, &info));
    EXPECT_EQ(DWORD(FLASHW_ALL), info.dwFlags);
    EXPECT_EQ(1u, info.uCount);
    EXPECT_EQ(1000u, info.dwTimeout);
    EXPECT_EQ("undefined", Js("lumetra.__flashWindow(" + window + ", 'Timer', 0, 0)"));
    ASSERT_TRUE(plat::headless::GetFlashState(hwnd, &info));
    EXPECT_EQ(DWORD(FLASHW_ALL | FLASHW_TIMER), info.dwFlags);
    // An unknown mode answers false and must not touch the window: the flags read next are still
    // those of the 'Timer' call.
    EXPECT_EQ("false", Js("lumetra.__flashWindow(" + window + ", 'blink', 3, 100)"));
    ASSERT_TRUE(plat::headless::GetFlashState(hwnd, &info));
    EXPECT_EQ(DWORD(FLASHW_ALL | FLASHW_TIMER), info.dwFlags);
    // A window that does not exist answers undefined, which keeps it apart from the false of an
    // unknown mode.
    EXPECT_EQ("undefined", Js("lumetra.__flashWindow(987654, 'stop')"));
}

TEST_F(TraceTimerDialogNativesTest, TimersFireOnTheVirtualClock)
{
    // Counter and function are script globals, so they live on between the Js calls and the timer
    // can reach them from a Pump.
    Js("var ticks = 0; function tick() { ++ticks; }");
    const std::string id = Js("lumetra.__setSystemTimer(" + window + ", tick, 50)");
    // Both failure answers are ruled out: "0" is given for a callback that is no function,
    // "undefined" for an unknown window.
    ASSERT_NE("0", id);
    ASSERT_NE("undefined", id);
    for (int i = 0; i < 3; ++i) {
        // Moving the clock makes the timer due and the Pump delivers it. Going one period at a
        // time gives exactly three ticks without resting on how a single jump of 150 would be
        // delivered.
        plat::headless::AdvanceClock(50);
        Pump();
    }
    EXPECT_EQ("3", Js("ticks"));
    EXPECT_EQ("true", Js("lumetra.__clearSystemTimer(" + window + ", " + id + ")"));
    // The first clear removed the timer, so its id no longer names one and the second clear
    // answers false.
    EXPECT_EQ("false", Js("lumetra.__clearSystemTimer(" + window + ", " + id + ")"));
    // 200 milliseconds are four periods, enough to show a timer that had survived its clear.
    plat::headless::AdvanceClock(200);
    Pump();
    EXPECT_EQ("3", Js("ticks"));
    // No function: no timer; no window: undefined.
    EXPECT_EQ("0", Js("lumetra.__setSystemTimer(" + window + ", 'tick()', 10)"));
    EXPECT_EQ("undefined", Js("String(lumetra.__setSystemTimer(987654, tick, 10))"));
    // Clearing on an unknown window is a plain false, where setting a timer on one gives
    // undefined.
    EXPECT_EQ("false", Js("lumetra.__clearSystemTimer(987654, 1)"));
}

// Stands in for the system's printers: keeps what each job asked for and
// places the picture on a page of 800 x 1000 pixels at 96 per inch.
class RecordingPrinter : public plat::NativePrinter {
public:
    // Calls back into the picture's place function with the page, as a printer would, and keeps
    // the placement. It returns 0 if there is no such function or it fails, otherwise the answer
    // the test has chosen.
    int Print(const plat::PrintPicture& picture) override
    {
        ++jobs;
        jobName = picture.jobName;
        useDefault = picture.useDefaultPrinter;
        width = picture.width;
        height = picture.height;
        // The pixels are copied, so the test can look at them after Print has returned. The size
        // is counted in size_t at four bytes a pixel: 30 x 20 gives 2400 bytes.
        pixels.assign(picture.pixels, picture.pixels + size_t(picture.width) * size_t(picture.height) * 4);
        const plat::PrinterPage page{96, 96, 800, 1000, 12};
        // Cleared for each job, so a placement that fails cannot leave the one before it to be
        // read.
        placed = {};
        return picture.place && picture.place(page, placed) ? answer : 0;
    }

    // What Print returns once the picture is placed: 1 makes the script's call true, 0 stands for
    // a cancelled dialog.
    int answer = 1;
    int jobs = 0;
    std::string jobName;
    bool useDefault = false;
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;
    plat::PicturePlacement placed;
};

TEST_F(TraceTimerDialogNativesTest, PrintingTakesOnlyControls)
{
    RecordingPrinter printer;
    // The printer lives on this test's stack, so it is taken out again with a null printer before
    // the test ends.
    plat::SetNativePrinter(&printer);
    const std::string text = Js("lumetra.__createTextElementHandle({}, " + window + ", 0, 0, 20, 20)");
    // A text element and an unknown handle are both turned down before the printer is asked, which
    // the job count of 0 confirms.
    EXPECT_EQ("false", Js("lumetra.__print(" + text + ", 0)"));
    EXPECT_EQ("false", Js("lumetra.__print(987654)"));
    EXPECT_EQ(0, printer.jobs);
    Js("lumetra.__destroyElementHandle(0, " + text + ")");

    // A control prints its picture as one job; only a strict false asks
    // for the dialog, and the places are read without case.
    const std::string control = Js("var c = lumetra.__createControlElementHandle({}, " + window +
                                   ", 0, 0, 30, 20); lumetra.__appendElementHandle(0, c);"
                                   "lumetra.__setElementHandleBackgroundColor(c, 0x3366CCFF); c");
    // The append and the colour are drained before the control is printed, as the picture is
    // checked for that colour.
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ("true", Js("lumetra.__print(" + control + ", " + control + ")"));
    ASSERT_EQ(1, printer.jobs);
    EXPECT_EQ("lumetra platform", printer.jobName);
    EXPECT_TRUE(printer.useDefault);
    EXPECT_EQ(30, printer.width);
    EXPECT_EQ(20, printer.height);
    // Samples column 15 of row 10, the middle of the picture, at byte (10 * 30 + 15) * 4 = 1260.
    // The colour 0x3366CCFF is red, green, blue, alpha, while the picture holds blue first: CC,
    // 66, 33, FF.
    EXPECT_EQ((std::vector<uint8_t>{0xCC, 0x66, 0x33, 0xFF}),
              std::vector<uint8_t>(&printer.pixels[(10 * 30 + 15) * 4], &printer.pixels[(10 * 30 + 15) * 4 + 4]));
    // No place was named for this job, so its position is the reference: 'TOP' must lie above it,
    // 'bottom' below, 'Right' and 'left' to either side.
    const plat::PicturePlacement centred = printer.placed;
    // The third argument is 0, not false, so the default printer is still used without a dialog.
    EXPECT_EQ("true", Js("lumetra.__print(" + control + ", 0, 0, 'TOP', 'Right')"));
    EXPECT_TRUE(printer.useDefault);
    EXPECT_LT(printer.placed.y, centred.y);
    EXPECT_GT(printer.placed.x, centred.x);
    EXPECT_EQ("true", Js("lumetra.__print(" + control + ", 0, false, 'bottom', 'left')"));
    EXPECT_FALSE(printer.useDefault);
    EXPECT_GT(printer.placed.y, centred.y);
    EXPECT_LT(printer.placed.x, centred.x);
    // A cancelled dialog, and no printer at all.
    printer.answer = 0;
    // The job does reach the printer, whose answer of 0 becomes false for the script.
    EXPECT_EQ("false", Js("lumetra.__print(" + control + ", 0, false)"));
    plat::SetNativePrinter(nullptr);
    EXPECT_EQ("false", Js("lumetra.__print(" + control + ")"));
    // Three printed jobs and the cancelled one; the call made after the printer was taken out did
    // not reach it.
    EXPECT_EQ(4, printer.jobs);
    Js("lumetra.__destroyElementHandle(0, " + control + ")");
}

TEST_F(TraceTimerDialogNativesTest, ScriptGlobalsModulesAndMessages)
{
    Js("lumetra.__appendGlobalScript('answer', 42)");
    EXPECT_EQ("42", Js("answer"));
    Js("lumetra.__removeGlobalScript('answer')");
    // Uses typeof because reading a removed global directly would throw a ReferenceError.
    EXPECT_EQ("undefined", Js("typeof answer"));
    // Without an application nothing runs or loads; a missing object is
    // the script's TypeError.
    EXPECT_EQ("undefined", Js("String(lumetra.__executeScript('1 + 1', 'x.js'))"));
    // An empty object is enough to pass the object check, so the call gets as far as answering
    // false instead of throwing.
    EXPECT_EQ("false", Js("lumetra.__addExtensionModule({}, '/tmp/evil.so')"));
    // The script catches the error itself and yields its name, so the type can be compared as
    // text; 'none' would mean that nothing was thrown.
    EXPECT_EQ("TypeError", Js("try { lumetra.__addExtensionModule(undefined, 'm'); 'none' } catch (e) { e.name }"));
    EXPECT_EQ("undefined", Js("lumetra.__clearExtensionModule()"));
    EXPECT_EQ("undefined", Js("lumetra.__trace('a % b')"));
    Js("lumetra.__setBrowserErrorMsg('lumetra_test_code', 'Broken: %1')");
    // The message is stored as given under its code, and its %1 is still unfilled when read back
    // this way.
    EXPECT_EQ(Cy_XString(u"Broken: %1"), Cy_Error::GetMsg(Cy_XString(u"lumetra_test_code"), 0));
    // Each percent sign is doubled, so two of them add two characters; text without any comes back
    // unchanged.
    EXPECT_EQ(Cy_XString(u"50%% of 100%%"), CyTraceText(Cy_XString(u"50% of 100%")));
    EXPECT_EQ(Cy_XString(u"plain"), CyTraceText(Cy_XString(u"plain")));
}

// An application found through the context's global object, as the
// runtime's own contexts carry it; the trace's debugger lines caught.
class TraceWithApplicationTest : public testapi::LumetraTest {
protected:
    // A context of its own whose global object holds the application, as
    // the runtime's contexts do, with "lumetra" on it.
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        // The field that will hold the application has to be on the template before the context is
        // made from it, because an object's number of internal fields is fixed when it is created.
        shape->SetInternalFieldCount(1);
        ASSERT_EQ(0, own.CreateContext(nullptr, shape));
        ASSERT_EQ(0, own.EnterContext());
        // V8's Global() returns a proxy. The object made from the template, with the internal
        // field, is the proxy's prototype.
        v8::Local<v8::Value> globalObject = own.GetContext()->Global()->GetPrototype();
        ASSERT_TRUE(globalObject->IsObject());
        // The External holds a bare pointer and keeps nothing alive, so the application must
        // outlast this context.
        globalObject.As<v8::Object>()->SetInternalField(0, v8::External::New(isolate, &application));
        // The natives are set up again on this context's global, so that calls made while it is
        // entered find the application there.
        lumetra = Cy_ObjectPtrT<Cy_JSObject>(
            new Cy_JSObject(Cy_XString(u"lumetra"), Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get()));
        ASSERT_EQ(0, lumetra->Setup(Cy_XString(u"lumetra"), own.GetGlobal()));
        // The sink in place before is kept for TearDown. The new one writes into this fixture,
        // under the lock in case a line comes from another thread.
        previous = plat::SetDebugSink([this](std::string_view utf8) {
            std::lock_guard<std::mutex> hold(lock);
            lines.emplace_back(utf8);
        });
    }
    void TearDown() override
    {
        // The old sink goes back first, because ours points into this fixture. "lumetra" is then
        // torn down while its context is still entered, and the base fixture goes last.
        plat::SetDebugSink(previous);
        // TearDown also runs when an assertion ended SetUp early, in which case the object may
        // never have been made.
        if (lumetra) {
            lumetra->TearDown();
            lumetra.Reset();
        }
        own.ExitContext();
        own.DestroyContext();
        testapi::LumetraTest::TearDown();
    }
    // Returns a copy taken under the lock, so a test can go through it while further lines arrive.
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> hold(lock);
        return lines;
    }

    // Declared before the context and so destroyed after it; the pointer in the global's internal
    // field stays good for as long as the context lives.
    Cy_PlatformGlobal application;
    Cy_ScriptContext own;
    Cy_ObjectPtrT<Cy_JSObject> lumetra;
    plat::DebugSink previous;
    std::mutex lock;
    std::vector<std::string> lines;
};

TEST_F(TraceWithApplicationTest, PercentSignsAreDoubledAndLevelNamesMatchCase)
{
    application.m_currentScreenId = Cy_XString(u"S1");
    // Reading the screen id back shows that the natives find this application; the trace lines
    // below depend on it.
    ASSERT_EQ("S1", Js("String(lumetra.__getCurrentScreenID())"));
    Js("lumetra.__trace('50% done')");
    Js("lumetra.__trace('ERROR', 'upper %d')");
    Js("lumetra.__trace('error', 'lower')");
    Js("lumetra.__trace()");
    const std::vector<std::string> got = Lines();
    // Four calls leave three lines: 'ERROR' lets its message through, while the call with
    // lower-case 'error' adds none. A call without arguments traces the word "undefined".
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ("50%% done\n", got[0]);
    EXPECT_EQ("upper %%d\n", got[1]);
    EXPECT_EQ("undefined\n", got[2]);
    // Without a start, "none" writes no file and the message still goes.
    Js("lumetra.__writeTraceLog('as is 100%', 4, 'none')");
    ASSERT_EQ(4u, Lines().size());
    // Unlike __trace, this native leaves the percent sign single and adds just the line end.
    EXPECT_EQ("as is 100%\n", Lines()[3]);
    EXPECT_TRUE(application.m_traceLogFile.IsEmpty());
}

// The log file of an application whose settings live in a folder of the
// test's own.
TEST_F(TraceWithApplicationTest, TraceLogModes)
{
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::string data = ::testing::TempDir() + "lumscriptapi_tracelog_" + std::to_string(getpid());
    const char* before = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate what getenv returned. The pointer is used
    // afterwards just to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // The engine remembers its folders, so they are forgotten here for the new value to be seen.
    Cy_SystemUtil::ForgetFolders();
    application.m_appDefUrl = Cy_XString(u"http://h/app/app.jadl");
    // Opens whichever file the application names at that moment, so it follows a change of the
    // log's path.
    const auto read = [&]() {
        std::ifstream in(application.m_traceLogFile.ToUtf8String());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Moves on by one character after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    const auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    Js("lumetra.__writeTraceLog('first line', 4, 'none')");
    EXPECT_TRUE(application.m_traceLogFile.IsEmpty());
    Js("lumetra.__writeTraceLog('one', 4, 'new')");
    // A copy, because deleting the log empties the application's field and the path is still
    // needed to look for the file.
    const Cy_XString path = application.m_traceLogFile;
    ASSERT_FALSE(path.IsEmpty());
    // With a log already started, 'new' goes on in the same file: the path stays and both messages
    // are in it.
    Js("lumetra.__writeTraceLog('two', 4, 'new')");
    EXPECT_EQ(path, application.m_traceLogFile);
    const std::string both = read();
    EXPECT_EQ(1u, count(both, "one"));
    EXPECT_EQ(1u, count(both, "two"));
    EXPECT_EQ(0u, count(both, "first line"));
    // Deleting forgets the file and removes it.
    Js("lumetra.__deleteTraceLogFile()");
    EXPECT_TRUE(application.m_traceLogFile.IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(path.ToUtf8String()));
    // After the deletion no log is known, and 'append' starts one rather than failing.
    Js("lumetra.__writeTraceLog('three', 4, 'append')");
    EXPECT_FALSE(application.m_traceLogFile.IsEmpty());
    EXPECT_EQ(1u, count(read(), "three"));
    std::filesystem::remove_all(data);
    // A variable that was not set is removed again, not set to an empty text, since later code can
    // tell the two apart.
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // The remembered folders would otherwise still point into the removed directory for tests that
    // follow.
    Cy_SystemUtil::ForgetFolders();
}

}  // namespace
}  // namespace lumrt
