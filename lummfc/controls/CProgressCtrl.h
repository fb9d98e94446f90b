// CProgressCtrl: the framework's object in front of a "msctls_progress32"
// window; each member sends the window its PBM_ message and answers the
// previous value where the message does.
#pragma once

#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

// Forwards progress bar calls as messages, with the range, position and step held by the window
// and not by this object, so they need a created window. A usual run sets the range, then either
// sets positions directly or sets a step and calls StepIt repeatedly.
class CProgressCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CProgressCtrl)

public:
    CProgressCtrl() = default;

    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Takes the 32-bit route too, so both ends keep their sign and are not packed into one
    // parameter.
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    int SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
    // Moves relative to the current position; a negative nPos survives the cast to WPARAM and back
    // to int.
    int OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
    int SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
    COLORREF SetBarColor(COLORREF clrBar) { return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, clrBar)); }
    COLORREF SetBkColor(COLORREF clrNew) { return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, clrNew)); }
    BOOL SetMarquee(BOOL fMarqueeMode, int nInterval)
    {
        return static_cast<BOOL>(SendMessage(PBM_SETMARQUEE, static_cast<WPARAM>(fMarqueeMode), nInterval));
    }
};
