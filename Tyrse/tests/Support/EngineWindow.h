// The engine window a push client object posts to, for tests whose UI
// thread is their own: the window's part of the platform window that
// matters here (a message of 0x0C00 or above goes to the object in its
// first argument, with the others), a platform global that hands it out
// (and one that also keeps the system-log reports), and the opening and
// closing of the pair on a fresh headless window layer, and the pumping
// of the UI thread's messages.
//
//   Cy_ObjectPtrT<EngineWindowGlobal> global;
//   Cy_ObjectPtrT<EngineWindow> window;
//   ASSERT_NO_FATAL_FAILURE(OpenEngineWindow(global, window));   // SetUp
//   CloseEngineWindow(global, window);                           // TearDown
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tyrse_test {

class EngineWindow : public Cy_Window {
public:
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        if (!IsControlMessage(record->message) || record->code < 0x0C00)
            return Cy_Window::ProcessMessageMap(message, handled);
        auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
        Cy_Object* target = control->parameter > 0 ? control->arguments[0].ToObject() : nullptr;
        if (target) {
            Cy_Variant result;
            target->TranslateObjectMessage(int32_t(record->code), control->arguments + 1, control->parameter - 1,
                                           result);
            handled = 1;
        }
        return 0;
    }
};

class EngineWindowGlobal : public Cy_PlatformGlobal {
public:
    Cy_Window* GetEngineWindow() const override { return window; }
    Cy_Window* window = nullptr;
};

struct SystemReport {
    int fire;
    int32_t code;
    const Cy_Object* source;
    std::string unit;
    std::string text;
};

// Keeps what is written to the system log in place of writing it; the
// receive thread may write too, hence the lock.
class ReportingGlobal : public EngineWindowGlobal {
public:
    void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int,
                       std::span<const Cy_FmtArg> args) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        reported.push_back({fire, code, source, unit ? unit : "", args.empty() ? "" : args[0].s});
    }
    std::vector<SystemReport> Reports()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return reported;
    }

    std::mutex lock;
    std::vector<SystemReport> reported;
};

// Resets the headless window layer, then makes the global and its engine
// window.
template <class Global>
void OpenEngineWindow(Cy_ObjectPtrT<Global>& global, Cy_ObjectPtrT<EngineWindow>& window)
{
    plat::headless::Reset();
    global = new Global;
    window = new EngineWindow;
    ASSERT_EQ(window->Create(0x80000000, 0, 0, 100, 100, nullptr), 1);
    global->window = window.Get();
}

// Once the objects posting to it are gone.
template <class Global>
void CloseEngineWindow(Cy_ObjectPtrT<Global>& global, Cy_ObjectPtrT<EngineWindow>& window)
{
    window->Destroy();
    global->window = nullptr;
    global->Close();
    global.Release();
    window.Release();
    plat::headless::Reset();
}

// Dispatches the UI thread's messages until done holds; false when limitMs
// passed first.
template <class Done>
bool PumpUntil(Done done, int limitMs = 10000)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    MSG msg{};
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tyrse_test
