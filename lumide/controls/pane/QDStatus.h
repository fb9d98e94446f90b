// CQDStatus: the status-flag word that panes, the application object, the
// main frame and the view and pane managers carry beside their main base.
// The meaning of each bit belongs to the holder; the word only knows how to
// change and whether a change happened, so a holder runs its change hooks
// only when a bit really moved.
#pragma once

#include "platform/window/WinDef.h"

class CQDStatus {
public:
    CQDStatus() = default;

    // The word becomes (word & ~remove) | add; a bit named in both ends set.
    // 1 when the word changed, 0 (and nothing stored) when it did not.
    int ModifyStatus(UINT add, UINT remove)
    {
        const UINT next = (m_nStatus & ~remove) | add;
        if (next == m_nStatus)
            return 0;
        m_nStatus = next;
        return 1;
    }
    UINT GetStatus() const { return m_nStatus; }

protected:
    UINT m_nStatus = 0;
};
