// CSpinButtonCtrl: the framework's object in front of a "msctls_updown32"
// window; each member sends the window its UDM_ message.
#pragma once

#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

// Forwards up-down calls as messages and lets the window hold range, position and base. The range
// methods share the 32-bit messages, while positions come in a 16-bit and a 32-bit pair, so the
// pair must suit the range in use. A buddy is another window tied to the control, handed in and
// out as a CWnd.
class CSpinButtonCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl() = default;

    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
    void GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }
    void GetRange32(int& lower, int& upper) const
    {
        // The window writes through the two addresses, so the call must finish before the
        // references go out of scope; SendMessage waits for that.
        SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
    // The cast keeps only 16 bits: 40000 would become -25536. Use SetPos32 for values outside
    // -32768 to 32767.
    int SetPos(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, static_cast<SHORT>(nPos))); }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
    int SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
    int GetPos32(BOOL* lpbError = nullptr) const
    {
        return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
    }
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // nAccel is the number of entries at pAccel, not an index.
    BOOL SetAccel(int nAccel, UDACCEL* pAccel)
    {
        return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
    }
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const
    {
        return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
    }
    int SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase))); }
    UINT GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
};
