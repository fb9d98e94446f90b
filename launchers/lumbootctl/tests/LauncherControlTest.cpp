// The launcher control as a page drives it: properties and methods through
// IDispatch, the object tag's parameters, the error event with the
// launcher's numbered errors, the page's URL and cookie from the client
// site, its downloads with the page as referer, and its shortcuts. The
// stand-in runtime program and a loopback download peer play the rest.
#include "AxDriver.h"
#include "LaunchFixture.h"
#include "lumbootctl/Cy_UrlDownLoadAX.h"
#include "platform/com/TypeInfo.h"

#include <filesystem>
#include <functional>

namespace {

using namespace ax_driver;

class Control : public LaunchTree {
public:
    void SetUp() override
    {
        LaunchTree::SetUp();
        control = Cy_QJLauncher::Create();
        ASSERT_NE(control, nullptr);
        dispatch = static_cast<ILumetraLauncher*>(control);
        sink = new Sink();
        Advise(dispatch, sink);
    }
    void TearDown() override
    {
        if (control)
            dispatch->Release();
        sink->Release();
        LaunchTree::TearDown();
    }
    // Puts the control on a page whose document has this URL and cookie.
    Document* OnPage(const std::string& url, const std::string& cookie = std::string())
    {
        auto* document = new Document();
        document->url = url;
        document->cookie = cookie;
        document->AddRef();
        Site* site = new Site(document);
        EXPECT_EQ(static_cast<IOleObject*>(control)->SetClientSite(site), S_OK);
        site->Release();
        document->Release();
        return document;
    }
    std::vector<std::pair<int32_t, std::string>> Errors() const
    {
        std::vector<std::pair<int32_t, std::string>> out;
        for (const Heard& heard : sink->events)
            out.emplace_back(heard.code, heard.message);
        return out;
    }

    Cy_QJLauncher* control = nullptr;
    IDispatch* dispatch = nullptr;
    Sink* sink = nullptr;
};

TEST_F(Control, MembersHaveTheirDispatchIds)
{
    const std::pair<const char*, DISPID> rows[] = {
        {"key", 2},          {"componentpath", 3},       {"commthreadcount", 4},   {"errorfile", 5},
        {"onlyone", 6},      {"globalvalue", 7},         {"splashimage", 8},       {"commthreadwaittime", 10},
        {"version", 11},     {"showiniterror", 12},      {"usewininet", 13},       {"enginesetupkey", 14},
        {"splashmessage", 15}, {"makeshortcut", 16},     {"launch", 17},           {"download", 18},
        {"addwebinfo", 19},  {"isexistshortcut", 20},    {"getengineversion", 21}, {"deleteshortcut", 22},
        {"bjson", 23},       {"KEY", 2},                 {"Launch", 17},
    };
    for (const auto& [name, id] : rows)
        EXPECT_EQ(IdOf(dispatch, name), id) << name;
    EXPECT_EQ(IdOf(dispatch, "error"), DISPID_UNKNOWN) << "the event is no member";
    DISPPARAMS none {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(dispatch->Invoke(9, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);

    ITypeInfo* info = nullptr;
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, IID_ILumetraLauncher);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
    info->ReleaseTypeAttr(attributes);
    info->Release();

    // The class and its default event interface, as a host finds them.
    IProvideClassInfo2* classInfo = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&classInfo)), S_OK);
    GUID source {};
    EXPECT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), S_OK);
    EXPECT_EQ(source, DIID__ILumetraLauncherEvents);
    ASSERT_EQ(classInfo->GetClassInfo(&info), S_OK);
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, CLSID_LumetraLauncher);
    EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
    info->ReleaseTypeAttr(attributes);
    info->Release();
    classInfo->Release();

    // A get with nowhere to put its value.
    EXPECT_EQ(control->get_key(nullptr), E_POINTER);
    EXPECT_EQ(control->get_onlyone(nullptr), E_POINTER);
    EXPECT_EQ(control->isexistshortcut(nullptr, nullptr, VARIANT_FALSE, nullptr), E_POINTER);
}

TEST_F(Control, PropertiesStoreWhatTheirRowsSay)
{
    EXPECT_EQ(GetText(dispatch, "splashmessage"), "default");
    EXPECT_EQ(GetText(dispatch, "componentpath"), control->ResolveAlias("%COMPONENT%", std::string(), 0))
        << "unset: the default component folder";
    EXPECT_EQ(Put(dispatch, "componentpath", Text("%USERAPP%\\mine")), S_OK);
    EXPECT_EQ(GetText(dispatch, "componentpath"), "%USERAPP%\\mine") << "as given";

    EXPECT_EQ(Put(dispatch, "key", Text(" \tdemo \r\n")), S_OK);
    EXPECT_EQ(Put(dispatch, "bjson", Text("  start.json ")), S_OK);
    EXPECT_EQ(Put(dispatch, "errorfile", Text(" e.log ")), S_OK);
    EXPECT_EQ(GetText(dispatch, "key"), "demo");
    EXPECT_EQ(GetText(dispatch, "bjson"), "start.json");
    EXPECT_EQ(GetText(dispatch, "errorfile"), " e.log ") << "only key and bjson are trimmed";

    EXPECT_EQ(Put(dispatch, "commthreadcount", Long(8)), S_OK);
    EXPECT_EQ(Put(dispatch, "commthreadwaittime", Text("250")), S_OK) << "a text converts";
    EXPECT_EQ(control->m_commThreadCount, 8);
    EXPECT_EQ(control->m_commThreadWaitTime, 250);

    // Flags: true (-1) and false (0) store 1 and 0; a script's 1 leaves
    // onlyone and showiniterror as they were and stores 0 in usewininet.
    struct Step {
        const char* name;
        VARIANT value;
        int32_t stored;
    };
    const int32_t unset = Cy_QJLauncherBase::kNotSet;
    const Step steps[] = {
        {"onlyone", Long(1), unset},          {"onlyone", Bool(VARIANT_TRUE), 1}, {"onlyone", Long(1), 1},
        {"onlyone", Bool(VARIANT_FALSE), 0},  {"onlyone", Long(1), 0},            {"showiniterror", Long(1), unset},
        {"showiniterror", Bool(VARIANT_TRUE), 1}, {"usewininet", Long(1), 0},     {"usewininet", Bool(VARIANT_TRUE), 1},
        {"usewininet", Long(1), 0},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Put(dispatch, step.name, step.value), S_OK);
        const std::string name = step.name;
        const int32_t flag = name == "onlyone"         ? control->m_onlyOne
                             : name == "showiniterror" ? control->m_showInitError
                                                       : control->m_useWininet;
        EXPECT_EQ(flag, step.stored) << name;
    }
    VARIANT flag = Get(dispatch, "onlyone");
    EXPECT_EQ(flag.vt, VT_BOOL);
    EXPECT_EQ(flag.boolVal, VARIANT_FALSE);
}

TEST_F(Control, TheObjectTagsParametersSetTheProperties)
{
    Bag* bag = new Bag();
    const std::pair<const char16_t*, VARIANT> parameters[] = {
        {u"key", Text(" demo ")},
        {u"_cx", Long(40)},          {u"_cy", Long(12)},           {u"bjson", Text("start.json")},
        {u"commthreadcount", Text("8")}, {u"onlyone", Text("true")}, {u"splashimage", Text("NONE")},
        {u"usewininet", Text("false")}, {u"unknown", Text("x")},
    };
    for (auto [name, value] : parameters) {
        bag->Write(name, &value);
        VariantClear(&value);
    }
    IPersistPropertyBag* persist = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&persist)), S_OK);
    CLSID clsid {};
    EXPECT_EQ(persist->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_LumetraLauncher);
    EXPECT_EQ(persist->Load(bag, nullptr), S_OK);
    persist->Release();
    bag->Release();

    EXPECT_EQ(control->m_key, "demo");
    EXPECT_EQ(control->m_bootstrap, "start.json");
    EXPECT_EQ(control->m_commThreadCount, 8);
    EXPECT_EQ(control->m_onlyOne, 1);
    EXPECT_EQ(control->m_useWininet, 0);
    EXPECT_EQ(control->m_splashImage, "NONE");
    SIZE extent {};
    EXPECT_EQ(static_cast<IOleObject*>(control)->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    EXPECT_EQ(extent.cx, 40);
    EXPECT_EQ(extent.cy, 12);
    DWORD status = 0;
    EXPECT_EQ(static_cast<IOleObject*>(control)->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    EXPECT_EQ(status, 0x20591u);
}

TEST_F(Control, IsSafeForScriptingOnly)
{
    IObjectSafety* safety = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&safety)), S_OK);
    DWORD supported = 0, enabled = 0;
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                INTERFACESAFE_FOR_UNTRUSTED_CALLER),
              S_OK);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IPersistPropertyBag, INTERFACESAFE_FOR_UNTRUSTED_DATA,
                                                INTERFACESAFE_FOR_UNTRUSTED_DATA),
              E_FAIL);
    safety->Release();
}

// Each failure reaches the page as error(code, message) and never as a
// failed call.
TEST_F(Control, FailuresArriveAsErrorEvents)
{
    struct Row {
        const char* what;
        std::function<void(LaunchTree&)> prepare;
        std::string key, bootstrap, setupKey;
        int32_t code;
        std::string message;
    };
    const auto none = [](LaunchTree&) {};
    const Row rows[] = {
        {"no key", none, "", "start.json", "", 102, "Not exist key.\nPlease input key."},
        {"a quote in the key", none, "de'mo", "start.json", "", 102, "Not exist key.\nPlease input key."},
        {"no bootstrap", none, "demo", "", "", 103, "Not exist bootstrap.\nPlease input bootstrap."},
        {"unknown setup key", none, "demo", "http://h/start.json", "nokey", 4, "Invalid enginesetupkey."},
        {"no program", none, "demo", "http://h/start.json", "", 10, "lumetra.exe not found in installed path."},
        {"a profile rooted otherwise",
         [](LaunchTree& tree) {
             LauncherTree::WriteFile(tree.settings + "lumetra.xml", "<config/>");
             tree.InstallProgram();
         },
         "demo", "http://h/start.json", "", 105, "Fail to load config file."},
        {"a file where the profile's folder is",
         [](LaunchTree& tree) { LauncherTree::WriteFile(tree.data + "lumetra/14", "x"); }, "demo",
         "http://h/start.json", "", 106, "Fail to write config file."},
        {"a folder where the program is",
         [](LaunchTree& tree) { std::filesystem::create_directories(tree.program); }, "demo", "http://h/start.json",
         "", 101, "Fail to launch."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(root + "/.local");
        row.prepare(*this);
        sink->events.clear();
        Put(dispatch, "key", Text(row.key));
        Put(dispatch, "bjson", Text(row.bootstrap));
        Put(dispatch, "enginesetupkey", Text(row.setupKey));
        Call(dispatch, "launch");
        ASSERT_EQ(sink->events.size(), 1u);
        const Heard& heard = sink->events[0];
        EXPECT_EQ(heard.code, row.code);
        EXPECT_EQ(heard.message, row.message);
        EXPECT_EQ(heard.id, 1);
        EXPECT_EQ(heard.flags, DISPATCH_METHOD);
        EXPECT_EQ(heard.locale, 0x400u);
        EXPECT_TRUE(heard.nullIid) << "IID_NULL and a result variant";
        EXPECT_EQ(heard.types, (std::vector<VARTYPE>{VT_BSTR, VT_I4})) << "argument 0 the message, 1 the code";
    }
}

TEST_F(Control, EverySinkHearsTheEventEvenAfterOneFails)
{
    Sink* second = new Sink();
    sink->failing = true;
    Advise(dispatch, second);
    Call(dispatch, "launch");
    EXPECT_EQ(Errors(), (std::vector<std::pair<int32_t, std::string>>{{102, "Not exist key.\nPlease input key."}}));
    ASSERT_EQ(second->events.size(), 1u);
    EXPECT_EQ(second->events[0].code, 102);
    second->Release();
}

TEST_F(Control, DownloadBeforeAnyLaunchHasNoPageForARelativeSplash)
{
    OnPage("http://127.0.0.1:1/app/index.html");
    Put(dispatch, "key", Text("demo"));
    Put(dispatch, "splashimage", Text("images/splash.png"));
    Call(dispatch, "download");
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].code, 8);
    const std::string tail = "\n\nFail to download.\nimages/splash.png";
    EXPECT_EQ(sink->events[0].message.substr(sink->events[0].message.size() - tail.size()), tail)
        << sink->events[0].message;
}

// The page's whole road: the URL and cookie from the document, the splash
// from the page's server with the page as referer, the profile and the
// global values, and the program started with exactly its arguments.
TEST_F(Control, LaunchesFromThePageWithItsUrlAndCookie)
{
    DownloadPeer peer;
    std::string why;
    ASSERT_TRUE(peer.Start(false, why)) << why;
    peer.Serve("splash.png", "PNG bytes");
    InstallProgram();
    const std::string page = peer.Url("/files/index.html");
    Document* document = OnPage(page, "sid=42; lang=en");
    Put(dispatch, "key", Text("demo"));
    // The launch makes a bootstrap without a scheme a file URL first.
    Put(dispatch, "bjson", Text("app/start.json"));
    Put(dispatch, "splashimage", Text("splash.png"));
    Put(dispatch, "globalvalue", Text("g1:s=a"));
    Call(dispatch, "addwebinfo");
    EXPECT_EQ(control->m_cookie, "sid=42; lang=en");
    Call(dispatch, "launch");
    EXPECT_TRUE(sink->events.empty()) << sink->events[0].code << " " << sink->events[0].message;
    ASSERT_TRUE(WaitForRecord());
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{program, "-K", "demo", "-S", "file://app/start.json"}));
    EXPECT_EQ(ReadAll(record + "globalvalue"), std::string("g1:s=a,sid:s=42,lang:s=en") + '\0');
    EXPECT_NE(peer.Log().find("\"path\": \"/files/splash.png\", \"referer\": \"" + page + "\""), std::string::npos)
        << peer.Log();
    EXPECT_EQ(GetText(dispatch, "splashimage"), "splash.png") << "still the URL, not the file";
    EXPECT_FALSE(control->HasBinding()) << "the binding goes with the transfer";

    // The page URL is read once and kept.
    Call(dispatch, "launch");
    EXPECT_EQ(document->urlReads, 1);
}

TEST_F(Control, TheRefererIsThePageWithoutItsFileScheme)
{
    const std::pair<std::string, std::string> rows[] = {
        {"http://h/app/index.html", "Referer: http://h/app/index.html\r\n"},
        {"file:///srv/app/index.html", "Referer: /srv/app/index.html\r\n"},
        {"FILE:///srv/x.html", "Referer: /srv/x.html\r\n"},
    };
    for (const auto& [page, header] : rows) {
        control->m_pageUrl = page;
        LPWSTR additional = nullptr;
        ASSERT_EQ(control->BeginningTransaction(u"http://h/s.png", nullptr, 0, &additional), S_OK);
        ASSERT_NE(additional, nullptr);
        size_t length = 0;
        while (additional[length])
            ++length;
        EXPECT_EQ(Narrow(additional, length), header);
        EXPECT_EQ(Cy_UrlDownLoadAX::RefererOf(Narrow(additional, length)), header.substr(9, header.size() - 11));
        CoTaskMemFree(additional);
    }
    control->m_pageUrl.clear();
    LPWSTR additional = reinterpret_cast<LPWSTR>(1);
    EXPECT_EQ(control->BeginningTransaction(u"http://h/s.png", nullptr, 0, &additional), S_OK);
    EXPECT_EQ(additional, nullptr) << "no page, no header";

    // Nobody answers for credentials; every security problem stops.
    HWND window = reinterpret_cast<HWND>(1);
    LPWSTR user = reinterpret_cast<LPWSTR>(1), password = reinterpret_cast<LPWSTR>(1);
    EXPECT_EQ(control->Authenticate(&window, &user, &password), S_OK);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(user, nullptr);
    EXPECT_EQ(password, nullptr);
    EXPECT_EQ(control->OnSecurityProblem(0x800C0010u), S_FALSE);
}

TEST_F(Control, WithoutADocumentThePageStaysUnknown)
{
    Site* site = new Site(nullptr);
    static_cast<IOleObject*>(control)->SetClientSite(site);
    site->Release();
    control->m_cookie = "kept=1";
    Call(dispatch, "addwebinfo");
    EXPECT_EQ(control->m_cookie, "kept=1");
    EXPECT_EQ(control->GetPageUrl(), "");
}

// makeshortcut and isexistshortcut take only true (-1) as all users;
// deleteshortcut takes any non-zero value, and all users are refused here.
TEST_F(Control, ShortcutsTakeTheirAllUsersFlagsDifferently)
{
    DownloadPeer peer;
    std::string why;
    ASSERT_TRUE(peer.Start(false, why)) << why;
    peer.Serve("icon.png", "icon bytes");
    InstallProgram();
    OnPage(peer.Url("/files/index.html"));
    Put(dispatch, "key", Text("demo"));
    Put(dispatch, "bjson", Text("start.json"));
    Call(dispatch, "makeshortcut", {Text("Demo"), Text("icon.png"), Text("desktop"), Long(1)});
    for (const Heard& heard : sink->events)
        ADD_FAILURE() << heard.code << " " << heard.message;
    EXPECT_TRUE(std::filesystem::exists(desktop + "Demo.desktop")) << "1 is not true: per user";

    VARIANT exists = Call(dispatch, "isexistshortcut", {Text("Demo"), Text("desktop"), Long(1)});
    EXPECT_EQ(exists.vt, VT_BOOL);
    EXPECT_EQ(exists.boolVal, VARIANT_TRUE);
    exists = Call(dispatch, "isexistshortcut", {Text("Demo"), Text("desktop"), Bool(VARIANT_TRUE)});
    EXPECT_EQ(exists.boolVal, VARIANT_FALSE) << "all users: refused";

    VARIANT deleted = Call(dispatch, "deleteshortcut", {Text("Demo"), Text("desktop"), Long(1)});
    EXPECT_EQ(deleted.vt, VT_BOOL);
    EXPECT_EQ(deleted.boolVal, VARIANT_FALSE) << "1 asks for all users, which are refused";
    EXPECT_TRUE(std::filesystem::exists(desktop + "Demo.desktop"));
    deleted = Call(dispatch, "deleteshortcut", {Text("Demo"), Text("desktop"), Bool(VARIANT_FALSE)});
    EXPECT_EQ(deleted.boolVal, VARIANT_TRUE);
    EXPECT_FALSE(std::filesystem::exists(desktop + "Demo.desktop"));
}

TEST_F(Control, GetEngineVersionReadsTheNamedEntrysVersion)
{
    plat::HKEY key = nullptr;
    ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER,
                                    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\demo", 0, nullptr, 0,
                                    plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              plat::ERROR_SUCCESS);
    const std::u16string version = u"14.0.0.143";
    plat::RegSetValueExW(key, u"DisplayVersion", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(version.c_str()),
                         uint32_t((version.size() + 1) * 2));
    plat::RegCloseKey(key);
    VARIANT got = Call(dispatch, "getengineversion", {Text("demo")});
    EXPECT_EQ(got.vt, VT_BSTR);
    EXPECT_EQ(Narrow(got.bstrVal), "14.0.0.143");
    VariantClear(&got);
    got = Call(dispatch, "getengineversion", {Text("missing")});
    EXPECT_EQ(Narrow(got.bstrVal), "");
    VariantClear(&got);
}

}  // namespace
