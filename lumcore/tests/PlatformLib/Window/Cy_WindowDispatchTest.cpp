// Window dispatch: pointer enter and leave along the canvas tree, the hover
// timer, the engine drag between canvases and across windows, and the
// hit tests one pointer event shares.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cy_window_test;

namespace {

class Cy_WindowDispatchTest : public WindowScene {
protected:
    void MoveTo(Cy_Window* window, int x, int y)
    {
        SendMessageW(window->GetWindowHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }

    std::vector<LogEntry> EnterLeave() const { return Only({CYWM_MOUSEENTER, CYWM_MOUSELEAVE}); }

    // Injected input, each event's messages run before the next event (as
    // on Windows, moves queued together coalesce into the last).
    static void Move(int x, int y)
    {
        plat::headless::MouseMove(x, y);
        Pump();
    }
    static void Down(int x, int y)
    {
        plat::headless::MouseDown(x, y);
        Pump();
    }
    static void Up(int x, int y)
    {
        plat::headless::MouseUp(x, y);
        Pump();
    }
};

}  // namespace

TEST_F(Cy_WindowDispatchTest, ParentToChildAndBack)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* parent = AddCanvas("parent", window->GetAttachedCanvas(), Cy_Rect(10, 10, 110, 90), true);
    AddCanvas("child", parent, Cy_Rect(10, 10, 50, 50));
    MoveTo(window, 15, 15);
    ASSERT_EQ(window->GetPointerCanvas(), parent);
    m_log.clear();

    MoveTo(window, 30, 30);
    EXPECT_EQ(EnterLeave(), (std::vector<LogEntry>{{"child", 1025}}));
    m_log.clear();
    MoveTo(window, 15, 15);
    EXPECT_EQ(EnterLeave(), (std::vector<LogEntry>{{"child", 1026}}));
}

// Leaves run from the old canvas up to the common ancestor, enters from
// below the common ancestor down to the new canvas.
TEST_F(Cy_WindowDispatchTest, CousinsLeaveBottomUpAndEnterTopDown)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* root = window->GetAttachedCanvas();
    Cy_Canvas* a = AddCanvas("A", root, Cy_Rect(0, 0, 90, 90), true);
    Cy_Canvas* a1 = AddCanvas("A1", a, Cy_Rect(0, 0, 80, 80), true);
    AddCanvas("a", a1, Cy_Rect(0, 0, 70, 70));
    Cy_Canvas* b = AddCanvas("B", root, Cy_Rect(100, 0, 190, 90), true);
    Cy_Canvas* b1 = AddCanvas("B1", b, Cy_Rect(0, 0, 80, 80), true);
    AddCanvas("b", b1, Cy_Rect(0, 0, 70, 70));
    MoveTo(window, 10, 10);
    m_log.clear();

    MoveTo(window, 110, 10);
    EXPECT_EQ(EnterLeave(), (std::vector<LogEntry>{
                                {"a", 1026}, {"A1", 1026}, {"A", 1026}, {"B", 1025}, {"B1", 1025}, {"b", 1025}}));
    // The move itself then goes to the canvas under the pointer.
    EXPECT_EQ(m_log.back(), (LogEntry{"b", 1024}));
}

TEST_F(Cy_WindowDispatchTest, NoEnterOrLeaveUnderAnotherCanvasCapture)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* root = window->GetAttachedCanvas();
    AddCanvas("a", root, Cy_Rect(0, 0, 50, 50));
    Cy_Canvas* holder = AddCanvas("holder", root, Cy_Rect(60, 0, 100, 50));
    AddCanvas("third", root, Cy_Rect(110, 0, 150, 50));
    MoveTo(window, 10, 10);
    m_global->SetGlobalCapturedWindow(holder);
    m_log.clear();

    MoveTo(window, 120, 10);
    EXPECT_TRUE(EnterLeave().empty());
    EXPECT_EQ(Only({CYWM_MOUSEMOVE}), (std::vector<LogEntry>{{"holder", 1024}}));  // the captured canvas gets the move
    m_global->SetGlobalCapturedWindow(nullptr);
}

TEST_F(Cy_WindowDispatchTest, HoverFollowsAfterTheDelay)
{
    Cy_Window* window = MakeWindow("root", 100, 50, 200, 100);
    AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    plat::headless::MouseMove(120, 70);
    Pump();
    plat::headless::AdvanceClock(499);
    Pump();
    EXPECT_TRUE(Only({CYWM_MOUSEHOVER}).empty());
    plat::headless::AdvanceClock(1);
    Pump();
    EXPECT_EQ(Only({CYWM_MOUSEHOVER}), (std::vector<LogEntry>{{"a", 1027}}));
    // The hover timer is a one-shot.
    plat::headless::AdvanceClock(2000);
    Pump();
    EXPECT_EQ(Only({CYWM_MOUSEHOVER}).size(), 1u);
}

// Press on a canvas of window A and move: the drag start goes to the
// pressed canvas once, drag-overs to the canvas under the pointer, in A and
// then in window B, and the release drops on B's canvas.
TEST_F(Cy_WindowDispatchTest, EngineDragAcrossWindows)
{
    Cy_Window* first = MakeWindow("A", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", first->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    Cy_Window* second = MakeWindow("B", 300, 0, 200, 100);
    AddCanvas("b", second->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    ComponentOf(a)->onMessage = [first, a](CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) {
        if (record->code == CYWM_LBUTTONDOWN)
            SetCapture(first->GetWindowHandle());
        if (record->code == CYWM_DRAGSTART) {
            g_DragDropMgr.SetDragMode(3);
            g_DragDropMgr.SetDragSourceCanvas(a);
            record->result = 1;
            handled = 1;
        }
    };

    Move(20, 20);
    Down(20, 20);
    Move(25, 25);
    Move(30, 30);
    Move(320, 20);
    Move(325, 25);
    Up(325, 25);
    EXPECT_EQ(Only({CYWM_DRAGSTART, CYWM_DRAGOVER, CYWM_DROP}),
              (std::vector<LogEntry>{{"a", 1217}, {"a", 1219}, {"b", 1219}, {"b", 1219}, {"b", 1218}}));
    // The drop carries the point in B's client coordinates and the source.
    Cy_Canvas* b = second->GetAttachedCanvas()->GetChildCanvas(0);
    ASSERT_EQ(ComponentOf(b)->last.code, uint32_t(CYWM_DROP));
    EXPECT_EQ(ComponentOf(b)->lastDrag.x, 25);
    EXPECT_EQ(ComponentOf(b)->lastDrag.y, 25);
    EXPECT_EQ(ComponentOf(b)->lastDrag.dragSource, a);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), 0);
    EXPECT_EQ(g_DragDropMgr.GetDragSourceCanvas(), nullptr);
    ReleaseCapture();
}

// A component takes a drag start by answering it and naming its canvas
// the source in the record, as its "ondrag" handling does: the drop
// follows to the canvas the button is released over.
TEST_F(Cy_WindowDispatchTest, AStartTakenThroughTheRecordDropsWhereReleased)
{
    Cy_Window* window = MakeWindow("A", 0, 0, 200, 100);
    Cy_Canvas* a = AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    AddCanvas("b", window->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 60));
    ComponentOf(a)->onMessage = [window, a](CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) {
        if (record->code == CYWM_LBUTTONDOWN)
            SetCapture(window->GetWindowHandle());
        if (record->code == CYWM_DRAGSTART) {
            g_DragDropMgr.SetDragMode(3);
            static_cast<CY_WINMSG_DRAG_ARG*>(record)->dragSource = a;
            handled = 1;
        }
    };
    Move(20, 20);
    Down(20, 20);
    Move(25, 25);
    Move(80, 20);
    Up(80, 20);
    EXPECT_EQ(Only({CYWM_DRAGSTART, CYWM_DROP}), (std::vector<LogEntry>{{"a", 1217}, {"b", 1218}}));
    Cy_Canvas* b = window->GetAttachedCanvas()->GetChildCanvas(1);
    EXPECT_EQ(ComponentOf(b)->lastDrag.dragSource, a);
    EXPECT_EQ(g_DragDropMgr.GetDragSourceCanvas(), nullptr);
    ReleaseCapture();
}

// A drag start the canvas does not take leaves the press a plain press:
// no drop follows.
TEST_F(Cy_WindowDispatchTest, RefusedDragStartDropsNothing)
{
    Cy_Window* window = MakeWindow("A", 0, 0, 200, 100);
    AddCanvas("a", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    AddCanvas("b", window->GetAttachedCanvas(), Cy_Rect(70, 10, 120, 60));
    Move(20, 20);
    Down(20, 20);
    Move(25, 25);
    Move(80, 20);
    Up(80, 20);
    EXPECT_EQ(Only({CYWM_DRAGSTART, CYWM_DROP}), (std::vector<LogEntry>{{"a", 1217}}));
    EXPECT_EQ(CodesOf("b").back(), uint32_t(CYWM_LBUTTONUP));
}

// A measure handler that destroys and lets go of the container being
// measured (and with it its child) in the middle of a hit test: the press
// reaches neither, and the window keeps no pointer to them.
TEST_F(Cy_WindowDispatchTest, HandlerFreeingACanvasDuringAHitTestLeavesNothingBehind)
{
    Cy_Window* window = MakeWindow("form", 0, 0, 200, 100);
    auto* root = static_cast<Cy_ContainerCanvas*>(window->GetAttachedCanvas());
    // Held by the tree alone, as a component core lets them be once built.
    auto* panel = new Cy_ContainerCanvas();
    panel->Create(Component("panel"), root, nullptr, Cy_Rect(10, 10, 150, 90), 0, CY_CANVAS_FOCUSACCEPT);
    auto* field = new Cy_Canvas();
    field->Create(Component("field"), panel, nullptr, Cy_Rect(10, 10, 100, 50), 0, CY_CANVAS_FOCUSACCEPT);
    Move(40, 40);
    ASSERT_TRUE(window->GetPointerCanvas() == panel || window->GetPointerCanvas() == field);
    ComponentOf(panel)->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != 1672 || !panel)
            return;
        Cy_ContainerCanvas* dying = panel;
        panel = nullptr;
        dying->OnDestroy();
        root->DelChildCanvas(dying);
    };
    root->ResetNCSize(1);  // measured again on the next hit test
    m_log.clear();
    Down(40, 40);
    for (const LogEntry& press : Only({CYWM_LBUTTONDOWN}))
        EXPECT_EQ(press.canvas, "form");
    EXPECT_TRUE(CodesOf("field").empty());
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(window->GetPointerCanvas(), nullptr);
    EXPECT_EQ(root->GetChildCount(), 0);
}

// The asynchronous state of a mouse button is that of the logical button:
// with the buttons swapped, asking for the left one reads the right one.
TEST_F(Cy_WindowDispatchTest, AsyncKeyStateFollowsSwappedMouseButtons)
{
    struct Case {
        BOOL swapped;
        int pressed;  // the physical button held down
        int asked;
        bool down;
    } const cases[] = {
        {FALSE, VK_LBUTTON, VK_LBUTTON, true},  {FALSE, VK_LBUTTON, VK_RBUTTON, false},
        {FALSE, VK_RBUTTON, VK_LBUTTON, false}, {TRUE, VK_LBUTTON, VK_LBUTTON, false},
        {TRUE, VK_RBUTTON, VK_LBUTTON, true},   {TRUE, VK_LBUTTON, VK_RBUTTON, true},
    };
    for (const Case& c : cases) {
        (void)SwapMouseButton(c.swapped);
        plat::headless::MouseDown(5000, 5000, c.pressed);  // off every window
        EXPECT_EQ(Cy_Window::CyGetAsyncKeyState(c.asked) < 0, c.down)
            << "swapped " << c.swapped << " pressed " << c.pressed << " asked " << c.asked;
        plat::headless::MouseUp(5000, 5000, c.pressed);
        EXPECT_EQ(Cy_Window::CyGetAsyncKeyState(c.asked), 0);
    }
    // Other keys are never exchanged.
    plat::headless::KeyDown(VK_SHIFT);
    EXPECT_LT(Cy_Window::CyGetAsyncKeyState(VK_SHIFT), 0);
    plat::headless::KeyUp(VK_SHIFT);
    EXPECT_EQ(SwapMouseButton(FALSE), TRUE);
}

// One pointer event asks for the same point several times and is answered
// once; every change a hit test reads is seen by the next ask at that
// point, between events as within one.
TEST_F(Cy_WindowDispatchTest, HitTestsAtOnePointFollowEveryChange)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 200, 100);
    Cy_Canvas* root = window->GetAttachedCanvas();
    Cy_Canvas* under = AddCanvas("under", root, Cy_Rect(10, 10, 110, 90));
    Cy_Canvas* over = AddCanvas("over", root, Cy_Rect(40, 20, 90, 60));
    const Cy_Point point(50, 30);
    struct Step {
        const char* what;
        std::function<void()> change;
        Cy_Canvas* expected;
    };
    const Step steps[] = {
        {"as built", [] {}, over},
        {"hidden", [&] { over->SetVisible(0, 0); }, under},
        {"shown", [&] { over->SetVisible(1, 0); }, over},
        {"disabled", [&] { over->SetEnable(0, 0); }, under},
        {"enabled", [&] { over->SetEnable(1, 0); }, over},
        {"passing events on", [&] { over->SetEventAcceptable(0); }, under},
        {"taking events", [&] { over->SetEventAcceptable(1); }, over},
        {"moved away", [&] { over->SetCanvasRect(Cy_Rect(120, 20, 170, 60)); }, under},
        {"moved back", [&] { over->SetCanvasRect(Cy_Rect(40, 20, 90, 60)); }, over},
        {"lowered", [&] { root->BringChildToFront(under); }, under},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(window->HitTestCanvases(point), step.expected);
        EXPECT_EQ(window->HitTestCanvases(point), root->HitTestCanvases(point, 1));
    }
    // A real move: the pointer canvas is the one under the point.
    Move(50, 30);
    EXPECT_EQ(window->GetPointerCanvas(), under);
}
