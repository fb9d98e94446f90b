// A scene for the container tests on the headless window layer: one engine
// window whose root container canvas belongs to a plain component, a
// platform global for the components placed in it, and a pump that runs
// the thread's queue dry.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace cy_container_test {

class ContainerScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // On a back end with a screen (the scenes run again on GTK) there
        // is nothing to draw on without a display.
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        plat::headless::Reset();
        global = new Cy_PlatformGlobal();
        rootComponent = new Cy_Component();
        rootComponent->SetPlatformGlobal(global.Get());
        root = new Cy_ContainerCanvas();
        root->Create(rootComponent.Get(), nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, 0);
        window = new Cy_Window();
        window->AttachCanvas(root.Get(), 0);
        ASSERT_EQ(window->Create(0x10000000 | 0x80000000, 0, 0, kWidth, kHeight, nullptr), 1);
        Pump();
    }
    void TearDown() override
    {
        if (!window)
            return;  // skipped
        window->Destroy();
        Pump();
        window->DetachCanvas();
        root->AttachObject(nullptr);
        window.Release();
        root.Release();
        rootComponent.Release();
        global.Release();
        plat::headless::Reset();
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global;
    Cy_ObjectPtrT<Cy_Component> rootComponent;
    Cy_ObjectPtrT<Cy_ContainerCanvas> root;
    Cy_ObjectPtrT<Cy_Window> window;
};

}  // namespace cy_container_test
