// A pane floated by dragging its caption and docked back, as a user does
// it: on the headless back end by scripted input, on GTK under an X
// display by real input made with xdotool (skipped without a display or
// xdotool). The floating group is a caption-less popup of its own, which
// the screen shows above the frame; let go near the frame's left edge, it
// docks there and the popup goes.
#include "DockingScene.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace DockingDisplayTest_ns {

using namespace docking_scene;
namespace dk = lumuikit::docking;

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

class DockingDisplay : public DockingScene {
protected:
    // Serves the messages until done() holds: on GTK the X events come in
    // while the thread waits (a thread timer bounds each wait), for at
    // most ten seconds; headless input is queued already.
    void PumpUntil(const std::function<bool()>& done)
    {
        if (!OnGtk()) {
            Pump();
            return;
        }
        const UINT_PTR tick = SetTimer(nullptr, 0, 20, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        MSG msg;
        while (!done() && std::chrono::steady_clock::now() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(nullptr, tick);
    }
    // Presses at from, moves through the points and lets go at the last.
    void Drag(POINT from, std::initializer_list<POINT> through, const std::function<bool()>& done)
    {
        if (OnGtk()) {
            std::string command = "xdotool mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                                  " mousedown 1";
            for (POINT p : through)
                command += " sleep 0.1 mousemove " + std::to_string(p.x) + " " + std::to_string(p.y);
            command += " sleep 0.1 mouseup 1 >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0);
        } else {
            plat::headless::MouseDown(from.x, from.y);
            Pump();
            for (POINT p : through) {
                plat::headless::MouseMove(p.x, p.y);
                Pump();
            }
            const POINT last = *(through.end() - 1);
            plat::headless::MouseUp(last.x, last.y);
        }
        PumpUntil(done);
    }
};

TEST_F(DockingDisplay, APaneFloatedByItsCaptionDocksBackAtTheEdge)
{
    if (OnGtk() && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing";
    frame->SetWindowPos(nullptr, 60, 60, 800, 600, SWP_NOZORDER);
    manager->SetTheme(xtpPaneThemeOffice2013);
    CXTPDockingPane* pane = manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    manager->CreatePane(3903, CRect(0, 0, 200, 150), xtpPaneDockBottom);
    pane->Attach(MakePaneWindow(3901));
    // The X server maps and shows the windows before any input reaches
    // them.
    if (OnGtk()) {
        const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        PumpUntil([&] { return std::chrono::steady_clock::now() > settle; });
    }

    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    POINT grip{40, 10};
    ::ClientToScreen(group->GetSafeHwnd(), &grip);
    const POINT away{grip.x + 250, grip.y + 120};
    Drag(grip, {{grip.x + 20, grip.y + 10}, away}, [&] { return pane->IsFloating() != FALSE; });
    ASSERT_TRUE(pane->IsFloating());
    CXTPDockingPaneMiniWnd* floating = manager->GetFloatingFrame(pane);
    ASSERT_NE(nullptr, floating);
    const HWND popup = floating->GetSafeHwnd();
    EXPECT_TRUE(floating->GetStyle() & WS_POPUP);
    EXPECT_FALSE(floating->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(floating->IsWindowVisible());
    CRect at;
    floating->GetWindowRect(&at);
    EXPECT_EQ(away.x - 40, at.left) << "the popup stands where the caption was let go";
    // What the screen shows of it: the theme's ground around its group.
    plat::WindowPixels shown;
    PumpUntil([&] { return plat::ReadWindowPixels(popup, &shown) && shown.width > 2; });
    ASSERT_TRUE(plat::ReadWindowPixels(popup, &shown));
    ASSERT_GT(shown.width, 2);
    const uint8_t* corner = shown.bgra.data() + (static_cast<size_t>(1) * shown.width + 1) * 4;
    EXPECT_EQ(88, corner[2]);
    EXPECT_EQ(88, corner[1]);
    EXPECT_EQ(91, corner[0]);

    // Its caption dragged to the frame's left edge docks it there.
    group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    POINT again{40, 10};
    ::ClientToScreen(group->GetSafeHwnd(), &again);
    EXPECT_EQ(group->GetSafeHwnd(), ::WindowFromPoint(again)) << "the popup lies above its frame";
    POINT edge{5, 250};
    ::ClientToScreen(frame->GetSafeHwnd(), &edge);
    Drag(again, {{again.x - 30, again.y}, edge}, [&] { return pane->IsFloating() == FALSE; });
    EXPECT_FALSE(pane->IsFloating());
    const dk::PanePlace place = dk::Locate(manager->GetArrangement(), 3901);
    ASSERT_EQ(dk::PaneState::Docked, place.state);
    EXPECT_EQ(xtpPaneDockLeft, manager->GetArrangement().strips[place.index].side);
    EXPECT_EQ(nullptr, manager->GetFloatingFrame(pane));
    EXPECT_FALSE(::IsWindow(popup) && ::IsWindowVisible(popup)) << "the popup went";
}

}  // namespace DockingDisplayTest_ns
