// The test tab control's road: canchange, the core's change, onchanged.
#include "tests/doubles/Cy_TestTabComponent.h"

// Puts a logged question before the core's selection change and a logged report after it, so log
// shows the order of steps. Extra-button clicks are logged too, and can move the selection or
// remove pages during the click.
int32_t Cy_TestTabComponent::ChangeTabIndex(int index)
{
    // Built before the core moves the index, so "onchanged 0->2" still shows the old page.
    const std::string step = std::to_string(GetTabIndex()) + "->" + std::to_string(index);
    log.push_back("canchange " + step);
    // Returns 0 just as a successful change does; only the absent "onchanged" entry shows the
    // veto.
    if (veto)
        return 0;
    const int32_t result = Cy_TabComponent::ChangeTabIndex(index);
    if (result == 0)
        log.push_back("onchanged " + step);
    return result;
}

int32_t Cy_TestTabComponent::OnExtraButtonClick(int index, Cy_WinMsgEventInfo*)
{
    log.push_back("extra " + std::to_string(index));
    if (extraSelects >= 0)
        tabIndex = extraSelects;
    if (extraRemovesAll)
        while (GetTabPageCount() > 0)
            (void)RemoveTabIndex(0);
    return 1;
}

int32_t Cy_TestTabComponent::GetButtonSize(Cy_Rect& rect, int index, int flag)
{
    // Pages without a fixed size are measured by the core.
    if (index < 0 || size_t(index) >= sizes.size())
        return Cy_TabComponent::GetButtonSize(rect, index, flag);
    rect.right = rect.left + sizes[size_t(index)].cx;
    rect.bottom = rect.top + sizes[size_t(index)].cy;
    return 0;
}
