// The design window on a small canvas tree of its own (no form loaded):
// input reaches the surface and never the components, the middle button
// and locked messages do nothing, scroll bars reach OnScroll, the engine's
// hit test answers only the root canvas, and the paint runs its layers in
// order with the platform window told around the components exactly when
// the paint did not follow a dispatched message.
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace Cy_PIDFormBaseWndTest {

using Log = std::vector<std::string>;
// Shared by the window procedure, the surface's hooks and the draw callbacks, none of which can
// see the fixture. SetUp points it at the running test's log and TearDown sets it back to null,
// because the log is a fixture member and goes with the fixture.
Log* g_log = nullptr;

void Note(const std::string& line)
{
    if (g_log)
        g_log->push_back(line);
}

// The platform window: notes the two messages around the components.
LRESULT PlatformProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Neither test returns early: the message is noted and still gets the default handling below,
    // so the sender sees the answer of an ordinary window.
    if (message == Cy_PIDFormBaseWnd::kBeginComponentPaint)
        Note("begin components");
    if (message == Cy_PIDFormBaseWnd::kEndComponentPaint)
        Note("end components");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND MakePlatformWindow()
{
    // A class name can be registered only once per process, while SetUp asks for a window for each
    // test. The static runs the registration on the first call and keeps its result; had it
    // failed, every call would give null, which TearDown checks for before destroying.
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &PlatformProc;
        wc.lpszClassName = u"PIDFormBaseWndTestPlatform";
        return RegisterClassExW(&wc) != 0;
    }();
    return registered ? CreateWindowExW(0, u"PIDFormBaseWndTestPlatform", u"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                        nullptr, nullptr, nullptr)
                      : nullptr;
}

class TestGlobal : public Cy_PlatformGlobal {
public:
    HWND GetPlatformWndHandle() const override { return platformWindow; }
    HWND platformWindow = nullptr;
};

// A component that notes every input message that reaches it.
class WatchedComponent : public cy_paint_test::PaintComponent {
public:
    // The count goes up before the base class sees the message and whatever it answers, so a
    // message counts as soon as it arrives. The mouse test is a range over the numeric codes, both
    // ends included; the two key codes are compared singly.
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        const uint32_t code = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message)->code;
        if ((code >= CYWM_MOUSEMOVE && code <= CYWM_MOUSEWHEEL) || code == CYWM_KEYDOWN || code == CYWM_KEYUP)
            ++inputs;
        return cy_paint_test::PaintComponent::ProcessMessageMap(message, handled);
    }
    int IsUrlLoaded() const override { return urlLoaded; }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        // Only this name is answered from the field. Every other property goes on to the base
        // class, so the paint gets its usual answers. In the step test 0 and 1 are column indexes
        // and -1 means every column.
        if (name == Cy_XString("positionstep")) {
            out = Cy_Variant(int32_t(positionStep));
            return 0;
        }
        return cy_paint_test::PaintComponent::GetProperty(name, out);
    }
    // The canvas made for it by the scene.
    Cy_Object* GetCanvas() override { return ownCanvas; }
    int inputs = 0;
    int urlLoaded = 0;
    int positionStep = 0;
    // Not an owner: the fixture's canvases vector holds the canvas, and Canvas() sets this pointer
    // before Create runs.
    Cy_Canvas* ownCanvas = nullptr;
};

// The step overlay of a form with steps, the step under the mouse set.
class Steps : public Cy_StepLayout {
public:
    // The hot step is written straight into the member, so a test needs no mouse move over the
    // columns to get one.
    Steps(int count, int width, int hot)
    {
        SetStepCount(count);
        SetStepSize(width, 100);
        m_nHotStep = hot;
    }
};

// An in-place editor open on an object.
class OpenEditor : public Cy_InplaceEditorLayout {
public:
    // Sets the editing state directly, without a designer's gesture. Escape and Enter clear it
    // again, so a test calls this anew before each key that needs an open editor.
    void Open(Cy_Object* edited, int multiLine)
    {
        m_pEdit = edited;
        m_bEditing = 1;
        m_bMultiLine = multiLine;
        SetLayoutFocus(1);
    }
};

// A surface that notes its hooks and handlers.
class RecordingSurface : public Cy_PIDFormBase {
public:
    void SetBase(const Cy_Rect& rect) { m_rcBase = rect; }
    void SetZoomFactor(double zoom) { m_dZoom = zoom; }
    // The IDE's design form lays its steps side by side.
    int IsInstanceOf(const char* name) const override
    {
        // Off by default, so the other tests paint the component where it stands, without step
        // columns. Only the one name is claimed; all others get the base class's answer.
        return designForm && std::strcmp(name, "QdForm") == 0 ? 1 : Cy_PIDFormBase::IsInstanceOf(name);
    }
    using Cy_PIDFormBase::IsInstanceOf;
    void SetSteps(Cy_StepLayout* steps) { m_pStepLayout = steps; }
    void SetEditor(Cy_InplaceEditorLayout* editor) { m_pInplaceEditorLayout = editor; }
    bool designForm = false;

    long OnDrawBase(Cy_Painter&) override { return Draw("base"); }
    long OnDrawLayoutBack(Cy_Painter&, int layer) override { return Draw("back" + std::to_string(layer)); }
    long OnDrawLayout(Cy_Painter&, int layer) override { return Draw("layout" + std::to_string(layer)); }
    long OnDrawLayoutFront(Cy_Painter&, int layer) override { return Draw("front" + std::to_string(layer)); }
    long OnDrawTracker(Cy_Painter&) override { return Draw("tracker"); }
    long OnDrawMouseTracker(Cy_Painter&) override { return Draw("mouse tracker"); }
    long OnDrawTabOrderView(Cy_Painter&) override { return Draw("tab order"); }
    // Locks a single message number at a time. With the default of 0 only message 0 matches, so
    // ordinary input passes.
    int IsLockMessage(unsigned int message) override { return message == locked ? 1 : 0; }
    void OnScroll(int bar, unsigned int code, unsigned int position) override
    {
        Note("scroll " + std::to_string(bar) + " " + std::to_string(code) + " " + std::to_string(position));
    }
    int OnFormLButtonDown(Cy_Point p, unsigned int keys) override { return Input("ldown", p, keys); }
    int OnFormLButtonUp(Cy_Point p, unsigned int keys) override { return Input("lup", p, keys); }
    int OnFormMouseMove(Cy_Point p, unsigned int keys) override
    {
        Input("move", p, keys);
        return moveAnswer;
    }
    int OnFormLButtonDblClk(Cy_Point p) override { return Input("ldblclk", p, 0); }
    int OnFormRButtonDown(Cy_Point p) override { return Input("rdown", p, 0); }
    int OnFormRButtonUp(Cy_Point p) override { return Input("rup", p, 0); }
    // The answer decides whether the window reports the key as handled: -1 leaves it unhandled, 0
    // takes it. Key up has no such switch and answers -1 each time.
    int OnFormKeyDown(unsigned int& key) override
    {
        Note("keydown " + std::to_string(key));
        return keyAnswer;
    }
    int OnFormKeyUp(unsigned int& key) override
    {
        Note("keyup " + std::to_string(key));
        return -1;
    }

    unsigned int locked = 0;
    int keyAnswer = -1;
    int moveAnswer = 0;

private:
    static long Draw(const std::string& what)
    {
        Note(what);
        return 0;
    }
    static int Input(const char* what, Cy_Point p, unsigned int keys)
    {
        // Key bits are written only when they are not 0. An expected line such as "move 40,35"
        // therefore also demands that no bits came along, even while the left button is down.
        Note(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) +
             (keys ? " keys " + std::to_string(keys) : ""));
        return 0;
    }
};

// A 200 x 150 design window, child of a host window at the screen's
// corner, over a root canvas with one component canvas at (20, 20, 80, 50)
// filled red.
class DesignWindow : public ::testing::Test {
protected:
    static constexpr uint32_t kRed = 0xFFFF0000u;

    void SetUp() override
    {
        plat::headless::Reset();
        g_log = &log;
        host.emplace();
        // With the host at the screen's corner and the design window at the host's, screen and
        // window coordinates agree: a simulated move to (30, 30) is logged as "move 30,30" with no
        // conversion in the tests.
        MoveWindow(host->Handle(), 0, 0, 200, 150, FALSE);
        ShowWindow(host->Handle(), SW_SHOW);
        global = new TestGlobal;
        // The fixture keeps a raw pointer, so it takes a reference of its own here; the Release in
        // TearDown gives it back after the window and the surface are done with the object.
        global->AddRef();
        global->platformWindow = MakePlatformWindow();
        surface = new RecordingSurface;
        surface->SetPlatformGlobal(global);
        surface->SetBase(Cy_Rect(0, 0, 200, 150));
        root = Canvas(nullptr, Cy_Rect(0, 0, 200, 150), 0);
        button = Canvas(root, Cy_Rect(20, 20, 80, 50), kRed);
        window = new Cy_PIDFormBaseWnd;
        window->SetPIDFormBase(surface.Get());
        window->AttachCanvas(root, 0);
        ASSERT_EQ(window->Create(WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, host->Handle()), 1);
        painter = new Cy_Painter;
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(200, 150), 1);
        Pump();
        // Creating and showing the window can already paint and log. The queue is emptied first
        // and the log cleared after it, so each test starts from an empty log and can compare the
        // whole of it.
        log.clear();
    }

    void TearDown() override
    {
        // The order matters from here on. The window goes first and the queue is emptied while the
        // surface, canvases and log still exist, since late messages may reach them. Only then is
        // the root canvas detached and the window released.
        window->Destroy();
        Pump();
        window->DetachCanvas();
        window = nullptr;
        // Each canvas lets go of its component before either vector is cleared, so no canvas is
        // left pointing at a released component, whichever references remain.
        for (auto& canvas : canvases)
            canvas->AttachObject(nullptr);
        canvases.clear();
        components.clear();
        surface->Destroy();
        surface = nullptr;
        if (global->platformWindow)
            DestroyWindow(global->platformWindow);
        global->Release();
        host.reset();
        g_log = nullptr;
        plat::headless::Reset();
    }

    // Both objects go into the fixture's vectors before Create, so they are owned from the start
    // and the returned pointer stays good until TearDown. The rectangle is left, top, right,
    // bottom. The root passes a fill of 0, and the pixel checks expect the black background to
    // show there.
    Cy_ContainerCanvas* Canvas(Cy_Canvas* parent, const Cy_Rect& rect, uint32_t fill)
    {
        auto* canvas = new Cy_ContainerCanvas();
        auto* component = new WatchedComponent();
        component->fill = fill;
        component->ownCanvas = canvas;
        components.emplace_back(component);
        canvases.emplace_back(canvas);
        canvas->Create(component, parent, nullptr, rect, 0, 0);
        return canvas;
    }
    WatchedComponent* ComponentOf(Cy_Canvas* canvas)
    {
        return static_cast<WatchedComponent*>(canvas->GetAttachedObject());
    }

    static void Pump()
    {
        MSG msg{};
        // Takes messages until none is left and never waits for one, so anything a handler posts
        // meanwhile is also dispatched before this returns.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Fills the bitmap with opaque black, so a pixel the paint did not touch reads 0xFF000000.
    // Needed before each paint whose pixels are checked, because the bitmap keeps what the last
    // one drew. The assertion inside ends only this helper, not the test.
    void ClearPainter()
    {
        const Cy_Rect all(0, 0, 200, 150);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    // The 200 is the row length and must match the bitmap made in SetUp: At(30, 50) reads element
    // 50 * 200 + 30 = 10030. Nothing checks the range, so x must stay within 0 to 199 and y within
    // 0 to 149.
    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * 200 + x]; }

    Log log;
    std::optional<TiRecordingWindow> host;
    TestGlobal* global = nullptr;
    Cy_ObjectPtrT<RecordingSurface> surface;
    Cy_ObjectPtrT<Cy_PIDFormBaseWnd> window;
    Cy_ObjectPtrT<Cy_Painter> painter;
    Cy_ContainerCanvas* root = nullptr;
    Cy_ContainerCanvas* button = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> canvases;
    std::vector<Cy_ObjectPtrT<WatchedComponent>> components;
};

TEST_F(DesignWindow, InputReachesTheSurfaceAndNeverTheComponents)
{
    ASSERT_TRUE(plat::headless::MouseMove(30, 30));
    ASSERT_TRUE(plat::headless::MouseDown(30, 30));
    ASSERT_TRUE(plat::headless::MouseMove(40, 35));
    ASSERT_TRUE(plat::headless::MouseUp(40, 35));
    Pump();
    EXPECT_EQ(window->IsLButtonHeld(), 0);
    ASSERT_TRUE(plat::headless::MouseDown(50, 40, VK_RBUTTON));
    ASSERT_TRUE(plat::headless::MouseUp(50, 40, VK_RBUTTON));
    Pump();
    // The press took the engine focus; the host gives the window the keys.
    SetActiveWindow(host->Handle());
    ::SetFocus(window->GetWindowHandle());
    ASSERT_TRUE(plat::headless::KeyDown('A'));
    ASSERT_TRUE(plat::headless::KeyUp('A'));
    Pump();
    // The whole log is compared, so an extra call fails as well as a missing one. The right press
    // lands at (50, 40) after the pointer was last at (40, 35), yet no move line is expected
    // between them.
    EXPECT_EQ(log, (Log{"move 30,30", "ldown 30,30", "move 40,35", "lup 40,35", "rdown 50,40", "rup 50,40",
                        "keydown 65", "keyup 65"}));
    EXPECT_EQ(ComponentOf(button)->inputs, 0);
    EXPECT_EQ(ComponentOf(root)->inputs, 0);
}

TEST_F(DesignWindow, TheMiddleButtonDoesNothing)
{
    ASSERT_TRUE(plat::headless::MouseDown(30, 30, VK_MBUTTON));
    ASSERT_TRUE(plat::headless::MouseUp(30, 30, VK_MBUTTON));
    Pump();
    // The streamed text is evaluated only when the check fails, that is when the log has a first
    // line, so front() is never called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(ComponentOf(button)->inputs, 0);
}

TEST_F(DesignWindow, AKeyTheSurfaceLeavesIsNotTaken)
{
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.code = CYWM_KEYDOWN;
    key.virtualKey = 'B';
    // Starts at a value the dispatch is not expected to leave: the 0 checked next proves that the
    // window wrote its answer and did not merely skip the field.
    int handled = -1;
    window->DispatchWindowMessage(&key, handled);
    EXPECT_EQ(handled, 0);
    surface->keyAnswer = 0;
    window->DispatchWindowMessage(&key, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(log, (Log{"keydown 66", "keydown 66"}));
}

TEST_F(DesignWindow, ALockedMessageIsDropped)
{
    surface->locked = WM_LBUTTONDOWN;
    ASSERT_TRUE(plat::headless::MouseDown(30, 30));
    ASSERT_TRUE(plat::headless::MouseUp(30, 30));
    Pump();
    // The lock covers the press alone. The release still reaches the surface, although no press
    // was seen before it.
    EXPECT_EQ(log, (Log{"lup 30,30"}));
    int handled = 0;
    // The same message handed straight to the window's message function is dropped too: it answers
    // 0 and the log keeps its single line.
    EXPECT_EQ(window->ProcessWindowMessage(window->GetWindowHandle(), WM_LBUTTONDOWN, 0, 0, handled), 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DesignWindow, ScrollBarsReachOnScroll)
{
    for (const UINT message : {WM_HSCROLL, WM_VSCROLL}) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.message = message;
        // The low word is the scroll code and the high word the position, so 5 and 40 arrive as
        // separate numbers. The bar comes from the message itself: 0 for horizontal, 1 for
        // vertical.
        record.wParam = MAKEWPARAM(5, 40);
        int handled = 0;
        window->DispatchWindowMessage(&record, handled);
    }
    EXPECT_EQ(log, (Log{"scroll 0 5 40", "scroll 1 5 40"}));
}

TEST_F(DesignWindow, TheEngineHitTestAnswersOnlyTheRootCanvas)
{
    EXPECT_EQ(window->HitTestCanvases(Cy_Point(30, 30)), root);
    EXPECT_EQ(window->HitTestCanvases(Cy_Point(5, 5)), root);
    // The root canvas is 200 wide, so x = 250 lies outside it and there is no canvas to answer,
    // not even the root. The first point lies over the Button's canvas and still gives the root.
    EXPECT_EQ(window->HitTestCanvases(Cy_Point(250, 30)), nullptr);
    EXPECT_EQ(window->GetPointedObject(30, 30), ComponentOf(root));
}

TEST_F(DesignWindow, PaintRunsTheLayersInOrder)
{
    button->GetAttachedObject();
    ComponentOf(button)->draw = [](Cy_Painter&, const Cy_Size&) { Note("component"); };
    ClearPainter();
    EXPECT_EQ(window->OnPaint(*painter), 0);
    // Layer 0 lies wholly under the components, layer 1 over them and over the tracker. No begin
    // or end line appears, because a freshly created window paints directly.
    EXPECT_EQ(log, (Log{"base", "back0", "layout0", "front0", "component", "tracker", "back1", "layout1",
                        "front1", "mouse tracker", "tab order"}));
    EXPECT_EQ(At(21, 21), kRed);
    EXPECT_EQ(At(79, 49), kRed);
    EXPECT_EQ(At(80, 50), 0xFF000000u);
}

// The window's own paint road: every invalidation repaints, the same area
// again included.
TEST_F(DesignWindow, EveryInvalidationRepaints)
{
    const Cy_Rect area(10, 10, 60, 40);
    for (const Cy_Rect* rect : {static_cast<const Cy_Rect*>(nullptr), &area, &area, static_cast<const Cy_Rect*>(nullptr)}) {
        log.clear();
        window->InvalidateRect(rect, 1);
        window->UpdateWindow();
        Pump();
        // Exactly one: UpdateWindow paints the invalid area at once, and the pump after it must
        // find nothing left to paint. None would mean that a repeated area was skipped.
        EXPECT_EQ(std::count(log.begin(), log.end(), "base"), 1) << (rect ? "area" : "whole");
    }
}

TEST_F(DesignWindow, ThePlatformWindowHearsOfComponentsDrawnOutsideADispatch)
{
    ComponentOf(button)->draw = [](Cy_Painter&, const Cy_Size&) { Note("component"); };
    // Clears the log, paints once and keeps only the component line and the two lines of the
    // platform window, so mouse lines and layers logged earlier do not disturb the comparison.
    auto paint = [&] {
        log.clear();
        ClearPainter();
        window->OnPaint(*painter);
        Log around;
        for (const std::string& line : log)
            if (line == "component" || line.find("components") != std::string::npos)
                around.push_back(line);
        return around;
    };
    const Log told{"begin components", "component", "end components"};
    const Log direct{"component"};
    EXPECT_EQ(window->IsDirectPaint(), 1);
    EXPECT_EQ(paint(), direct);
    // A move without the left button: the platform window is told.
    ASSERT_TRUE(plat::headless::MouseMove(30, 30));
    Pump();
    EXPECT_EQ(window->IsDirectPaint(), 0);
    EXPECT_EQ(paint(), told);
    // A move with it held: drawn directly.
    ASSERT_TRUE(plat::headless::MouseDown(30, 30));
    ASSERT_TRUE(plat::headless::MouseMove(35, 30));
    Pump();
    EXPECT_EQ(paint(), direct);
    // The release is followed by a move with no button down, and it is this state that brings the
    // messages back. Without the move the test would say nothing about a pointer that is merely
    // hovering.
    ASSERT_TRUE(plat::headless::MouseUp(35, 30));
    ASSERT_TRUE(plat::headless::MouseMove(36, 30));
    Pump();
    EXPECT_EQ(paint(), told);
    // Any message through the engine's dispatch draws directly again.
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.code = CYWM_KEYUP;
    int handled = 0;
    window->DispatchWindowMessage(&key, handled);
    EXPECT_EQ(paint(), direct);
}

TEST_F(DesignWindow, ComponentsArePlacedAtTheZeroPositionZoomedAndClippedToTheBase)
{
    surface->SetBase(Cy_Rect(0, 0, 60, 40));
    // The component now covers (30, 30, 90, 60), but the base rectangle ends at (60, 40), so red
    // is left only for x 30 to 59 and y 30 to 39.
    window->SetZeroPos(10, 10);
    ClearPainter();
    window->OnPaint(*painter);
    EXPECT_EQ(At(30, 30), kRed);  // (20, 20) moved by the zero position
    EXPECT_EQ(At(29, 29), 0xFF000000u);
    EXPECT_EQ(At(59, 39), kRed);
    EXPECT_EQ(At(60, 39), 0xFF000000u);  // outside the base rectangle
    EXPECT_EQ(At(59, 40), 0xFF000000u);

    surface->SetBase(Cy_Rect(0, 0, 200, 150));
    // The base is widened again first, or its clip would hide the zoomed component. Only the
    // component's own coordinates are doubled: the zero position of 10 and the scroll of 20 count
    // as plain pixels.
    surface->SetZoomFactor(2.0);
    window->SetScrollPos(0, 20);
    ClearPainter();
    window->OnPaint(*painter);
    // x: 10 - 20 + 2 * 20 = 30 to 150; y: 10 + 2 * 20 = 50 to 110.
    EXPECT_EQ(At(30, 50), kRed);
    EXPECT_EQ(At(149, 109), kRed);
    EXPECT_EQ(At(29, 50), 0xFF000000u);
    EXPECT_EQ(At(150, 109), 0xFF000000u);
    EXPECT_EQ(At(30, 110), 0xFF000000u);
}

TEST_F(DesignWindow, WhatADesignerTreatsAsOnePiece)
{
    Cy_ObjectPtrT<Cy_ClassObject> composite(new Cy_ClassObject), userForm(new Cy_ClassObject);
    composite->SetComponentType(3);
    userForm->SetComponentType(4);
    WatchedComponent* part = ComponentOf(button);
    WatchedComponent* owner = ComponentOf(root);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsCompositeComp(part), 0);
    part->SetClassObjectBase(composite.Get());
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsCompositeComp(part), 1);
    part->SetClassObjectBase(userForm.Get());
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsCompositeComp(part), 0);
    // The class objects are locals, while the component lives until TearDown, so they are taken
    // off again. The inherited checks below then depend on the parent's class alone.
    part->SetClassObjectBase(nullptr);

    // Inherited: the parent's class is a user form.
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInheritedForm(part), 0);
    part->SetParentObject(owner);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInheritedForm(part), 0);
    owner->SetClassObjectBase(userForm.Get());
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInheritedForm(part), 1);
    owner->SetClassObjectBase(composite.Get());
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInheritedForm(part), 0);
    owner->SetClassObjectBase(nullptr);
    part->SetParentObject(nullptr);

    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsDivUrl(part), 0);
    part->urlLoaded = 1;
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsDivUrl(part), 1);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsDivUrl(nullptr), 0);

    // Inner-only: no visible client child carries a component of its own.
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInnerComp(nullptr), 0);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInnerComp(button), 1);
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInnerComp(root), 0);
    button->SetVisible(0, 0);
    // Hiding the only child is enough to turn the answer: the child is still there with its
    // component, but it no longer counts.
    EXPECT_EQ(Cy_PIDFormBaseWnd::STIsInnerComp(root), 1);
}

// A design form of three steps 60 wide, the mouse over the first: a
// component of step 1 is drawn once, in the second column; one of every
// step in each column, at opacity 70 outside the first; one with its own
// transformation after a faint (opacity 30) untransformed ghost.
TEST_F(DesignWindow, TheDesignFormDrawsEachStepInItsColumn)
{
    surface->designForm = true;
    const Cy_ObjectPtrT<Steps> steps(new Steps(3, 60, 0));
    surface->SetSteps(steps.Get());
    ComponentOf(button)->positionStep = 1;
    auto* everyStep = Canvas(root, Cy_Rect(5, 60, 25, 70), 0xFF0000FFu);
    ComponentOf(everyStep)->positionStep = -1;
    auto* moved = Canvas(root, Cy_Rect(5, 100, 25, 120), 0xFF00FF00u);
    Cy_Transform shift;
    shift.SetTranslate(0, 10);
    moved->UpdateTransform(&shift);
    ClearPainter();
    window->OnPaint(*painter);
    moved->UpdateTransform(nullptr);

    // Step 1: (20, 20, 80, 50) moved one column right only.
    EXPECT_EQ(At(81, 21), kRed);
    // One column is 60 wide, so the rectangle (20, 20, 80, 50) becomes (80, 20, 140, 50). The two
    // black pixels after this show that it was drawn neither in its original place nor past its
    // right edge.
    EXPECT_EQ(At(139, 49), kRed);
    EXPECT_EQ(At(21, 21), 0xFF000000u);
    EXPECT_EQ(At(141, 21), 0xFF000000u);
    // Every step: opaque in the hot column, 70 % in the other two.
    EXPECT_EQ(At(6, 61), 0xFF0000FFu);
    const uint32_t dimmed = At(66, 61);
    EXPECT_EQ(At(126, 61), dimmed);
    // 70 % of full blue over black is 255 * 0.7 = 178.5, so one either way is allowed for
    // rounding. The next check wants the alpha still full and no red or green mixed in.
    EXPECT_NEAR(int(dimmed & 0xFF), 178, 1);
    EXPECT_EQ(dimmed & 0xFFFFFF00u, 0xFF000000u);
    // The transformed one: its ghost where it stands, then itself 10 lower.
    const uint32_t ghost = At(6, 101);
    // 30 % of 255 is 76.5. Row 101 shows the ghost alone, which spans rows 100 to 119; the
    // component itself is shifted to rows 110 to 129, so row 131 lies below both.
    EXPECT_NEAR(int(ghost >> 8 & 0xFF), 76, 1);
    EXPECT_EQ(At(6, 115), 0xFF00FF00u);  // ghost and component overlap
    EXPECT_EQ(At(6, 125), 0xFF00FF00u);
    EXPECT_EQ(At(6, 131), 0xFF000000u);
}

// With the in-place editor open on the Button's canvas, Escape cancels and
// Enter completes the edit; a multi-line editor keeps Enter with the first
// key-state bit on a component; other keys reach the edited canvas.
TEST_F(DesignWindow, TheInPlaceEditorTakesItsKeysFirst)
{
    const Cy_ObjectPtrT<OpenEditor> editor(new OpenEditor);
    surface->SetEditor(editor.Get());
    // Sends one key-down aimed at the Button's canvas through the engine's dispatch and returns
    // the handled flag, which starts at 0, so a 1 means that something took the key.
    auto key = [&](int virtualKey, int keys) {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof record;
        record.code = CYWM_KEYDOWN;
        record.target = button;
        record.virtualKey = virtualKey;
        record.keys = keys;
        int handled = 0;
        window->DispatchWindowMessage(&record, handled);
        return handled;
    };
    editor->Open(ComponentOf(button), 0);
    EXPECT_EQ(key(VK_ESCAPE, 0), 1);
    EXPECT_EQ(editor->IsEditing(), 0);
    editor->Open(ComponentOf(button), 0);
    EXPECT_EQ(key(VK_RETURN, 1), 1);
    EXPECT_EQ(editor->IsEditing(), 0);
    editor->Open(ComponentOf(button), 1);
    EXPECT_EQ(key(VK_RETURN, 1), 1);
    EXPECT_EQ(editor->IsEditing(), 1);
    // The editor is still open from the Enter before, which was taken without ending the edit. The
    // same key without the bit now completes it.
    EXPECT_EQ(key(VK_RETURN, 0), 1);
    EXPECT_EQ(editor->IsEditing(), 0);
    // No key line at all: the surface's own key handler was not asked about any of these keys, nor
    // did the component see them.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(ComponentOf(button)->inputs, 0);

    // Any other key goes to the edited canvas first.
    editor->Open(ComponentOf(button), 0);
    key('A', 0);
    EXPECT_EQ(ComponentOf(button)->inputs, 1);
    // The editor is a local and goes before TearDown destroys the surface, so the surface gives it
    // up first.
    surface->SetEditor(nullptr);
}

}  // namespace Cy_PIDFormBaseWndTest
