// The platform global as a host and the communication layer see it: mode
// flags, settings with and without a parsed command line or application,
// the User-Agent, the module folder, the hand-over file of global values,
// the test callback and the host's event handler.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/utsname.h>

namespace {

// Returns a copy as std::string, so a comparison with a literal tests the characters and the
// result outlives a temporary Cy_XString.
std::string Text(const Cy_XString& text)
{
    return text.GetString();
}

// gtest builds a new fixture object for each test, so flags and settings put on one test's global
// do not reach the next. The folder comes from the base fixture.
class PlatformGlobalSettingsTest : public AppDataFolderTest {
protected:
    // A counted hold that some tests replace halfway, so helpers must read this member at the time
    // of the call and not keep an earlier pointer.
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> global = new Cy_TestSettingsGlobal();
};

TEST_F(PlatformGlobalSettingsTest, ModesWithoutParsedCommand)
{
    // With no command line set, the number getters answer 0 and the text getters answer empty; the
    // two writers further down fail with -1.
    EXPECT_EQ(global->IsRunTime(), 1);
    EXPECT_EQ(global->GetCommThreadCount(), 0);
    EXPECT_EQ(global->GetCommThreadWaitTime(), 0);
    EXPECT_EQ(global->GetLogviewerHandle(), 0);
    // The flag does not stick here, while the same call in ModesFromParsedCommand does: it needs a
    // parsed command to be kept in.
    global->SetOnlyOne(1);
    EXPECT_EQ(global->GetOnlyOne(), 0);
    for (const Cy_XString& text : {global->GetKey(), global->GetJADL(), global->GetComponentPath(),
                                   global->GetSplashImage(), global->GetCacheDir(), global->GetErrFile(),
                                   global->GetGlobalValueFileName(), global->GetLoadingImage()})
        EXPECT_TRUE(text.IsEmpty());
    Cy_XString buffer;
    EXPECT_EQ(global->WriteSettingXMLToBuffer(buffer), -1);
    EXPECT_EQ(global->WriteSettingXML(Cy_XString((folder.Path() + "/p.xml").c_str())), -1);
    EXPECT_EQ(global->IsSystemLogMode(), 1);
    EXPECT_EQ(global->BuildScreenConfig(nullptr), -1);

    // Design mode cannot be left.
    global->SetDesignMode(1);
    global->SetDesignMode(0);
    EXPECT_EQ(global->IsDesignMode(), 1);
    EXPECT_EQ(global->IsRunTime(), 0);
}

TEST_F(PlatformGlobalSettingsTest, ModesFromParsedCommand)
{
    Cy_ParsedCmd viewer;
    // The -Q 12 option supplies the log viewer handle. This command line makes IsRunTime answer 0,
    // although design mode was never set.
    viewer.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl -Q 12 -thr 3 -TW 2 -gf hand.txt"));
    global->SetParsedCmd(&viewer);
    EXPECT_EQ(global->IsRunTime(), 0);
    EXPECT_EQ(global->GetLogviewerHandle(), 12);
    EXPECT_EQ(global->GetCommThreadCount(), 3);
    // The command line says 2 and the getter answers 2000, so the value is scaled by a thousand on
    // the way.
    EXPECT_EQ(global->GetCommThreadWaitTime(), 2000);
    EXPECT_EQ(Text(global->GetKey()), "app");
    EXPECT_EQ(Text(global->GetGlobalValueFileName()), "hand.txt");
    global->SetOnlyOne(1);
    EXPECT_EQ(global->GetOnlyOne(), 1);
    Cy_XString buffer;
    EXPECT_EQ(global->WriteSettingXMLToBuffer(buffer), 0);
    // The flag set through the global shows up in the written settings, so setter, getter and
    // writer work on the same state.
    EXPECT_NE(Text(buffer).find("onlyone=\"1\""), std::string::npos);

    // The same global is given a second command line without the extra options and counts as run
    // time again: this mode follows the current command, unlike design mode, which sticks.
    Cy_ParsedCmd plain;
    plain.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl"));
    global->SetParsedCmd(&plain);
    EXPECT_EQ(global->IsRunTime(), 1);
    // The command is a local and the fixture's global outlives it, so the pointer is taken back
    // before the function ends.
    global->SetParsedCmd(nullptr);
}

TEST_F(PlatformGlobalSettingsTest, ApplicationSettings)
{
    // Pairs a setting's name with its getter and the default expected when no application is
    // there. A new setting needs only one more row.
    struct Row {
        const char* property;
        int32_t (Cy_PlatformGlobal::*getter)() const;
        int32_t withoutApplication;
    };
    const Row rows[] = {
        {"usewaitcursor", &Cy_PlatformGlobal::UseWaitCursor, 1},
        {"addcookietovariable", &Cy_PlatformGlobal::AddCookieToVariable, 1},
        {"errorlevel", &Cy_PlatformGlobal::GetAppErrorLevel, 2},
        {"httptimeout", &Cy_PlatformGlobal::GetHttpTimeout, 10},
        {"proxytimeout", &Cy_PlatformGlobal::GetProxyTimeout, 10},
        {"httpretry", &Cy_PlatformGlobal::GetHttpRetry, 3},
        {"proxyretry", &Cy_PlatformGlobal::GetProxyRetry, 3},
        {"usehttpkeepalive", &Cy_PlatformGlobal::UseHttpKeepAlive, 0},
        {"httptransferlimit", &Cy_PlatformGlobal::GetHttpTransferLimit, 256},
        {"httpdownloadlimit", &Cy_PlatformGlobal::GetHttpDownloadLimit, 256},
        {"httptransfertime", &Cy_PlatformGlobal::GetHttpTransferTime, 600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        // The previous row left this true, so it has to be switched off again before the default
        // can be seen.
        global->hasApplication = false;
        EXPECT_EQ(((*global).*row.getter)(), row.withoutApplication);
        global->hasApplication = true;
        // 37 differs from every default in the table, so a getter that ignored the setting would
        // fail. The on/off settings such as usewaitcursor also hand back 37 and do not reduce it
        // to 1.
        global->settings[row.property] = "37";
        EXPECT_EQ(((*global).*row.getter)(), 37);
    }

    // Locale has no default: without an application the caller's string stays as it was, so
    // callers must fill it beforehand.
    Cy_XString locale("kept");
    global->hasApplication = false;
    global->GetLocaleString(locale);
    EXPECT_EQ(Text(locale), "kept");
    global->hasApplication = true;
    global->settings["locale"] = "ko_KR";
    global->GetLocaleString(locale);
    EXPECT_EQ(Text(locale), "ko_KR");
}

// Works out the expected screen part from the running machine: a monitor from 0 to 1920 and 0 to
// 1080 gives "1920*1080*16M". The size is a difference of edges because a monitor need not start
// at 0.
std::string ScreenText()
{
    MONITORINFO info {};
    // GetMonitorInfoW requires the structure size to be filled in before the call.
    info.cbSize = sizeof info;
    // EXPECT is used because the fatal ASSERT macros return without a value and do not compile in
    // a function that returns a string. The same holds for the uname check below.
    EXPECT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTOPRIMARY), &info));
    return std::to_string(info.rcMonitor.right - info.rcMonitor.left) + "*" +
           std::to_string(info.rcMonitor.bottom - info.rcMonitor.top) + "*16M";
}

// System name and release joined by one space, for instance "Linux 6.1.0". This is what the
// User-Agent shows as OS when no screen is selected.
std::string OsText()
{
    struct utsname name {};
    EXPECT_EQ(uname(&name), 0);
    return std::string(name.sysname) + " " + name.release;
}

TEST_F(PlatformGlobalSettingsTest, UserAgentIsBuiltOnce)
{
    const std::string expected = "lumetra platform/14 Runtmie (compatible; Mozilla/4.0; MSIE7.0; System=Win64; Device=; OS=" +
                                 OsText() + "; Screen=" + ScreenText() + ")";
    // The first call builds the text and later calls repeat it, so a screen must be selected
    // before anyone asks for it.
    EXPECT_EQ(Text(global->GetUserAgent()), expected);
    // A screen selected later does not change it.
    global->screen = Cy_TestSettingsGlobal::Screen {"Android", "12", "Tab"};
    EXPECT_EQ(Text(global->GetUserAgent()), expected);

    // A second global is needed, since the first already holds its text. Here the screen is set
    // before the first call, so its three values land in System, OS and Device.
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> selected = new Cy_TestSettingsGlobal();
    selected->screen = Cy_TestSettingsGlobal::Screen {"Android", "12", "Tab"};
    EXPECT_EQ(Text(selected->GetUserAgent()),
              "lumetra platform/14 Runtmie (compatible; Mozilla/4.0; MSIE7.0; System=Android; Device=Tab; OS=12; Screen=" +
                  ScreenText() + ")");
}

TEST_F(PlatformGlobalSettingsTest, NameProtocolsAndTestCallback)
{
    // An unset name reads as an empty string, not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(global->GetName(), "");
    global->SetName("main");
    EXPECT_STREQ(global->GetName(), "main");

    // The whole scheme is compared without regard to case: "File" matches, while "files" does not,
    // so a prefix is not enough.
    for (const auto& [scheme, local] : std::vector<std::pair<const char*, int>>{
             {"THEME", 1}, {"chm", 1}, {"File", 1}, {"http", 0}, {"files", 0}, {"", 0}})
        EXPECT_EQ(Cy_PlatformGlobal::IsLocalFileProtocol(Cy_XString(scheme)), local) << scheme;

    EXPECT_EQ(global->IsExistTestCallback(), 0);
    EXPECT_EQ(global->CallTestCallback(nullptr), -1);
    // Static storage lets the lambda write these without capturing; a lambda with captures does
    // not convert to a plain function pointer.
    static Cy_Object* seenUser = nullptr;
    static Cy_Component* seenComponent = nullptr;
    const auto callback = [](Cy_Object* user, Cy_Component* component) -> int32_t {
        seenUser = user;
        seenComponent = component;
        return 42;
    };
    EXPECT_EQ(global->SetTestCallback(global.Get(), callback), 0);
    EXPECT_EQ(global->IsExistTestCallback(), 1);
    // A made-up address that is only passed along and compared. The callback must not dereference
    // it.
    auto* component = reinterpret_cast<Cy_Component*>(0x1000);
    EXPECT_EQ(global->CallTestCallback(component), 42);
    // The object given at registration comes back as the first argument, and the component of the
    // call as the second.
    EXPECT_EQ(seenUser, global.Get());
    EXPECT_EQ(seenComponent, component);
}

TEST_F(PlatformGlobalSettingsTest, ModulePathCreatesOnlyPersonalFolders)
{
    // The prefix expands to the personal folder with a slash, and the closing backslash is kept in
    // the stored path. The folder on disk and plat::ModuleFolder() carry no such ending.
    global->SetModulePath(Cy_XString("%USERAPP%mods\\"));
    const std::string expected = folder.Path() + "/mods\\";
    EXPECT_EQ(Text(global->GetModulePath()), expected);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/mods"));
    EXPECT_EQ(plat::ModuleFolder(), folder.Path() + "/mods");

    // The process id keeps parallel runs apart. A path outside the personal folder is stored as
    // given, but no folder is created for it.
    const std::string outside = std::filesystem::temp_directory_path() / ("lum-not-personal-" + std::to_string(getpid()));
    global->SetModulePath(Cy_XString(outside.c_str()));
    EXPECT_EQ(Text(global->GetModulePath()), outside);
    EXPECT_FALSE(std::filesystem::exists(outside));
    // The module folder belongs to the process and not to the global, so it is reset here or later
    // tests would inherit it.
    plat::SetModuleFolder(nullptr);

    Cy_VariableArray list;
    ASSERT_GE(list.Set("a", Cy_Variant(Cy_XString("x"))), 0);
    // The list is copied at this call: "b", added to the source afterwards, does not appear and
    // the count stays 1.
    global->SetModulePath(list);
    ASSERT_GE(list.Set("b", Cy_Variant(Cy_XString("y"))), 0);
    EXPECT_EQ(global->GetModulePathList()->GetCount(), 1);
}

// Adds what a hand-over file needs: a variable context to receive the items and a command line
// that names the file.
class GlobalValueFileTest : public PlatformGlobalSettingsTest {
protected:
    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
    // Members of a derived fixture are destroyed before those of its base, so this goes before
    // global does. That is why tests detach it with SetParsedCmd(nullptr) before they end.
    Cy_ParsedCmd cmd;

    void SetUp() override
    {
        // The base goes first, since it prepares the folder; TearDown undoes the steps in the
        // reverse order.
        PlatformGlobalSettingsTest::SetUp();
        global->context = context.Get();
    }
    void TearDown() override
    {
        context->OnDestroy();
        PlatformGlobalSettingsTest::TearDown();
    }
    // Parses a command line naming the file and writes its text into the
    // cache folder (unless text is null).
    std::string Prepare(const char* name, const char* text)
    {
        cmd.ParseCommandLineWithOption(Cy_XString((std::string("-K app -X http://h/a.jadl -gf ") + name).c_str()));
        global->SetParsedCmd(&cmd);
        // Returns the path of the written file, or an empty string when none was written, so only
        // callers that passed a text may use the result.
        return text ? folder.Write(std::string("lumetra/14/Cache/") + name, text) : std::string();
    }
    std::string Value(const char* name)
    {
        Cy_Variable* variable = context->FindVariable(Cy_XString(name));
        return variable ? Text(variable->value.ToString()) : "<none>";
    }
};

TEST_F(GlobalValueFileTest, LoadsOnceAndDeletes)
{
    // A suffix on the name picks the destination and is cut off: "level:s=3" becomes level with
    // value 3, and ":g" makes an ordinary variable.
    const std::string path = Prepare("hand.txt", "user=kim,level:s=3,mode:g=x");
    EXPECT_EQ(global->LoadGlobalValueFile(), 1);
    EXPECT_EQ(Value("user"), "kim");
    EXPECT_EQ(Value("level"), "3");
    EXPECT_EQ(Value("mode"), "x");
    // Only the ":s" item went to the shared (cookie) variables.
    Cy_VariableArray shared;
    EXPECT_EQ(context->CopyFromSharedVariableList(shared), 1);
    EXPECT_NE(shared.Lookup("level"), nullptr);

    // The state runs from 0, nothing loaded, to 1 after a load and 2 once the loaded file is
    // deleted.
    EXPECT_EQ(global->GetGlobalValueFileState(), 1);
    EXPECT_EQ(Text(global->GetGlobalValueFilePath()), Text(cmd.GetCacheDir()) + "hand.txt");
    // A second load answers 0 although the file is still there, so 0 does not mean the file is
    // missing.
    EXPECT_EQ(global->LoadGlobalValueFile(), 0);
    global->DeleteLoadedGlobalValueFile();
    EXPECT_EQ(global->GetGlobalValueFileState(), 2);
    EXPECT_FALSE(std::filesystem::exists(path));
    global->SetParsedCmd(nullptr);
}

TEST_F(GlobalValueFileTest, ItemForms)
{
    // An unknown suffix stays in the name, giving "a:x". A second unescaped equals sign empties
    // the value, so b is neither "c" nor "c=d". A backslash makes a comma or equals sign literal,
    // the suffix ignores case, and a name alone gets an empty value.
    Prepare("forms.txt", "a:x=1,b=c=d,,e\\,f=g\\=h,I:S=2,j");
    EXPECT_EQ(global->LoadGlobalValueFile(), 1);
    EXPECT_EQ(Value("a:x"), "1");
    EXPECT_EQ(Value("b"), "");
    EXPECT_EQ(Value("e,f"), "g=h");
    EXPECT_EQ(Value("I"), "2");
    EXPECT_EQ(Value("j"), "");
    global->SetParsedCmd(nullptr);
}

TEST_F(GlobalValueFileTest, NothingLoaded)
{
    struct Row {
        const char* name;
        const char* text;  // null: no file
        int32_t result;
    };
    // A missing or empty file is no error and gives 0; a name that leaves the cache folder gives
    // -1, with either kind of slash.
    const Row rows[] = {
        {"missing.txt", nullptr, 0},
        {"empty.txt", "", 0},
        {"..", nullptr, -1},
        {"..\\..\\lumetra.xml", nullptr, -1},
        {"../escape.txt", nullptr, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_ObjectPtrT<Cy_TestSettingsGlobal> fresh = new Cy_TestSettingsGlobal();
        fresh->context = context.Get();
        // Must come before Prepare, which sets the command line on whatever this member holds. A
        // fresh global keeps one row's load from affecting the next.
        global = fresh;
        const std::string path = Prepare(row.name, row.text);
        EXPECT_EQ(global->LoadGlobalValueFile(), row.result);
        EXPECT_EQ(global->GetGlobalValueFileState(), 0);
        // With state 0 there is nothing to delete, so the empty file must survive this call.
        global->DeleteLoadedGlobalValueFile();
        if (row.text) {
            EXPECT_TRUE(std::filesystem::exists(path));
        }
        global->SetParsedCmd(nullptr);
    }
    EXPECT_EQ(Value("user"), "<none>");
}

// Another instance hands its start-up values over in a file of the cache
// folder: each item becomes a named value object; the file stays. A name
// that reaches outside the cache folder is refused and reported.
TEST_F(GlobalValueFileTest, HandedOverValuesBecomeNamedValueObjects)
{
    class ReportingGlobal : public Cy_TestSettingsGlobal {
    public:
        void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int,
                           std::span<const Cy_FmtArg> args) override
        {
            // The code is printed unsigned with the first argument after it. The empty case is
            // tested first because taking first(1) of an empty span is undefined.
            reports.push_back(std::to_string(uint32_t(code)) + " " +
                              (args.empty() ? std::string() : CyFormatTyped("%s", args.first(1))));
        }
        std::vector<std::string> reports;
    };
    Cy_ObjectPtrT<ReportingGlobal> reporting = new ReportingGlobal();
    // Prepare works through the fixture's member, while the typed pointer stays at hand for
    // reading the reports.
    global = reporting;
    // Seven pieces become five objects: the empty piece between two commas is skipped, "j" has an
    // empty value, and so does "k=1=2" because of its second equals sign.
    const std::string path = Prepare("other.txt", "user=kim,level:s=3,,e\\,f=g\\=h,j,k=1=2");

    Cy_ObjectArray objects;
    EXPECT_EQ(global->GetGlobalVariableFromFileIndirect(Cy_XString("other.txt"), objects), 0);
    struct Want {
        const char* name;
        const char* value;
        int shared;
    } const want[] = {{"user", "kim", 0}, {"level", "3", 1}, {"e,f", "g=h", 0}, {"j", "", 0}, {"k", "", 0}};
    // Fatal on purpose: the loop indexes the expected rows by the object count and would run past
    // them if there were more.
    ASSERT_EQ(objects.GetCount(), int(std::size(want)));
    for (int i = 0; i < objects.GetCount(); ++i) {
        auto* variable = dynamic_cast<Cy_VariantObject*>(objects.GetAt(i));
        ASSERT_NE(variable, nullptr);
        Cy_Variant value;
        EXPECT_EQ(variable->GetProperty(Cy_XString("value"), value), 0);
        EXPECT_EQ(std::string(variable->GetName()), want[i].name);
        EXPECT_EQ(Text(value.ToString()), want[i].value) << want[i].name;
        // Only the item with the ":s" suffix is marked shared; here the mark sits on the object
        // instead of choosing a variable list.
        EXPECT_EQ(variable->IsShared(), want[i].shared) << want[i].name;
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    // Nothing went into the application's own variables.
    EXPECT_EQ(Value("user"), "<none>");

    struct Row {
        const char* name;
        // An empty or missing name gives 0 without a report. Absolute paths, parent steps and a
        // drive prefix are refused, even where the system would take "C:other.txt" for a plain
        // file name.
        int32_t result;
    } const rows[] = {{"", 0}, {"missing.txt", 0}, {"..", -1}, {"../other.txt", -1},
                      {"..\\..\\lumetra.xml", -1}, {"/etc/passwd", -1}, {"C:other.txt", -1}};
    for (const Row& row : rows) {
        Cy_ObjectArray none;
        reporting->reports.clear();
        EXPECT_EQ(global->GetGlobalVariableFromFileIndirect(Cy_XString(row.name), none), row.result) << row.name;
        EXPECT_EQ(none.GetCount(), 0) << row.name;
        // A refusal must report exactly once and carry the name as it was passed, so ".." gives
        // "65537 ..".
        const std::vector<std::string> reports =
            row.result < 0 ? std::vector<std::string>{"65537 " + std::string(row.name)} : std::vector<std::string>{};
        EXPECT_EQ(reporting->reports, reports) << row.name;
    }

    // The file comes from another process: one others may write, or a
    // link, is not read.
    std::filesystem::permissions(path, std::filesystem::perms::group_write, std::filesystem::perm_options::add);
    Cy_ObjectArray writable;
    // A file that is passed over looks like a missing one to the caller: result 0 and no objects.
    EXPECT_EQ(global->GetGlobalVariableFromFileIndirect(Cy_XString("other.txt"), writable), 0);
    EXPECT_EQ(writable.GetCount(), 0);
    // The write bit is taken off again so that the next check fails only because of the link and
    // not because of its target's permissions.
    std::filesystem::permissions(path, std::filesystem::perms::group_write, std::filesystem::perm_options::remove);
    std::filesystem::create_symlink(path, std::filesystem::path(path).parent_path() / "link.txt");
    Cy_ObjectArray linked;
    EXPECT_EQ(global->GetGlobalVariableFromFileIndirect(Cy_XString("link.txt"), linked), 0);
    EXPECT_EQ(linked.GetCount(), 0);
    global->SetParsedCmd(nullptr);
}

// A host that hears loads and title changes and keeps every other default.
class TestHost : public Cy_PlatformEventHandler {
public:
    void LoadCompleted(const Cy_XString& url) override { heard.push_back("load " + Text(url)); }
    void ChangedTitle(const Cy_XString& title) override { heard.push_back("title " + Text(title)); }
    // Keeps the calls in the order they arrive, each with its text.
    std::vector<std::string> heard;
};

TEST(PlatformEventHandlerTest, HostOverridesAndDefaults)
{
    Cy_ObjectPtrT<TestHost> host = new TestHost();
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    EXPECT_EQ(global->GetPlatformEventHandler(), nullptr);
    global->SetPlatformEventHandler(host.Get());
    Cy_PlatformEventHandler* handler = global->GetPlatformEventHandler();
    // Fatal, since the calls below go through this pointer.
    ASSERT_EQ(handler, host.Get());
    EXPECT_STREQ(handler->GetTypeName(), "PlatformEventHandler");
    handler->LoadCompleted(Cy_XString("http://h/a.jadl"));
    handler->ChangedTitle(Cy_XString("Orders"));
    EXPECT_EQ(host->heard, (std::vector<std::string>{"load http://h/a.jadl", "title Orders"}));

    int32_t value = 0;
    Cy_Variant variant;
    const Cy_XString text("t");
    // The handlers run while this array is built, in the order written, and value is shared by
    // three of them.
    const std::pair<const char*, int32_t> answers[] = {
        {"AddHandlerAll", handler->AddHandlerAll()},
        {"ChangeTrayIcon", handler->ChangeTrayIcon(text)},
        {"ExecBrowser", handler->ExecBrowser(text)},
        {"setTrayIconToolTipText", handler->setTrayIconToolTipText(text, text)},
        {"NewWindow", handler->NewWindow(Cy_WindowType(0), text, text, text, text, 1, 2, 3, 4, variant)},
        {"BeforeClose", handler->BeforeClose(value)},
        {"Closing", handler->Closing(value)},
        {"Close", handler->Close(variant)},
        {"BeforeExit", handler->BeforeExit(value)},
        {"Exit", handler->Exit()},
        {"SendToBrowser", handler->SendToBrowser(nullptr, nullptr, nullptr)},
        {"SystemError", handler->SystemError(text)},
        {"AttachCompleted", handler->AttachCompleted(text)},
        {"Communication", handler->Communication(1)},
        {"BeforeNavigate", handler->BeforeNavigate(text)},
        {"GlobalVariableComplete", handler->GlobalVariableComplete(text)},
    };
    // The defaults fall into three groups: 0 for AddHandlerAll, -2 for the tray, browser and new
    // window requests, and -1 for the rest. A host that overrides nothing gives these answers.
    const std::pair<const char*, int32_t> expected[] = {
        {"AddHandlerAll", 0}, {"ChangeTrayIcon", -2}, {"ExecBrowser", -2}, {"setTrayIconToolTipText", -2},
        {"NewWindow", -2}, {"BeforeClose", -1}, {"Closing", -1}, {"Close", -1},
        {"BeforeExit", -1}, {"Exit", -1}, {"SendToBrowser", -1}, {"SystemError", -1},
        {"AttachCompleted", -1}, {"Communication", -1}, {"BeforeNavigate", -1}, {"GlobalVariableComplete", -1},
    };
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(answers[i], expected[i]);
    // BeforeClose, Closing and BeforeExit all received this variable, and their defaults leave it
    // untouched.
    EXPECT_EQ(value, 0);
    // The global never counted the handler.
    global = nullptr;
    // The one remaining count is the test's own pointer. A host must therefore keep its handler
    // alive for as long as the global may call it.
    EXPECT_EQ(host->GetRefCount(), 1);
}

}  // namespace
