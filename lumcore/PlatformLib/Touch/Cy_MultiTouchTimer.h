// Cy_MultiTouchTimer: the hidden engine window whose timers drive the
// multi-touch analyser: timer 1 is its 100 ms tick, timers 2 to 999 the
// per-finger hold timers.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_Window.h"

class Cy_TouchGestureAnalyzer;

class Cy_MultiTouchTimer : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    explicit Cy_MultiTouchTimer(Cy_TouchGestureAnalyzer* analyzer) : m_analyzer(analyzer) {}
    const char* GetTypeName() const override;
    void* _GetMessageMap() const override;

    // Timer 1 ticks the analyser; a hold timer is killed first, then run.
    virtual int32_t OnTimer(UINT id);

private:
    Cy_TouchGestureAnalyzer* m_analyzer;  // the analyser owns this window
};
