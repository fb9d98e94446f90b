// The applet window on the headless back end: its place and region over
// the component through moves, scrolls and frames laid over it, popup
// placement and deactivation, the frames' "onmove" hooks and their
// removal, the canvas flags, "no display", and the design-time
// placeholder (written as a PNG to look at).
#include "tests/Component/AppletPlacementScene.h"

#include "lumjavahost/Component/Cy_AppletVisibleArea.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinMessages.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

using namespace applet_place_test;

namespace {

class AppletWindow : public AppletPlacementScene {};

int Occurrences(const Cy_XString& text, const char* what)
{
    int count = 0;
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
        ++count;
    return count;
}

// The handler count of a component's "onmove" event for the applet.
bool Hooked(Cy_Component& source, Cy_AppletComp* applet)
{
    Cy_EventObject* event = source.GetEventObject(Cy_XString("onmove"));
    return event && event->GetHandlers().FindHandler(applet, CyEventHandler(&Cy_AppletComp::onmove)) >= 0;
}

}  // namespace

TEST_F(AppletWindow, TheWindowFollowsMovesAndKeepsToTheVisiblePartOfAScrolledContainer)
{
    BuildForm();
    Cy_AppletComp* top = Place(*form, Cy_Rect(20, 20, 140, 100));
    ASSERT_NE(HandleOf(top), nullptr);
    EXPECT_EQ(GetParent(HandleOf(top)), Window()->GetWindowHandle());
    top->RepositionAppletWindow();
    EXPECT_EQ(PlaceOf(top), Cy_Rect(20, 20, 140, 100));
    bool simple = false;
    EXPECT_EQ(RegionBox(top, &simple), Cy_Rect(0, 0, 120, 80));
    EXPECT_TRUE(simple);
    // A move of the component takes the window along.
    (void)top->MovePosition(Cy_Rect(30, 40, 150, 120));
    EXPECT_EQ(PlaceOf(top), Cy_Rect(30, 40, 150, 120));
    // Out of the form's client area on the right: the part beyond is cut.
    (void)top->MovePosition(Cy_Rect(200, 40, 320, 120));
    EXPECT_EQ(PlaceOf(top), Cy_Rect(200, 40, 320, 120));
    EXPECT_EQ(RegionBox(top), Cy_Rect(0, 0, 40, 80));

    cy_paint_test::PaintComponent* div = Container(*form, Cy_Rect(20, 20, 140, 100), 0xFFD0D8E0);
    Cy_AppletComp* inner = Place(*div, Cy_Rect(10, 10, 110, 70));
    inner->RepositionAppletWindow();
    EXPECT_EQ(PlaceOf(inner), Cy_Rect(30, 30, 130, 90));
    // Scrolled down by 40 the component starts above the container: the
    // window keeps its size at its new place and shows the part inside.
    static_cast<Cy_ContainerCanvas*>(div->canvas.Get())->SetVScrollPos(40);
    inner->RepositionAppletWindow();
    EXPECT_EQ(inner->GetVScrollPos(), 40);
    EXPECT_EQ(PlaceOf(inner), Cy_Rect(30, -10, 130, 50));
    EXPECT_EQ(RegionBox(inner, &simple), Cy_Rect(0, 30, 100, 60));
    EXPECT_TRUE(simple);
    EXPECT_FALSE(RegionHas(inner, 50, 29));
    EXPECT_TRUE(RegionHas(inner, 50, 30));
    // And sideways.
    static_cast<Cy_ContainerCanvas*>(div->canvas.Get())->SetHScrollPos(30);
    inner->RepositionAppletWindow();
    EXPECT_EQ(inner->GetHScrollPos(), 30);
    EXPECT_EQ(PlaceOf(inner), Cy_Rect(0, -10, 100, 50));
    EXPECT_EQ(RegionBox(inner), Cy_Rect(20, 30, 100, 60));
}

TEST_F(AppletWindow, ALaterOverlappingSiblingFrameCutsTheRegionAnEarlierOneDoesNot)
{
    root = MakeWindow(kWidth, kHeight, kBackground);
    Cy_FrameBase* set = MakeFrame(root, Cy_Rect(0, 0, kWidth, kHeight), nullptr);
    Cy_FrameBase* own = MakeFrame(set->canvas.Get(), Cy_Rect(0, 0, 160, 120), set);
    Cy_FrameBase* later = MakeFrame(set->canvas.Get(), Cy_Rect(100, 60, 240, 160), set);
    MakeForm(own->canvas.Get(), Cy_Rect(0, 0, 160, 120));
    form->SetOwnerFrame(own);
    Cy_AppletComp* applet = Place(*form, Cy_Rect(20, 20, 140, 100));

    // The later frame lies over (100, 60)-(140, 100) of the component, its
    // window's (80, 40)-(120, 80).
    applet->RepositionAppletWindow();
    EXPECT_EQ(PlaceOf(applet), Cy_Rect(20, 20, 140, 100));
    struct Probe {
        int x, y;
        bool inside;
    };
    const Probe probes[] = {{79, 39, true}, {80, 40, false}, {119, 79, false}, {80, 39, true},
                            {79, 79, true}, {119, 0, true},  {0, 0, true}};
    for (const Probe& probe : probes) {
        SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
        EXPECT_EQ(RegionHas(applet, probe.x, probe.y), probe.inside);
    }
    Cy_AppletVisibleArea area;
    EXPECT_EQ(CyAppletGetVisibleArea(*applet, area, nullptr), 0);
    EXPECT_EQ(area.visibleBox, Cy_Rect(0, 0, 120, 80));
    EXPECT_EQ(area.target, Cy_Rect(20, 20, 140, 100));

    // Hidden it cuts nothing.
    (void)later->canvas->SetVisible(0, 0);
    applet->RepositionAppletWindow();
    EXPECT_TRUE(RegionHas(applet, 80, 40));
    (void)later->canvas->SetVisible(1, 0);

    // The component's own frame coming after the other: nothing is cut.
    Cy_FrameBase* earlier = MakeFrame(set->canvas.Get(), Cy_Rect(100, 60, 240, 160), nullptr);
    (void)set->RemoveFrameFromList(later);
    (void)set->RemoveFrameFromList(own);
    (void)set->AddFrame("earlier", earlier, -1);
    (void)set->AddFrame("own", own, -1);
    earlier->SetOwnerFrame(set);
    applet->RepositionAppletWindow();
    bool simple = false;
    EXPECT_EQ(RegionBox(applet, &simple), Cy_Rect(0, 0, 120, 80));
    EXPECT_TRUE(simple);
}

TEST_F(AppletWindow, APopupLiesOnTheScreenOverTheComponent)
{
    BuildForm();
    Cy_AppletComp* popup = Place(*form, Cy_Rect(120, 10, 220, 70), true);
    const LONG style = GetWindowLongW(HandleOf(popup), GWL_STYLE);
    EXPECT_NE(style & LONG(WS_POPUP), 0);
    EXPECT_EQ(style & LONG(WS_CHILD), 0);
    Cy_Point origin(0, 0);
    (void)Window()->ClientToScreen(origin);
    EXPECT_EQ(PlaceOf(popup), Cy_Rect(origin.x + 120, origin.y + 10, origin.x + 220, origin.y + 70));
    (void)form->canvas->MovePosition(Cy_Rect(0, 0, kWidth, kHeight));
    popup->RepositionAppletWindow();
    EXPECT_EQ(PlaceOf(popup), Cy_Rect(origin.x + 120, origin.y + 10, origin.x + 220, origin.y + 70));
    EXPECT_EQ(RegionBox(popup), Cy_Rect(0, 0, 100, 60));
}

TEST_F(AppletWindow, PopupDeactivationFiresOnlyForAnotherRootWindow)
{
    BuildForm();
    // The parent answers its "popupcomp.ondeactivate" event.
    struct Counter : Cy_Object {
        int32_t Heard(const Cy_Object* source, Cy_Object* info)
        {
            ++count;
            lastSource = source;
            lastInfo = info;
            return 0;
        }
        int count = 0;
        const Cy_Object* lastSource = nullptr;
        Cy_Object* lastInfo = nullptr;
    };
    struct Lookup : cy_paint_test::PaintComponent {
        Cy_EventObject* GetEventObject(const Cy_XString& name) override
        {
            return std::string(name.GetString()) == "popupcomp.ondeactivate" ? held : nullptr;
        }
        Cy_EventObject* held = nullptr;
    };
    Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject());
    Cy_ObjectPtrT<Counter> counter(new Counter());
    (void)event->AddHandler(counter.Get(), CyEventHandler(&Counter::Heard));
    Cy_ObjectPtrT<Lookup> parent(new Lookup());
    parent->held = event.Get();
    parent->canvas = new Cy_ContainerCanvas();
    (void)parent->canvas->Create(parent.Get(), form->canvas->ContainerCanvas(), nullptr, Cy_Rect(0, 0, 240, 160), 0, 0);
    Cy_AppletComp* popup = Place(*parent, Cy_Rect(10, 10, 110, 70), true);
    Cy_AppletComp* child = Place(*parent, Cy_Rect(120, 10, 220, 70), false);

    Cy_ObjectPtrT<Cy_Window> another(new Cy_Window());
    Cy_ObjectPtrT<Cy_ContainerCanvas> anotherRoot(new Cy_ContainerCanvas());
    (void)anotherRoot->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 50, 50), 0, 0);
    (void)another->AttachCanvas(anotherRoot.Get(), 0);
    ASSERT_EQ(another->Create(WS_POPUP, 300, 0, 50, 50, nullptr), 1);

    CY_WINMSG_ACTIVATE_ARG record;
    record.size = sizeof record;
    record.code = CYWM_INACTIVATE;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    struct Row {
        const char* what;
        Cy_AppletComp* applet;
        Cy_Canvas* other;
        int fired;
    };
    const Row rows[] = {
        {"another root window", popup, anotherRoot.Get(), 1},
        {"a window of the same root", popup, root, 0},
        {"a canvas of the same root", popup, child->canvas.Get(), 0},
        {"nothing named", popup, nullptr, 1},
        {"no popup style", child, anotherRoot.Get(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        counter->count = 0;
        record.otherCanvas = row.other;
        EXPECT_EQ(row.applet->OnDeActivate(row.applet->canvas.Get(), info.Get()), 0);
        EXPECT_EQ(counter->count, row.fired);
        if (row.fired) {
            EXPECT_EQ(counter->lastSource, parent.Get());
            EXPECT_EQ(counter->lastInfo, info.Get());
        }
    }
    // Hidden, the popup fires nothing.
    (void)popup->canvas->SetVisible(0, 0);
    counter->count = 0;
    record.otherCanvas = anotherRoot.Get();
    (void)popup->OnDeActivate(popup->canvas.Get(), info.Get());
    EXPECT_EQ(counter->count, 0);

    another->Destroy();
    // The scene tears the components down after this parent has gone.
    for (Cy_AppletComp* each : {popup, child})
        each->SetParentObject(form.Get());
    parent->canvas->AttachObject(nullptr);
}

TEST_F(AppletWindow, FrameMoveHooksStopAtTheOutermostFrameAndGoWithTheCanvas)
{
    root = MakeWindow(kWidth, kHeight, kBackground);
    Cy_FrameBase* outer = MakeFrame(root, Cy_Rect(0, 0, kWidth, kHeight), nullptr);
    Cy_FrameBase* middle = MakeFrame(outer->canvas.Get(), Cy_Rect(0, 0, kWidth, kHeight), outer);
    Cy_FrameBase* own = MakeFrame(middle->canvas.Get(), Cy_Rect(10, 10, 230, 150), middle);
    MakeForm(own->canvas.Get(), Cy_Rect(0, 0, 220, 140));
    form->SetOwnerFrame(own);
    Cy_AppletComp* applet = Place(*form, Cy_Rect(20, 20, 140, 100));
    applet->HookFrameMoveEvents();
    EXPECT_EQ(applet->GetRootFrame(), own);
    EXPECT_TRUE(Hooked(*own, applet));
    EXPECT_TRUE(Hooked(*middle, applet));
    EXPECT_FALSE(Hooked(*outer, applet));
    // Hooking again ("show") puts no second handler on.
    applet->HookFrameMoveEvents();
    Cy_EventObject* event = own->GetEventObject(Cy_XString("onmove"));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetHandlerCount(), 1);

    // A frame's move brings the window along.
    (void)own->canvas->MovePosition(Cy_Rect(30, 20, 250, 160));
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    (void)event->FireEvent(own, info.Get(), 0);
    EXPECT_EQ(PlaceOf(applet), Cy_Rect(50, 40, 170, 120));

    // The canvas going takes every hook off: the frames outlive it.
    (void)applet->OnDestroyCanvas(applet->canvas.Get());
    EXPECT_FALSE(Hooked(*own, applet));
    EXPECT_FALSE(Hooked(*middle, applet));
}

TEST_F(AppletWindow, TheCanvasIsMadeWithTheComponentsStates)
{
    BuildForm();
    struct Row {
        const char* what;
        int visible, enable;
        bool shown, enabled;
    };
    const Row rows[] = {
        {"plain", 1, 1, true, true},
        {"hidden", 0, 1, false, true},
        {"disabled", 1, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_ObjectPtrT<Cy_AppletComp> applet(new Cy_AppletComp());
        applet->SetParentObject(form.Get());
        applet->visible = row.visible;
        applet->enable = row.enable;
        Cy_Canvas* made = applet->CreateComponentCanvas(applet.Get(), form->canvas.Get(), form.Get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made, applet->canvas.Get());
        EXPECT_EQ(applet->GetBaseForm(), form.Get());
        EXPECT_EQ(made->IsVisibleState() != 0, row.shown);
        EXPECT_EQ(applet->IsEnabled() != 0, row.enabled);
        // The applet window takes the same states.
        ASSERT_EQ(applet->CreateAppletWindow(), 1);
        const LONG style = GetWindowLongW(HandleOf(applet.Get()), GWL_STYLE);
        EXPECT_EQ((style & LONG(WS_VISIBLE)) != 0, row.visible != 0);
        EXPECT_EQ((style & LONG(WS_DISABLED)) != 0, row.enable == 0);
        EXPECT_NE(style & LONG(WS_CHILD), 0);
        HWND handle = HandleOf(applet.Get());
        applet->DestroyAppletWindow();
        EXPECT_EQ(applet->GetAppletWindow(), nullptr);
        EXPECT_FALSE(IsWindow(handle));
        (void)made->Destroy();
        applet->SetParentObject(nullptr);
    }
}

TEST_F(AppletWindow, WithoutADisplayNoDisplayIsTracedOnce)
{
    CyAppletResetDiagnostics();
    BuildForm();
    Cy_AppletComp* first = Place(*form, Cy_Rect(10, 10, 60, 60));
    (void)Place(*form, Cy_Rect(70, 10, 120, 60));
    EXPECT_EQ(first->CreateAppletWindow(), 1);
    // The headless back end has no X window to put a frame in; X11 has.
    POINT origin{};
    const bool display = plat::GetNativeWindowId(Window()->GetWindowHandle(), &origin) != 0;
    EXPECT_EQ(Occurrences(CyAppletLoadTrace(), "PROC=[no display]"), display ? 0 : 1);
    EXPECT_NE(first->GetAppletWindow(), nullptr);
    CyAppletResetDiagnostics();
}

TEST_F(AppletWindow, AFixedComponentKeepsItsPlaceWhenTheFormScrolls)
{
    BuildForm();
    Cy_AppletComp* fixed = Place(*form, Cy_Rect(20, 20, 120, 80), false, false);
    Cy_AppletComp* moving = Place(*form, Cy_Rect(130, 20, 230, 80), false, false);
    ASSERT_EQ(fixed->Cy_Component::SetProperty(Cy_XString("position"), Cy_Variant(Cy_XString("fixed 20 20 120 80"))),
              0);
    static_cast<Cy_ContainerCanvas*>(form->canvas->ContainerCanvas())->SetVScrollPos(30);
    for (Cy_AppletComp* each : {fixed, moving})
        (void)each->MoveCanvasPosition(each->GetRect());
    Cy_Rect shown;
    (void)fixed->canvas->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
    EXPECT_EQ(shown, Cy_Rect(20, 20, 120, 80));
    (void)moving->canvas->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
    EXPECT_EQ(shown, Cy_Rect(130, -10, 230, 50));
}

TEST_F(AppletWindow, InDesignModeAPlaceholderIsDrawnInsteadOfAWindow)
{
    Cy_DesignMode::Set(1);
    BuildForm();
    Cy_AppletComp* named = Place(*form, Cy_Rect(10, 10, 130, 70), false, false);
    named->SetName("clock");
    Cy_AppletComp* unnamed = Place(*form, Cy_Rect(140, 10, 230, 70), false, false);
    unnamed->SetName("");
    for (Cy_AppletComp* each : {named, unnamed})
        ASSERT_EQ(each->Cy_Component::SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#c8dcf0"))), 0);
    EXPECT_EQ(named->GetAppletWindow(), nullptr);
    PaintAll();
    const plat::WindowPixels shown = Presented();
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, true);
    std::ofstream("applet_placeholder.png", std::ios::binary | std::ios::trunc) << png;

    constexpr uint32_t kBlack = 0xFF000000;
    constexpr uint32_t kFill = 0xFFC8DCF0;
    // The outline's corners and edges, the background inside.
    // The outline goes over (left, top, right - 1, bottom - 1): its right
    // and bottom edges are one pixel inside the last column and row, which
    // show the background.
    for (const auto& [x, y] : {std::pair{10, 40}, {128, 40}, {60, 10}, {60, 68}, {140, 40}, {228, 40}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(PixelIn(shown, x, y), kBlack);
    }
    EXPECT_EQ(PixelIn(shown, 12, 12), kFill);
    EXPECT_EQ(PixelIn(shown, 129, 40), kFill);
    EXPECT_EQ(PixelIn(shown, 60, 69), kFill);
    EXPECT_EQ(PixelIn(shown, 130, 40), kBackground);
    // The name in the middle of the named one; nothing but fill inside the
    // unnamed one.
    int inked = 0, stray = 0;
    for (int y = 12; y < 68; ++y) {
        for (int x = 12; x < 128; ++x)
            inked += PixelIn(shown, x, y) != kFill;
        for (int x = 142; x < 228; ++x)
            stray += PixelIn(shown, x, y) != kFill;
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(PixelIn(shown, 14, 14), kFill);

    // Without a painter, or out of design mode, nothing is drawn.
    EXPECT_EQ(named->OnDrawClient(nullptr), -1);
    Cy_DesignMode::Clear();
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    EXPECT_EQ(named->OnDrawClient(painter.Get()), 0);
}
