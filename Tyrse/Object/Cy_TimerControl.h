// Cy_TimerControl: the hidden window whose two timers keep a push
// connection alive. Timer 1 (every "keepalivetime" seconds) sends the next
// keep-alive; timer 2 (60 s after the last reply or data frame) starts both
// again when the server went quiet. A transport's connect replaces the
// window; Reset stops both timers.
//
// The timers belong to the UI thread that made the window: their ticks run
// there, and only there is the window destroyed. The push client object
// keeps the window behind a lock of its own (Cy_PushObjectSession.cpp), so
// that a receive thread stopping the timers never meets a window on its
// way out.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstdint>

class Cy_PushObject;
class Cy_PushTransport;

class Cy_TimerControl : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    enum : UINT { kKeepAliveTimer = 1, kRestartTimer = 2 };
    // The window's creation code: a hidden tool window of no size.
    static constexpr DWORD kCreationCode = 0x1001;

    explicit Cy_TimerControl(Cy_PushObject* object);
    ~Cy_TimerControl() override;
    const char* GetTypeName() const override { return _TypeName(); }
    void* _GetMessageMap() const override;

    // Creates the engine window (creation code 0x1001, no parent) for
    // transport: 0, or -1.
    int32_t CreateFor(Cy_PushTransport* transport);
    // A timer message of the window: timer 1 queues the next keep-alive,
    // timer 2 starts both timers again; other ids are ignored. 0.
    virtual int32_t OnTimer(UINT timerId);

    Cy_PushTransport* GetTransport() const { return m_transport; }

private:
    Cy_PushObject* m_object;
    Cy_PushTransport* m_transport = nullptr;
};
