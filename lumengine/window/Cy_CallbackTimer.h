// A script timer: a native window timer that calls a script function on
// every tick. The window's timer table holds a counted reference to each;
// dropping the last one disposes the function and kills the native timer.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumengine/window/Cy_ScriptFunction.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

class Cy_CallbackTimer : public Cy_Object {
public:
    // Takes fn over (the timer disposes it).
    Cy_CallbackTimer(HWND window, uint32_t id, uint32_t interval, Cy_ScriptFunction fn);
    ~Cy_CallbackTimer() override;

    // Starts the native timer with proc (a running one is killed first);
    // 1 when it started. The timer counts as active either way.
    int Start(TIMERPROC proc);

    HWND hwnd;
    uint32_t id;
    uint32_t interval;
    int32_t active = 0;
    Cy_ScriptFunction function;
};

}  // namespace lumrt
