// The window's embedded controls: its wrapper list, the paint road that
// takes and updates their snapshots, the snapshot painted in the scene,
// the accelerators of windowless and windowed controls, and the drag and
// move hand-overs of windowed ones. Headless; the painted scene is
// written as a PNG beside the test output to look at.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "platform/image/PngWrite.h"

#include "tests/graphics/painter/PainterCanvas.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// What the components did, in order; the pre-render thread writes too.
struct Log {
    std::mutex lock;
    std::vector<std::string> lines;
    void Add(std::string line)
    {
        std::lock_guard<std::mutex> hold(lock);
        lines.push_back(std::move(line));
    }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> hold(lock);
        return std::exchange(lines, {});
    }
};
Log g_log;

// A hosted component with a solid snapshot picture and a set answer to
// accelerators.
struct Probe : Cy_WrapperComponent {
    Cy_RawImage picture;
    int accelerator = 0;
    std::string name = "probe";
    Probe()
    {
        picture.Create(40, 30, 32, 256);
        for (int i = 0; i < 40 * 30; ++i)
            reinterpret_cast<uint32_t*>(picture.pixels)[i] = 0xFF20A040u;
    }
    ~Probe() override { g_log.Add(name + " deleted"); }
    void Unload(int keep) override { g_log.Add(name + " unload " + std::to_string(keep)); }
    void* GetSnapshotImage() override
    {
        g_log.Add(name + " picture");
        return &picture;
    }
    int TranslateAccelerator(MSG&) override
    {
        g_log.Add(name + " accelerator");
        return accelerator;
    }
    void UpdateSnapshot(RECT* r) override
    {
        g_log.Add(name + " update");
        Cy_WrapperComponent::UpdateSnapshot(r);
    }
    void UpdatePosition() override { g_log.Add(name + " position"); }
    int DrawSnapshot() override
    {
        g_log.Add(name + " snapshot");
        return 1;
    }
};

Cy_WrapperComponent* MakeProbe()
{
    return new Probe;
}

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// Runs on the pre-render thread behind what was queued before it.
class Fence : public Cy_SGCommand {
public:
    Fence(Cy_Window* window, plat::Event& done) : Cy_SGCommand(window), m_done(done) {}
    int Execute() override
    {
        m_done.Set();
        delete this;
        return 0;
    }

private:
    plat::Event& m_done;
};

class Cy_WindowWrappersTest : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        HeadlessWindows::SetUp();
        g_log.Take();
        Cy_WrapperObject::SetPluginFactory(&MakeProbe);
    }
    void TearDown() override
    {
        Cy_PreRenderManager::GetManager()->Stop();
        Cy_WrapperObject::SetPluginFactory(nullptr);
        for (Cy_Window* w : windows) {
            Pump();
            w->Destroy();
            Pump();
            w->Release();
        }
        HeadlessWindows::TearDown();
    }
    Cy_Window* MakeWindow(int withPainter)
    {
        auto* w = testwin::Held(new Cy_Window);
        EXPECT_EQ(1, w->Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, withPainter));
        windows.push_back(w);
        return w;
    }
    // A wrapper node on the window's root, hosting a probe, in its list.
    static Cy_SGWrapperNode* Hosted(Cy_Window* w, const Cy_Rect& bound, int windowed = 0)
    {
        auto* node = new Cy_SGWrapperNode;
        node->SetBoundRect(bound);
        w->scene.GetRoot()->AddChildNode(node);
        node->SetWindow(w);
        Cy_WrapperObject& wrapper = node->Wrapper();
        wrapper.parentWindow = w->hwnd;
        wrapper.SetWindowed(windowed);
        wrapper.SetPluginMIMEType(u"application/x-probe");
        EXPECT_EQ(wrapper.CreateWrapperComponent(), 0);
        if (windowed)
            EXPECT_EQ(wrapper.component->CreateControlWindow(0x50000000, 0, 0, 0, 0, w->hwnd), 1);
        w->AppendWrapperList(node);
        return node;
    }
    static Probe& ProbeOf(Cy_SGWrapperNode* node) { return *static_cast<Probe*>(node->Wrapper().component); }
    static void Settle(Cy_Window* w)
    {
        plat::Event done(false, false);
        ASSERT_EQ(0, Cy_SGCommand::RequestToPreRander(new Fence(w, done)));
        ASSERT_EQ(plat::WAIT_OBJECT_0, done.Wait(10000));
    }

    std::vector<Cy_Window*> windows;
};

TEST_F(Cy_WindowWrappersTest, ListHoldsWrappersUntilTheirHostedObjectGoes)
{
    Cy_Window* w = MakeWindow(0);
    auto* plain = new Cy_SGNode;
    w->scene.GetRoot()->AddChildNode(plain);
    w->AppendWrapperList(plain);  // not a wrapper: not taken
    EXPECT_TRUE(w->GetWrapperList().empty());

    Cy_SGWrapperNode* a = Hosted(w, {0, 0, 10, 10});
    Cy_SGWrapperNode* b = Hosted(w, {0, 0, 10, 10});
    w->AppendWrapperList(a);
    EXPECT_EQ(w->GetWrapperList(), (std::vector<Cy_SGWrapperNode*>{a, b, a}));
    w->DeleteWrapperList(a);  // the first occurrence only
    EXPECT_EQ(w->GetWrapperList(), (std::vector<Cy_SGWrapperNode*>{b, a}));
    w->DeleteWrapperList(plain);  // absent: nothing
    EXPECT_EQ(w->GetWrapperList().size(), 2u);

    b->DeleteElementHandle();  // its hosted object goes, and it leaves
    EXPECT_FALSE(w->HasWrapper(b));
    EXPECT_EQ(w->GetWrapperList(), (std::vector<Cy_SGWrapperNode*>{a}));
    w->scene.GetRoot()->DelChildNode(a);  // destroyed: leaves too
    EXPECT_TRUE(w->GetWrapperList().empty());
}

TEST_F(Cy_WindowWrappersTest, PaintUpdatesAWrapperOnEverySecondPaintOfItsArea)
{
    Cy_PreRenderManager::GetManager()->Init();
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    Cy_Window* w = MakeWindow(1);
    Cy_SGWrapperNode* node = Hosted(w, {20, 20, 60, 50});
    // The first render of the new window; the paints it asks for are not
    // dispatched: the test paints itself.
    Settle(w);
    g_log.Take();

    w->OnPaintWnd({100, 60, 200, 120});  // elsewhere: nothing for the wrapper
    Settle(w);
    EXPECT_TRUE(g_log.Take().empty());
    EXPECT_EQ(node->paintPending, 0);

    struct Step { const char* what; std::vector<std::string> want; int mark; } steps[] = {
        {"first paint takes the picture and updates", {"probe picture", "probe update"}, 1},
        {"its own repaint only clears the mark", {}, 0},
        {"the next one updates, the picture kept", {"probe update"}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        w->OnPaintWnd({0, 0, 200, 120});
        Settle(w);
        EXPECT_EQ(g_log.Take(), step.want);
        EXPECT_EQ(node->paintPending, step.mark);
    }
    ASSERT_NE(node->SnapshotImage(), nullptr);
    // The snapshot stands in the buffer where the node is.
    EXPECT_EQ(w->backBuffer.bits[size_t(30) * 200 + 30] & 0xFFFFFFu, 0x20A040u);
    EXPECT_NE(w->backBuffer.bits[size_t(10) * 200 + 10] & 0xFFFFFFu, 0x20A040u);

    node->DeleteElementHandle();
    Pump();
    g_log.Take();
    w->OnPaintWnd({0, 0, 200, 120});
    Settle(w);
    EXPECT_TRUE(g_log.Take().empty());
}

TEST_F(Cy_WindowWrappersTest, SnapshotIsPaintedAsFrameZeroOfItsImages)
{
    Cy_Window* w = MakeWindow(0);
    auto* control = new Cy_SGControlNode;
    control->SetBoundRect({0, 0, 120, 80});
    control->SetBackGroundColor({230, 230, 230, 255});
    w->scene.GetRoot()->AddChildNode(control);
    Cy_SGWrapperNode* node = Hosted(w, {20, 20, 60, 50});
    w->scene.GetRoot()->UnlinkChildNode(node);
    control->AddChildNode(node);
    node->InitImageBuffer();
    node->InitImageBuffer();  // the same picture is taken once

    test::PainterCanvas canvas(120, 80);
    control->MakeRenderRequest(&canvas.painter);
    canvas.Save("wrapper_snapshot.png");
    const struct { int x, y; uint32_t want; } probes[] = {
        {20, 20, 0x20A040}, {59, 49, 0x20A040}, {19, 20, 0xE6E6E6}, {60, 49, 0xE6E6E6}, {40, 50, 0xE6E6E6}};
    for (const auto& p : probes)
        EXPECT_EQ(canvas.Pixel(p.x, p.y) & 0xFFFFFFu, p.want) << p.x << "," << p.y;

    node->DeleteElementHandle();  // released: nothing painted any more
    test::PainterCanvas after(120, 80);
    control->MakeRenderRequest(&after.painter);
    EXPECT_EQ(after.Pixel(30, 30) & 0xFFFFFFu, 0xE6E6E6u);
}

TEST_F(Cy_WindowWrappersTest, AcceleratorsGoToWindowlessControlsAndToWindowedOnesOverTheirWindow)
{
    Cy_Window* w = MakeWindow(0);
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.hwnd = w->hwnd;
    EXPECT_EQ(w->TranslateAcceleratorW(msg), -1);  // no controls

    Cy_SGWrapperNode* windowed = Hosted(w, {0, 0, 50, 40}, 1);
    ProbeOf(windowed).accelerator = 5;
    ProbeOf(windowed).name = "windowed";
    const HWND host = windowed->Wrapper().GetControlWindowHandle();
    testwin::MakeWindow(0, 0, 1, 1);  // registers the plain class
    const HWND inner = CreateWindowExW(0, testwin::kClass, u"", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr,
                                       nullptr);
    ASSERT_NE(inner, nullptr);
    struct Row { const char* what; HWND target; int want; } rows[] = {
        {"the form itself", w->hwnd, -1},
        {"the host window", host, 5},
        {"a window inside the host", inner, 5},
    };
    for (const Row& row : rows) {
        msg.hwnd = row.target;
        EXPECT_EQ(w->TranslateAcceleratorW(msg), row.want) << row.what;
    }
    EXPECT_EQ(g_log.Take(), (std::vector<std::string>{"windowed accelerator", "windowed accelerator"}));

    // A windowless control takes whatever comes, and its answer stands.
    Cy_SGWrapperNode* windowless = Hosted(w, {0, 0, 50, 40});
    ProbeOf(windowless).name = "windowless";
    msg.hwnd = w->hwnd;
    EXPECT_EQ(w->TranslateAcceleratorW(msg), 0);
    EXPECT_EQ(g_log.Take(), (std::vector<std::string>{"windowless accelerator"}));
    DestroyWindow(inner);
}

TEST_F(Cy_WindowWrappersTest, DragTimerAndWindowMovesReachTheWindowedControls)
{
    Cy_Window* w = MakeWindow(0);
    Cy_SGWrapperNode* node = Hosted(w, {0, 0, 50, 40}, 1);
    Cy_SGWrapperNode* windowless = Hosted(w, {60, 0, 90, 40});
    ProbeOf(windowless).name = "windowless";
    Cy_WrapperComponent* component = node->Wrapper().component;
    const HWND control = component->ControlWindowHandle();
    const int32_t saved = Cy_Window::s_mouseState;

    component->BeginDeactivate();  // the first call shows the control
    Cy_Window::s_mouseState = 2;
    component->BeginDeactivate();
    ASSERT_EQ(component->deactivated, 1);
    SendMessageW(control, WM_TIMER, kWrapperDeactivateTimer, 0);  // still dragging
    EXPECT_EQ(component->deactivated, 1);
    Cy_Window::s_mouseState = 3;
    SendMessageW(control, WM_TIMER, kWrapperDeactivateTimer, 0);
    EXPECT_EQ(component->deactivated, 0);
    Cy_Window::s_mouseState = saved;
    Pump();
    g_log.Take();

    SendMessageW(w->hwnd, WM_ENTERSIZEMOVE, 0, 0);
    EXPECT_EQ(component->suspended, 1);
    EXPECT_FALSE(IsWindowVisible(control));
    node->Wrapper().RequestUpdatePosition();  // suspended: not asked
    SendMessageW(w->hwnd, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(component->suspended, 0);
    EXPECT_EQ(component->showAfterMove, 1);
    Pump();
    EXPECT_EQ(g_log.Take(), (std::vector<std::string>{"probe snapshot", "probe position"}));
}

TEST_F(Cy_WindowWrappersTest, AWindowClosingUnderItsWrappersStillDeletesTheirComponents)
{
    auto* w = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, w->Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, 0));
    Cy_SGWrapperNode* queued = Hosted(w, {0, 0, 50, 40});
    ProbeOf(queued).name = "queued";
    Hosted(w, {60, 0, 90, 40});
    // The first one's unload is queued and dropped as the window closes;
    // the second's cannot be posted once the window is gone.
    w->scene.GetRoot()->DelChildNode(queued);
    w->Destroy();
    EXPECT_EQ(g_log.Take(), (std::vector<std::string>{"queued unload 0", "queued deleted"}));
    w->Release();  // the scene's handles go first: an unload at once
    EXPECT_EQ(g_log.Take(), (std::vector<std::string>{"probe unload 1", "probe unload 0", "probe deleted"}));
}

TEST_F(Cy_WindowWrappersTest, AControlMarkedToRestoreTheFocusGivesItBackOnce)
{
    Cy_Window* w = MakeWindow(0);
    Cy_SGWrapperNode* node = Hosted(w, {0, 0, 50, 40});
    auto* plain = new Cy_SGNode;
    w->scene.GetRoot()->AddChildNode(plain);
    const HWND elsewhere = testwin::MakeWindow(300, 0, 20, 20);
    node->SetRestoreWindowFocus(1);

    // While the focused element is the wrapper itself, the focus may go.
    ASSERT_EQ(Cy_ElementHandleManager::Register(901, node), 1);
    node->SetElementHandle(901);
    w->SetLastFocusedElement(901);
    SetFocus(elsewhere);
    SendMessageW(w->hwnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(elsewhere), 0);
    EXPECT_EQ(node->GetRestoreWindowFocus(), 1);
    EXPECT_EQ(GetFocus(), elsewhere);

    w->SetLastFocusedElement(0);
    SendMessageW(w->hwnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(elsewhere), 0);
    EXPECT_EQ(node->GetRestoreWindowFocus(), 0);
    EXPECT_EQ(GetFocus(), w->hwnd);
    DestroyWindow(elsewhere);
}

Cy_EventResult RecordEvent(Cy_ScriptFunction, Cy_ScriptFunction, int argc, const Cy_EventArg* argv)
{
    g_log.Add("lbuttondown on " + std::to_string(argc > 1 ? argv[1].value : 0));
    return {};
}

TEST_F(Cy_WindowWrappersTest, APressInsideAControlsOwnWindowReachesTheFormOverTheWrapper)
{
    Cy_Window* w = MakeWindow(0);
    w->scene.SetSceneSize(200, 120);
    CyScriptHooks().callEvent = RecordEvent;
    w->GetEventHandler()->SetHandle(Cy_XString(u"onlbuttondown"), reinterpret_cast<Cy_ScriptFunction>(1));
    Cy_SGWrapperNode* node = Hosted(w, {20, 20, 60, 50}, 1);
    node->SetElement(reinterpret_cast<Cy_SGElement*>(intptr_t(0x57)));
    node->SetElementHandle(902);
    ASSERT_EQ(Cy_ElementHandleManager::Register(902, node), 1);
    const HWND host = node->Wrapper().GetControlWindowHandle();
    testwin::MakeWindow(0, 0, 1, 1);  // registers the plain class
    const HWND control = CreateWindowExW(0, testwin::kClass, u"", WS_CHILD | WS_VISIBLE, 0, 0, 40, 30, host,
                                         nullptr, nullptr, nullptr);
    const HWND elsewhere = testwin::MakeWindow(300, 0, 20, 20);

    struct Row { const char* what; HWND focus; int x, y; std::vector<std::string> want; } rows[] = {
        {"over the wrapper, focus elsewhere", elsewhere, 30, 30, {"lbuttondown on 87"}},
        {"over nothing of it", elsewhere, 150, 100, {}},
        {"the control keeps the focus itself", control, 30, 30, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetFocus(row.focus);
        plat::headless::MouseMove(row.x, row.y);
        SendMessageW(host, WM_PARENTNOTIFY, WM_LBUTTONDOWN, 0);
        EXPECT_EQ(g_log.Take(), row.want);
    }
    CyScriptHooks() = {};
    DestroyWindow(control);
    DestroyWindow(elsewhere);
}

// The paint road on whichever back end runs: the snapshot painted in the
// scene, behind a control in front of it, presented to the window and read
// back from the screen. Headless here; on GTK under Xvfb as
// lumengine_gtk_wrappers. The picture is written named by its back end.
class Cy_WindowWrappersDisplay : public Cy_WindowWrappersTest {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        Cy_WindowWrappersTest::SetUp();
    }
};

TEST_F(Cy_WindowWrappersDisplay, TheSnapshotIsShownWhereTheControlStands)
{
    Cy_PreRenderManager::GetManager()->Init();
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    Cy_Window* w = MakeWindow(1);
    auto* form = new Cy_SGControlNode;
    form->SetBoundRect({0, 0, 200, 120});
    form->SetBackGroundColor({200, 200, 200, 255});
    w->scene.GetRoot()->AddChildNode(form);
    Cy_SGWrapperNode* node = Hosted(w, {20, 20, 60, 50});
    w->scene.GetRoot()->UnlinkChildNode(node);
    form->AddChildNode(node);
    auto* front = new Cy_SGControlNode;
    front->SetBoundRect({50, 40, 90, 70});
    front->SetBackGroundColor({0, 0, 220, 255});
    form->AddChildNode(front);
    // Built by hand, not by commands: the whole scene is dirtied once.
    w->scene.ExpendDirtyRect({0, 0, 200, 120});
    w->scene.RequestRefresh();
    Settle(w);

    // The first paint takes the snapshot and renders; the second presents
    // what that rendered.
    w->OnPaintWnd({0, 0, 200, 120});
    Settle(w);
    w->OnPaintWnd({0, 0, 200, 120});
    Settle(w);
    // A native display shows the window some time after it was made; its
    // expose paints again through the same road.
    // The waits are in GetMessageW, where a native back end serves its
    // display; a ticker keeps a message coming.
    plat::WindowPixels shown;
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    MSG msg{};
    while (!(plat::ReadPresentedPixels(w->hwnd, &shown) && shown.width == 200) &&
           std::chrono::steady_clock::now() < until)
        if (GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
    stop = true;
    ticker.join();
    Settle(w);
    ASSERT_TRUE(plat::ReadWindowPixels(w->hwnd, &shown));
    ASSERT_EQ(shown.width, 200);
    ASSERT_EQ(shown.height, 120);
    const std::string path = ::testing::TempDir() + "wrapper_window_" + plat::CurrentWindowBackend().Name() + ".png";
    std::ofstream(path, std::ios::binary) << plat::EncodePng(shown.bgra.data(), shown.width, shown.height,
                                                             shown.width * 4, plat::PixelOrder::BGRA, false);
    std::printf("shown: %s\n", path.c_str());
    auto at = [&](int x, int y) {
        const uint8_t* p = &shown.bgra[(size_t(y) * size_t(shown.width) + size_t(x)) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    };
    const struct { int x, y; uint32_t want; const char* what; } probes[] = {
        {30, 30, 0x20A040, "snapshot"}, {55, 45, 0xDC0000, "the control in front"},
        {10, 10, 0xC8C8C8, "the form"}, {59, 25, 0x20A040, "snapshot's right edge"},
        {61, 25, 0xC8C8C8, "beside it"}};
    for (const auto& p : probes)
        EXPECT_EQ(at(p.x, p.y), p.want) << p.what;
}

}  // namespace
}  // namespace lumrt
