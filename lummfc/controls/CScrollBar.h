// CScrollBar: the framework's object in front of a "ScrollBar" window;
// each member sends the window its SBM_ message.
#pragma once

#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"

// Forwards scroll bar calls as messages, while the window keeps position, range and page. Set the
// range and page before relying on GetScrollLimit, which depends on both: with a maximum of 100
// and a page of 10 it gives 100 - 9 = 91.
class CScrollBar : public CWnd {
    LUM_DECLARE_DYNAMIC(CScrollBar)

public:
    CScrollBar() = default;

    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetScrollPos() const { return static_cast<int>(SendMessage(SBM_GETPOS)); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE)
    {
        return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw));
    }
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const
    {
        SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), reinterpret_cast<LPARAM>(lpMaxPos));
    }
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE)
    {
        // Redrawing is chosen by the message itself, as both parameters are taken up by the range
        // ends.
        SendMessage(bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(nMinPos), nMaxPos);
    }
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE)
    {
        SendMessage(SBM_SETSCROLLINFO, static_cast<WPARAM>(bRedraw), reinterpret_cast<LPARAM>(lpScrollInfo));
        // The message answers the thumb position, not success, so its result is dropped; a
        // position of 0 would otherwise read as failure.
        return TRUE;
    }
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    // The largest position the thumb can reach: max - max(page - 1, 0).
    int GetScrollLimit() const;
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH)
    {
        return static_cast<BOOL>(SendMessage(SBM_ENABLE_ARROWS, nArrowFlags));
    }

};
