// What the window layer's tests share: a fixture that resets the headless
// layer around each test, a window class whose procedure records the
// messages it gets, and small helpers to create windows and pump queues.
#pragma once

#include "platform/error/LastError.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace wintest {

struct Msg {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Msg& o) const
    {
        return hwnd == o.hwnd && message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Msg& m)
{
    return os << "{" << m.hwnd << ", 0x" << std::hex << m.message << ", 0x" << m.wParam << ", 0x" << m.lParam
              << std::dec << "}";
}

// The messages the recording procedure saw, from any thread.
class Recorder {
public:
    void Add(const Msg& m)
    {
        std::lock_guard<std::mutex> held(lock_);
        log_.push_back(m);
    }
    // The recorded messages whose numbers are in `only`, in order; all of
    // them when `only` is empty.
    std::vector<Msg> Take(const std::set<UINT>& only = {})
    {
        std::lock_guard<std::mutex> held(lock_);
        std::vector<Msg> out;
        for (const Msg& m : log_) {
            if (only.empty() || only.count(m.message) > 0) {
                out.push_back(m);
            }
        }
        log_.clear();
        return out;
    }
    std::vector<UINT> Numbers(const std::set<UINT>& only = {})
    {
        std::vector<UINT> out;
        for (const Msg& m : Take(only)) {
            out.push_back(m.message);
        }
        return out;
    }

private:
    std::mutex lock_;
    std::vector<Msg> log_;
};

inline Recorder& Log()
{
    static Recorder recorder;
    return recorder;
}

// Tests may take over a message: a handler that returns true answers it
// with `result` instead of DefWindowProcW.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& result)>;
inline Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}

inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Log().Add(Msg{hwnd, message, wParam, lParam});
    LRESULT result = 0;
    if (CurrentHandler() && CurrentHandler()(hwnd, message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

inline constexpr const char16_t* kClass = u"LayerTestWindow";
inline constexpr const char16_t* kDblClass = u"LayerTestDblWindow";

// Classes stay registered across tests, as they do across a process.
inline void RegisterClasses()
{
    static bool done = [] {
        for (const char16_t* name : {kClass, kDblClass}) {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.style = name == kDblClass ? UINT{CS_DBLCLKS} : UINT{0};
            wc.lpfnWndProc = RecordingProc;
            wc.cbWndExtra = 16;
            wc.lpszClassName = name;
            if (RegisterClassExW(&wc) == 0) {
                return false;
            }
        }
        return true;
    }();
    ASSERT_TRUE(done);
}

inline HWND Top(int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE, const char16_t* cls = kClass,
                HWND owner = nullptr)
{
    return CreateWindowExW(0, cls, u"", style, x, y, w, h, owner, nullptr, nullptr, nullptr);
}

inline HWND Child(HWND parent, int x, int y, int w, int h, DWORD extra = WS_VISIBLE)
{
    return CreateWindowExW(0, kClass, u"", WS_CHILD | extra, x, y, w, h, parent, nullptr, nullptr, nullptr);
}

// Takes and dispatches every message that is there now, without blocking;
// answers the messages taken.
inline std::vector<MSG> Pump()
{
    std::vector<MSG> taken;
    MSG m{};
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            break;
        }
        taken.push_back(m);
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return taken;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        RegisterClasses();
        CurrentHandler() = nullptr;
        Log().Take();
    }
    void TearDown() override
    {
        CurrentHandler() = nullptr;
        plat::headless::Reset();
        Log().Take();
    }
};

}  // namespace wintest
