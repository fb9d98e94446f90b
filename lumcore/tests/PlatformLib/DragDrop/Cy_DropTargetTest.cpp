// The system road of drag and drop over the headless window layer (and
// once on the GTK back end, from another program): a
// registered engine window's drop target turns the drag loop's enter,
// over, leave and drop into the engine's drag messages for the canvases
// under the pointer, for data from another window's drag loop (mode 2)
// and for a drag the engine started itself (mode 1).
#include "lumcore/PlatformLib/DragDrop/Cy_DropTarget.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "platform/window/Clipboard.h"
#include "platform/window/WindowBackend.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace cy_window_test;

namespace {

class Cy_DropTargetTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        g_DragDropMgr.SetInit(1);
    }
    void TearDown() override
    {
        WindowScene::TearDown();
        g_DragDropMgr.SetInit(0);
    }

    static void Then(std::function<void()> step) { plat::headless::ScriptWhenBlocked(std::move(step)); }
    std::vector<LogEntry> DragCodes() const
    {
        return Only({CYWM_DROP, CYWM_DRAGOVER, CYWM_DRAGENTER, CYWM_DRAGLEAVE});
    }
    void Takes(Cy_Canvas* canvas, int formats) { ComponentOf(canvas)->dropFormat->SetEnum(uint32_t(formats)); }
};

// A drop source that goes on while the left button is down and remembers
// the effects the loop showed.
class ButtonSource final : public IDropSource {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        if (escape)
            return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DWORD effect) override
    {
        shown.push_back(effect);
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
    std::vector<DWORD> shown;
};

}  // namespace

TEST_F(Cy_DropTargetTest, EffectFollowsTheKeysAndWhatTheSourceAllows)
{
    const DWORD all = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    struct Row {
        bool accept;
        DWORD keys;
        DWORD allowed;
        DWORD effect;
    } rows[] = {
        {false, 0, all, DROPEFFECT_NONE},
        {true, 0, all, DROPEFFECT_COPY},
        {true, 0, DROPEFFECT_MOVE | DROPEFFECT_LINK, DROPEFFECT_MOVE},
        {true, 0, DROPEFFECT_LINK, DROPEFFECT_LINK},
        {true, MK_CONTROL, all, DROPEFFECT_COPY},
        {true, MK_SHIFT, all, DROPEFFECT_MOVE},
        {true, MK_CONTROL | MK_SHIFT, all, DROPEFFECT_LINK},
        {true, MK_SHIFT, DROPEFFECT_COPY, DROPEFFECT_NONE},  // asked, not allowed
        {true, 0, DROPEFFECT_NONE, DROPEFFECT_NONE},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_DropTarget::EffectFromKeys(row.accept, row.keys, row.allowed), row.effect)
            << row.accept << " " << row.keys << " " << row.allowed;
}

// The road closed while a window stays registered (an engine stopping
// before its forms' windows go): the window is let go all the same, and a
// window made after it takes no target.
TEST_F(Cy_DropTargetTest, ClosingTheRoadStillLetsItsWindowsGo)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 100, 60);
    ASSERT_EQ(window->InitSystemDragDrop(), 1);
    const HWND hwnd = window->GetWindowHandle();
    HWND owner = nullptr;
    IDropTarget* held = plat::DropTargetAt(hwnd, &owner);
    ASSERT_NE(held, nullptr);
    held->Release();
    g_DragDropMgr.SetInit(0);
    EXPECT_EQ(g_DragDropMgr.RevokeDragDrop(window), 1);
    EXPECT_EQ(plat::DropTargetAt(hwnd, &owner), nullptr);
    EXPECT_EQ(g_DragDropMgr.RegisterDragDrop(window), 0);
    EXPECT_EQ(plat::DropTargetAt(hwnd, &owner), nullptr);
}

// Text dragged in from another window's loop: into a container, into its
// child and back out, over a sibling that takes only CSV (nothing sent, no
// effect shown), back and dropped.
TEST_F(Cy_DropTargetTest, AForeignDragEntersMovesLeavesAndDrops)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 300, 100);
    Cy_Canvas* a = AddCanvas("A", window->GetAttachedCanvas(), Cy_Rect(0, 0, 140, 90));
    Cy_Canvas* child = AddCanvas("a1", a, Cy_Rect(10, 10, 60, 60));
    Cy_Canvas* b = AddCanvas("B", window->GetAttachedCanvas(), Cy_Rect(150, 0, 290, 90));
    Takes(a, CY_DRAGFORMAT_UNICODETEXT);
    Takes(child, CY_DRAGFORMAT_UNICODETEXT | CY_DRAGFORMAT_CSV);
    Takes(b, CY_DRAGFORMAT_CSV);
    ASSERT_EQ(window->InitSystemDragDrop(), 1);

    std::string dropped;
    int modeAtDrop = -1;
    ComponentOf(a)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_DROP)
            return;
        modeAtDrop = g_DragDropMgr.GetDragMode();
        auto* drag = static_cast<CY_WINMSG_DRAG_ARG*>(record);
        ASSERT_NE(drag->dragData, nullptr);
        auto* data = static_cast<Cy_DragDataObject*>(drag->dragData->ToObject());
        ASSERT_NE(data, nullptr);
        Cy_Variant text;
        EXPECT_EQ(data->GetData(CY_DRAGFORMAT_UNICODETEXT, text), 1);
        dropped = text.ToString().GetString();
        EXPECT_EQ(data->ChkData(CY_DRAGFORMAT_CSV), 0);
    };

    IDataObject* data = plat::NewMemoryDataObject();
    const char16_t text[] = u"abc";
    ASSERT_EQ(plat::SetDataBytes(data, CF_UNICODETEXT, text, sizeof text), S_OK);
    plat::headless::MouseMove(100, 80);
    plat::headless::MouseDown(100, 80);
    Pump();
    m_log.clear();
    Then([] { plat::headless::MouseMove(30, 30); });   // into the child
    Then([] { plat::headless::MouseMove(31, 31); });   // a move within it
    // Shift asks for a move at the same spot: the effect changes, and the
    // unchanged point sends no further move.
    Then([] { plat::headless::KeyDown(VK_SHIFT); });
    Then([] { plat::headless::KeyUp(VK_SHIFT); });
    Then([] { plat::headless::MouseMove(100, 80); });  // back out to the container
    Then([] { plat::headless::MouseMove(200, 50); });  // the sibling that takes CSV only
    Then([] { plat::headless::MouseMove(100, 50); });
    Then([] { plat::headless::MouseUp(100, 50); });
    ButtonSource source;
    DWORD effect = 99;
    (void)DoDragDrop(data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);

    EXPECT_EQ(DragCodes(), (std::vector<LogEntry>{{"A", 1220},
                                                 {"a1", 1220},
                                                 {"a1", 1219},
                                                 {"a1", 1221},
                                                 {"A", 1221},
                                                 {"A", 1220},
                                                 {"A", 1218}}));
    EXPECT_EQ(source.shown, (std::vector<DWORD>{DROPEFFECT_COPY, DROPEFFECT_COPY, DROPEFFECT_COPY, DROPEFFECT_MOVE,
                                                DROPEFFECT_COPY, DROPEFFECT_COPY, DROPEFFECT_NONE, DROPEFFECT_COPY}));
    EXPECT_EQ(dropped, "abc");
    EXPECT_EQ(modeAtDrop, CY_DRAGMODE_EXTERNAL);
    // The record of the drop is in the window's client terms.
    EXPECT_EQ(ComponentOf(a)->lastDrag.x, 100);
    EXPECT_EQ(ComponentOf(a)->lastDrag.y, 50);
    // The source always hears of no effect; nothing of the drag stays.
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    EXPECT_EQ(g_DragDropMgr.GetDragDataObject(), nullptr);
    EXPECT_EQ(data->Release(), 0u);
    EXPECT_EQ(window->DestroySystemDragDrop(), 1);
}

// A component's data object dragged by the engine from one window to
// another through the system's drag loop: the target sees mode 1, the
// source canvas and the data; a component whose formats do not match
// hears nothing.
TEST_F(Cy_DropTargetTest, AnEngineDragTravelsThroughTheSystemLoop)
{
    Cy_Window* first = MakeWindow("A", 0, 0, 200, 100);
    Cy_Canvas* from = AddCanvas("from", first->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    Cy_Window* second = MakeWindow("B", 300, 0, 200, 100);
    Cy_Canvas* deaf = AddCanvas("deaf", second->GetAttachedCanvas(), Cy_Rect(0, 0, 90, 90));
    Cy_Canvas* to = AddCanvas("to", second->GetAttachedCanvas(), Cy_Rect(100, 0, 190, 90));
    Takes(deaf, CY_DRAGFORMAT_FILEDROP);
    Takes(to, CY_DRAGFORMAT_TEXT | CY_DRAGFORMAT_UNICODETEXT);
    ASSERT_EQ(first->InitSystemDragDrop(), 1);
    ASSERT_EQ(second->InitSystemDragDrop(), 1);

    Cy_Canvas* source = nullptr;
    std::string dropped;
    ComponentOf(to)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_DROP)
            return;
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_SYSTEM);
        source = static_cast<CY_WINMSG_DRAG_ARG*>(record)->dragSource;
        Cy_Variant text;
        ASSERT_NE(g_DragDropMgr.GetDragDataObject(), nullptr);
        EXPECT_EQ(g_DragDropMgr.GetDragDataObject()->GetData(CY_DRAGFORMAT_UNICODETEXT, text), 1);
        dropped = text.ToString().GetString();
    };

    Cy_DragDataObjectPtr data(new Cy_DragDataObject());
    ASSERT_EQ(data->SetData(CY_DRAGFORMAT_UNICODETEXT, Cy_Variant(Cy_XString("moved"))), 1);
    plat::headless::MouseMove(20, 20);
    plat::headless::MouseDown(20, 20);
    Pump();
    m_log.clear();
    Then([] { plat::headless::MouseMove(350, 50); });  // over the canvas that takes files only
    Then([] { plat::headless::MouseMove(450, 50); });
    Then([] { plat::headless::MouseUp(450, 50); });
    EXPECT_EQ(g_DragDropMgr.DoDragDrop(from, data.Get(), nullptr, 0), 0);

    // The source window's own pointer bookkeeping tells the pressed canvas
    // the pointer left it; the target window's drop target does the rest.
    EXPECT_EQ(DragCodes(), (std::vector<LogEntry>{{"from", 1221}, {"to", 1220}, {"to", 1218}}));
    EXPECT_EQ(source, from);
    EXPECT_EQ(dropped, "moved");
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    EXPECT_EQ(g_DragDropMgr.GetDragCanvas(), nullptr);
    EXPECT_EQ(first->DestroySystemDragDrop(), 1);
    EXPECT_EQ(second->DestroySystemDragDrop(), 1);
    EXPECT_EQ(second->DestroySystemDragDrop(), 0);
}

// On the GTK back end with real X input (xdotool; under xvfb-run through
// its display test, skipped elsewhere): text dragged from a GTK program of
// its own onto an engine window is dropped on the component under the
// pointer, whose drag data reads the text.
TEST_F(Cy_DropTargetTest, DisplayTextFromAnotherProgramDropsOnAComponent)
{
    const char* backend = plat::CurrentWindowBackend().Name();
    if (!std::getenv("DISPLAY") || !backend || std::string(backend) != "gtk")
        GTEST_SKIP() << "not on the GTK back end";
#ifndef LUM_GTK_DROP_SOURCE
    GTEST_SKIP() << "no drag source program";
#else
    if (std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    Cy_Window* window = MakeWindow("root", 420, 640, 120, 80);
    Cy_Canvas* edit = AddCanvas("edit", window->GetAttachedCanvas(), Cy_Rect(40, 30, 110, 70));
    Takes(edit, CY_DRAGFORMAT_TEXT | CY_DRAGFORMAT_UNICODETEXT);
    ASSERT_EQ(window->InitSystemDragDrop(), 1);
    std::string dropped;
    ComponentOf(edit)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_DROP)
            return;
        auto* drag = static_cast<CY_WINMSG_DRAG_ARG*>(record);
        auto* data = drag->dragData ? static_cast<Cy_DragDataObject*>(drag->dragData->ToObject()) : nullptr;
        Cy_Variant text;
        if (data && data->GetData(CY_DRAGFORMAT_TEXT, text) == 1)
            dropped = text.ToString().GetString();
    };

    const std::string command = std::string("'") + LUM_GTK_DROP_SOURCE + "' --text 'from the peer \xc3\xa9'";
    FILE* source = popen(command.c_str(), "r");
    ASSERT_NE(source, nullptr);
    char line[16] = {};
    ASSERT_NE(fgets(line, sizeof line, source), nullptr) << "the drag source did not come up";
    std::thread user([] {
        (void)std::system("xdotool sleep 0.3 mousemove 160 680 sleep 0.2 mousedown 1 sleep 0.2 "
                          "mousemove 200 680 sleep 0.2 mousemove 300 680 sleep 0.2 mousemove 470 680 "
                          "sleep 0.2 mousemove 490 690 sleep 0.3 mouseup 1");
    });
    const HWND hwnd = window->GetWindowHandle();
    SetTimer(hwnd, 7, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < 1500 && dropped.empty() && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
        DispatchMessageW(&msg);
    KillTimer(hwnd, 7);
    user.join();
    pclose(source);
    EXPECT_EQ(dropped, "from the peer \xc3\xa9");
    EXPECT_EQ(DragCodes(), (std::vector<LogEntry>{{"edit", 1220}, {"edit", 1219}, {"edit", 1218}}));
    EXPECT_EQ(ComponentOf(edit)->lastDrag.x, 70);
    EXPECT_EQ(ComponentOf(edit)->lastDrag.y, 50);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
#endif
}
