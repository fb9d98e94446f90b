// The plug-in in a page: lumpage plays a browser around libnplumhost.so
// against the sample application's server, with the real engine, and the
// page's log and the server's request log say what happened.
#include "PageRun.h"

#include "hosts/tests/endtoend/AppServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using lumrt::hosttest::AppServer;
using lumrt::nptest::PageOutcome;
using lumrt::nptest::RunPage;
using Attributes = std::vector<std::pair<std::string, std::string>>;

// Each pair is an element attribute and the page function it names. Element writes all pairs onto
// the element and Page defines every second name as a function, so a pair added here reaches both
// sides; the "page: onLoad(" lines the tests look for carry the second name.
const char* const kHandlers[][2] = {{"load", "onLoad"},           {"error", "onError"},
                                    {"exit", "onExit"},           {"beforeexit", "onBeforeExit"},
                                    {"communication", "onComm"},  {"usernotify", "onNotify"},
                                    {"addlog", "onLog"},          {"loadtypedefinition", "onTypes"},
                                    {"loadingglobalvariables", "onGlobals"}};

// Escapes only the double quote and the backslash, so a"b becomes "a\"b". Line breaks and other
// control characters pass through unchanged and must not occur in the text.
std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
        out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

// Builds one element record as JSON text. The attributes are taken by value because the handlers
// and the id are appended after the caller's own. The default place and size matter to tests that
// give none: the element then covers page columns 10 to 409 and rows 10 to 309.
std::string Element(const std::string& id, Attributes attributes, int x = 10, int y = 10, int width = 400,
                    int height = 300)
{
    for (const auto& handler : kHandlers)
        attributes.emplace_back(handler[0], handler[1]);
    attributes.emplace_back("id", id);
    std::string list;
    // Attributes go out as an array of pairs, which keeps their order and their exact spelling:
    // [["key", "demo"], ["load", "onLoad"], ...].
    for (const auto& [name, value] : attributes)
        list += (list.empty() ? "" : ", ") + std::string("[") + Quote(name) + ", " + Quote(value) + "]";
    return "{\"id\": " + Quote(id) + ", \"kind\": \"npapi\", \"library\": \"nplumhost\", \"mime\": "
           "\"application/lumetra14-plugin\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           ", \"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
           ", \"attributes\": [" + list + "]}";
}

// Only the address is quoted here. The elements, steps and extraFunctions are pasted in as they
// come, so they must already be valid JSON, with the steps separated by commas. Every page carries
// the same cookie, and ScriptCallsOnTheRunningApplication reads its value a back from the
// application.
std::string Page(const std::string& url, const std::vector<std::string>& elements, const std::string& steps,
                 const std::string& extraFunctions = {})
{
    std::string list, functions;
    for (const std::string& e : elements)
        list += (list.empty() ? "" : ", ") + e;
    for (const auto& handler : kHandlers)
        functions += (functions.empty() ? "" : ", ") + Quote(handler[1]) + ": {}";
    // The leading comma is right because kHandlers is not empty, so at least one function always
    // stands before the extra ones.
    if (!extraFunctions.empty())
        functions += ", " + extraFunctions;
    return "{\"url\": " + Quote(url) + ", \"cookie\": \"a=1; b = 2;c\", \"width\": 640, \"height\": 480, "
           "\"elements\": [" + list + "], \"functions\": {" + functions + "}, \"steps\": [" + steps + "]}";
}

class NPPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test processes running side by side out of each
        // other's folders.
        folder_ = fs::temp_directory_path() / ("nplumhost-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder kept by an earlier run may bear the same
        // name; its old pictures must not be read as this run's.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // A failed test keeps its folder as well, with the page file and any pictures written so far.
    void TearDown() override
    {
        // LUM_KEEP_PICTURES keeps the folder, pictures and all, to look at.
        if (!HasFailure() && !std::getenv("LUM_KEEP_PICTURES"))
            fs::remove_all(folder_);
    }
    // The name picks the server's own subfolder, so a test that starts several servers gives each
    // a different one. The check is an EXPECT because the fatal ASSERT form cannot be used in a
    // function that returns a value; the test goes on after a failed start.
    std::unique_ptr<AppServer> Serve(const std::string& name)
    {
        auto server = std::make_unique<AppServer>(LUM_HOSTS_APPSERVER, folder_ / ("server-" + name));
        EXPECT_FALSE(server->Origin().empty());
        return server;
    }
    fs::path folder_;
};

// Matches the start of a request, so a query string does not matter: "/report/exit" also finds
// "/report/exit?x=1".
bool Requested(const AppServer& server, const std::string& prefix)
{
    for (const std::string& line : server.Requests())
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The application starts at the first window when autostart reads as
// true; a parameter spelt in another case sets nothing.
TEST_F(NPPage, AutoStartAtTheFirstWindow)
{
    const struct {
        const char* name;
        const char* value;
        bool starts;
    } rows[] = {
        {"autostart", "true", true},
        {"autostart", "false", false},
        {"autostart", "1", true},
        {"AutoStart", "true", false},
    };
    // No window, no start.
    {
        // The page creates the instance but never attaches it, so no window is set although
        // autostart is true. An empty request log shows that not even the bootstrap was fetched
        // during the wait.
        auto server = Serve("nowindow");
        const PageOutcome run = RunPage(
            folder_,
            Page(server->Origin() + "/app/index.html",
                 {Element("p1", {{"key", "demo"}, {"bjson", server->BootstrapUrl()}, {"autostart", "true"}})},
                 R"P({"create": "p1"}, {"wait": 1500}, {"destroy": "p1"})P"),
            "headless");
        EXPECT_TRUE(server->Requests().empty()) << run.Text();
    }
    int row = 0;
    for (const auto& r : rows) {
        auto server = Serve(std::to_string(row++));
        // A row that starts ends its wait at the first onComm, so 60000 is only an upper limit. A
        // row that must not start always sits out its whole timeout, which is why that one is
        // short.
        const std::string page =
            Page(server->Origin() + "/app/index.html",
                 {Element("p1", {{"key", "demo"}, {"bjson", server->BootstrapUrl()}, {r.name, r.value}})},
                 std::string("{\"create\": \"p1\"}, {\"attach\": \"p1\"}, {\"until\": \"onComm\", \"timeout\": ") +
                     (r.starts ? "60000" : "1500") + "}, {\"destroy\": \"p1\"}");
        const PageOutcome run = RunPage(folder_, page, "headless");
        // Compared with starts in both directions: a row that must stay idle fails when either the
        // event or the bootstrap request turns up. Destruction has to succeed whether or not the
        // application ran.
        EXPECT_EQ(run.IndexOf("page: onComm(") >= 0, r.starts) << r.name << "=" << r.value << "\n" << run.Text();
        EXPECT_EQ(Requested(*server, "/boot/start.json"), r.starts) << r.name << "=" << r.value;
        EXPECT_TRUE(run.Has("road: npapi p1 NPP_Destroy -> 0")) << run.Text();
    }
}

// The script members once the application runs: values converted for the
// page, argument errors as error events, a second start refused.
TEST_F(NPPage, ScriptCallsOnTheRunningApplication)
{
    auto server = Serve("calls");
    // The element has no autostart, so the run call starts the application, and everything that
    // reads or writes its variables waits for onComm. The callscript step has to come before the
    // getvariablevalue calls, as it creates d, i, o and n. The second run comes while the
    // application is still up, before stop and quit.
    const std::string steps = R"P({"create": "p1"}, {"attach": "p1"}, {"call": "addWebInfo"}, {"call": "run"},
        {"until": "onComm", "timeout": 60000},
        {"call": "callscript", "args": ["application._variables.d = 2.5; application._variables.i = 7; application._variables.o = {}; application._variables.n = null;"]},
        {"call": "getvariablevalue", "args": ["d"]}, {"call": "getvariablevalue", "args": ["i"]},
        {"call": "getvariablevalue", "args": ["o"]}, {"call": "getvariablevalue", "args": ["n"]},
        {"call": "getvariablevalue", "args": ["a"]},
        {"call": "setvariablevalue", "args": ["d"]},
        {"call": "setvariablevalue", "args": ["nobody", "x"]},
        {"call": "setvariablevalue", "args": ["i", "8"]}, {"call": "getvariablevalue", "args": ["i"]},
        {"call": "getvariablevalue"}, {"call": "callscript", "args": [""]},
        {"call": "run"}, {"get": "key"}, {"get": "jadl"}, {"get": "autostart"}, {"get": "commthreadcount"},
        {"call": "stop"}, {"call": "quit"}, {"destroy": "p1"})P";
    // No key: the default one.
    const PageOutcome run = RunPage(
        folder_,
        Page(server->Origin() + "/app/index.html",
             {Element("p1", {{"bjson", server->BootstrapUrl()}})}, steps),
        "headless");
    // Has compares whole lines and says nothing about their order. An object reaches the page as
    // void while null stays null. A value written by the page stays text, so i reads as 7 before
    // setvariablevalue and as "8" after it. Writing to the unknown name returns false.
    const char* const expected[] = {
        "road: npapi p1 getvariablevalue(\"d\") -> true, double 2.5",
        "road: npapi p1 getvariablevalue(\"i\") -> true, 7",
        "road: npapi p1 getvariablevalue(\"o\") -> true, void",
        "road: npapi p1 getvariablevalue(\"n\") -> true, null",
        // The page's cookie "a=1; b = 2;c" is a global value of the start.
        "road: npapi p1 getvariablevalue(\"a\") -> true, \"1\"",
        "page: onError(\"11\", \"Requires more arguments.\") -> void",
        "road: npapi p1 setvariablevalue(\"d\") -> true, void",
        "road: npapi p1 setvariablevalue(\"nobody\", \"x\") -> true, false",
        "road: npapi p1 setvariablevalue(\"i\", \"8\") -> true, true",
        "road: npapi p1 getvariablevalue(\"i\") -> true, \"8\"",
        "page: onError(\"12\", \"The input parameter value is wrong.\") -> void",
        "road: npapi p1 callscript(\"\") -> true, void",
        "page: onError(\"4\", \"Already running.\") -> void",
        "road: npapi p1 get key -> true, \"demo\"",
        "road: npapi p1 get jadl -> true, \"\"",
        "road: npapi p1 get autostart -> true, false",
        "road: npapi p1 get commthreadcount -> true, 5",
        "road: npapi p1 stop() -> true, void",
        "page: onBeforeExit() -> void",
        "page: onExit() -> void",
        "road: npapi p1 quit() -> true, void",
    };
    for (const char* line : expected)
        EXPECT_TRUE(run.Has(line)) << line << "\n" << run.Text();
    // An unknown name raises nothing: the host's errors are exactly the
    // ones above (11 twice: one argument, and no name at all).
    std::vector<std::string> codes;
    // Filtering by message keeps out any other onError event. "page: onError(" is 14 characters
    // long and the opening quote follows at index 14, so the code starts at 15 and runs to the
    // next quote: for "12" that quote is at 17 and two characters are taken.
    for (const std::string& line : run.lines)
        for (const char* message : {"Requires more arguments.", "The input parameter value is wrong.", "Already running.",
                                    "Not exist function in Framework", "ScriptEngine error"})
            if (line.rfind("page: onError(", 0) == 0 && line.find(message) != std::string::npos)
                codes.push_back(line.substr(15, line.find('"', 15) - 15));
    // In log order: setvariablevalue with one argument, getvariablevalue with none, callscript
    // with an empty text, then the second run. Either of the two other messages searched for would
    // add a code and fail the comparison.
    EXPECT_EQ(codes, (std::vector<std::string>{"11", "11", "12", "4"})) << run.Text();
    // The page's log shows only that stop and quit returned; these requests show that the stop and
    // the exit were reported to the server too.
    EXPECT_TRUE(Requested(*server, "/report/stop")) << run.Text();
    EXPECT_TRUE(Requested(*server, "/report/exit")) << run.Text();
}

// A bootstrap given relative to the page resolves against its address.
TEST_F(NPPage, RelativeBootstrapResolvesAgainstThePage)
{
    // The page lies under /pages/, so "../boot/start.json" leads to /boot/start.json on the same
    // server. The bjson property still gives back the text as written, not the resolved address.
    auto server = Serve("relative");
    const PageOutcome run = RunPage(
        folder_,
        Page(server->Origin() + "/pages/index.html",
             {Element("p1", {{"key", "demo"}, {"bjson", "../boot/start.json"}, {"autostart", "true"}})},
             R"P({"create": "p1"}, {"get": "bjson"}, {"attach": "p1"}, {"until": "onComm", "timeout": 60000},
                {"destroy": "p1"})P"),
        "headless");
    EXPECT_TRUE(run.Has("road: npapi p1 get bjson -> true, \"../boot/start.json\"")) << run.Text();
    // Fatal, because front() on an empty list is undefined. The bootstrap has to be the very first
    // request, with the application's own files after it.
    ASSERT_FALSE(server->Requests().empty()) << run.Text();
    EXPECT_EQ(server->Requests().front(), "/boot/start.json");
    EXPECT_TRUE(Requested(*server, "/app/app.jadl")) << run.Text();
}

// Two instances on one page: destroying either leaves the other
// delivering its events (the applications' script contexts are not left
// entered between the page's calls, so they end in any order).
TEST_F(NPPage, TwoInstancesOneDestroyed)
{
    // Runs once with the instance created first destroyed first and once the other way round. The
    // comparison needs std::string on one side; two char pointers would be compared by address.
    for (const char* first : {"p1", "p2"}) {
        const std::string other = first == std::string("p1") ? "p2" : "p1";
        auto server = Serve(std::string("two-") + first);
        const std::string boot = server->BootstrapUrl();
        // The second element gets its window only after an onComm has arrived, and the destruction
        // waits for two onLoad events, so both applications are up when one goes. The script call
        // then goes to the survivor.
        const PageOutcome run = RunPage(
            folder_,
            Page(server->Origin() + "/app/index.html",
                 {Element("p1", {{"key", "one"}, {"bjson", boot}, {"autostart", "true"}}, 0, 0, 300, 220),
                  Element("p2", {{"key", "two"}, {"bjson", boot}, {"autostart", "true"}}, 320, 0, 300, 220)},
                 std::string(R"P({"create": "p1"}, {"create": "p2"}, {"attach": "p1"},
                    {"until": "onComm", "timeout": 60000}, {"attach": "p2"},
                    {"until": "onLoad", "count": 2, "timeout": 60000}, {"destroy": ")P") +
                     first + R"P("}, {"call": "callscript", "element": ")P" + other +
                     R"P(", "args": ["application.fire('onusernotify', {notifyid: 5, message: 'still here'})"]},
                    {"inspect": ")P" + first + R"P("}, {"destroy": ")P" + other + R"P("})P"),
            "headless");
        const int destroyed = run.IndexOf("road: npapi " + std::string(first) + " NPP_Destroy -> 0");
        // The event is fired by the script call after the destruction, so its line must come later
        // in the log. IndexOf gives -1 for a missing line, which also fails the comparison below
        // once the destruction was found.
        const int notified = run.IndexOf("page: onNotify(5, \"still here\")");
        EXPECT_GE(destroyed, 0) << first << "\n" << run.Text();
        EXPECT_GT(notified, destroyed) << first << "\n" << run.Text();
        // The destroyed element's application windows are gone.
        EXPECT_TRUE(run.Has("inspect: " + std::string(first) + " 320x200, inside none")) << run.Text();
        EXPECT_TRUE(run.Has("road: npapi " + other + " NPP_Destroy -> 0")) << run.Text();
        EXPECT_TRUE(run.Has("result: ok")) << run.Text();
    }
}

// What a careless browser does to the loaded library, and the codes it
// gets: tables too short for this layout (60 and 172 bytes being the
// 32-bit figures), a browser of another major version, calls without an
// instance.
TEST_F(NPPage, EntryPointCodesThroughThePage)
{
    // No server runs behind this address. The element is never attached and has no bootstrap, so
    // the probes need nothing beyond the loaded library and one live instance.
    const PageOutcome run =
        RunPage(folder_,
                Page("http://127.0.0.1:9/app/index.html", {Element("p1", {{"key", "demo"}})},
                     R"P({"create": "p1"}, {"probe": "p1"}, {"destroy": "p1"})P"),
                "headless");
    // A missing or short table gives 3, a browser of major version 1 (the high byte of 0x0118)
    // gives 8, and a null instance gives 2. NPP_WriteReady and NPP_Write give that 2 as well,
    // though with an instance their result is a byte count: 268435455 and 100. The last two lines
    // show that the live instance outlasts the probing and is still destroyed normally.
    const char* const expected[] = {
        "road: npapi NP_GetEntryPoints -> 0 version 16",
        "probe: NP_GetEntryPoints(null) -> 3",
        "probe: NP_GetEntryPoints(size 60) -> 3",
        "probe: NP_GetEntryPoints(size 119) -> 3",
        "probe: NP_Initialize(null) -> 3",
        "probe: NP_Initialize(version 0x0118) -> 8",
        "probe: NP_Initialize(size 172) -> 3",
        "probe: NP_Initialize(size 327) -> 3",
        "probe: NPP_New(null) -> 2",
        "probe: NPP_Destroy(null) -> 2",
        "probe: NPP_SetWindow(null) -> 2",
        "probe: NPP_NewStream(null) -> 2",
        "probe: NPP_DestroyStream(null) -> 2",
        "probe: NPP_WriteReady(null) -> 2",
        "probe: NPP_Write(null) -> 2",
        "probe: NPP_GetValue(null) -> 2",
        "probe: NPP_SetValue(null) -> 2",
        "probe: NPP_SetWindow(no record) -> 1",
        "probe: NPP_WriteReady -> 268435455",
        "probe: NPP_Write(100) -> 100",
        "probe: NPP_GetValue(name) -> 0 \"lumetraplatform14 Plugin\"",
        "probe: NPP_GetValue(description) -> 0 \"lumetraplatform14 Plugin\"",
        "road: npapi p1 NPP_Destroy -> 0",
        "result: ok",
    };
    for (const char* line : expected)
        EXPECT_TRUE(run.Has(line)) << line << "\n" << run.Text();
}

// A browser picks the plug-in by the element's type: another type is not
// the plug-in's, and no instance is made.
TEST_F(NPPage, ChosenByItsMimeType)
{
    // Element always writes the plug-in's own type, so it is swapped in the finished text. The
    // text searched for must match the one in Element exactly; if it is not found, find gives npos
    // and replace throws std::out_of_range.
    std::string element = Element("p1", {{"key", "demo"}});
    element.replace(element.find("application/lumetra14-plugin"), std::string("application/lumetra14-plugin").size(),
                    "application/x-other");
    const PageOutcome run =
        RunPage(folder_, Page("http://127.0.0.1:9/app/index.html", {element}, R"P({"create": "p1"})P"), "headless");
    EXPECT_TRUE(run.Has("road: npapi NP_GetMIMEDescription -> \"application/lumetra14-plugin:*:lumetraplatform14 "
                        "Plugin\""))
        << run.Text();
    EXPECT_TRUE(run.Has("road: npapi p1 the library does not handle \"application/x-other\"")) << run.Text();
    // Here -1 is the passing case: no line starts with NPP_New. The page host reports the refusal
    // through its exit status as well.
    EXPECT_EQ(run.IndexOf("road: npapi p1 NPP_New"), -1) << run.Text();
    EXPECT_EQ(run.status, 1);
}

// Before the application's window exists the plug-in window shows its
// placeholder: framed black on white, the name in the middle.
TEST_F(NPPage, PlaceholderBeforeTheApplication)
{
    // With neither autostart nor a run call the application never opens a window, so the
    // placeholder is what the picture shows. The element starts at 20, 30 and measures 300x120, so
    // its last column is 20 + 300 - 1 = 319 and its last row 30 + 120 - 1 = 149.
    const PageOutcome run = RunPage(folder_,
                                    Page("http://127.0.0.1:9/app/index.html",
                                         {Element("p1", {{"key", "demo"}}, 20, 30, 300, 120)},
                                         R"P({"create": "p1"}, {"attach": "p1"}, {"wait": 200}, {"png": "placeholder"},
                                            {"destroy": "p1"})P"),
                                    "headless");
    // The picture's name is the step's name and the back end joined by a dash. The check is fatal
    // because nothing below makes sense without the picture.
    ASSERT_TRUE(run.Has("png: " + (folder_ / "placeholder-headless.png").string())) << run.Text();
    lumrt::nptest::Picture image;
    ASSERT_TRUE(lumrt::nptest::ReadPng(folder_ / "placeholder-headless.png", image));
    const auto at = [&](int x, int y) { return image.Grey(x, y); };
    // The frame is the element's outermost ring; the page around is white.
    for (auto [x, y] : {std::pair{20, 30}, {319, 30}, {20, 149}, {319, 149}, {170, 30}, {20, 90}})
        EXPECT_EQ(at(x, y), 0) << x << "," << y;
    // The points just outside the ring (19 and 320 across) and diagonally inside its corners (21,
    // 31 and 318, 148) must be white already, which pins the frame to a width of one pixel.
    for (auto [x, y] : {std::pair{19, 30}, {320, 90}, {21, 31}, {318, 148}, {30, 40}})
        EXPECT_EQ(at(x, y), 255) << x << "," << y;
    // Text sits on the middle rows only.
    int dark = 0, darkOff = 0;
    // The scan leaves out the frame and one more pixel on each side. The element's middle row is
    // 30 + 60 = 90, so dark pixels on rows 76 to 99 count as text and those on any other row as
    // stray.
    for (int y = 32; y < 148; ++y)
        for (int x = 22; x < 318; ++x)
            (y > 75 && y < 100 ? dark : darkOff) += at(x, y) < 128;
    // A loose lower bound: it asks for visible text without tying the test to the exact shapes of
    // a font.
    EXPECT_GT(dark, 100);
    EXPECT_EQ(darkOff, 0);
}

}  // namespace

namespace {

// The sample application through the plug-in: it starts at the first
// window, the element takes the main window's size, a click on the
// button runs its handler, the application ends, and a later run is
// refused (the runtime is released only at destruction).
struct EndToEnd {
    // Stays empty when the server did not start: no lines, and a status of -1.
    PageOutcome run;
    std::vector<std::string> requests;
};

// The server's folder and the page's folder both carry the back end's name, so one test can run
// two back ends without one overwriting the other's pictures.
EndToEnd RunEndToEnd(const fs::path& folder, const std::string& backend)
{
    AppServer server(LUM_HOSTS_APPSERVER, folder / ("server-" + backend));
    EndToEnd result;
    // Without a server the page is not run at all. The empty result then fails every expected line
    // in ExpectEndToEnd.
    if (server.Origin().empty())
        return result;
    // The onLoad event is logged before the element is laid out in its new size, so the wait lets
    // the resize settle before the picture, the inspection and the click. The click is in page
    // coordinates: 170, 150 is 160, 140 within an element placed at 10, 10. The handler's work
    // ends the application, which is why the next step waits for onExit.
    result.run = RunPage(
        folder / backend,
        Page(server.Origin() + "/app/index.html",
             {Element("p1", {{"key", "demo"}, {"bjson", "../boot/start.json"}, {"autostart", "true"}}, 10, 10, 400,
                      300)},
             R"P({"create": "p1"}, {"attach": "p1"}, {"until": "onLoad", "timeout": 60000},
                {"wait": 300},
                {"png": "loaded"}, {"inspect": "p1"}, {"click": [170, 150]}, {"until": "onExit", "timeout": 20000},
                {"call": "run"}, {"destroy": "p1"})P"),
        backend);
    // Copied once the page host has ended, so the last reports are in, and before the server goes
    // out of scope with this function.
    result.requests = server.Requests();
    return result;
}

// Returns void so that it can use ASSERT; a fatal failure leaves only this function, and the
// calling test carries on.
void ExpectEndToEnd(const EndToEnd& e2e)
{
    const PageOutcome& run = e2e.run;
    // In this order.
    const char* const order[] = {
        "road: npapi p1 NPP_New(",
        "road: npapi p1 NPP_SetWindow(400x300) -> 0",
        "page: onComm(false)",
        "style: p1 width=320",
        "style: p1 height=200",
        "page: onLoad(\"",
        "layout: p1 320x200",
        "road: npapi p1 NPP_SetWindow(320x200) -> 0",
        "inspect: p1 320x200, inside 320x200",
        "input: click 170 150",
        "page: onNotify(1, \"clicked\")",
        "page: onBeforeExit()",
        "page: onExit()",
        "page: onError(\"4\", \"Already running.\")",
        "road: npapi p1 NPP_Destroy -> 0",
        "result: ok",
    };
    // Each line's first occurrence must lie after the one before it. For a missing line IndexOf
    // gives -1, which fails even at the start because last is -1 too. The maximum then keeps the
    // old position: after a match at 12 and a missing line, the next one must still come after 12.
    int last = -1;
    for (const char* line : order) {
        const int at = run.IndexOf(line);
        EXPECT_GT(at, last) << line << "\n" << run.Text();
        last = std::max(last, at);
    }
    // The query is cut off before comparing; with no question mark find gives npos and substr
    // keeps the whole request. The list must match exactly, so a repeated or additional report
    // fails. It holds no stop report, as this page never calls stop.
    std::vector<std::string> reports;
    for (const std::string& request : e2e.requests)
        if (request.rfind("/report/", 0) == 0)
            reports.push_back(request.substr(0, request.find('?')));
    EXPECT_EQ(reports, (std::vector<std::string>{"/report/load", "/report/shown", "/report/click", "/report/exit"}));
    ASSERT_FALSE(e2e.requests.empty());
    EXPECT_EQ(e2e.requests.front(), "/boot/start.json");
}

// An empty DISPLAY counts as none, and the back end must be exactly "gtk"; otherwise the display
// tests skip themselves.
bool OnDisplay()
{
    const char* display = std::getenv("DISPLAY");
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    return display && *display && backend && std::string(backend) == "gtk";
}

// Compares the grey levels, the mean of blue, green and red, so alpha plays no part. The reason is
// written on every path, on success as "0 pixels differ", so why must not be null.
bool SamePixels(const fs::path& a, const fs::path& b, std::string* why)
{
    lumrt::nptest::Picture first, second;
    if (!lumrt::nptest::ReadPng(a, first) || !lumrt::nptest::ReadPng(b, second)) {
        *why = "unreadable";
        return false;
    }
    // Must come before the loop: the first picture's coordinates index the second one as well, and
    // a smaller second picture would be read past its end.
    if (first.width != second.width || first.height != second.height) {
        *why = "sizes differ";
        return false;
    }
    int differing = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            differing += first.Grey(x, y) != second.Grey(x, y);
    *why = std::to_string(differing) + " pixels differ";
    return differing == 0;
}

}  // namespace

// Without auto size the page keeps the element's size and the
// application's main window follows the element when the page resizes it.
TEST_F(NPPage, WithoutAutoSizeTheMainWindowFollowsTheElement)
{
    // Here autosize is "false", so the main window has to adapt to the element: first to 400x300,
    // then to the 300x150 the page sets.
    auto server = Serve("fixed");
    const PageOutcome run = RunPage(
        folder_,
        Page(server->Origin() + "/app/index.html",
             {Element("p1", {{"key", "demo"}, {"bjson", server->BootstrapUrl()}, {"autostart", "true"},
                             {"autosize", "false"}},
                      10, 10, 400, 300)},
             R"P({"create": "p1"}, {"attach": "p1"}, {"until": "onLoad", "timeout": 60000},
                {"inspect": "p1"}, {"resize": "p1", "width": 300, "height": 150}, {"wait": 300},
                {"inspect": "p1"}, {"png": "resized"}, {"destroy": "p1"})P"),
        "headless");
    // Style lines are what the page logs when the plug-in changes the element's size, as the
    // end-to-end run expects for 320x200; without auto size there must be none.
    EXPECT_EQ(run.IndexOf("style: "), -1) << run.Text();
    EXPECT_TRUE(run.Has("road: npapi p1 NPP_SetWindow(300x150) -> 0")) << run.Text();
    EXPECT_TRUE(run.Has("inspect: p1 400x300, inside 400x300")) << run.Text();  // the element's size
    EXPECT_TRUE(run.Has("inspect: p1 300x150, inside 300x150")) << run.Text();
    lumrt::nptest::Picture picture;
    ASSERT_TRUE(lumrt::nptest::ReadPng(folder_ / "resized-headless.png", picture)) << run.Text();
    // The button (page rows 130 to 170) is cut where the element ends.
    const auto blue = [&](int x, int y) {
        // Pixels are stored as B, G, R, A: byte 0 is blue and byte 2 is red. Asking for low red as
        // well keeps the white page from passing as blue.
        const uint8_t* p = &picture.bgra[(static_cast<size_t>(y) * picture.width + x) * 4];
        return p[0] > 150 && p[2] < 100;
    };
    // The element now covers page rows 10 to 159. Rows 150 and 158 therefore still show the
    // button, while row 162, which belonged to it before the resize, shows the page.
    EXPECT_TRUE(blue(150, 150));
    EXPECT_TRUE(blue(150, 158));
    EXPECT_FALSE(blue(150, 162));
}

TEST_F(NPPage, EndToEndHeadless)
{
    const EndToEnd e2e = RunEndToEnd(folder_, "headless");
    ExpectEndToEnd(e2e);
    lumrt::nptest::Picture loaded;
    // RunEndToEnd gives the page a subfolder named after the back end, so the name appears in the
    // path twice.
    ASSERT_TRUE(lumrt::nptest::ReadPng(folder_ / "headless" / "loaded-headless.png", loaded));
    // The button's blue under the point clicked, the greeting's ink above.
    const uint8_t* blue = &loaded.bgra[(150 * loaded.width + 140) * 4];
    // Byte 0 is blue and byte 2 red, as in Picture; a blank white page would fail on the second
    // check.
    EXPECT_GT(blue[0], 150);
    EXPECT_LT(blue[2], 100);
}

// The same runs on GTK under an X display (the display test target) and
// show what the headless back end shows.
TEST_F(NPPage, DisplayEndToEndMatchesHeadless)
{
    // The skip returns from the test at once, so no server or page host is started without a
    // display.
    if (!OnDisplay())
        GTEST_SKIP() << "needs DISPLAY and LUM_WINDOW_BACKEND=gtk";
    const EndToEnd gtk = RunEndToEnd(folder_, "gtk");
    ExpectEndToEnd(gtk);
    // This run only supplies the picture to compare with; its event order is left to
    // EndToEndHeadless. If it produced no picture, SamePixels reports "unreadable".
    const EndToEnd headless = RunEndToEnd(folder_, "headless");
    std::string why;
    EXPECT_TRUE(SamePixels(folder_ / "gtk" / "loaded-gtk.png", folder_ / "headless" / "loaded-headless.png", &why))
        << why;
}

TEST_F(NPPage, DisplayPlaceholderMatchesHeadless)
{
    if (!OnDisplay())
        GTEST_SKIP() << "needs DISPLAY and LUM_WINDOW_BACKEND=gtk";
    // Both back ends get the very same page text, so only the back end can make the pictures
    // differ.
    const std::string page = Page("http://127.0.0.1:9/app/index.html",
                                  {Element("p1", {{"key", "demo"}}, 20, 30, 300, 120)},
                                  R"P({"create": "p1"}, {"attach": "p1"}, {"wait": 200}, {"png": "placeholder"},
                                     {"destroy": "p1"})P");
    for (const char* backend : {"gtk", "headless"}) {
        // Each back end works in its own subfolder, which RunPage creates together with the home
        // folder inside it.
        const PageOutcome run = RunPage(folder_ / backend, page, backend);
        EXPECT_TRUE(run.Has("result: ok")) << run.Text();
    }
    std::string why;
    // The match is exact: a single pixel with another grey level fails it, and the message gives
    // the number that differ.
    EXPECT_TRUE(SamePixels(folder_ / "gtk" / "placeholder-gtk.png", folder_ / "headless" / "placeholder-headless.png",
                           &why))
        << why;
}
