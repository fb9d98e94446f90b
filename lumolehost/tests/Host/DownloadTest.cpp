// The ActiveX component's codebase and download list: how a codebase splits
// into address and version, which codebases are refused, the installed
// versions read from the browser's code store and the in-process server,
// and the download road on the test binding (nothing is ever fetched): the
// modal wait and what ends it, the class's download list, the pairs the
// form denies, and "reload".
#include "lumolehost/Host/Cy_AxComponent.h"

#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/UrlMon.h"
#include "TempRegistryStore.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ax_test::AxSiteControl;
using ax_test::AxTestTypeLibTable;
using ax_test::kWindowlessClsid;

constexpr const char* kWindowlessId = "{A7000021-1111-2222-3333-444455556666}";
// The wide form of the same class id, used as a registry key name. With its braces it is 38
// characters long, the length passed with it to GetCabVersionFromReg.
constexpr const char16_t* kWindowlessKey = u"{A7000021-1111-2222-3333-444455556666}";

std::string S(const Cy_XString& text)
{
    return text.GetString();
}

// The component with its script methods reached by name, as the platform
// window calls them, and a count of its reloads.
class Probe : public Cy_AxComponent {
public:
    // Counts "reload" before deciding whether to run it, so the count means "was asked", not "did
    // reload". With answersReload off the call answers 0 without entering method_reload, so the
    // component stays in the download list. Names other than the two handled here go to the base
    // class.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        if (S(name) == "reload") {
            ++reloads;
            return answersReload ? method_reload(args, argc, result) : 0;
        }
        if (S(name) == "getclassobjfromurl")
            return method_getclassobjfromurl(args, argc, result);
        return Cy_AxComponent::CallMethod(name, args, argc, result);
    }
    int reloads = 0;
    // Off: a class without "reload", as the plug-in component is.
    bool answersReload = true;
};

// A form whose owner frame the test chooses.
class FramedForm : public Cy_FormBase {
public:
    // Ignores the argument and answers null until a test sets frame, so the tests that leave it
    // alone run with a form that has no owner frame.
    Cy_FrameBase* GetOwnerFrame(int) override { return frame.Get(); }
    Cy_ObjectPtrT<Cy_FrameBase> frame;
};

// Records the window messages it is sent, by number.
std::vector<UINT> g_delivered;
// Notes just three messages, so those that creating and destroying the window brings do not upset
// a comparison with the exact list. WM_USER + 7 is not input and shows that ordinary messages
// still get through when the two input messages are dropped.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_LBUTTONDOWN || message == WM_USER + 7)
        g_delivered.push_back(message);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Handler for the application's download event. It keeps the address as the event states it and
// the object the event came from; that pointer is not counted and serves only for comparison with
// a component the fixture keeps alive.
class DownloadWatcher : public Cy_Object {
public:
    int32_t OnDownload(const Cy_Object*, Cy_Object* info)
    {
        if (auto* load = dynamic_cast<Cy_LoadEventInfo*>(info)) {
            urls.push_back(S(load->GetUrl()));
            from = load->GetFromObject();
        }
        return 0;
    }
    std::vector<std::string> urls;
    Cy_Object* from = nullptr;
};

// Fixture for the download tests. The download list is static and the binding hook, message queue
// and class registrations also outlive a single test, so SetUp and TearDown both reset them.
// StartApplication is optional and must run before Make if the component is to have a form and an
// application.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_store.Ready());
        const char* data = std::getenv("XDG_DATA_HOME");
        // Copied into a string before setenv, because the pointer from getenv may not survive a
        // change to the environment. The optional keeps "not set" apart from "set to an empty
        // text", so TearDown can restore either.
        m_savedData = data ? std::optional<std::string>(data) : std::nullopt;
        setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
        plat::headless::Reset();
        ASSERT_EQ(RegisterInprocTypeLib(AxTestTypeLibTable()), S_OK);
        AxSiteControl::RegisterClasses();
        ClearList();
        // Records the address of each binding that starts; the class id is ignored. The lambda
        // captures the fixture, so the hook has to be gone before the fixture is.
        plat::SetTestBindingHook([this](REFCLSID, const std::u16string& codeBase) {
            bound.push_back(Cy_XString(codeBase.c_str()).GetString());
        });
    }
    void TearDown() override
    {
        plat::SetTestBindingHook({});
        // The order matters: components are destroyed while their form and application still
        // exist, then the static list is emptied, and the queue is drained while m_components
        // still keeps the components that pending messages may concern. Only then are the
        // references dropped.
        for (auto& component : m_components)
            component->OnDestroy();
        ClearList();
        Drain();
        m_components.clear();
        m_form.Release();
        // Null when the test did not call StartApplication, or when that failed before the
        // assignment.
        if (m_global) {
            m_global->GetApplication()
                ->GetEventObject(Cy_ApplicationObject::kOnDownloadActiveX, 0)
                ->RemoveHandler(watcher.Get());
            m_global->OnDestroy();
            Drain();
            m_global.Release();
        }
        plat::headless::Reset();
        AxSiteControl::RevokeClasses();
        RevokeInprocTypeLib(u"AxTestLib");
        if (m_savedData)
            setenv("XDG_DATA_HOME", m_savedData->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // An application started from http://host/app/index.html#top with its
    // platform window, and a form of it.
    void StartApplication()
    {
        // Sets up the application, its start address, the download handler and the form, in that
        // order. An ASSERT that fails here only returns from this helper; the calling test goes
        // on, with m_form still null.
        m_global = new RecordingGlobal();
        ASSERT_EQ(m_global->Init(Cy_XString((m_folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        ASSERT_NE(m_global->GetPlatformWnd(), nullptr);
        Cy_ObjectPtrT<Cy_XmlDoc> definition = ParseXml("<Application id=\"app\"/>");
        Cy_XmlNode root(definition->GetRootNode());
        ASSERT_EQ(m_global->GetApplication()->BuildApplication(&root, m_global.Get(), nullptr), 0);
        m_global->SetADLUrl(Cy_XString("http://host/app/index.html#top"));
        // With a handler the application fires its event and alerts nobody.
        m_global->GetApplication()
            ->GetEventObject(Cy_ApplicationObject::kOnDownloadActiveX, 1)
            ->AddHandler(watcher.Get(), CyEventHandler(&DownloadWatcher::OnDownload));
        m_form = new FramedForm();
        m_form->SetPlatformGlobal(m_global.Get());
        m_form->SetUrlLoaded(1);
    }

    // A component for the class, on the form when there is one, initialised.
    Probe* Make(const char* progId, const char* codebase)
    {
        // The fields are written directly, not through set_codebase, since that write could itself
        // start a download. The returned pointer is borrowed: m_components holds the reference
        // until TearDown, so a test may go on using a component after destroying it.
        Cy_ObjectPtrT<Probe> component(new Probe);
        component->m_strProgId = Cy_XString(progId);
        component->m_strCodebase = Cy_XString(codebase);
        // Without a form the component gets neither parent nor application, which is how a test
        // obtains one with no platform window to report to.
        if (m_form) {
            component->SetParentObject(m_form.Get());
            component->SetBaseFormObject(m_form.Get());
            component->SetPlatformGlobal(m_global.Get());
        }
        (void)component->RunOnCreated();
        m_components.push_back(component);
        return component.Get();
    }

    // Empties the thread's queue without blocking, running whatever was posted, "reload" included.
    // It also takes a WM_QUIT off the queue without stopping there, so a test that wants to see
    // the quit must fetch it first.
    static void Drain()
    {
        MSG msg {};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // A step for the next block: notes it and wakes the blocked thread.
    static void NoteBlocked(bool& blocked)
    {
        blocked = true;
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    }

    static int Listed() { return Cy_AxComponent::m_arDownload.GetSize(); }
    static void ClearList()
    {
        // The list object may not exist, in which case there is nothing to empty.
        if (Cy_ObjectArrayObject* list = Cy_AxComponent::m_arDownload.Get())
            list->RemoveAll();
    }

    // Writes the version as the default value of the InstalledVersion key, hence the null value
    // name. A failed ASSERT ends only this helper, not the test that called it.
    static void SetInstalledVersion(plat_test::TempRegistryStore& store, const char16_t* classId,
                                    const std::u16string& version)
    {
        const std::u16string path = std::u16string(u"SOFTWARE\\Microsoft\\Code Store Database\\Distribution Units\\") +
                                    classId + u"\\InstalledVersion";
        ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, path.c_str(), nullptr, version));
    }

    plat_test::TempRegistryStore m_store;
    TempFolder m_folder {"lumolehost-download"};
    Cy_ObjectPtrT<RecordingGlobal> m_global;
    Cy_ObjectPtrT<FramedForm> m_form;
    std::vector<Cy_ObjectPtrT<Probe>> m_components;
    std::vector<std::string> bound;
    Cy_ObjectPtrT<DownloadWatcher> watcher = new DownloadWatcher();

private:
    std::optional<std::string> m_savedData;
};

// Answers 0 when the result holds no error object, which cannot be mistaken for the codes expected
// here: 0x87000049 and its neighbours are negative as int.
int ErrorCode(const Cy_Variant& result)
{
    auto* info = CyObjectAs<Cy_ErrorInfo>(result.Deref().GetObjectRaw());
    return info ? info->code : 0;
}

}  // namespace

TEST_F(DownloadTest, CodebaseSplitsIntoAddressAndVersionOrIsRefused)
{
    struct Row {
        const char* codebase;
        int answer;
        const char* address;
        const char* version;
    };
    // The address runs through ".cab" in either case. The version is what follows the first "="
    // after it, so "#a=b=1,0" gives "b=1,0"; with no "=" it is the text straight after ".cab", as
    // "1,0,0,1" in the file row. Accepted addresses begin with "./", http, https or file; "../", a
    // bare name and an absolute path are refused, as is white space inside the address.
    const Row rows[] = {
        {"./ctl/viewer.cab#version=2,1,0,7", 0, "./ctl/viewer.cab", "2,1,0,7"},
        {"http://h/x/Viewer.CAB#Version=1,2,3,4", 0, "http://h/x/Viewer.CAB", "1,2,3,4"},
        {"HTTPS://h/v.cab", 0, "HTTPS://h/v.cab", ""},
        {"file:///opt/v.cab1,0,0,1", 0, "file:///opt/v.cab", "1,0,0,1"},
        {"http://h/v.cab#a=b=1,0", 0, "http://h/v.cab", "b=1,0"},
        // No ".cab", or no address: nothing to split.
        {"", -1, "kept", "kept"},
        {"http://h/viewer.zip#version=1,0,0,1", -1, "kept", "kept"},
        {"viewer.CAB", -1, "kept", "kept"},
        {"../viewer.cab", -1, "kept", "kept"},
        {"/srv/viewer.cab", -1, "kept", "kept"},
        {"ftp://h/viewer.cab", -1, "kept", "kept"},
        {"javascript:viewer.cab", -1, "kept", "kept"},
        {"http://h/a b.cab", -1, "kept", "kept"},
        {"http://h/a\n.cab", -1, "kept", "kept"},
        {"http://", -1, "kept", "kept"},
    };
    Probe* component = Make("AxTest.Windowless", "");
    for (const Row& row : rows) {
        component->m_strCodebase = Cy_XString(row.codebase);
        // Both outputs start as "kept", so the refused rows also prove that a refusal leaves the
        // caller's strings as they were.
        Cy_XString address("kept"), version("kept");
        EXPECT_EQ(component->SplitCodebase(address, version), row.answer) << row.codebase;
        EXPECT_EQ(S(address), row.address) << row.codebase;
        EXPECT_EQ(S(version), row.version) << row.codebase;
    }
    // The shape is one accepted above; only the length is wrong. The address up to ".cab" has 9 +
    // 2100 + 4 = 2113 characters.
    const std::string tooLong = "http://h/" + std::string(2100, 'a') + ".cab#version=1,0,0,1";
    component->m_strCodebase = Cy_XString(tooLong.c_str());
    Cy_XString address, version;
    EXPECT_EQ(component->SplitCodebase(address, version), -1);
}

TEST_F(DownloadTest, RelativeCodebaseLiesBesideTheApplicationsStartDocument)
{
    StartApplication();
    Probe* component = Make("AxTest.Windowless", "./viewer.cab#version=1,0,0,3");
    Cy_XString address, version;
    ASSERT_EQ(component->SplitCodebase(address, version), 0);
    EXPECT_EQ(S(address), "http://host/app/viewer.cab#version=1,0,0,3");
    EXPECT_EQ(S(version), "1,0,0,3");
}

TEST_F(DownloadTest, WritingACodebaseWithoutVersionOrAddressStartsNothing)
{
    StartApplication();
    Probe* component = Make("AxTest.Missing", "");
    // One codebase lacks both address and version, one lacks only the version and one only the
    // address. The write answers -1 each time, yet the text is stored and reads back unchanged, so
    // a refused write must not be taken for an unchanged property.
    for (const char* codebase : {"viewer.CAB", "http://host/app/viewer.cab", "viewer.cab#version=1,0,0,1"}) {
        EXPECT_EQ(component->set_codebase(Cy_Variant(Cy_XString(codebase))), -1) << codebase;
        Cy_Variant read;
        EXPECT_EQ(component->get_codebase(read), 0);
        EXPECT_EQ(S(read.ToString()), codebase);
    }
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(Listed(), 0);
}

TEST_F(DownloadTest, InstalledVersionComesFromTheBrowsersCodeStore)
{
    Probe* component = Make(kWindowlessId, "");
    Cy_XString address;
    Cy_XString version("1,0,0,1");
    EXPECT_EQ(S(Cy_AxHost::GetCabVersionFromReg(Cy_WString(kWindowlessKey, 38))), "");
    // No record: any version is newer.
    EXPECT_EQ(component->CompareCabVersion(address, version), 1);

    SetInstalledVersion(m_store, kWindowlessKey, u"2,1,0,9");
    EXPECT_EQ(S(Cy_AxHost::GetCabVersionFromReg(Cy_WString(kWindowlessKey, 38))), "2,1,0,9");
    // Each row is compared with the recorded 2,1,0,9. For 2,1,0,10 the first three fields tie and
    // 10 beats 9, where a comparison as text would put "10" before "9". 3,0,0,0 is decided by its
    // first field. An equal version is not newer, and neither is an empty one.
    struct Row {
        const char* version;
        int newer;
    };
    // Field by field: 10 is above 9.
    for (const Row& row : {Row {"2,1,0,10", 1}, Row {"2,1,0,9", 0}, Row {"2,1,0,8", 0}, Row {"3,0,0,0", 1},
                           Row {"", 0}}) {
        version = Cy_XString(row.version);
        EXPECT_EQ(component->CompareCabVersion(address, version), row.newer) << row.version;
    }
    // A value stored without its terminator reads the same; one longer than
    // a version may be, or no text at all, records nothing.
    const std::u16string path =
        std::u16string(u"SOFTWARE\\Microsoft\\Code Store Database\\Distribution Units\\") + kWindowlessKey +
        u"\\InstalledVersion";
    // Seven characters, stored below as 14 bytes with no terminating zero, so the reader has to
    // rely on the stored size to find the end.
    const std::u16string bare = u"1,2,3,4";
    ASSERT_TRUE(m_store.SetSystemValue(plat::HKEY_LOCAL_MACHINE, path.c_str(), nullptr, plat::REG_SZ, bare.data(),
                                       uint32_t(bare.size() * sizeof(char16_t))));
    EXPECT_EQ(S(Cy_AxHost::GetCabVersionFromReg(Cy_WString(kWindowlessKey, 38))), "1,2,3,4");
    // 300 characters are more than the reader accepts. The answer is empty, not a shortened text
    // that could pass for a version.
    SetInstalledVersion(m_store, kWindowlessKey, std::u16string(300, u'9'));
    EXPECT_EQ(S(Cy_AxHost::GetCabVersionFromReg(Cy_WString(kWindowlessKey, 38))), "");
    const uint32_t number = 7;
    ASSERT_TRUE(m_store.SetSystemValue(plat::HKEY_LOCAL_MACHINE, path.c_str(), nullptr, plat::REG_DWORD, &number,
                                       sizeof number));
    EXPECT_EQ(S(Cy_AxHost::GetCabVersionFromReg(Cy_WString(kWindowlessKey, 38))), "");
    SetInstalledVersion(m_store, kWindowlessKey, u"2,1,0,9");

    // The ProgID finds the same record through its class id.
    component->m_strProgId = Cy_XString("AxTest.Windowless");
    version = Cy_XString("2,1,0,10");
    EXPECT_EQ(component->CompareCabVersion(address, version), 1);
}

// Checks method_isInstalled in its two ways, with and without the version check, and then that
// method_install refuses a control that is already current.
TEST_F(DownloadTest, IsInstalledComparesTheServersVersionFieldByField)
{
    // The windowless test control registered again with a file version.
    ASSERT_EQ(CoRegisterInprocClass(kWindowlessClsid, u"AxTest.Windowless",
                                    [](REFIID, void** object) {
                                        *object = nullptr;
                                        // Nothing can be created from this registration, so the
                                        // answers below rest on the class being registered and on
                                        // the version 2,1,0,9 given with it, not on a live
                                        // control.
                                        return E_NOINTERFACE;
                                    },
                                    u"AxTestLib", ComFileVersion {2, 1, 0, 9}),
              S_OK);
    Probe* component = Make("AxTest.Windowless", "");
    const Cy_Variant yes(true);
    struct Row {
        const char* progId;
        const char* codebase;
        bool check;
        int answer;
        int installed;  // -1: an error object with the code answered
    };
    // The first two rows lack a codebase or a class text and answer an error. Without the check
    // 9,0,0,0 counts as installed because the version is not looked at. With it, 2,1,0,10 is above
    // 2,1,0,9 and answers 0, while 2,0,99,99 is settled by its second field, 0 against 1, and
    // answers 1. A codebase with no version, or one that does not split, such as
    // "viewer.cab#version=9,0,0,0", leaves nothing to compare, and the registered class counts as
    // installed.
    const Row rows[] = {
        {"AxTest.Windowless", "", false, int(0x87000049u), -1},
        {"", "http://h/v.cab#version=1,0,0,1", false, int(0x8700004Au), -1},
        {"AxTest.Missing", "http://h/v.cab#version=1,0,0,1", true, 0, 0},
        {"AxTest.Windowless", "http://h/v.cab#version=9,0,0,0", false, 0, 1},
        {"AxTest.Windowless", "http://h/v.cab#version=2,1,0,10", true, 0, 0},
        {kWindowlessId, "http://h/v.cab#version=2,1,0,10", true, 0, 0},
        {"AxTest.Windowless", "http://h/v.cab#version=2,1,0,9", true, 0, 1},
        {"AxTest.Windowless", "http://h/v.cab#version=2,0,99,99", true, 0, 1},
        {"AxTest.Windowless", "http://h/v.cab", true, 0, 1},
        {"AxTest.Windowless", "viewer.cab#version=9,0,0,0", true, 0, 1},
    };
    for (const Row& row : rows) {
        component->m_strProgId = Cy_XString(row.progId);
        component->m_strCodebase = Cy_XString(row.codebase);
        Cy_Variant result;
        // The argument array is passed in each row; only the count, 1 or 0, tells the method
        // whether a check was asked for. It must therefore go by the count and not by the pointer.
        EXPECT_EQ(component->method_isInstalled(&yes, row.check ? 1 : 0, result), row.answer) << row.codebase;
        if (row.installed < 0)
            EXPECT_EQ(ErrorCode(result), row.answer) << row.codebase;
        else
            EXPECT_EQ(result.Deref().ToString(), Cy_XString(std::to_string(row.installed).c_str()))
                << row.progId << " " << row.codebase;
    }

    // "install" on a control that is installed downloads nothing.
    component->m_strProgId = Cy_XString("AxTest.Windowless");
    // Exactly the registered version: equal is enough to count as installed.
    component->m_strCodebase = Cy_XString("http://h/v.cab#version=2,1,0,9");
    Cy_Variant result;
    EXPECT_EQ(component->method_install(&yes, 1, result), int(0x8700004Bu));
    EXPECT_EQ(ErrorCode(result), int(0x8700004Bu));
    EXPECT_TRUE(bound.empty());
}

TEST_F(DownloadTest, DownloadListJoinsComponentsWaitingForTheSameControl)
{
    // The second component differs from the first only in letter case, the third names another
    // file and the fourth has no codebase. Of these only the second may be matched with the first.
    Probe* first = Make("AxTest.Missing", "http://h/Viewer.cab#version=1,0,0,1");
    Probe* again = Make("axtest.missing", "HTTP://H/viewer.CAB#VERSION=1,0,0,1");
    Probe* other = Make("AxTest.Missing", "http://h/other.cab#version=1,0,0,1");
    Probe* noCodebase = Make("AxTest.Missing", "");

    EXPECT_EQ(first->CheckDupInDownloadList(), -1);
    // The answer is the component's index. Adding it again answers the same 0 and makes no second
    // entry, as the later indexes confirm.
    EXPECT_EQ(first->AddToDownloadList(), 0);
    EXPECT_EQ(first->AddToDownloadList(), 0);
    // Something that is no ActiveX component never matches.
    Cy_ObjectPtrT<Cy_FormBase> stranger(new Cy_FormBase);
    // Takes index 1, between the two matching components, so searching and removing both have to
    // step over an entry of another type.
    ASSERT_GE(Cy_AxComponent::m_arDownload.Add(stranger.Get()), 0);
    EXPECT_EQ(again->CheckDupInDownloadList(), 0);
    EXPECT_EQ(other->CheckDupInDownloadList(), -1);
    EXPECT_EQ(noCodebase->CheckDupInDownloadList(), -1);
    EXPECT_EQ(again->AddToDownloadList(), 2);
    EXPECT_EQ(other->AddToDownloadList(), 3);
    EXPECT_EQ(Listed(), 4);

    EXPECT_EQ(noCodebase->RemoveFromDownloadList(), -1);
    // Takes out both components waiting for this control, at indexes 0 and 2, though it is called
    // on only one of them. The stranger moves to index 0 and the other component to index 1.
    EXPECT_EQ(again->RemoveAllFromDownloadList(), 2);
    EXPECT_EQ(Listed(), 2);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetAt(0), stranger.Get());
    EXPECT_EQ(other->RemoveFromDownloadList(), 1);
    // The component has already left the list; leaving again changes nothing.
    other->LeaveDownloadList();
    EXPECT_EQ(Listed(), 1);
}

// One that joined another's wait and is destroyed leaves the list.
TEST_F(DownloadTest, ADestroyedComponentLeavesTheDownloadList)
{
    Probe* first = Make("AxTest.Missing", "http://h/v.cab#version=1,0,0,1");
    Probe* joined = Make("AxTest.Missing", "http://h/v.cab#version=1,0,0,1");
    (void)first->AddToDownloadList();
    (void)joined->AddToDownloadList();
    ASSERT_EQ(Listed(), 2);
    // The fixture calls OnDestroy on this component once more in TearDown, so the call has to bear
    // repeating.
    joined->OnDestroy();
    ASSERT_EQ(Listed(), 1);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetAt(0), first);
}

TEST_F(DownloadTest, ReloadCreatesEveryComponentWaitingForTheControl)
{
    Probe* first = Make("AxTest.Windowless", "http://h/v.cab#version=1,0,0,1");
    Probe* second = Make("AXTEST.WINDOWLESS", "http://H/V.cab#version=1,0,0,1");
    Probe* other = Make("AxTest.Windowed", "http://h/v.cab#version=1,0,0,1");
    (void)first->AddToDownloadList();
    (void)second->AddToDownloadList();
    (void)other->AddToDownloadList();
    Cy_Variant result;
    // Called directly and not through CallMethod, so the first component's own count does not
    // move. The second, matched without regard to case, is reached by name and counts 1. The third
    // waits for another class and stays listed.
    EXPECT_EQ(first->method_reload(nullptr, 0, result), 0);
    EXPECT_EQ(second->reloads, 1);
    EXPECT_EQ(other->reloads, 0);
    ASSERT_EQ(Listed(), 1);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetAt(0), other);
}

TEST_F(DownloadTest, AsynchronousDownloadWaitsForItsEndAndReloads)
{
    StartApplication();
    Probe* first = Make("AxTest.Missing", "./viewer.cab#version=1,0,0,3");
    Probe* second = Make("axtest.missing", "./VIEWER.cab#version=1,0,0,3");
    // Taken before the download: while waiting, the component is held once by the list and once
    // for the pending post, and both holds must be gone afterwards.
    const int32_t countBefore = first->GetRefCount();
    int listedWaiting = 0;
    // The step runs inside DownloadAxClass, at the point where its wait has no message left and
    // would block. Without a step that ends the binding or wakes the thread, the wait would not
    // return.
    plat::headless::ScriptWhenBlocked([&] {
        listedWaiting = Listed();
        // A second component asks for the same control: it joins the list.
        Cy_Variant ignored;
        EXPECT_EQ(second->method_getclassobjfromurl(nullptr, 0, ignored), 0);
        plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
    });
    // Returns only when the wait is over, so "reload" has already run for both components by the
    // time the checks below are made.
    EXPECT_EQ(first->DownloadAxClass(), MK_S_ASYNCHRONOUS);

    ASSERT_EQ(bound.size(), 1u);
    // The second component's request joined the first one's wait, so there is a single binding.
    // The event handler saw the codebase as written, the binding the resolved address.
    EXPECT_EQ(bound[0], "http://host/app/viewer.cab#version=1,0,0,3");
    EXPECT_EQ(watcher->urls, std::vector<std::string>{"./viewer.cab#version=1,0,0,3"});
    EXPECT_EQ(watcher->from, first);
    EXPECT_EQ(listedWaiting, 1);
    EXPECT_EQ(first->GetRefCount(), countBefore);
    EXPECT_EQ(first->reloads, 1);
    EXPECT_EQ(second->reloads, 1);
    EXPECT_EQ(Listed(), 0);
    EXPECT_EQ(m_form->IsDeniedAX(Cy_XString("AxTest.Missing"),
                                 Cy_XString("http://host/app/viewer.cab#version=1,0,0,3")),
              1);
    // The pair denied, the form starts no second download.
    EXPECT_EQ(first->DownloadAxClass(), 0);
    EXPECT_EQ(bound.size(), 1u);
}

TEST_F(DownloadTest, AClassWithoutReloadIsLetGoAfterItsWait)
{
    StartApplication();
    Probe* component = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
    component->answersReload = false;
    // Afterwards one reference more is expected, the list's own: method_reload, which would have
    // taken the component off the list, did not run.
    const int32_t countBefore = component->GetRefCount();
    plat::headless::ScriptWhenBlocked([] { plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE); });
    EXPECT_EQ(component->DownloadAxClass(), MK_S_ASYNCHRONOUS);
    EXPECT_EQ(component->reloads, 1);
    // Listed still (nothing reloaded), but no longer held for the post.
    EXPECT_EQ(Listed(), 1);
    EXPECT_EQ(component->GetRefCount(), countBefore + 1);
}

TEST_F(DownloadTest, QuitEndsTheWaitAndStaysForTheApplicationsLoop)
{
    StartApplication();
    Probe* component = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
    const int32_t countBefore = component->GetRefCount();
    // The binding is deliberately left open, so it is the quit alone that ends the wait.
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(7); });
    EXPECT_EQ(component->DownloadAxClass(), MK_S_ASYNCHRONOUS);
    MSG msg {};
    // The wait must leave WM_QUIT, with its exit code 7, for the application's own loop. Asking
    // for this message alone leaves the rest of the queue in place, and it has to come before
    // Drain, which would swallow the quit.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(component->reloads, 0);
    EXPECT_EQ(Listed(), 1);
    // Listed, and held for the end-of-binding post still to come.
    EXPECT_EQ(component->GetRefCount(), countBefore + 2);
    // The binding ends later; the application's loop runs "reload".
    plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
    Drain();
    EXPECT_EQ(component->reloads, 1);
    EXPECT_EQ(component->GetRefCount(), countBefore);
}

TEST_F(DownloadTest, InputToAFrameOfTypeTwoIsDroppedWhileWaiting)
{
    StartApplication();
    WNDCLASSEXW wc {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &RecordingProc;
    wc.lpszClassName = u"DownloadInputProbe";
    (void)RegisterClassExW(&wc);
    HWND window = CreateWindowExW(0, u"DownloadInputProbe", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(window, nullptr);
    Probe* component = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
    struct Row {
        int frameType;
        std::vector<UINT> delivered;
    };
    for (const Row& row : {Row {2, {WM_USER + 7}}, Row {1, {WM_KEYDOWN, WM_LBUTTONDOWN, WM_USER + 7}}}) {
        m_form->frame = new Cy_FrameBase();
        m_form->frame->SetNewFrameType(row.frameType);
        // The first round leaves the class and address denied on the form. Without clearing them
        // the second round's DownloadAxClass would answer 0 and not wait at all.
        m_form->ClearDeniedAX();
        g_delivered.clear();
        // The messages are posted before the binding ends, so they stand in the queue ahead of
        // what its end posts and are met while the component is still waiting.
        plat::headless::ScriptWhenBlocked([window] {
            PostMessageW(window, WM_KEYDOWN, 'A', 0);
            PostMessageW(window, WM_LBUTTONDOWN, 0, 0);
            PostMessageW(window, WM_USER + 7, 0, 0);
            plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
        });
        EXPECT_EQ(component->DownloadAxClass(), MK_S_ASYNCHRONOUS);
        EXPECT_EQ(g_delivered, row.delivered) << row.frameType;
        m_form->frame.Release();
    }
    DestroyWindow(window);
}

TEST_F(DownloadTest, TheWaitEndsWhenTheComponentOrItsFormGoes)
{
    StartApplication();
    (void)m_form->RunOnCreated();
    // The component goes first and the form second, since the later pass leaves the form
    // destroyed. Each pass makes a component of its own.
    for (const bool formGoes : {false, true}) {
        Probe* component = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
        bool waitedOn = false;
        plat::headless::ScriptWhenBlocked([this, component, formGoes] {
            if (formGoes)
                m_form->Destroy();
            else
                component->Destroy();
            // The teardown may leave no message behind; this empty one wakes the thread so that
            // the wait can look again and find its component or form gone.
            PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        });
        // Runs only if the wait blocked again after the teardown.
        plat::headless::ScriptWhenBlocked([&waitedOn] { NoteBlocked(waitedOn); });
        EXPECT_EQ(component->DownloadAxClass(), MK_S_ASYNCHRONOUS);
        EXPECT_FALSE(waitedOn) << formGoes;
        // The next block runs the step the wait left.
        (void)WaitMessage();
        EXPECT_TRUE(waitedOn);
        EXPECT_EQ(component->reloads, 0);
        EXPECT_EQ(Listed(), 0);
        // The binding outlives the wait. Its end still posts, and "reload" still reaches the
        // component, which m_components and the hold for the post keep in memory although it is
        // destroyed.
        plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
        Drain();
        EXPECT_EQ(component->reloads, 1);
    }
}

TEST_F(DownloadTest, NoWaitWithoutAWindowToTellOrForAClassThatIsHere)
{
    // No application: the binding goes on but nothing would end a wait.
    Probe* alone = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
    const int32_t countBefore = alone->GetRefCount();
    EXPECT_EQ(alone->DownloadAxClass(), MK_S_ASYNCHRONOUS);
    EXPECT_EQ(Listed(), 1);
    // One reference more, for the list alone: with no window to post to, none is taken for a
    // pending post, and the end of the binding calls no "reload".
    EXPECT_EQ(alone->GetRefCount(), countBefore + 1);
    plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(alone->reloads, 0);
    (void)alone->RemoveFromDownloadList();

    // In design mode the platform window's "reload" comes later: no wait.
    StartApplication();
    Probe* designed = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
    bool waitedOn = false;
    plat::headless::ScriptWhenBlocked([&waitedOn] { NoteBlocked(waitedOn); });
    // Design mode is a global switch, so it is on for this one call only and off again before the
    // queue is drained.
    CySetDesignMode(1);
    EXPECT_EQ(designed->DownloadAxClass(), MK_S_ASYNCHRONOUS);
    CySetDesignMode(0);
    EXPECT_FALSE(waitedOn);
    (void)WaitMessage();
    EXPECT_TRUE(waitedOn);
    EXPECT_EQ(Listed(), 1);
    plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
    Drain();
    EXPECT_EQ(designed->reloads, 1);
    // Emptied so that the later checks for no binding see only what the components below start.
    bound.clear();

    // Without the test binding a missing class fails at once: nothing is
    // posted, nothing held, nothing listed.
    plat::SetTestBindingHook({});
    Probe* failing = Make("AxTest.Missing", "http://h/viewer.cab#version=1,0,0,3");
    const int32_t failingBefore = failing->GetRefCount();
    EXPECT_EQ(failing->DownloadAxClass(), INET_E_DOWNLOAD_FAILURE);
    Drain();
    EXPECT_EQ(failing->reloads, 0);
    EXPECT_EQ(failing->GetRefCount(), failingBefore);
    EXPECT_EQ(Listed(), 0);

    // A registered class answers at once: no binding, no wait, no list.
    Probe* here = Make("AxTest.Windowless", "http://h/viewer.cab#version=1,0,0,3");
    const int32_t hereBefore = here->GetRefCount();
    EXPECT_EQ(here->DownloadAxClass(), S_OK);
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(Listed(), 0);
    EXPECT_EQ(here->GetRefCount(), hereBefore);
    // A relative codebase no application resolved is no address to bind.
    Cy_ObjectPtrT<Probe> loose(new Probe);
    loose->m_strProgId = Cy_XString("AxTest.Missing");
    loose->m_strCodebase = Cy_XString("./viewer.cab#version=1,0,0,3");
    EXPECT_EQ(loose->DownloadAxClass(), -1);
    // The other half of the precondition: now the address is complete but the class text is empty,
    // and the answer is -1 again with nothing bound.
    loose->m_strProgId = Cy_XString();
    loose->m_strCodebase = Cy_XString("http://h/viewer.cab#version=1,0,0,3");
    EXPECT_EQ(loose->DownloadAxClass(), -1);
    EXPECT_TRUE(bound.empty());
}

TEST_F(DownloadTest, CodebaseWriteDownloadsOnlyANewerVersion)
{
    StartApplication();
    SetInstalledVersion(m_store, kWindowlessKey, u"1,0,0,3");
    Probe* component = Make("AxTest.Windowless", "");
    // This step stays queued through the first two writes, which do not block, and is used up by
    // the third, the only one that waits for a binding.
    plat::headless::ScriptWhenBlocked([] { plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE); });
    // The requested version equals the recorded 1,0,0,3, so it is not newer; the write succeeds
    // and starts nothing.
    EXPECT_EQ(component->set_codebase(Cy_Variant(Cy_XString("http://h/viewer.cab#version=1,0,0,3"))), 0);
    EXPECT_TRUE(bound.empty());

    // A newer version than the store records: the write runs the download
    // (the class answers at once, being here).
    EXPECT_EQ(component->set_codebase(Cy_Variant(Cy_XString("http://h/viewer.cab#version=1,0,0,4"))), 0);
    EXPECT_TRUE(bound.empty());
    // A class that is not registered cannot be answered at once, so the same codebase now leads to
    // a real binding. Its address is bound without the "#version=" part, as the codebase is
    // absolute.
    component->m_strProgId = Cy_XString("AxTest.Missing");
    EXPECT_EQ(component->set_codebase(Cy_Variant(Cy_XString("http://h/viewer.cab#version=1,0,0,4"))), 0);
    EXPECT_EQ(bound, std::vector<std::string>{"http://h/viewer.cab"});
    EXPECT_EQ(component->reloads, 1);
}
