// The platform global's Init and OnDestroy on the headless window layer:
// the definition URL's check and cache name, the cache in design mode, the
// error file's one report, and what teardown leaves behind.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Report {
    int kind;
    int level;
    std::string text;
};

// Records the system messages instead of raising them.
class ReportingGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int kind, int level, const Cy_XString& text) override
    {
        reports.push_back({kind, level, text.GetString() ? text.GetString() : ""});
    }

    std::vector<Report> reports;
};

class Cy_PlatformGlobalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lum-global-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_base = m_root + "/";
    }
    void TearDown() override
    {
        for (auto& global : m_globals)
            global->OnDestroy();
        m_globals.clear();
        plat::headless::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    ReportingGlobal* MakeGlobal()
    {
        m_globals.emplace_back(new ReportingGlobal());
        return m_globals.back().Get();
    }
    int32_t Init(ReportingGlobal* global, const std::string& errorFile, const std::string& url)
    {
        return global->Init(Cy_XString(m_base.c_str()), Cy_XString(errorFile.c_str()), Cy_XString(url.c_str()));
    }
    std::string Write(const std::string& name, const std::string& content)
    {
        const std::string path = m_root + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string m_root;
    std::string m_base;
    std::vector<Cy_ObjectPtrT<ReportingGlobal>> m_globals;
};

TEST_F(Cy_PlatformGlobalTest, InitWithEmptyUrlSetsEverythingUp)
{
    ReportingGlobal* global = MakeGlobal();
    ASSERT_EQ(Init(global, "", ""), 0);

    EXPECT_STREQ(global->GetThemeFolder().GetString(), (m_base + "Theme/").c_str());
    EXPECT_TRUE(std::filesystem::is_directory(m_base + "Theme"));
    EXPECT_STREQ(global->GetCacheManager().GetBaseFolder().GetString(), m_base.c_str());
    EXPECT_TRUE(global->GetCacheManager().GetCacheName().IsEmpty());
    EXPECT_EQ(global->GetCacheManager().IsOpen(), 1);
    EXPECT_EQ(global->GetCacheManager().GetTempTableMode(), 1);
    EXPECT_EQ(Cy_ResourceCleanupThread::GetInstance().IsRegistered(&global->GetXmlDocManager()), 1);

    Cy_PlatformWnd* window = global->GetPlatformWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetOwner(), global);
    EXPECT_EQ(window->GetWindowHandle(), global->GetPlatformWndHandle());
    EXPECT_NE(global->GetPlatformWndHandle(), nullptr);
    EXPECT_EQ(window->IsVisible(), 0);
    EXPECT_EQ(window->IsDragDropWanted(), 0);

    EXPECT_GT(global->GetBuiltinClassCount(), 0);
    EXPECT_EQ(global->GetBuiltinClassCount(), global->GetClassObjectManager().GetClassObjectCount());
    EXPECT_TRUE(global->reports.empty());
}

// The cache name is the URL without \ / . blank : ' and "; a URL with
// neither separator before its query fails before anything is reported or
// opened.
TEST_F(Cy_PlatformGlobalTest, DefinitionUrlGivesTheCacheName)
{
    struct Row {
        const char* url;
        int32_t result;
        const char* cacheName;
    } rows[] = {
        {"http://host.com:8080/app/main.jadl", 0, "httphostcom8080appmainjadl"},
        {"C:\\apps\\my app's \"x\".jadl", 0, "Cappsmyappsxjadl"},
        {"a/b", 0, "ab"},
        {"noslash.jadl", -1, ""},
        {"noslash.jadl?from=a/b", -1, ""},
        {"a/b?x", 0, "ab?x"},
    };
    for (const Row& row : rows) {
        ReportingGlobal* global = MakeGlobal();
        EXPECT_EQ(Init(global, "", row.url), row.result) << row.url;
        EXPECT_STREQ(global->GetCacheManager().GetCacheName().GetString() ? global->GetCacheManager().GetCacheName().GetString() : "",
                     row.cacheName)
            << row.url;
        EXPECT_EQ(global->GetCacheManager().IsOpen(), row.result == 0 ? 1 : 0) << row.url;
        EXPECT_TRUE(global->reports.empty()) << row.url;
    }
}

TEST_F(Cy_PlatformGlobalTest, DesignModeOpensNoCache)
{
    ReportingGlobal* global = MakeGlobal();
    global->SetDesignMode(true);
    ASSERT_EQ(Init(global, "", "http://h/a.jadl"), 0);
    EXPECT_EQ(global->GetCacheManager().GetOpenCount(), 0);
    EXPECT_STREQ(global->GetCacheManager().GetCacheName().GetString(), "httphajadl");
}

// A missing, broken or unreachable error file is reported exactly once,
// with the system's own text, and Init still succeeds; a readable one, also
// relative to the definition's folder, is reported by nobody.
TEST_F(Cy_PlatformGlobalTest, ErrorFileFailureIsReportedOnce)
{
    const std::string redefinition =
        "<ErrorReDefine><Data><Language id=\"ko\"><Errors><Error id=\"0x80010014\" msg=\"m %s\"/></Errors>"
        "</Language></Data></ErrorReDefine>";
    const std::string good = Write("app/err.xml", redefinition);
    const std::string broken = Write("app/broken.xml", "<ErrorReDefine><Data>");
    const std::string definition = "file://" + m_root + "/app/main.jadl";
    // Nothing listens on port 9: the remote file is refused at once.
    struct Row {
        std::string errorFile;
        bool reported;
    } rows[] = {
        {good, false},
        {"err.xml", false},
        {m_root + "/missing/err.xml", true},
        {broken, true},
        {"http://127.0.0.1:9/err.xml", true},
    };
    for (const Row& row : rows) {
        ReportingGlobal* global = MakeGlobal();
        EXPECT_EQ(Init(global, row.errorFile, definition), 0) << row.errorFile;
        if (row.reported) {
            ASSERT_EQ(global->reports.size(), 1u) << row.errorFile;
            EXPECT_EQ(global->reports[0].kind, 1);
            EXPECT_EQ(global->reports[0].level, 2);
            EXPECT_EQ(global->reports[0].text,
                      "Failed to Load the Error Information XML file!\nPath=" + row.errorFile + "\n Check this file!");
        } else {
            EXPECT_TRUE(global->reports.empty()) << row.errorFile;
        }
        EXPECT_STREQ(global->GetErrorAgent().GetFilePath().GetString(), row.errorFile.c_str());
    }
}

TEST_F(Cy_PlatformGlobalTest, OnDestroyLeavesNothingBehind)
{
    // A type-definition context this global shares with another one: the
    // registry's reference and one more.
    Cy_ContextObject* context = new Cy_ContextObject();
    ASSERT_GE(CyGetApp()->GetContextList().Add("share.xml", context), 0);
    context->AddRef();

    ReportingGlobal* global = MakeGlobal();
    ASSERT_EQ(Init(global, "", "http://h/a.jadl"), 0);
    global->SetTypeDefinitionName(Cy_XString("share.xml"));
    ASSERT_EQ(global->GetStyleSheets().AddStyleSheet("Button { color: red; }"), 0);
    ASSERT_GT(global->GetStyleSheets().GetRuleCount(), 0);
    const HWND handle = global->GetPlatformWndHandle();
    const int32_t referencesBefore = global->GetRefCount();
    EXPECT_NE(global->GetResourceAgent(0), nullptr);
    EXPECT_NE(global->GetResourceAgent(1), nullptr);

    global->OnDestroy();
    EXPECT_EQ(global->IsDestroying(), 1);
    EXPECT_EQ(global->GetClassObjectManager().GetClassObjectCount(), 0);
    EXPECT_EQ(global->GetXmlDocManager().GetItemCount(), 0);
    EXPECT_EQ(Cy_ResourceCleanupThread::GetInstance().IsRegistered(&global->GetXmlDocManager()), 0);
    EXPECT_EQ(global->GetStyleSheets().GetRuleCount(), 0);
    EXPECT_EQ(global->GetStyleSheets().GetSheetTextCount(), 0);
    EXPECT_EQ(global->GetCacheManager().IsOpen(), 0);
    EXPECT_EQ(global->GetPlatformWnd(), nullptr);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(global->GetResourceAgent(0), nullptr);
    EXPECT_EQ(global->GetResourceAgent(1), nullptr);
    // The self reference is gone; the registry's hold on its owner too.
    EXPECT_LT(global->GetRefCount(), referencesBefore);

    // Released once: a second teardown gives nothing back again.
    EXPECT_EQ(CyGetApp()->GetContextList().SearchContextObject("share.xml"), context);
    EXPECT_EQ(context->GetRefCount(), 1);
    global->OnDestroy();
    EXPECT_EQ(context->GetRefCount(), 1);
    CyGetApp()->ReleaseTypeDefinitionContext("share.xml");
    EXPECT_EQ(CyGetApp()->GetContextList().SearchContextObject("share.xml"), nullptr);
}

// A transfer thread polls the teardown flag while the UI thread tears the
// global down; the thread sanitizer reports a plain field here.
TEST_F(Cy_PlatformGlobalTest, TeardownIsSeenFromAnotherThread)
{
    ReportingGlobal* global = MakeGlobal();
    ASSERT_EQ(Init(global, "", "http://h/a.jadl"), 0);
    std::thread worker([global] {
        while (!global->IsDestroying())
            std::this_thread::yield();
    });
    global->OnDestroy();
    worker.join();
    EXPECT_EQ(global->IsDestroying(), 1);
}

// Requester counts by resource type reach only the image manager; every
// other type, and a URL no manager lists, answers -1.
TEST(Cy_PlatformGlobalResourceRefTest, OnlyImagesAreCountedByType)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    for (const int32_t type : {0, 4, 5, 17}) {
        EXPECT_EQ(global->AddResourceRef2(type, "http://h/a.png"), -1) << type;
        EXPECT_EQ(global->DelResourceRef2(type, "http://h/a.png", 1), -1) << type;
    }
    EXPECT_EQ(global->AddResourceRef2(16, "http://h/unlisted.png"), -1);
}

// Component images made from bytes are shared by URL on agent 1: the
// second request gets the first one's handle whatever bytes come with it.
// Reference counts by type go to agent 0, which holds the named images.
TEST(Cy_PlatformGlobalResourceRefTest, ComponentImagesAreSharedByUrl)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    const auto bytesOf = [](const char* name) {
        std::ifstream in((std::filesystem::path(LUM_IMAGE_TEST_DIR) / name).string(), std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        return Cy_Buffer(bytes.data(), int(bytes.size()));
    };
    void* first = nullptr;
    void* second = reinterpret_cast<void*>(1);
    ASSERT_EQ(global->ExGetImageHandle("http://h/a.bmp", bytesOf("pal8.bmp"), first), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(global->ExGetImageHandle("http://h/a.bmp", Cy_Buffer(), second), 0);
    EXPECT_EQ(second, first);
    // The lookup counted one more user: two deletes unload it.
    EXPECT_EQ(global->GetResourceAgent(1)->DelResourceRef(16, "http://h/a.bmp"), 1);
    EXPECT_EQ(global->GetResourceAgent(1)->DelResourceRef(16, "http://h/a.bmp"), 0);

    void* none = reinterpret_cast<void*>(1);
    const unsigned char junk[] = {'n', 'o', 't'};
    EXPECT_EQ(global->ExGetImageHandle("http://h/junk.png", Cy_Buffer(junk, 3), none), -1);
    EXPECT_EQ(none, nullptr);
    none = reinterpret_cast<void*>(1);
    EXPECT_EQ(global->ExGetImageHandle("", bytesOf("pal8.bmp"), none), -1);
    EXPECT_EQ(none, nullptr);

    // Agent 0 knows only what was listed with it.
    EXPECT_EQ(global->AddResourceRef(16, "http://h/a.bmp"), -1);
    ASSERT_NE(global->GetResourceAgent(0)->CreateResourceImage("named.bmp", bytesOf("pal8.bmp")), nullptr);
    EXPECT_EQ(global->AddResourceRef(16, "named.bmp"), 2);
    EXPECT_EQ(global->AddResourceRef(4, "named.bmp"), -1);
    EXPECT_EQ(global->DelResourceRef(16, "named.bmp"), 1);
    EXPECT_EQ(global->DelResourceRef(16, "named.bmp"), 0);
    EXPECT_EQ(global->DelResourceRef(16, "named.bmp"), -1);
}

}  // namespace

// The lower areas reach a platform global's state through the service
// slots only: they find the global's own state, nothing for no global, and
// nothing once the services are unregistered, until the next global is made.
TEST(Cy_PlatformGlobalServicesTest, ServicesFindTheGlobalsOwnState)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    static int marker = 0;
    auto* canvas = reinterpret_cast<Cy_Canvas*>(&marker);  // never dereferenced

    Cy_FocusState* focus = Cy_FocusStateOf(global.Get());
    ASSERT_NE(focus, nullptr);
    global->SetGlobalFocusedWindow(canvas);
    EXPECT_EQ(focus->GetGlobalFocusedWindow(), canvas);
    focus->SetGlobalCapturedWindow(canvas);
    EXPECT_EQ(global->GetGlobalCapturedWindow(), canvas);

    Cy_ImeService* ime = Cy_ImeServiceOf(global.Get());
    ASSERT_NE(ime, nullptr);
    ime->GetImeState().heldOff = 1;
    EXPECT_EQ(global->GetImeState().heldOff, 1);

    Cy_FrameState* frames = Cy_FrameStateOf(global.Get());
    ASSERT_NE(frames, nullptr);
    global->SetModalLockMode(1);
    EXPECT_EQ(frames->GetModalLockMode(), 1);

    Cy_PointerSettings* pointer = Cy_PointerSettingsOf(global.Get());
    ASSERT_NE(pointer, nullptr);
    global->SetMouseHoverTime(750);
    EXPECT_EQ(pointer->GetMouseHoverTime(), 750);

    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global.Get());
    ASSERT_NE(windows, nullptr);
    Cy_PlatformWndHost host;
    global->SetPlatformWndHost(&host);
    EXPECT_EQ(windows->GetPlatformWndHost(), &host);

    Cy_AppSettings* settings = Cy_AppSettingsOf(global.Get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetApplicationObject(), global->GetApplicationObject());
    EXPECT_EQ(settings->UseWaitCursor(), global->UseWaitCursor());
    EXPECT_EQ(settings->GetQuickViewMode(), 0);

    Cy_ClassLookup* classes = Cy_ClassLookupOf(global.Get());
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(&classes->GetClassObjectManager(), &global->GetClassObjectManager());
    global->SetTypeDefinitionName("typedefinition.xml");
    EXPECT_EQ(classes->GetTypeDefinitionName(), Cy_XString("typedefinition.xml"));

    EXPECT_EQ(&classes->GetObjectInfoManager(), &global->GetObjectInfoManager());

    Cy_AppUrls* urls = Cy_AppUrlsOf(global.Get());
    ASSERT_NE(urls, nullptr);
    global->SetBaseUrl("http://host/app/");
    EXPECT_EQ(urls->GetBaseUrl(), Cy_XString("http://host/app/"));

    Cy_AppState* state = Cy_AppStateOf(global.Get());
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->IsClosing());
    EXPECT_EQ(state->IsRunTime(), 1);
    global->Close();
    EXPECT_TRUE(state->IsClosing());

    Cy_HttpSettings* http = Cy_HttpSettingsOf(global.Get());
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(&http->GetCookieManager(), &global->GetCookieManager());
    http->SetTransferSize(4096);
    EXPECT_EQ(global->GetTransferSize(), 4096);

    // Errors go to the global's own OnSystemError, which its doubles override.
    EXPECT_EQ(Cy_ErrorReporterOf(global.Get()), static_cast<Cy_ErrorReporter*>(global.Get()));

    // A lower area's counted hold: it counts the global as a Cy_ObjectPtr
    // would, and only a platform global converts back.
    const auto count = [](Cy_Object* object) {
        object->AddRef();
        return object->Release();
    };
    Cy_Object* asObject = Cy_PlatformGlobalCast::AsObject(global.Get());
    EXPECT_EQ(asObject, static_cast<Cy_Object*>(global.Get()));
    EXPECT_EQ(Cy_PlatformGlobalCast::FromObject(asObject), global.Get());
    Cy_ObjectPtr other = new Cy_Object();
    EXPECT_EQ(Cy_PlatformGlobalCast::FromObject(other.Get()), nullptr);
    const int32_t unheld = count(asObject);
    {
        Cy_PlatformGlobalRef held = global.Get();
        Cy_PlatformGlobalRef copy = held;
        EXPECT_EQ(count(asObject), unheld + 2);
        Cy_PlatformGlobalRef moved = std::move(held);
        EXPECT_EQ(held.Get(), nullptr);
        EXPECT_EQ(moved.Get(), global.Get());
        EXPECT_EQ(count(asObject), unheld + 2);
        copy = nullptr;
        EXPECT_EQ(count(asObject), unheld + 1);
    }
    EXPECT_EQ(count(asObject), unheld);

    const auto found = [](Cy_PlatformGlobal* of) {
        Cy_PlatformGlobalRef held = of;
        return std::vector<const void*>{Cy_FocusStateOf(of),    Cy_ImeServiceOf(of),    Cy_FrameStateOf(of),
                                        Cy_PointerSettingsOf(of), Cy_AppWindowHostOf(of), Cy_ErrorReporterOf(of),
                                        Cy_AppSettingsOf(of),   Cy_ClassLookupOf(of),   Cy_AppStateOf(of),
                                        Cy_HttpSettingsOf(of),  Cy_AppUrlsOf(of),       Cy_AppImagesOf(of),
                                        Cy_AppObjectsOf(of),    Cy_PlatformGlobalCast::AsObject(of), held.Get()};
    };
    const std::vector<const void*> services = found(global.Get());
    const std::vector<const void*> none(services.size(), nullptr);
    EXPECT_EQ(found(nullptr), none);
    Cy_PlatformGlobal::UnregisterServices();
    EXPECT_EQ(found(global.Get()), none);
    Cy_ObjectPtrT<Cy_PlatformGlobal> next = new Cy_PlatformGlobal();
    EXPECT_EQ(found(global.Get()), services);
}
