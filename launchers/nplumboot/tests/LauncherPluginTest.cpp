// The launcher plug-in as a browser drives it: the library loaded from its
// file, its three exports and their table checks, the plug-in entries, the
// scriptable object's properties and methods, errors delivered to the page
// function named in `error`, the window taken over only when windowless
// is refused, and a launch from a page to the stand-in runtime program.
#include "FakeBrowser.h"
#include "LaunchFixture.h"
#include "platform/file/VersionNote.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <deque>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace {

using namespace fake_browser;

// The tests call the plug-in through the function tables and script object it hands out, with the
// fake browser answering its calls back. The library is loaded once for the process, while each
// fixture test gets its own page, tables and instance. A test sets up the page, embeds the
// element, works on the script object through small helpers that turn results into texts, and then
// reads what the page recorded. Teardown destroys the instance first and releases the page's
// objects after it, so that the final count of live objects shows any reference the plug-in kept.
struct Library {
    void* handle = nullptr;
    NP_GetEntryPointsFunc getEntryPoints = nullptr;
    NP_InitializeFunc initialize = nullptr;
    NP_ShutdownFunc shutdown = nullptr;
};

// Loaded on first use and never closed, so the function pointers hold for the rest of the process.
// When loading fails the handle and the entries stay null, which callers check before using them.
const Library& Plugin()
{
    static const Library library = [] {
        Library out;
        out.handle = dlopen(LUM_NPLUMBOOT, RTLD_NOW | RTLD_LOCAL);
        if (out.handle) {
            out.getEntryPoints = reinterpret_cast<NP_GetEntryPointsFunc>(dlsym(out.handle, "NP_GetEntryPoints"));
            out.initialize = reinterpret_cast<NP_InitializeFunc>(dlsym(out.handle, "NP_Initialize"));
            out.shutdown = reinterpret_cast<NP_ShutdownFunc>(dlsym(out.handle, "NP_Shutdown"));
        }
        return out;
    }();
    return library;
}

// The order of set-up matters: the page becomes current before objects are created, so they are
// counted, and each table has its size filled in before the plug-in sees it, because a table that
// is too small is refused.
class PluginPage : public LaunchTree {
public:
    void SetUp() override
    {
        LaunchTree::SetUp();
        ASSERT_NE(Plugin().handle, nullptr) << dlerror();
        g_page = &page;
        browser = BrowserTable();
        ASSERT_EQ(Plugin().initialize(&browser), NPERR_NO_ERROR);
        functions.size = sizeof(NPPluginFuncs);
        ASSERT_EQ(Plugin().getEntryPoints(&functions), NPERR_NO_ERROR);
        page.window = static_cast<PageObject*>(CreateObject(nullptr, &g_pageClass));
        page.document = static_cast<PageObject*>(CreateObject(nullptr, &g_pageClass));
        page.window->document = page.document;
    }
    void TearDown() override
    {
        // For tests that end with the element still embedded. It comes before the count below,
        // which would otherwise include the script object.
        if (created)
            Destroy();
        ReleaseObject(page.window);
        ReleaseObject(page.document);
        EXPECT_EQ(page.liveObjects, 0) << "every object went back";
        // Cleared last, because ReleaseObject lowers the count only while a page is set.
        g_page = nullptr;
        LaunchTree::TearDown();
    }

    // NPP_New for an embed element with these attributes; the scriptable
    // object as the browser asks for it.
    NPError Embed(std::vector<std::pair<std::string, std::string>> attributes = {})
    {
        // The pointers lead into this function's own copy of the attributes, which lives until
        // newp has returned.
        std::vector<char*> names, values;
        for (auto& [name, value] : attributes) {
            names.push_back(name.data());
            values.push_back(value.data());
        }
        char type[] = "application/lumetralauncher14-plugin";
        const NPError result = functions.newp(type, &instance, NP_EMBED, int16_t(names.size()), names.data(),
                                              values.data(), nullptr);
        // Goes by the instance data and not by the result: after a refused windowless request newp
        // answers an error although the plug-in exists and has to be destroyed.
        created = instance.pdata != nullptr;
        if (created) {
            EXPECT_EQ(functions.getvalue(&instance, NPPVpluginScriptableNPObject, &object), NPERR_NO_ERROR);
        }
        return result;
    }
    void Destroy()
    {
        // Gives back the reference that Embed's getvalue call took. Clearing the pointer and the
        // flag lets a test embed again, and keeps TearDown from destroying twice.
        ReleaseObject(object);
        object = nullptr;
        EXPECT_EQ(functions.destroy(&instance, nullptr), NPERR_NO_ERROR);
        created = false;
    }

    NPVariant Get(const std::string& name)
    {
        NPVariant result {};
        // Preset, so a getter that writes nothing reads "null" and not the void of a zeroed
        // variant. The caller owns the result and releases it, as GetText does.
        result.type = NPVariantType_Null;
        EXPECT_TRUE(object->_class->getProperty(object, GetStringIdentifier(name.c_str()), &result)) << name;
        return result;
    }
    std::string GetText(const std::string& name)
    {
        NPVariant value = Get(name);
        std::string out = Describe(value);
        ReleaseVariantValue(&value);
        return out;
    }
    // The answer tells whether the property is known, not whether the value was taken: a number
    // for "key" answers true and changes nothing.
    bool Set(const std::string& name, const NPVariant& value)
    {
        return object->_class->setProperty(object, GetStringIdentifier(name.c_str()), &value);
    }
    // The text is kept for the test's length.
    NPVariant Str(const std::string& given)
    {
        // A deque, because adding a text must not move the earlier ones that variants still point
        // to.
        const std::string& text = texts.emplace_back(given);
        NPVariant value {};
        value.type = NPVariantType_String;
        value.value.stringValue = {text.c_str(), uint32_t(text.size())};
        return value;
    }
    static NPVariant Int(int32_t number)
    {
        NPVariant value {};
        value.type = NPVariantType_Int32;
        value.value.intValue = number;
        return value;
    }
    static NPVariant Boolean(bool flag)
    {
        NPVariant value {};
        value.type = NPVariantType_Bool;
        value.value.boolValue = flag;
        return value;
    }
    // The method's result, described; the strings given stay alive for the
    // call.
    std::string Call(const std::string& name, std::vector<NPVariant> args = {})
    {
        NPVariant result {};
        // Starts as null so that "void" in a test proves the plug-in wrote a void result itself.
        result.type = NPVariantType_Null;
        EXPECT_TRUE(object->_class->invoke(object, GetStringIdentifier(name.c_str()), args.data(),
                                           uint32_t(args.size()), &result));
        std::string out = Describe(result);
        ReleaseVariantValue(&result);
        return out;
    }

    Page page;
    NPNetscapeFuncs browser {};
    NPPluginFuncs functions {};
    NPP_t instance {nullptr, nullptr};
    NPObject* object = nullptr;
    bool created = false;
    std::deque<std::string> texts;
};

TEST(PluginLibrary, ExportsOnlyItsEntries)
{
    ASSERT_NE(Plugin().handle, nullptr) << dlerror();
    EXPECT_NE(Plugin().getEntryPoints, nullptr);
    EXPECT_NE(Plugin().initialize, nullptr);
    EXPECT_NE(Plugin().shutdown, nullptr);
    // Keeps the global symbols of the text section, so a function exported by accident shows up as
    // an additional line and fails the comparison.
    const auto [status, out] = LauncherTree::Run("nm -D --defined-only '" + std::string(LUM_NPLUMBOOT) +
                                                 "' | awk '$2 == \"T\" {print $3}' | sort");
    ASSERT_EQ(status, 0);
    EXPECT_EQ(out, "NP_GetEntryPoints\nNP_GetMIMEDescription\nNP_Initialize\nNP_Shutdown\n");

    // The version block a browser's plug-in scan reads.
    std::string version;
    ASSERT_EQ(plat::ReadVersionNote(LUM_NPLUMBOOT, version), 1);
    EXPECT_EQ(version, "2015,3,5,1");
    // Each field is looked up together with its closing zero byte, so a longer value that merely
    // begins the same does not match.
    const std::string bytes = LauncherTree::ReadAll(LUM_NPLUMBOOT);
    for (const char* field : {"FileDescription=lumetralauncher14 Plugin", "MIMEType=application/lumetralauncher14-plugin",
                              "FileEntents=*", "ProductVersion=14, 0, 0, 143"})
        EXPECT_NE(bytes.find(std::string(field) + '\0'), std::string::npos) << field;
}

// The tables' size fields are checked against where their last used entry
// ends in this layout (the 32-bit figures 60 and 172 are too small here).
TEST(PluginLibrary, EntryTablesAreCheckedAgainstTheirLayout)
{
    ASSERT_NE(Plugin().handle, nullptr) << dlerror();
    // Two 16-bit fields padded to 8 bytes and 14 pointers of 8 bytes make 120. With 4-byte
    // pointers and no padding the same fields make 60. The browser's table has 42 pointers up to
    // its last used entry: 8 + 336 = 344, against 4 + 168 = 172.
    const size_t pluginEnd = offsetof(NPPluginFuncs, setvalue) + sizeof(void*);
    const size_t browserEnd = offsetof(NPNetscapeFuncs, poppopupsenabledstate) + sizeof(void*);
    EXPECT_EQ(pluginEnd, 120u);
    EXPECT_EQ(browserEnd, 344u);

    EXPECT_EQ(Plugin().getEntryPoints(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
    for (const size_t size : {size_t(60), pluginEnd - 1}) {
        NPPluginFuncs table {};
        table.size = uint16_t(size);
        EXPECT_EQ(Plugin().getEntryPoints(&table), NPERR_INVALID_FUNCTABLE_ERROR) << size;
        // A refused table must be left untouched, so the caller cannot go on with half of the
        // entries filled.
        EXPECT_EQ(table.newp, nullptr) << size;
    }
    NPPluginFuncs table {};
    table.size = uint16_t(pluginEnd);
    // Any non-null value will do; it shows that the plug-in clears the field itself and does not
    // just leave it at zero.
    table.javaClass = &table;
    ASSERT_EQ(Plugin().getEntryPoints(&table), NPERR_NO_ERROR);
    EXPECT_EQ(table.version, 16);
    EXPECT_EQ(table.javaClass, nullptr);
    for (const void* entry : {(void*)table.newp, (void*)table.destroy, (void*)table.setwindow, (void*)table.newstream,
                              (void*)table.destroystream, (void*)table.asfile, (void*)table.writeready,
                              (void*)table.write, (void*)table.print, (void*)table.event, (void*)table.urlnotify,
                              (void*)table.getvalue, (void*)table.setvalue})
        EXPECT_NE(entry, nullptr);

    NPNetscapeFuncs browser = BrowserTable();
    EXPECT_EQ(Plugin().initialize(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
    for (const size_t size : {size_t(171), size_t(172), browserEnd - 1}) {
        browser.size = uint16_t(size);
        EXPECT_EQ(Plugin().initialize(&browser), NPERR_INVALID_FUNCTABLE_ERROR) << size;
    }
    browser.size = uint16_t(browserEnd);
    // The high byte is the major version and the low byte the minor one. This has the accepted
    // minor 27 under major 1, so the refusal comes from the major alone.
    browser.version = 0x0100 | 27;
    EXPECT_EQ(Plugin().initialize(&browser), NPERR_INCOMPATIBLE_VERSION_ERROR);
    browser.version = 27;
    EXPECT_EQ(Plugin().initialize(&browser), NPERR_NO_ERROR);
    // The library stays loaded after this; the fixture calls initialize again for each of its
    // tests.
    EXPECT_EQ(Plugin().shutdown(), NPERR_NO_ERROR);
}

TEST_F(PluginPage, EntriesAnswerTheirCodes)
{
    char type[] = "application/lumetralauncher14-plugin";
    // These calls pass no instance, so they come before Embed and must be refused without touching
    // one.
    EXPECT_EQ(functions.newp(type, nullptr, NP_EMBED, 0, nullptr, nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(functions.destroy(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(functions.setwindow(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(functions.getvalue(nullptr, NPPVpluginNameString, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(functions.newstream(nullptr, type, nullptr, 0, nullptr), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(functions.destroystream(nullptr, nullptr, 0), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(functions.setvalue(nullptr, NPNVWindowNPObject, nullptr), NPERR_INVALID_INSTANCE_ERROR);

    ASSERT_EQ(Embed(), NPERR_NO_ERROR);
    // Creation makes exactly one setvalue call. Its null value means false for the windowed flag.
    ASSERT_EQ(page.setValues.size(), 1u);
    EXPECT_EQ(page.setValues[0].first, NPPVpluginWindowBool);
    EXPECT_EQ(page.setValues[0].second, nullptr) << "asks to run windowless";
    EXPECT_EQ(functions.setwindow(&instance, nullptr), NPERR_GENERIC_ERROR);
    EXPECT_EQ(functions.newstream(&instance, type, nullptr, 0, nullptr), NPERR_NO_ERROR);
    // A stream is accepted and swallowed: writeready offers plenty of room, and write reports the
    // 4 bytes it was given as consumed, so the browser does not see an error.
    EXPECT_EQ(functions.writeready(&instance, nullptr), 0x0FFFFFFF);
    char data[5] = "abcd";
    EXPECT_EQ(functions.write(&instance, nullptr, 0, 4, data), 4);
    EXPECT_EQ(functions.event(&instance, nullptr), 0);
    for (const NPPVariable variable : {NPPVpluginNameString, NPPVpluginDescriptionString}) {
        const char* text = nullptr;
        ASSERT_EQ(functions.getvalue(&instance, variable, &text), NPERR_NO_ERROR);
        EXPECT_STREQ(text, "lumetralauncher14 Plugin");
    }
    void* other = nullptr;
    EXPECT_EQ(functions.getvalue(&instance, NPPVpluginWindowSize, &other), NPERR_GENERIC_ERROR);

    // The same object on every request, one more reference each time.
    NPObject* again = nullptr;
    ASSERT_EQ(functions.getvalue(&instance, NPPVpluginScriptableNPObject, &again), NPERR_NO_ERROR);
    EXPECT_EQ(again, object);
    EXPECT_EQ(object->referenceCount, 3u) << "the plug-in's, the first and the second request's";
    ReleaseObject(again);

    // A refused windowless request is what NPP_New answers.
    Destroy();
    page.windowlessAnswer = NPERR_GENERIC_ERROR;
    EXPECT_EQ(Embed(), NPERR_GENERIC_ERROR);
    EXPECT_TRUE(created) << "the plug-in is made all the same";
}

TEST_F(PluginPage, PropertiesAndAttributes)
{
    // The values show the parsing: the spaces around "demo" are cut, "8" becomes a number and "x9"
    // becomes 0. The unknown names do not make creation fail.
    ASSERT_EQ(Embed({{"key", " demo "}, {"commthreadcount", "8"}, {"commthreadwaittime", "x9"}, {"bjson", " s.json "},
                     {"onlyone", "true"}, {"usewininet", "true"}, {"unknown", "1"}}),
              NPERR_NO_ERROR);
    EXPECT_EQ(GetText("key"), "s:demo");
    EXPECT_EQ(GetText("bjson"), "s:s.json");
    EXPECT_EQ(GetText("commthreadcount"), "i:8");
    EXPECT_EQ(GetText("commthreadwaittime"), "i:0") << "no leading digits";
    EXPECT_EQ(GetText("onlyone"), "b:true");
    EXPECT_EQ(GetText("showiniterror"), "b:true") << "unset reads true";
    EXPECT_EQ(GetText("globalvalue"), "null") << "unset reads null";
    EXPECT_EQ(GetText("splashmessage"), "s:default");
    EXPECT_EQ(GetText("error"), "s:");
    // The expected folder is worked out with the launcher's own alias resolver, so the test does
    // not depend on where the user's home is.
    Cy_QJLauncherUtil folders;
    EXPECT_EQ(GetText("componentpath"), "s:" + folders.ResolveAlias("%COMPONENT%", std::string(), 0));

    const NPIdentifier usewininet = GetStringIdentifier("usewininet");
    // Member names are matched by exact case, so "Launch" and "addwebinfo" are unknown although
    // "launch" and "addWebInfo" exist.
    EXPECT_FALSE(object->_class->hasProperty(object, usewininet)) << "no usewininet here";
    EXPECT_FALSE(object->_class->hasMethod(object, GetStringIdentifier("Launch")));
    EXPECT_TRUE(object->_class->hasMethod(object, GetStringIdentifier("launch")));
    EXPECT_TRUE(object->_class->hasMethod(object, GetStringIdentifier("addWebInfo")));
    EXPECT_FALSE(object->_class->hasMethod(object, GetStringIdentifier("addwebinfo")));
    EXPECT_FALSE(object->_class->removeProperty(object, GetStringIdentifier("key")));
    EXPECT_FALSE(Set("usewininet", Boolean(true)));

    // Numbers from texts by their leading digits, from other values as
    // integers; texts only from strings; flags only from booleans.
    const std::pair<NPVariant, std::string> counts[] = {
        {Str("-5x"), "i:-5"}, {Int(12), "i:12"}, {Str("99999999999"), "i:2147483647"}, {Boolean(true), "i:1"},
    };
    // Each row replaces the number of the row before, so a set that did nothing would show. The
    // long text stops at the largest 32-bit integer; cut to its low 32 bits it would have read
    // 1215752191.
    for (const auto& [value, shown] : counts) {
        EXPECT_TRUE(Set("commthreadcount", value));
        EXPECT_EQ(GetText("commthreadcount"), shown);
    }
    EXPECT_TRUE(Set("key", Int(3)));
    EXPECT_EQ(GetText("key"), "s:demo") << "not a string: unchanged";
    EXPECT_TRUE(Set("showiniterror", Boolean(false)));
    EXPECT_EQ(GetText("showiniterror"), "b:false");
    // The flag is false at this point, so taking the 1 as true would be seen in the next line.
    EXPECT_TRUE(Set("showiniterror", Int(1)));
    EXPECT_EQ(GetText("showiniterror"), "b:false");

    // Longer than a 16-bit length can express, so cutting at 65535 would be noticed.
    const std::string longText(200000, 'g');
    EXPECT_TRUE(Set("globalvalue", Str(longText)));
    EXPECT_EQ(GetText("globalvalue"), "s:" + longText) << "in full";
    EXPECT_EQ(Call("nosuchmethod"), "void") << "unknown names do nothing";
}

// A page may keep the script object after its element went and the
// browser freed the instance: the object then knows no member.
TEST_F(PluginPage, AScriptObjectOutlivingItsInstanceKnowsNothing)
{
    // On the heap and made without Embed, so the test can really free it while the object lives
    // on. The fixture's created flag stays false and TearDown leaves it alone.
    auto* gone = new NPP_t {nullptr, nullptr};
    char type[] = "application/lumetralauncher14-plugin";
    ASSERT_EQ(functions.newp(type, gone, NP_EMBED, 0, nullptr, nullptr, nullptr), NPERR_NO_ERROR);
    NPObject* kept = nullptr;
    ASSERT_EQ(functions.getvalue(gone, NPPVpluginScriptableNPObject, &kept), NPERR_NO_ERROR);
    EXPECT_EQ(functions.destroy(gone, nullptr), NPERR_NO_ERROR);
    delete gone;
    NPVariant result {};
    EXPECT_FALSE(kept->_class->getProperty(kept, GetStringIdentifier("key"), &result));
    EXPECT_FALSE(kept->_class->hasMethod(kept, GetStringIdentifier("launch")));
    // Even now invoke answers true, as it does for an unknown method, and launches nothing.
    EXPECT_TRUE(kept->_class->invoke(kept, GetStringIdentifier("launch"), nullptr, 0, &result));
    // The last reference goes after the instance is gone, so freeing the object must not need it.
    // TearDown's count confirms that it went back.
    ReleaseObject(kept);
}

TEST_F(PluginPage, WithoutAnErrorFunctionFailuresAreSilent)
{
    ASSERT_EQ(Embed(), NPERR_NO_ERROR);
    EXPECT_EQ(Call("launch"), "void");
    // getengineversion takes one argument, so two are an error, as none would be.
    EXPECT_EQ(Call("getengineversion", {Str("a"), Str("b")}), "void");
    EXPECT_TRUE(page.calls.empty());
}

TEST_F(PluginPage, ErrorsCallThePageFunction)
{
    ASSERT_EQ(Embed({{"error", "onLauncherError"}}), NPERR_NO_ERROR);
    const std::string key = "demo", shortcut = "Demo", position = "desktop";
    struct Row {
        const char* method;
        std::vector<NPVariant> args;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> fewer = {"i:9", "s:Require more arguments."};
    // Besides launch, which lacks a key, each row gives a wrong number of arguments. The shortcut
    // rows with two values are one short, since those methods take a third for all users or the
    // current one.
    const Row rows[] = {
        {"launch", {}, {"i:102", "s:Not exist key.\nPlease input key."}},
        {"getengineversion", {Str(key), Str(key)}, fewer},
        {"getengineversion", {}, fewer},
        {"makeshortcut", {Str(shortcut), Str(shortcut)}, fewer},
        {"isexistshortcut", {Str(shortcut), Str(position)}, fewer},
        {"deleteshortcut", {}, fewer},
    };
    for (const Row& row : rows) {
        // Emptied for each row, so the size check means exactly one report for one failure.
        page.calls.clear();
        EXPECT_EQ(Call(row.method, row.args), "void") << row.method << ": no result";
        ASSERT_EQ(page.calls.size(), 1u) << row.method;
        EXPECT_EQ(page.calls[0].function, "onLauncherError");
        EXPECT_EQ(page.calls[0].args, row.heard) << row.method;
    }
    page.calls.clear();
    // The key is checked before the bootstrap address: with neither set launch reports 102, and
    // with the key alone it gets as far as 103.
    Set("key", Str("demo"));
    Call("launch");
    ASSERT_EQ(page.calls.size(), 1u);
    EXPECT_EQ(page.calls[0].args, (std::vector<std::string>{"i:103", "s:Not exist bootstrap.\nPlease input bootstrap."}));
}

// The plug-in takes the window over only when the browser refused to let
// it run windowless; then it paints its frame and name, the same pixels on
// every window back end (the committed picture is the headless one).
TEST_F(PluginPage, TheWindowIsSubclassedOnlyWhenWindowlessIsRefused)
{
    const std::string backend = plat::CurrentWindowBackend().Name();
    if (backend != "headless" && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"LumPluginTestHost";
    RegisterClassExW(&windowClass);
    HWND hwnd = CreateWindowExW(0, u"LumPluginTestHost", u"", WS_POPUP | WS_VISIBLE, 40, 40, 200, 60, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // Taking a window over replaces its procedure, so comparing with this value tells whether the
    // plug-in did so.
    const LONG_PTR original = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    NPWindow window {};
    window.window = hwnd;
    window.width = 200;
    window.height = 60;

    ASSERT_EQ(Embed(), NPERR_NO_ERROR);
    EXPECT_EQ(functions.setwindow(&instance, &window), NPERR_NO_ERROR);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), original) << "windowless: the value is no window of its own";
    Destroy();

    page.windowlessAnswer = NPERR_GENERIC_ERROR;
    Embed();
    // Its window value is null. The plug-in must accept the call and wait, because the real window
    // can come with a later one.
    NPWindow empty {};
    EXPECT_EQ(functions.setwindow(&instance, &empty), NPERR_NO_ERROR);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), original) << "no window value yet";
    EXPECT_EQ(functions.setwindow(&instance, &window), NPERR_NO_ERROR);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), original);
    InvalidateRect(hwnd, nullptr, TRUE);
    // Sent directly, so painting is done when the call returns. The answer 1 comes from the
    // plug-in's procedure; the default one answers 0 to this message.
    EXPECT_EQ(SendMessageW(hwnd, WM_PAINT, 0, 0), 1);
    plat::WindowPixels image;
    ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &image));
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 60);
    const std::string png =
        plat::EncodePng(image.bgra.data(), image.width, image.height, image.width * 4, plat::PixelOrder::BGRA, false);
    // Written before the pixels are checked, so a failing run leaves its picture behind for
    // comparison.
    std::ofstream(::testing::TempDir() + "nplumboot_window_" + backend + ".png", std::ios::binary) << png;
    // Reads the first of a pixel's four bytes, blue, which is enough for black, white and grey.
    // Point (5, 5) is at byte (5 * 200 + 5) * 4 = 4020.
    const auto grey = [&image](int x, int y) { return image.bgra[(size_t(y) * 200 + size_t(x)) * 4]; };
    EXPECT_EQ(grey(0, 0), 0) << "the frame";
    EXPECT_EQ(grey(199, 59), 0);
    EXPECT_EQ(grey(5, 5), 255) << "white inside";
    // Counts fully black pixels in 7 rows of 140, so 980 at most; softened edges of letters do not
    // count.
    int ink = 0;
    for (int y = 23; y < 30; ++y)
        for (int x = 30; x < 170; ++x)
            ink += grey(x, y) == 0;
    EXPECT_GT(ink, 100) << "the name, above the middle line";
    // Leaves out columns 0 and 199, where the frame runs.
    for (int x = 1; x < 199; ++x)
        EXPECT_EQ(grey(x, 31), 255) << "nothing below the base line: " << x;
    EXPECT_TRUE(png == LauncherTree::ReadAll(std::string(LUM_NPLUMBOOT_FIXTURES) + "/window.png"))
        << "differs from the committed picture";

    // Before DestroyWindow, so the plug-in can put the old procedure back while the window still
    // exists.
    Destroy();
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), original) << "put back";
    DestroyWindow(hwnd);
}

// A page's whole road: the page URL read at creation, the cookie by
// addWebInfo, the splash fetched, the profile and the global values
// written and the program started with exactly its arguments; then a
// shortcut with three arguments, which is per user.
TEST_F(PluginPage, LaunchesFromThePage)
{
    DownloadPeer peer;
    std::string why;
    ASSERT_TRUE(peer.Start(false, why)) << why;
    peer.Serve("splash.png", "PNG bytes");
    peer.Serve("icon.png", "icon bytes");
    InstallProgram();
    // Has to be set before Embed, because the address is read at creation and a relative name such
    // as "splash.png" is resolved against it, giving /files/splash.png.
    page.document->texts["URL"] = peer.Url("/files/index.html");
    page.document->texts["cookie"] = "sid=42; lang=en";
    ASSERT_EQ(Embed({{"key", "demo"}, {"bjson", peer.Url("/app/start.json")}, {"splashimage", "splash.png"},
                     {"error", "onLauncherError"}}),
              NPERR_NO_ERROR);
    // Set before addWebInfo, which appends the cookies to what is there: "g1:s=a" and "sid=42;
    // lang=en" become "g1:s=a,sid:s=42,lang:s=en". Launch comes last, since it hands the joined
    // text to the program.
    Set("globalvalue", Str("g1:s=a"));
    Call("addWebInfo");
    Call("launch");
    // The message reads calls[0] only when the check fails, and then there is a call to read.
    EXPECT_TRUE(page.calls.empty()) << page.calls[0].args[1];
    // The program runs as a process of its own, so its record is waited for before it is read.
    ASSERT_TRUE(WaitForRecord());
    EXPECT_EQ(RecordedArguments(),
              (std::vector<std::string>{program, "-K", "demo", "-S", peer.Url("/app/start.json")}));
    EXPECT_EQ(ReadAll(record + "globalvalue"), std::string("g1:s=a,sid:s=42,lang:s=en") + '\0');
    EXPECT_NE(peer.Log().find("\"path\": \"/files/splash.png\", \"referer\": null"), std::string::npos) << peer.Log();
    EXPECT_EQ(GetText("splashimage"), "s:splash.png");

    Call("makeshortcut", {Str("Demo"), Str("icon.png"), Str("desktop")});
    EXPECT_TRUE(page.calls.empty());
    EXPECT_TRUE(std::filesystem::exists(desktop + "Demo.desktop"));
    EXPECT_EQ(Call("isexistshortcut", {Str("Demo"), Str("desktop"), Boolean(false)}), "b:true");
    // The refusal must leave the user's shortcut in place; the next call can answer true only if
    // it is still there to delete.
    EXPECT_EQ(Call("deleteshortcut", {Str("Demo"), Str("desktop"), Boolean(true)}), "b:false") << "all users: refused";
    EXPECT_EQ(Call("deleteshortcut", {Str("Demo"), Str("desktop"), Boolean(false)}), "b:true");
}

}  // namespace
