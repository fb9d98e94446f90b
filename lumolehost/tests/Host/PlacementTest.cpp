// Placement of hosted controls on the headless back end: the control
// window's place, flags and region under scrolled containers and stacked
// frames, nested bitmap drawing and how it ends, when bitmap drawing is
// possible at all, snapshots on resizes, "fixed" placement, popup
// deactivation and the routing of window messages.
#include "tests/Host/PlacementScene.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinMessages.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace place_test;

namespace {

constexpr LONG kComposited = LONG(WS_EX_COMPOSITED);

LONG ExStyleOf(Cy_AxComponent* ax)
{
    return GetWindowLongW(ax->m_pAxWindow->GetWindowHandle(), GWL_EXSTYLE);
}

bool QueuedFor(HWND window)
{
    MSG msg {};
    return PeekMessageW(&msg, window, 0, 0, PM_NOREMOVE) != 0;
}

class Placement : public PlacementScene {};

}  // namespace

TEST_F(Placement, AWindowedControlInAScrolledContainerIsCutToItsClientArea)
{
    BuildForm();
    cy_paint_test::PaintComponent* div = Container(*form, Cy_Rect(20, 20, 140, 100), 0xFFD0D8E0);
    Cy_AxComponent* ax = Place(*div, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    ASSERT_EQ(ax->ReSetWindowPos(), 0);
    EXPECT_EQ(PlaceOf(ax), Cy_Rect(30, 30, 130, 90));
    bool simple = false;
    EXPECT_EQ(RegionBox(ax, &simple), Cy_Rect(0, 0, 100, 60));
    EXPECT_TRUE(simple);

    // Scrolled by 40 the control starts above the container: the window
    // keeps its size at its new place and shows the part inside.
    static_cast<Cy_ContainerCanvas*>(div->canvas.Get())->SetVScrollPos(40);
    EXPECT_EQ(ax->m_nLastVScrollPos, 40);
    EXPECT_EQ(PlaceOf(ax), Cy_Rect(30, -10, 130, 50));
    EXPECT_EQ(RegionBox(ax, &simple), Cy_Rect(0, 30, 100, 60));
    EXPECT_TRUE(simple);
    EXPECT_FALSE(RegionHas(ax, 50, 29));
    EXPECT_TRUE(RegionHas(ax, 50, 30));
    // The scroll hid the window behind the snapshot and showed it again.
    EXPECT_EQ(ax->m_nBitmapDrawingDepth, 0);
    EXPECT_EQ(ax->m_bBitmapDrawing, 0);
    EXPECT_TRUE(IsWindowVisible(HandleOf(ax)));

    // Out of sight altogether: one pixel, never the whole window.
    static_cast<Cy_ContainerCanvas*>(div->canvas.Get())->SetVScrollPos(200);
    EXPECT_EQ(RegionBox(ax, &simple), Cy_Rect(0, 0, 1, 1));
}

TEST_F(Placement, SetWindowPosFlagsFollowTheState)
{
    BuildForm();
    Cy_AxComponent* child = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    Cy_AxComponent* popup = Place(*form, "AxTest.Windowed", true, Cy_Rect(120, 10, 220, 70), true);
    struct Row {
        const char* state;
        Cy_AxComponent* ax;
        int bitmapDrawing;
        bool hidden;
        UINT flags;
    };
    const Row rows[] = {
        {"shown", child, 0, false, SWP_NOZORDER | SWP_SHOWWINDOW},
        {"bitmap drawing", child, 1, false, SWP_NOZORDER},
        {"hidden", child, 0, true, SWP_NOZORDER | SWP_HIDEWINDOW},
        {"hidden in bitmap drawing", child, 1, true, SWP_NOZORDER},
        {"popup", popup, 0, false, SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE},
        {"hidden popup", popup, 0, true, SWP_NOZORDER | SWP_HIDEWINDOW | SWP_NOACTIVATE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        row.ax->m_bBitmapDrawing = row.bitmapDrawing;
        (void)row.ax->canvas->SetVisible(row.hidden ? 0 : 1, 0);
        WindowOf(row.ax).flags.clear();
        ASSERT_EQ(row.ax->ReSetWindowPos(), 0);
        ASSERT_EQ(WindowOf(row.ax).flags.size(), 1u);
        EXPECT_EQ(WindowOf(row.ax).flags[0], row.flags);
        row.ax->m_bBitmapDrawing = 0;
        (void)row.ax->canvas->SetVisible(1, 0);
    }
    // A popup lies in screen coordinates, offset by the root window.
    RECT at {};
    (void)GetWindowRect(HandleOf(popup), &at);
    Cy_Rect rootAt;
    (void)Window()->GetWindowRect(rootAt);
    EXPECT_EQ(at.left, rootAt.left + 120);
    EXPECT_EQ(at.top, rootAt.top + 10);
}

TEST_F(Placement, NestedBitmapDrawingShowsTheWindowOnceAfterTheOuterEnd)
{
    BuildForm();
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    ax->BeginAxBitmapDrawing();
    EXPECT_FALSE(IsWindowVisible(HandleOf(ax)));
    EXPECT_EQ(ax->IsBitmapDrawing(), 1);
    EXPECT_NE(ExStyleOf(ax) & kComposited, 0);
    ax->BeginAxBitmapDrawing();
    EXPECT_EQ(ax->m_nBitmapDrawingDepth, 2);
    WindowOf(ax).flags.clear();
    ax->EndAxBitmapDrawing();
    EXPECT_EQ(ax->m_nBitmapDrawingDepth, 1);
    EXPECT_FALSE(IsWindowVisible(HandleOf(ax)));
    EXPECT_TRUE(WindowOf(ax).flags.empty());
    ax->EndAxBitmapDrawing();
    EXPECT_EQ(ax->m_nBitmapDrawingDepth, 0);
    EXPECT_EQ(ax->IsBitmapDrawing(), 0);
    EXPECT_TRUE(IsWindowVisible(HandleOf(ax)));
    // An End beyond the pairs changes nothing.
    ax->EndAxBitmapDrawing();
    EXPECT_EQ(ax->m_nBitmapDrawingDepth, 0);
}

TEST_F(Placement, AnEndWithoutAPaintLeavesTheCompositedStyleToThePlatformWindow)
{
    BuildForm();
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    Pump();
    ax->BeginAxBitmapDrawing();
    ax->EndAxBitmapDrawing();
    // Nothing painted meanwhile: the style stays until the request posted
    // to the platform window comes round, after the queued paints.
    EXPECT_NE(ExStyleOf(ax) & kComposited, 0);
    EXPECT_TRUE(QueuedFor(platformWnd->GetWindowHandle()));
    Cy_Variant result(int32_t(7));
    EXPECT_EQ(ax->method_stopdoublebuffering(nullptr, 0, result), 0);
    EXPECT_EQ(ExStyleOf(ax) & kComposited, 0);
    EXPECT_EQ(result.GetInt32Raw(), 7);
    Pump();

    // Painted meanwhile: the style goes at once, nothing posted.
    ax->BeginAxBitmapDrawing();
    PaintAll();
    EXPECT_EQ(ax->m_bPaintedSinceBegin, 1);
    ax->EndAxBitmapDrawing();
    EXPECT_EQ(ExStyleOf(ax) & kComposited, 0);
    EXPECT_FALSE(QueuedFor(platformWnd->GetWindowHandle()));
}

TEST_F(Placement, BitmapDrawingOnlyWhereItCanWork)
{
    BuildForm();
    Cy_AxComponent* windowed = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    Cy_AxComponent* windowless = Place(*form, "AxTest.Windowless", false, Cy_Rect(120, 10, 220, 70));
    struct Row {
        const char* state;
        Cy_AxComponent* ax;
        int design, mediaPlayer, ie9, composition;
        int expected;
    };
    const Row rows[] = {
        {"windowed", windowed, 0, 0, 0, 0, 1},
        {"design mode", windowed, 1, 0, 0, 0, 0},
        {"windowless", windowless, 0, 0, 0, 0, 0},
        {"media player", windowed, 0, 1, 0, 0, 0},
        {"IE9 with composition", windowed, 0, 0, 1, 1, 0},
        {"IE9 alone", windowed, 0, 0, 1, 0, 1},
        {"composition alone", windowed, 0, 0, 0, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        if (row.design)
            Cy_DesignMode::Set(1);
        row.ax->m_bMediaPlayer = row.mediaPlayer;
        row.ax->m_bIE9 = row.ie9;
        row.ax->m_bDwmComposition = row.composition;
        EXPECT_EQ(row.ax->CanBitmapDrawing(), row.expected);
        // Where it cannot work Begin does nothing, not even count.
        row.ax->BeginAxBitmapDrawing();
        EXPECT_EQ(row.ax->m_nBitmapDrawingDepth, row.expected);
        row.ax->EndAxBitmapDrawing();
        EXPECT_EQ(row.ax->m_nBitmapDrawingDepth, 0);
        row.ax->m_bMediaPlayer = row.ax->m_bIE9 = row.ax->m_bDwmComposition = 0;
        Cy_DesignMode::Clear();
    }
}

TEST_F(Placement, NoBitmapDrawingOnALayeredWindow)
{
    BuildForm(CY_WNDFLAG_LAYERED);
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    ASSERT_EQ(Window()->IsLayered(), 1);
    EXPECT_EQ(ax->CanBitmapDrawing(), 0);
}

TEST_F(Placement, OnlyAChangeOfBothSidesTakesANewSnapshot)
{
    BuildForm();
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    auto* canvas = static_cast<Cy_AxCanvas*>(ax->canvas.Get());
    ASSERT_EQ(ax->ReSetWindowPos(), 0);
    const auto snapshotSize = [&] {
        DibView view {};
        return canvas->GetSnapshotBitmap() && GetDibView(canvas->GetSnapshotBitmap(), &view)
                   ? std::pair<int, int>(view.width, view.height)
                   : std::pair<int, int>(0, 0);
    };
    canvas->ReCreateBitmap(RECT {0, 0, 100, 60});
    ASSERT_EQ(snapshotSize(), (std::pair<int, int>(100, 60)));
    // The canvas alone moves, its own bitmaps and the component left as
    // they are: the window follows every change, the snapshot only one of
    // both sides.
    const auto resize = [&](const Cy_Rect& rect) {
        canvas->AttachObject(nullptr);
        (void)canvas->Cy_Canvas::MovePosition(rect);
        canvas->AttachObject(ax);
        return ax->ReSetWindowPos();
    };
    ASSERT_EQ(resize(Cy_Rect(10, 10, 150, 70)), 0);
    EXPECT_EQ(PlaceOf(ax), Cy_Rect(10, 10, 150, 70));
    EXPECT_EQ(snapshotSize(), (std::pair<int, int>(100, 60)));
    ASSERT_EQ(resize(Cy_Rect(10, 10, 150, 100)), 0);
    EXPECT_EQ(PlaceOf(ax), Cy_Rect(10, 10, 150, 100));
    EXPECT_EQ(snapshotSize(), (std::pair<int, int>(100, 60)));
    ASSERT_EQ(resize(Cy_Rect(10, 10, 130, 80)), 0);
    EXPECT_EQ(snapshotSize(), (std::pair<int, int>(120, 70)));
}

TEST_F(Placement, AFrameStackedAboveCutsTheWindowALowerOneOnlyWithTheFocus)
{
    root = MakeWindow(kWidth, kHeight, kBackground);
    auto* set = MakeFrame<StackedFrameSet>(root, Cy_Rect(0, 0, kWidth, kHeight), nullptr);
    Cy_FrameBase* below = MakeFrame(set->canvas.Get(), Cy_Rect(0, 0, 160, 120), set);
    Cy_FrameBase* other = MakeFrame(set->canvas.Get(), Cy_Rect(100, 60, 240, 160), set);
    MakeForm(below->canvas.Get(), Cy_Rect(0, 0, 160, 120));
    form->SetOwnerFrame(below);
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowed", true, Cy_Rect(20, 20, 140, 100));

    // The other frame on top: its rectangle (100, 60)-(240, 160) is cut.
    set->order = {below, other};
    ASSERT_EQ(ax->ReSetWindowPos(), 0);
    EXPECT_TRUE(RegionHas(ax, 79, 39));
    EXPECT_FALSE(RegionHas(ax, 80, 40));
    EXPECT_TRUE(RegionHas(ax, 80, 39));
    EXPECT_TRUE(RegionHas(ax, 79, 79));

    // Stacked below: nothing is cut...
    set->order = {other, below};
    ASSERT_EQ(ax->ReSetWindowPos(), 0);
    bool simple = false;
    EXPECT_EQ(RegionBox(ax, &simple), Cy_Rect(0, 0, 120, 80));
    EXPECT_TRUE(simple);
    // ...unless it holds the focus.
    Cy_FocusStateOf(m_global)->SetGlobalFocusedWindow(other->canvas.Get());
    ASSERT_EQ(ax->ReSetWindowPos(), 0);
    EXPECT_FALSE(RegionHas(ax, 80, 40));
    Cy_FocusStateOf(m_global)->SetGlobalFocusedWindow(nullptr);
}

TEST_F(Placement, AWindowlessControlUnderAFrameStackedAboveIsCovered)
{
    root = MakeWindow(kWidth, kHeight, kBackground);
    auto* set = MakeFrame<StackedFrameSet>(root, Cy_Rect(0, 0, kWidth, kHeight), nullptr);
    Cy_FrameBase* below = MakeFrame(set->canvas.Get(), Cy_Rect(0, 0, 160, 120), set);
    Cy_FrameBase* other = MakeFrame(set->canvas.Get(), Cy_Rect(10, 10, 150, 110), set);
    MakeForm(below->canvas.Get(), Cy_Rect(0, 0, 160, 120));
    form->SetOwnerFrame(below);
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowless", false, Cy_Rect(20, 20, 140, 100));
    set->order = {below, other};
    EXPECT_EQ(ax->IsCoveredByFrame(), 1);
    set->order = {other, below};
    EXPECT_EQ(ax->IsCoveredByFrame(), 0);
    // Partly over it covers nothing.
    set->order = {below, other};
    (void)other->canvas->MovePosition(Cy_Rect(30, 10, 150, 110));
    EXPECT_EQ(ax->IsCoveredByFrame(), 0);
}

TEST_F(Placement, AFixedComponentKeepsItsPlaceWhenTheFormScrolls)
{
    BuildForm();
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowless", false, Cy_Rect(20, 20, 120, 80));
    Cy_AxComponent* moving = Place(*form, "AxTest.Windowless", false, Cy_Rect(130, 20, 230, 80));
    ASSERT_EQ(ax->Cy_Component::SetProperty(Cy_XString("position"), Cy_Variant(Cy_XString("fixed 20 20 120 80"))), 0);
    auto* scroller = static_cast<Cy_ContainerCanvas*>(form->canvas->ContainerCanvas());
    scroller->SetVScrollPos(30);
    for (Cy_AxComponent* each : {ax, moving})
        (void)each->MoveCanvasPosition(each->GetRect());
    Cy_Rect shown;
    (void)ax->canvas->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
    EXPECT_EQ(shown, Cy_Rect(20, 20, 120, 80));
    (void)moving->canvas->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
    EXPECT_EQ(shown, Cy_Rect(130, -10, 230, 50));
    // The windowless control's rectangle is where its client area lies.
    const RECT site = static_cast<Cy_AxCanvas*>(ax->canvas.Get())->GetSiteRect();
    Cy_Rect absolute;
    (void)ax->canvas->GetClientRect(absolute, CY_COORD_ABSOLUTE);
    EXPECT_EQ(Cy_Rect(site.left, site.top, site.right, site.bottom), absolute);
}

TEST_F(Placement, PopupDeactivationFiresOnlyForAnotherForm)
{
    BuildForm();
    cy_paint_test::PaintComponent* parent = Container(*form, Cy_Rect(0, 0, 240, 160), 0);
    Cy_AxComponent* ax = Place(*parent, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70), true);
    // The parent's "popupcomp.ondeactivate" event.
    Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject());
    struct Counter : Cy_Object {
        int32_t Heard(const Cy_Object*, Cy_Object*)
        {
            ++count;
            return 0;
        }
        int count = 0;
    };
    Cy_ObjectPtrT<Counter> counter(new Counter());
    (void)event->AddHandler(counter.Get(), CyEventHandler(&Counter::Heard));
    struct Lookup : cy_paint_test::PaintComponent {
        Cy_EventObject* GetEventObject(const Cy_XString& name) override
        {
            return std::string(name.GetString()) == "popupcomp.ondeactivate" ? held : nullptr;
        }
        Cy_EventObject* held = nullptr;
    };
    // A parent that answers the event: a component of its own.
    Cy_ObjectPtrT<Lookup> owner(new Lookup());
    owner->held = event.Get();
    owner->canvas = parent->canvas;
    ax->SetParentObject(owner.Get());

    // Another engine window takes the activation: the event fires.
    Cy_ObjectPtrT<Cy_Window> another(new Cy_Window());
    Cy_ObjectPtrT<Cy_ContainerCanvas> anotherRoot(new Cy_ContainerCanvas());
    (void)anotherRoot->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 50, 50), 0, 0);
    (void)another->AttachCanvas(anotherRoot.Get(), 0);
    ASSERT_EQ(another->Create(WS_POPUP, 300, 0, 50, 50, nullptr), 1);
    CY_WINMSG_ACTIVATE_ARG record;
    record.size = sizeof record;
    record.code = CYWM_INACTIVATE;
    record.target = ax->canvas.Get();
    record.otherCanvas = anotherRoot.Get();
    int handled = 0;
    (void)ax->ProcessMessageMap(&record, handled);
    EXPECT_EQ(counter->count, 1);
    // The form's own window: nothing.
    record.otherCanvas = root;
    (void)ax->ProcessMessageMap(&record, handled);
    EXPECT_EQ(counter->count, 1);
    ax->SetParentObject(parent);
    owner->canvas = nullptr;
    another->Destroy();
    (void)another->DetachCanvas();
    anotherRoot->AttachObject(nullptr);
}

TEST_F(Placement, WindowedMouseMessagesStayWithTheControlAndAPressFocuses)
{
    BuildForm();
    Cy_AxComponent* windowless = Place(*form, "AxTest.Windowless", false, Cy_Rect(120, 10, 220, 70));
    ax_test::AxSiteControl* drawn = ax_test::AxSiteControl::Last();
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    ax_test::AxSiteControl* own = ax_test::AxSiteControl::Last();
    ASSERT_NE(drawn, own);
    for (Cy_Canvas* canvas : {static_cast<Cy_Canvas*>(root), form->canvas.Get(), ax->canvas.Get()})
        (void)canvas->SetFocusAcceptable(1);
    Cy_FocusStateOf(m_global)->SetGlobalFocusedWindow(nullptr);
    CY_WINDOW_MESSAGE_ARGUMENT notify;
    notify.target = ax->canvas.Get();
    notify.message = WM_PARENTNOTIFY;
    notify.wParam = WM_LBUTTONDOWN;
    int handled = 0;
    (void)ax->ProcessMessageMap(&notify, handled);
    EXPECT_EQ(Cy_FocusStateOf(m_global)->GetGlobalFocusedWindow(), ax->canvas.Get());

    // A press reaches a windowless control through its canvas; a windowed
    // one gets its own input, so the component routes nothing.
    for (Cy_AxComponent* each : {windowless, ax}) {
        CY_WINMSG_MOUSE_ARG press;
        press.size = sizeof press;
        press.code = CYWM_LBUTTONDOWN;
        press.target = each->canvas.Get();
        press.message = WM_LBUTTONDOWN;
        press.lParam = MAKELPARAM(150, 40);
        handled = 7;
        EXPECT_EQ(each->ProcessMessageMap(&press, handled), 0);
        if (each == ax)
            EXPECT_EQ(handled, 0);
    }
    EXPECT_NE(std::find(drawn->messages.begin(), drawn->messages.end(), UINT(WM_LBUTTONDOWN)), drawn->messages.end());
    EXPECT_EQ(std::find(own->messages.begin(), own->messages.end(), UINT(WM_LBUTTONDOWN)), own->messages.end());
}
