// The scene the design grid's window tests build: the grid library's
// scene (a window holding a form, the component and grid libraries loaded)
// with one design grid on a canvas of its own, loaded from a fixture and
// painted; injected input through the application's loop; and the
// comparison of what the window shows with a reference picture of this
// library (LUM_UPDATE_REFERENCES=1 writes the picture instead).
#pragma once

#include "DesignGridFixture_p.h"

#include "lumsheet/tests/Paint/GridScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"


#include <chrono>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace design_grid_scene {

class DesignGridScene : public grid_scene::GridScene {
protected:
    static constexpr int kLeft = 10, kTop = 10;

    // The IDE runs with the process's design mode on: a grid's format view
    // then shows one record of its format.
    void SetUp() override
    {
        grid_scene::GridScene::SetUp();
        CySetDesignMode(1);
    }

    void TearDown() override
    {
        CySetDesignMode(0);
        if (grid)
            grid->Destroy();
        grid = nullptr;
        grid_scene::GridScene::TearDown();
    }

    // The grid library's scene with an empty form, and in it one design
    // grid at (10, 10), width by height, loaded from the fixture's text and
    // painted.
    void Build(int width, int height, const std::string& contents, const char* formatId = "", int gridWidth = 0,
               int gridHeight = 0, const std::string& layout = "")
    {
        grid_scene::GridScene::Build(width, height, layout);
        if (HasFatalFailure())
            return;
        grid = new Cy_DesignGrid;
        grid->SetPlatformGlobal(m_global);
        ASSERT_GE(form->AddChild("design", grid.Get()), 0);
        grid->SetParentObject(form.Get());
        ASSERT_NE(grid->CreateComponentCanvas(grid.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
        grid->statusFlags |= CY_COMPONENT_CREATED;
        (void)grid->OnCreated();
        grid->MovePosition(Cy_Rect(kLeft, kTop, kLeft + (gridWidth ? gridWidth : width - 2 * kLeft),
                                   kTop + (gridHeight ? gridHeight : height - 2 * kTop)));
        ASSERT_EQ(grid->LoadDesignContents(Cy_XString(contents.c_str()), Cy_XString(formatId)), 0);
        PaintAll();
    }

    // The application's loop: each message is offered to the canvases
    // under its target before it is dispatched.
    void Loop()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd && Window()->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // On the GTK back end input comes from the X server: xdotool moves and
    // presses the real pointer (the window sits at the screen's origin).
    static bool OnX() { return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0; }
    static bool XInput(const std::vector<std::string>& arguments) { return design_grid_test::XInput(arguments); }
    static bool HaveXInput() { return OnX() && std::getenv("DISPLAY") && XInput({"getmouselocation"}); }
    // Runs the window's blocking loop, as a program's loop reads the
    // display's events, until done answers true (checked at each tick of a
    // 20 ms timer), at most five seconds.
    bool PumpUntil(const std::function<bool()>& done)
    {
        constexpr UINT_PTR kTick = 4243;
        const HWND hwnd = Window()->GetWindowHandle();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        SetTimer(hwnd, kTick, 20, nullptr);
        bool reached = done();
        MSG msg{};
        while (!reached && std::chrono::steady_clock::now() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kTick) {
                reached = done();
                continue;
            }
            if (msg.hwnd && Window()->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(hwnd, kTick);
        return reached;
    }
    // The window mapped and placed on the X server: the loop runs for half
    // a second (the server tells of no moment when both are done).
    void LetTheWindowMap()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        (void)PumpUntil([&] { return std::chrono::steady_clock::now() >= until; });
    }
    // A click at a window point by the back end's own input; on X, then
    // the loop runs until until answers true.
    void ClickAt(Cy_Point at, const std::function<bool()>& until)
    {
        if (!OnX()) {
            Click(at);
            return;
        }
        ASSERT_TRUE(XInput({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}));
        EXPECT_TRUE(PumpUntil(until)) << "no answer to the click at " << at.x << "," << at.y;
    }
    // A drag from a window point by dx, in steps, on either back end.
    void DragBy(Cy_Point from, int dx, const std::function<bool()>& until)
    {
        if (!OnX()) {
            Drag(from, Cy_Point(from.x + dx, from.y));
            return;
        }
        std::vector<std::string> steps{"mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown", "1"};
        for (int step = 1; step <= 4; ++step)
            for (const std::string& a : {std::string("mousemove"), std::to_string(from.x + dx * step / 4),
                                         std::to_string(from.y), std::string("sleep"), std::string("0.05")})
                steps.push_back(a);
        steps.insert(steps.end(), {"mouseup", "1"});
        ASSERT_TRUE(XInput(steps));
        EXPECT_TRUE(PumpUntil(until)) << "no answer to the drag";
        PaintAll();
    }

    // A press and release at a window point, later on the clock than the
    // one before so that no two make a double click.
    void Click(Cy_Point at, bool shift = false)
    {
        plat::headless::AdvanceClock(1000);
        if (shift)
            plat::headless::KeyDown(VK_SHIFT);
        plat::headless::MouseMove(at.x, at.y);
        Loop();
        plat::headless::MouseDown(at.x, at.y);
        Loop();
        plat::headless::MouseUp(at.x, at.y);
        Loop();
        if (shift)
            plat::headless::KeyUp(VK_SHIFT);
        Loop();
    }

    // A press at from, moves to to in steps, and (unless held) the release.
    void Drag(Cy_Point from, Cy_Point to, bool release = true)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(from.x, from.y);
        Loop();
        plat::headless::MouseDown(from.x, from.y);
        Loop();
        for (int step = 1; step <= 3; ++step) {
            plat::headless::MouseMove(from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3);
            Loop();
        }
        if (release) {
            plat::headless::MouseUp(to.x, to.y);
            Loop();
        }
        PaintAll();
    }

    void Key(UINT key, bool shift = false)
    {
        if (shift)
            plat::headless::KeyDown(VK_SHIFT);
        Loop();
        plat::headless::KeyDown(key);
        Loop();
        plat::headless::KeyUp(key);
        Loop();
        if (shift)
            plat::headless::KeyUp(VK_SHIFT);
        Loop();
    }

    // The window point of a design column's right edge, in the label row.
    Cy_Point ColumnDivider(int col) const
    {
        int x = kLeft;
        for (int c = 0; c <= col; ++c)
            x += grid->GetDesignCols()->GetSize(c);
        return Cy_Point(x - 1, kTop + grid->GetDesignRows()->GetSize(0) / 2);
    }

    // The centre of a design cell (band code, row in the band, column).
    Cy_Point CellCentre(int32_t band, int row, int col) const
    {
        return design_grid_test::CellCentre(*grid, Cy_Point(kLeft, kTop), band, row, col);
    }

    // The window against the reference picture of tests/scenes.
    void CompareWith(const char* scene)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference = std::string(LUM_SHEETDESIGN_SCENES) + "/" + scene + ".png";
        const char* update = std::getenv("LUM_UPDATE_REFERENCES");
        if (update && std::string(update) == "1") {
            std::ofstream(reference, std::ios::binary | std::ios::trunc) << png;
            return;
        }
        if (const char* save = std::getenv("LUM_GRID_SCENE_SAVE"))
            std::ofstream(std::string(save) + "/" + scene + ".png", std::ios::binary | std::ios::trunc) << png;
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(std::string(scene) + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << scene
                          << "-actual.png";
        }
    }

    Cy_ObjectPtrT<Cy_DesignGrid> grid;
};

}  // namespace design_grid_scene
