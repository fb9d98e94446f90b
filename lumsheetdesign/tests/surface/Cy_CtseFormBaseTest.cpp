// The grid contents editor's surface and window: Init's checks and what it
// builds, the ten grid events connected and disconnected, each forwarded
// to the host with its sender and info, the host told of the presses on
// the grid, and the keys that reach nothing.
#include "lumsheetdesign/surface/Cy_CtseFormBase.h"

#include "CtseSurfaceScene_p.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ctse_form_base_test {

using ctse_scene::CtseSurfaceScene;
using design_grid_test::Fixture;

// Drives one surface inside a host window and checks what Init reports and creates, which handlers
// hang on the grid's events, and what lands in the host's log. A test first makes the surface
// through MakeSurface or InitSurface; PlaceGrid then puts a design grid on it and attaches the
// window's handlers. Events fired or clicks made after that travel from the grid through the
// window to the host, whose log records them in order. The tests that read the log clear it just
// before the step they measure, since placing the grid may leave entries of its own.
class CtseSurface : public CtseSurfaceScene {};

// Paired by index with kMessages: the event at i must reach the host as the message at i, for
// example index 2, oncellselect, as 2127. Reorder or extend both tables together.
const char* const kEvents[] = {"oncolselect",   "onrowselect",   "oncellselect",  "onheadselect",
                               "onbodyselect",  "onsummselect",  "oncolresizing", "onrowresizing",
                               "onsubselectchanged", "onrbuttondown"};
// The first nine numbers run on from 2125 to 2133, but the last is 2026, so a message cannot be
// computed as 2125 plus the index.
const unsigned kMessages[] = {2125, 2126, 2127, 2128, 2129, 2130, 2131, 2132, 2133, 2026};

TEST_F(CtseSurface, InitRefusesANullParentAndNegativePlacesCreatingNothing)
{
    // Each row spoils exactly one argument, the parent or one of x, y, a and b, so a refusal can
    // be put down to that argument alone.
    struct Row {
        bool parent;
        int x, y, a, b;
    };
    for (const Row row : {Row{false, 0, 0, 0, 0}, Row{true, -1, 0, 0, 0}, Row{true, 0, -1, 0, 0},
                          Row{true, 0, 0, -1, 0}, Row{true, 0, 0, 0, -1}}) {
        ctse_scene::ContentsForm* form = MakeSurface();
        EXPECT_EQ(form->Init(row.parent ? host->Handle() : nullptr, CY_PIDLAYOUT_FORM, row.x, row.y, 200, 100,
                             row.a, row.b, 0, 0),
                  0)
            << row.parent << " " << row.x << " " << row.y << " " << row.a << " " << row.b;
        // Returning 0 is not enough: a refused Init must leave no window, canvas, layout stack or
        // form instance behind, so the checks have to come before the first creation.
        EXPECT_EQ(form->GetCtseFormBaseWnd(), nullptr);
        EXPECT_EQ(form->GetComponentCanvas(), nullptr);
        EXPECT_EQ(form->GetLayoutControl(), nullptr);
        EXPECT_EQ(form->GetFormInstance(), nullptr);
        EXPECT_EQ(form->IsInitialized(), 0);
        // form and the fixture's surface are the same object. It is destroyed here and the
        // fixture's pointer cleared, so that the next row starts with a new surface and not with a
        // destroyed one.
        form->Destroy();
        surface = nullptr;
    }
}

TEST_F(CtseSurface, InitBuildsAWindowCanvasAndFormOnce)
{
    // c and d are not read.
    ASSERT_EQ(MakeSurface()->Init(host->Handle(), CY_PIDLAYOUT_GRID, 20, 16, 300, 200, 3, 4, -5, -6), 1);
    EXPECT_EQ(surface->IsInitialized(), 1);
    EXPECT_EQ(surface->LayoutKind(), CY_PIDLAYOUT_GRID);
    // The rectangle holds edges, not sizes: right is 20 + 300 = 320 and bottom is 16 + 200 = 216.
    EXPECT_EQ(surface->GetBaseRect(), Cy_Rect(20, 16, 320, 216));

    Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(surface->GetFormBaseWnd(), window);
    EXPECT_EQ(window->GetPIDFormBase(), surface.Get());
    const HWND hwnd = surface->GetWindowHandle();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(GetParent(hwnd), host->Handle());
    EXPECT_EQ(window->GetHostWindow(), host->Handle());
    // Comparing with the mask itself, not with zero, demands both bits; the other style bits are
    // left open.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & 0x50000000u, 0x50000000u);
    RECT placed{}, parent{}, client{};
    ASSERT_TRUE(GetWindowRect(hwnd, &placed));
    ASSERT_TRUE(GetWindowRect(host->Handle(), &parent));
    // Both rectangles are in screen coordinates, so the difference is the place inside the host.
    // It equals the x and y given to Init only while the host has no frame or caption between its
    // window corner and its client corner.
    EXPECT_EQ(placed.left - parent.left, 20);
    EXPECT_EQ(placed.top - parent.top, 16);
    ASSERT_TRUE(GetClientRect(hwnd, &client));
    // A client rectangle starts at 0, 0, so right and bottom are the width and height. Getting the
    // full 300 by 200 means that no border takes room from the surface.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);

    // The surface's own canvas at the window's origin, attached as its
    // root; the position the same rectangle.
    Cy_ContainerCanvas* root = surface->GetRootCanvas();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(window->GetAttachedCanvas(), root);
    EXPECT_EQ(root->GetAttachedObject(), surface.Get());
    EXPECT_EQ(root->GetCanvasRect(), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(surface->GetPositionValue(), nullptr);
    EXPECT_EQ(surface->GetPositionValue()->GetRect(), Cy_Rect(0, 0, 300, 200));

    // The "Form" instance, registered with the platform global.
    ASSERT_NE(surface->GetFormInstance(), nullptr);
    EXPECT_STREQ(surface->GetFormInstance()->GetClassObjectBase()->GetClassName(), "Form");
    EXPECT_EQ(surface->GetClassObjectBase(), surface->GetFormInstance()->GetClassObjectBase());
    EXPECT_EQ(global->FindBaseForm(hwnd), surface.Get());

    // A stack without layouts, and no overlays.
    ASSERT_NE(surface->GetLayoutControl(), nullptr);
    EXPECT_EQ(surface->GetLayoutControl()->CountLayout(), 0);
    EXPECT_EQ(surface->GetLayoutControl()->GetPIDFormBase(), surface.Get());
    EXPECT_EQ(surface->GetGridLayoutPtr(), nullptr);
    EXPECT_EQ(surface->GetRulerLayoutPtr(), nullptr);
    EXPECT_EQ(surface->GetInvCompLayoutPtr(), nullptr);

    // A second call, whatever its arguments, changes nothing.
    EXPECT_EQ(surface->Init(nullptr, CY_PIDLAYOUT_RULER, -1, -1, 10, 10, -1, -1, 0, 0), 1);
    // On a fresh surface the null parent and the negative places would give 0, so the test for an
    // initialized surface must come before the argument checks. The kind stays GRID although RULER
    // was passed.
    EXPECT_EQ(surface->GetCtseFormBaseWnd(), window);
    EXPECT_EQ(surface->GetRootCanvas(), root);
    EXPECT_EQ(surface->LayoutKind(), CY_PIDLAYOUT_GRID);
}

// Asks by name and by type code, since both ways must agree. The two hierarchies differ: the
// window counts as a PIDFormBaseWnd, but its surface does not count as a PIDFormBase, so the type
// of one says nothing about the other.
TEST_F(CtseSurface, TypeIdentityLeavesTheFormDesignerOut)
{
    ASSERT_EQ(InitSurface(200, 100), 1);
    EXPECT_STREQ(surface->GetTypeName(), "CtseFormBase");
    EXPECT_EQ(surface->IsInstanceOf(Cy_CtseFormBase::_TypeCode()), 1);
    for (const char* name : {"CtseFormBase", "FormBase", "Component", "VisualObject"})
        EXPECT_EQ(surface->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(surface->IsInstanceOf(Cy_FormBase::_TypeCode()), 1);
    EXPECT_EQ(surface->IsInstanceOf(Cy_Component::_TypeCode()), 1);
    EXPECT_EQ(surface->IsInstanceOf(Cy_VisualObject::_TypeCode()), 1);
    EXPECT_EQ(surface->IsInstanceOf("PIDFormBase"), 0);
    EXPECT_EQ(surface->IsInstanceOf(Cy_PIDFormBase::_TypeCode()), 0);
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(surface.Get()), 0);

    Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();
    EXPECT_STREQ(window->GetTypeName(), "CtseFormBaseWnd");
    for (const char* name : {"CtseFormBaseWnd", "PIDFormBaseWnd", Cy_Window::_TypeName()})
        EXPECT_EQ(window->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(window->IsInstanceOf(Cy_PIDFormBaseWnd::_TypeCode()), 1);
    EXPECT_EQ(window->IsInstanceOf(Cy_Window::_TypeCode()), 1);
    EXPECT_EQ(window->IsInstanceOf(Cy_CtseFormBase::_TypeCode()), 0);
}

TEST_F(CtseSurface, AttachConnectsTheTenEventsOfADesignGridOnly)
{
    ASSERT_EQ(InitSurface(300, 200), 1);
    Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();

    // A plain grid: nothing registered.
    Cy_ObjectPtrT<Cy_Grid> plain(new Cy_Grid);
    Cy_ObjectPtr plainObject(plain.Get());
    window->AttachCtseEvents(plainObject);
    for (const char* name : {"oncolresizing", "onrowresizing", "onsubselectchanged", "onrbuttondown"})
        EXPECT_EQ(plain->GetEventObject(Cy_XString(name))->GetHandlerCount(), 0) << name;
    plain->Destroy();

    // PlaceGrid attaches; a second attach replaces the window's handlers.
    PlaceGrid(Fixture("two_formats.xml"), "f1", 260, 160);
    Cy_ObjectPtr object(grid.Get());
    window->AttachCtseEvents(object);
    // One handler and not two after the second attach: a doubled handler would send the host each
    // message twice.
    for (const char* name : kEvents) {
        Cy_EventObject* event = grid->GetEventObject(Cy_XString(name));
        ASSERT_NE(event, nullptr) << name;
        EXPECT_STREQ(event->GetName(), name);
        ASSERT_EQ(event->GetHandlerCount(), 1) << name;
        EXPECT_EQ(event->GetHandler(0)->object, window) << name;
    }

    // Detach takes the window's handlers away, and only those.
    design_grid_test::Heard heard;
    // A listener that is not the window's. Without it, a detach that simply emptied the handler
    // lists would pass as well.
    heard.Listen(*grid, "oncellselect");
    window->DetachCtseEvents(object);
    for (const char* name : kEvents) {
        Cy_EventObject* event = grid->GetEventObject(Cy_XString(name));
        const int expected = std::string(name) == "oncellselect" ? 1 : 0;
        ASSERT_EQ(event->GetHandlerCount(), expected) << name;
        if (expected)
            EXPECT_EQ(event->GetHandler(0)->object, &heard);
    }
    // heard lives on this function's stack while the grid belongs to the fixture, so its handler
    // must go before the function returns and leaves the event a dangling pointer.
    grid->GetEventObject(Cy_XString("oncellselect"))->RemoveHandler(&heard);
}

// Fires the events directly, without mouse input, so each message can be traced to one event.
TEST_F(CtseSurface, EachEventReachesTheHostWithItsSenderAndInfo)
{
    ASSERT_EQ(InitSurface(300, 200), 1);
    PlaceGrid(Fixture("two_formats.xml"), "f1", 260, 160);
    host->log.clear();
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    for (size_t i = 0; i < std::size(kEvents); ++i) {
        (void)grid->GetEventObject(Cy_XString(kEvents[i]))->FireEvent(grid.Get(), info.Get(), 0);
        // The exact size, not just the last entry, shows that an event sends one message and no
        // more: after index 2 the log must hold 3.
        ASSERT_EQ(host->log.size(), i + 1) << kEvents[i];
        EXPECT_EQ(host->log.back().message, kMessages[i]) << kEvents[i];
        // The sender travels as an address in wParam and the info in lParam. Comparing addresses
        // shows that the host gets the very objects the event was fired with.
        EXPECT_EQ(host->log.back().wParam, reinterpret_cast<uintptr_t>(grid.Get())) << kEvents[i];
        EXPECT_EQ(host->log.back().lParam, reinterpret_cast<intptr_t>(info.Get())) << kEvents[i];
    }
    Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();
    // 0 is the answer when a host was there to be told; the same call gives -1 below, once the
    // parent is gone.
    EXPECT_EQ(window->oncellselect(grid.Get(), info.Get()), 0);

    // A window whose surface has no parent any more: -1, nothing sent.
    host->log.clear();
    (void)SetParent(surface->GetWindowHandle(), nullptr);
    // Stops the test if the window still has a parent, because the -1 results below would then
    // have another cause.
    ASSERT_EQ(GetParent(surface->GetWindowHandle()), nullptr);
    EXPECT_EQ(window->oncellselect(grid.Get(), info.Get()), -1);
    EXPECT_EQ(window->onrbuttondown(grid.Get(), info.Get()), -1);
    EXPECT_EQ(window->OnLButtonDown(surface->GetRootCanvas(), nullptr), -1);
    EXPECT_EQ(window->OnLButtonUp(surface->GetRootCanvas(), nullptr), -1);
    EXPECT_TRUE(host->log.empty());

    // A window of no surface, or of one without a window, finds no host.
    Cy_ObjectPtrT<Cy_CtseFormBaseWnd> loose(new Cy_CtseFormBaseWnd);
    EXPECT_EQ(loose->oncolselect(grid.Get(), info.Get()), -1);
    Cy_ObjectPtrT<Cy_CtseFormBase> bare(new Cy_CtseFormBase);
    // This call ties the window to its surface. bare never went through Init and so has no window
    // whose parent could be the host, which is why the next event still gives -1.
    EXPECT_EQ(loose->OnCreateCanvas(bare.Get(), nullptr), 0);
    EXPECT_EQ(loose->GetPIDFormBase(), bare.Get());
    EXPECT_EQ(loose->onrowselect(grid.Get(), info.Get()), -1);
    // A mouse move answers 1 even without a host, unlike the presses and the grid's events.
    EXPECT_EQ(loose->OnMouseMove(nullptr, nullptr), 1);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(CtseSurface, PressesOnTheGridTellTheHostAndKeysReachNothing)
{
    ASSERT_EQ(InitSurface(300, 200), 1);
    PlaceGrid(Fixture("two_formats.xml"), "f1", 260, 160);
    host->log.clear();
    // Body row 1, real column 1: the grid selects the cell on the press.
    ClickAt(CellCentre(0, 1, 2));
    // 2127 is oncellselect and comes first, so the host already hears of the new selection when
    // the press is reported. 2025 and 2027 are not among the ten events: they are the window's own
    // messages for the left button.
    EXPECT_EQ(host->Sequence(), "2127 2025 2027");
    ASSERT_EQ(host->log.size(), 3u);
    EXPECT_EQ(host->log[0].about, "Cy_DesignGrid");
    EXPECT_EQ(host->log[1].about, "Cy_DesignGrid");
    EXPECT_EQ(host->log[1].info, "WinMsgEventInfo");
    EXPECT_EQ(host->log[2].about, "Cy_DesignGrid");
    // m_nRow is 0 although body row 1 was clicked; the row clicked shows in m_nCell, the index of
    // the cell within the body band.
    EXPECT_EQ(grid->m_current.m_nRow, 0);
    EXPECT_EQ(grid->m_current.m_nCell, design_grid_test::IndexAt(grid->GetDesignBodyBand(), 1, 2));

    // The right button: the component's event, nothing of the window.
    host->log.clear();
    // This lands on another cell than the left click did, yet no 2127 follows: a right press
    // reports no selection.
    ClickAt(CellCentre(0, 0, 1), false, 3);
    EXPECT_EQ(host->Sequence(), "2026");

    // Keys: neither the surface's shortcuts nor a message to the host.
    host->log.clear();
    Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();
    for (UINT key : {UINT(VK_DELETE), UINT(VK_TAB), UINT(VK_ESCAPE)}) {
        plat::headless::KeyDown(key);
        // Each key event is dispatched before the next one. Otherwise the log could be empty
        // merely because the keys were still waiting in the queue.
        Pump(0);
        plat::headless::KeyUp(key);
        Pump(0);
    }
    EXPECT_TRUE(host->log.empty()) << host->Sequence();
    // The grid is still there, so Delete did not remove it from the surface.
    EXPECT_EQ(surface->GetComponentObjectCount(), 1);
    // Called directly with null arguments, the key handlers must answer 0 without looking at them.
    EXPECT_EQ(window->OnKeyDown(nullptr, nullptr), 0);
    EXPECT_EQ(window->OnKeyUp(nullptr, nullptr), 0);
}

}  // namespace ctse_form_base_test
