// Cy_TimerControl: the hidden window whose two timers keep a push
// connection alive. Timer 1 (every "keepalivetime" seconds) sends the next
// keep-alive; timer 2 (60 s after the last reply or data frame) starts both
// again when the server went quiet. A transport's connect replaces the
// window; Reset stops both timers.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstdint>

class Cy_PushObject;
class Cy_PushTransport;

class Cy_TimerControl : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    enum : UINT { kKeepAliveTimer = 1, kRestartTimer = 2 };

    explicit Cy_TimerControl(Cy_PushObject* object);
    ~Cy_TimerControl() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Creates the engine window (creation code 0x1001, no parent) for
    // transport: 0, or -1.
    int32_t CreateFor(Cy_PushTransport* transport);
    // A timer message of the window: timer 1 or 2.
    virtual int32_t OnTimer(UINT timerId);

    Cy_PushTransport* GetTransport() const { return m_transport; }

private:
    Cy_PushObject* m_object;
    Cy_PushTransport* m_transport = nullptr;
};
