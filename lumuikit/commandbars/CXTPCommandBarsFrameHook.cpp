// The frame hook's state.
#include "lumuikit/commandbars/CXTPCommandBarsFrameHook.h"

// Stores the bars pointer without owning it; the theme counts as on while it is non-null.
CXTPCommandBarsFrameHook::CXTPCommandBarsFrameHook() = default;
CXTPCommandBarsFrameHook::~CXTPCommandBarsFrameHook() = default;

void CXTPCommandBarsFrameHook::EnableFrameTheme(CXTPCommandBars* pCommandBars)
{
    m_pCommandBars = pCommandBars;
}
