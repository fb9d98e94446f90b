// A scene for engine-window tests on the headless window layer: windows
// with a root container canvas, child canvases with components that log
// every engine message they receive into one shared log, and a pump that
// runs the thread's queue dry.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cy_window_test {

struct LogEntry {
    std::string canvas;
    uint32_t code;
    bool operator==(const LogEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LogEntry& entry)
{
    return out << entry.canvas << ":" << entry.code;
}

// A component that logs (its name, code) for every record its canvas hands
// it and then runs the test's reaction, if any.
class LogComponent : public Cy_Component {
public:
    LogComponent(std::string name, std::vector<LogEntry>* log) : m_name(std::move(name)), m_log(log) {}

    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        handled = 0;
        if (m_log)
            m_log->push_back({m_name, record->code});
        last = *record;
        if (record->size >= sizeof(CY_WINMSG_DRAG_ARG))
            lastDrag = *static_cast<CY_WINMSG_DRAG_ARG*>(record);
        if (record->size == sizeof(CY_WINMSG_FOCUS_ARG))
            lastFocus = *static_cast<CY_WINMSG_FOCUS_ARG*>(record);
        if (onMessage)
            onMessage(record, handled);
        return 0;
    }

    const std::string& Name() const { return m_name; }
    std::function<void(CY_WINDOW_MESSAGE_ARGUMENT*, int&)> onMessage;
    CY_WINDOW_MESSAGE_ARGUMENT last;
    CY_WINMSG_DRAG_ARG lastDrag;  // the last record in the drag form
    CY_WINMSG_FOCUS_ARG lastFocus;  // the last record in the focus form

private:
    std::string m_name;
    std::vector<LogEntry>* m_log;
};

// An object whose canvas is given: what engine timers are keyed by.
class CanvasOwner : public Cy_Object {
public:
    explicit CanvasOwner(Cy_Canvas* canvas) : m_canvas(canvas) {}
    Cy_Object* GetCanvas() override { return m_canvas; }

private:
    Cy_Canvas* m_canvas;
};

class WindowScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_global = new Cy_PlatformGlobal();
        m_global->AddRef();
    }

    void TearDown() override
    {
        for (auto& window : m_windows)
            window->Destroy();
        Pump();
        for (auto& window : m_windows)
            window->DetachCanvas();
        m_windows.clear();
        for (auto& canvas : m_canvases)
            canvas->AttachObject(nullptr);
        m_canvases.clear();
        m_components.clear();
        m_global->Release();
        plat::headless::Reset();
    }

    // A window at screen (x, y) whose root container canvas belongs to a
    // component named name.
    Cy_Window* MakeWindow(const std::string& name, int x, int y, int width, int height, DWORD flags = 0)
    {
        Cy_ContainerCanvas* root = new Cy_ContainerCanvas();
        LogComponent* component = Component(name);
        root->Create(component, nullptr, nullptr, Cy_Rect(0, 0, width, height), 0, CY_CANVAS_FOCUSACCEPT);
        Keep(root, component);
        Cy_Window* window = new Cy_Window();
        m_windows.emplace_back(window);
        window->AttachCanvas(root, 0);
        EXPECT_EQ(window->Create(0x10000000 | 0x80000000 | flags, x, y, width, height, nullptr), 1);
        Pump();
        m_log.clear();
        return window;
    }

    // A canvas (a container when container is set) inside parent, at rect
    // in the parent's client coordinates.
    Cy_Canvas* AddCanvas(const std::string& name, Cy_Canvas* parent, const Cy_Rect& rect, bool container = true)
    {
        Cy_Canvas* canvas = container ? new Cy_ContainerCanvas() : new Cy_Canvas();
        LogComponent* component = Component(name);
        Keep(canvas, component);
        canvas->Create(component, parent, nullptr, rect, 0, CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP);
        m_log.clear();
        return canvas;
    }

    LogComponent* Component(const std::string& name)
    {
        auto* component = new LogComponent(name, &m_log);
        component->SetPlatformGlobal(m_global);
        m_components.emplace_back(component);
        return component;
    }

    LogComponent* ComponentOf(Cy_Canvas* canvas)
    {
        return static_cast<LogComponent*>(canvas->GetAttachedObject());
    }

    // Runs every message the thread has, without blocking.
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // The codes the named canvas received, in order.
    std::vector<uint32_t> CodesOf(const std::string& name) const
    {
        std::vector<uint32_t> codes;
        for (const LogEntry& entry : m_log)
            if (entry.canvas == name)
                codes.push_back(entry.code);
        return codes;
    }

    // The log entries with one of the given codes, in order.
    std::vector<LogEntry> Only(std::initializer_list<uint32_t> codes) const
    {
        std::vector<LogEntry> out;
        for (const LogEntry& entry : m_log)
            for (uint32_t code : codes)
                if (entry.code == code)
                    out.push_back(entry);
        return out;
    }

    Cy_PlatformGlobal* m_global = nullptr;
    std::vector<LogEntry> m_log;

private:
    void Keep(Cy_Canvas* canvas, LogComponent* component)
    {
        m_canvases.emplace_back(canvas);
        (void)component;
    }

    std::vector<Cy_ObjectPtrT<Cy_Window>> m_windows;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> m_canvases;
    std::vector<Cy_ObjectPtrT<LogComponent>> m_components;
};

}  // namespace cy_window_test
