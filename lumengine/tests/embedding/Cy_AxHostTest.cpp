// The ActiveX host over the in-process registry and the shared test
// controls: the installed check, the codebase and the refused install,
// creation with parameters, positions, handles and unloading.
#include "lumengine/embedding/activex/Cy_AxHost.h"

#include "lumengine/embedding/Cy_PluginObjectWrapper.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"

#include "tests/embedding/AxRuntimeFixture.h"
#include "tests/embedding/NodePainterThread.h"

#include "ServedFolder.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {
namespace {

namespace fs = std::filesystem;

void Pump()
{
    MSG msg {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// At most count messages: while another thread keeps posting, a pump that
// waits for an empty queue may never end.
void PumpAtMost(int count)
{
    MSG msg {};
    while (count-- > 0 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

class Cy_AxHostTest : public AxRuntimeTest {
protected:
    void SetUp() override
    {
        AxRuntimeTest::SetUp();
        char templ[] = "/tmp/rtaxsys.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_system = templ;
        const char* dirs = std::getenv("XDG_CONFIG_DIRS");
        m_savedDirs = dirs ? std::optional<std::string>(dirs) : std::nullopt;
        setenv("XDG_CONFIG_DIRS", m_system.c_str(), 1);
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"RtAxTestParent";
        (void)RegisterClassExW(&wc);
        parent = CreateWindowExW(0, u"RtAxTestParent", u"", WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(parent, nullptr);
        wrapper = new Cy_WrapperObject;
        wrapper->parentWindow = parent;
        host.wrapperObject = wrapper.Get();
    }
    void TearDown() override
    {
        host.Unload(0);
        wrapper = nullptr;
        if (parent)
            DestroyWindow(parent);
        if (m_savedDirs)
            setenv("XDG_CONFIG_DIRS", m_savedDirs->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_DIRS");
        std::error_code ec;
        fs::remove_all(m_system, ec);
        AxRuntimeTest::TearDown();
    }

    // Writes the installed version of a class into the read-only local
    // machine part: made as a user key, then moved where the store reads
    // the machine's keys.
    void SetInstalledVersion(const std::u16string& clsidText, const std::u16string& version)
    {
        const std::u16string path = u"SOFTWARE\\Microsoft\\Code Store Database\\Distribution Units\\" + clsidText +
                                    u"\\InstalledVersion";
        plat::HKEY key = nullptr;
        ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                        nullptr, &key, nullptr),
                  0u);
        plat::RegSetValueExW(key, u"", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(version.c_str()),
                             uint32_t((version.size() + 1) * 2));
        plat::RegCloseKey(key);
        const fs::path user = fs::path(std::getenv("XDG_CONFIG_HOME")) / "lumetra/registry/CurrentUser";
        const fs::path machine = fs::path(m_system) / "lumetra/registry/LocalMachine";
        fs::create_directories(machine);
        for (const auto& entry : fs::directory_iterator(user))
            fs::copy(entry.path(), machine / entry.path().filename(), fs::copy_options::recursive);
    }

    HWND parent = nullptr;
    Cy_ObjectPtrT<Cy_WrapperObject> wrapper;
    Cy_AxHost host;

private:
    std::string m_system;
    std::optional<std::string> m_savedDirs;
};

TEST_F(Cy_AxHostTest, InstalledCheckByProgIdOrClassId)
{
    struct Row { std::u16string classId; int installed; } rows[] = {
        {u"AxTest.Windowless", 1},
        {GuidToString(ax_test::kWindowlessClsid), 1},
        {GuidToString(axprobe::kUnregisteredClsid), 0},
        {u"AxTest.Nothing", 0},
        {u"", 0},
    };
    for (const Row& row : rows) {
        wrapper->classId.Set(row.classId.c_str());
        EXPECT_EQ(host.IsInstalled(), row.installed) << std::string(row.classId.begin(), row.classId.end());
    }
}

TEST_F(Cy_AxHostTest, CodebaseSplitsAtTheCabName)
{
    struct Row { const char16_t* codebase; bool split; const char16_t* url; const char16_t* version; } rows[] = {
        {u"http://h/x.cab#Version=1,2,3,4", true, u"http://h/x.cab", u"1,2,3,4"},
        {u"http://h/X.CAB#version=5,0,0,1", true, u"http://h/X.CAB", u"5,0,0,1"},
        {u"http://h/x.cab", true, u"http://h/x.cab", u""},
        {u"http://h/x.zip#Version=1,2,3,4", false, u"", u""},
        {u"", false, u"", u""},
    };
    for (const Row& row : rows) {
        Cy_XString url;
        Cy_XString version;
        EXPECT_EQ(SplitCodebase(Cy_XString(row.codebase), url, version), row.split);
        if (row.split) {
            EXPECT_EQ(url, row.url);
            EXPECT_EQ(version, row.version);
        }
    }
}

TEST_F(Cy_AxHostTest, InstallIsRefusedAndNeverFetches)
{
    const std::u16string windowless = GuidToString(ax_test::kWindowlessClsid);
    const std::u16string missing = GuidToString(axprobe::kUnregisteredClsid);
    SetInstalledVersion(windowless, u"2,0,0,0");
    struct Row {
        std::u16string classId;
        const char16_t* codebase;
        int created;
        int32_t stage;  // 0 no install, 1 stopped before binding, 2 bound and refused
        int32_t stops;
    } rows[] = {
        {windowless, u"http://127.0.0.1:9/w.cab#Version=2,0,0,0", 0, 0, 0},    // installed equal: no install
        {windowless, u"http://127.0.0.1:9/w.cab#Version=1,5,0,0", 0, 0, 0},    // installed newer
        {windowless, u"http://127.0.0.1:9/w.cab#Version=3,0,0,0", 0, 1, 0},    // older: registered, stops there
        {u"AxTest.Windowed", u"http://127.0.0.1:9/w.cab#Version=1,0,0,0", 0, 1, 0},  // no InstalledVersion
        {missing, u"http://127.0.0.1:9/m.cab#Version=1,2,3,4", -1, 2, 1},      // refused download, no control
        {missing, u"http://127.0.0.1:9/m.zip", -1, 1, 0},                      // no .cab: never installs
        {missing, u"", -1, 0, 0},
        {u"", u"http://127.0.0.1:9/m.cab#Version=1,2,3,4", -1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.classId.begin(), row.classId.end()));
        wrapper->classId.Set(row.classId.c_str());
        wrapper->codebase.Set(row.codebase);
        EXPECT_EQ(host.Create(), row.created);
        EXPECT_EQ(host.loaded, row.created == 0 ? 1 : 0);
        EXPECT_EQ(host.InstallStage(), row.stage);
        EXPECT_EQ(host.Download() ? host.Download()->stops : 0, row.stops);
        host.Unload(0);
    }
}

TEST_F(Cy_AxHostTest, ARefusedInstallAsksTheServerForNothing)
{
    plat_test::ServedFolder site;
    std::string why;
    if (!site.Start(why))
        GTEST_SKIP() << why;
    site.Write("m.cab", "MSCF not a cabinet");
    const std::string codebase = site.Url("/m.cab#Version=1,2,3,4");
    wrapper->classId.Set(GuidToString(axprobe::kUnregisteredClsid).c_str());
    wrapper->codebase.SetUtf8(codebase.c_str());
    EXPECT_EQ(host.Create(), -1);
    EXPECT_EQ(host.InstallStage(), 2);
    ASSERT_NE(host.Download(), nullptr);
    EXPECT_EQ(host.Download()->stops, 1);
    // The stop reached the wrapper's window as the download's end code.
    MSG msg {};
    EXPECT_TRUE(PeekMessageW(&msg, parent, Cy_AxDownload::kMsgDownloadStopped, Cy_AxDownload::kMsgDownloadStopped,
                             PM_REMOVE));
    site.Stop();
    EXPECT_TRUE(site.Targets().empty());
}

TEST_F(Cy_AxHostTest, CreateLoadsParametersAndUnloadLetsGo)
{
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(u"from form");
    ASSERT_EQ(wrapper->AddParameter(u"Text", text), 0);
    VariantClear(&text);
    wrapper->classId.Set(u"AxTest.Windowless");
    const int alive = ax_test::AxTestControl::Alive();
    ASSERT_EQ(host.Create(), 0);
    ax_test::AxSiteControl* control = ax_test::AxSiteControl::Last();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text, u"from form");
    EXPECT_EQ(Run(u"1"), "1");
    EXPECT_NE(host.Site(), nullptr);
    EXPECT_EQ(host.Site()->Active(), 1);
    EXPECT_EQ(host.Container()->windowHandle, parent);
    EXPECT_EQ(control->sink != nullptr, true);  // advised on its event interface

    // Script reads and writes through the class wrap.
    Cy_XString shown;
    Cy_ScriptUtil::V8ValueToXString(host.GetAttribute(u"Text"), shown);
    EXPECT_EQ(shown, u"from form");
    host.SetAttribute(u"Text", Value(u"'changed'"));
    EXPECT_EQ(control->text, u"changed");

    // Two handle requests: two handles.
    v8::Local<v8::Value> first = host.GetWrapperComponentHandle();
    v8::Local<v8::Value> second = host.GetWrapperComponentHandle();
    ASSERT_TRUE(first->IsNumberObject());
    ASSERT_TRUE(second->IsNumberObject());
    EXPECT_NE(first.As<v8::NumberObject>()->ValueOf(), second.As<v8::NumberObject>()->ValueOf());
    for (auto value : {first, second}) {
        const auto handle = int32_t(value.As<v8::NumberObject>()->ValueOf());
        PLUGINOBJECT* record = Cy_PluginObjectHandleManager::GetManager()->FromHandle(handle);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->owner, &host);
        Cy_PluginObjectWrapper::Destroy(record);
        Cy_PluginObjectHandleManager::GetManager()->RemoveHandle(handle);
    }

    // Windowless positions keep the right and bottom edges.
    host.rect = RECT {10, 5, 50, 35};
    host.UpdatePosition();
    EXPECT_EQ(host.Site()->GetRect().right, 50);
    host.SetPosition(20, 8);
    const RECT moved = host.Site()->GetRect();
    EXPECT_EQ(moved.left, 20);
    EXPECT_EQ(moved.top, 8);
    EXPECT_EQ(moved.right, 50);
    EXPECT_EQ(moved.bottom, 35);

    // A repeated Create makes a new control and keeps the container, the
    // site and the class wrap; the first control goes.
    Cy_AxSite* site = host.Site();
    Cy_AxClassWrap* wrap = host.ClassWrap();
    Cy_AxContainerImpl* container = host.Container();
    ASSERT_EQ(host.Create(), 0);
    EXPECT_EQ(host.Site(), site);
    EXPECT_EQ(host.ClassWrap(), wrap);
    EXPECT_EQ(host.Container(), container);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive + 1);
    control = ax_test::AxSiteControl::Last();
    EXPECT_EQ(control->text, u"from form");
    EXPECT_GT(wrap->Methods().GetSize(), 0);

    // A control keeping its site past SetClientSite(null) is gone before
    // the site is: nothing it kept is freed under it.
    control->keepSite = true;
    host.Unload(0);
    EXPECT_EQ(host.loaded, 0);
    EXPECT_EQ(host.Site(), nullptr);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive);
}

TEST_F(Cy_AxHostTest, UnloadTakesBackWhatTheControlWasGiven)
{
    wrapper->classId.Set(u"AxTest.Windowless");
    ASSERT_EQ(host.Create(), 0);
    ax_test::AxSiteControl* control = ax_test::AxSiteControl::Last();
    control->AddRef();  // the control outlives its host
    ASSERT_NE(control->site, nullptr);
    ASSERT_NE(control->sink, nullptr);
    host.Unload(0);
    EXPECT_EQ(control->site, nullptr);  // the site was taken back
    EXPECT_EQ(control->sink, nullptr);  // the event sink was unadvised
    const std::vector<std::string>& calls = control->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Unadvise"), calls.end());
    control->Release();
}

TEST_F(Cy_AxHostTest, WindowedControlsGetAWindowOfTheirOwn)
{
    wrapper->classId.Set(u"AxTest.Windowed");
    wrapper->windowed = 1;
    ASSERT_EQ(host.Create(), 0);
    ASSERT_NE(host.ControlWindowHandle(), nullptr);
    EXPECT_EQ(host.Container()->windowHandle, host.ControlWindowHandle());
    EXPECT_EQ(GetParent(host.ControlWindowHandle()), parent);
    host.Unload(0);
    EXPECT_EQ(host.ControlWindowHandle(), nullptr);
}

// Through a wrapper node on a runtime window: the windowed control's
// window is placed by the position code, hidden for a window move and
// shown after it, and the unload code takes the control and its window.
TEST_F(Cy_AxHostTest, TheWrapperCodesPlaceAndUnloadAWindowedControl)
{
    Cy_ObjectPtrT<Cy_Window> owner(new Cy_Window);
    ASSERT_EQ(owner->Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, 0), 1);
    const int alive = ax_test::AxTestControl::Alive();
    auto* node = new Cy_SGWrapperNode;
    node->SetBoundRect({20, 10, 100, 60});
    Cy_WrapperObject& object = node->Wrapper();
    object.parentWindow = owner->hwnd;
    object.SetClassId(u"AxTest.Windowed");
    object.SetWindowed(1);
    EXPECT_EQ(object.IsInstalled(), 1);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive);  // the check makes no control
    ASSERT_EQ(object.CreateWrapperComponent(), 0);
    auto* windowed = dynamic_cast<Cy_AxHost*>(object.component);
    ASSERT_NE(windowed, nullptr);
    HWND control = object.GetControlWindowHandle();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), owner->hwnd);

    object.RequestUpdatePosition();
    Pump();
    RECT placed {};
    GetWindowRect(control, &placed);
    EXPECT_EQ(placed.right - placed.left, 80);
    EXPECT_EQ(placed.bottom - placed.top, 50);
    EXPECT_EQ(windowed->Site()->GetRect().right, 80);
    EXPECT_EQ(windowed->Site()->GetRect().bottom, 50);
    object.HideForWindowMove();
    EXPECT_FALSE(IsWindowVisible(control));
    object.ShowAfterWindowMove();
    Pump();
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_EQ(windowed->showAfterMove, 0);

    node->Destroy();
    Pump();
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive);
    EXPECT_FALSE(IsWindow(control));
    owner->Destroy();
    Pump();
}

// The window's thread moves and redraws a windowless control, which
// rewrites its site's rectangle and surface, while the pre-render thread
// paints the node and makes the snapshot from them. The thread
// sanitizer's run of this test is the check that the two meet under the
// node's lock.
TEST_F(Cy_AxHostTest, AWindowlessControlMovesAndRedrawsWhileAnotherThreadPaintsIt)
{
    Cy_ObjectPtrT<Cy_Window> owner(new Cy_Window);
    ASSERT_EQ(owner->Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, 0), 1);
    auto* node = new Cy_SGWrapperNode;
    node->SetBoundRect({20, 10, 100, 60});
    Cy_WrapperObject& object = node->Wrapper();
    object.parentWindow = owner->hwnd;
    object.SetClassId(u"AxTest.Windowless");
    ASSERT_EQ(object.CreateWrapperComponent(), 0);
    NodePainterThread painter(node);
    for (int i = 0; i < 20; ++i) {
        object.component->PostCode(kWrapperUpdatePosition, 0);
        object.component->PostCode(kWrapperDrawSnapshot, 0);
        object.SetPosition(20 + i % 2, 10);
        PumpAtMost(64);
    }
    painter.Stop();
    Pump();
    node->Destroy();
    Pump();
    owner->Destroy();
    Pump();
}

}  // namespace
}  // namespace lumrt
