// The multi-touch analyser's timer window.
#include "lumcore/PlatformLib/Touch/Cy_MultiTouchTimer.h"

#include "lumcore/PlatformLib/Touch/Cy_TouchGestureAnalyzer.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

CY_IMPLEMENT_TYPE(Cy_MultiTouchTimer, Cy_Window, "MultiTouchTimer")

namespace {

int32_t OnTimerRow(Cy_Window* window, Cy_Canvas*, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return static_cast<Cy_MultiTouchTimer*>(window)->OnTimer(static_cast<UINT>(record->wParam));
}

const CY_WINDOW_MSGMAP_ENTRY kTimerMap[] = {
    {CYWM_TIMER, &OnTimerRow},
    {0, nullptr},
};

}  // namespace

const char* Cy_MultiTouchTimer::GetTypeName() const { return _TypeName(); }

void* Cy_MultiTouchTimer::_GetMessageMap() const
{
    return const_cast<CY_WINDOW_MSGMAP_ENTRY*>(kTimerMap);
}

int32_t Cy_MultiTouchTimer::OnTimer(UINT id)
{
    if (!m_analyzer)
        return 0;
    if (id == 1) {
        m_analyzer->OnTick();
    } else if (id >= 2 && id <= 999) {
        ::KillTimer(GetWindowHandle(), id);
        m_analyzer->OnHoldTimer(int32_t(id));
    }
    return 0;
}
