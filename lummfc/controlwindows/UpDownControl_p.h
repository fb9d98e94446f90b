// The state behind a "msctls_updown32" window (see UpDownControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/MessageTable_p.h"

#include <string>
#include <vector>

namespace lummfc::controls {

class UpDownControl : public ControlBase {
public:
    explicit UpDownControl(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // A key the buddy passed on (UDS_ARROWKEYS); true when taken.
    bool BuddyKey(UINT message, WPARAM key);
    HWND Buddy() const { return m_buddy; }

private:
    // The members of the message table (UpDownControl.cpp).
    LRESULT OnCreate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRange32(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRange32(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPos(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPos(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPos32(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBuddy(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBuddy(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetAccel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAccel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBase(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBase(UINT message, WPARAM wParam, LPARAM lParam);

    bool Horizontal() const { return (Style() & UDS_HORZ) != 0; }
    HWND SetBuddy(HWND buddy);
    void Align();
    // Gives an aligned buddy back its place (a buddy guessed wrongly).
    void RestoreBuddyPlace();
    void ShowInBuddy();
    int ReadBuddy(bool* failed);
    // One step: asks the parent (UDN_DELTAPOS), moves, shows it in the
    // buddy and tells WM_VSCROLL / WM_HSCROLL with SB_THUMBPOSITION.
    bool Step(int direction);
    int Increment() const;
    int Clamp(int pos) const;
    void Paint();

    int m_low = 100;  // Win32's default range runs from 100 down to 0
    int m_high = 0;
    int m_pos = 0;
    int m_base = 10;
    HWND m_buddy = nullptr;
    std::vector<UDACCEL> m_accel;
    bool m_autoBuddyOnTop = false;  // the buddy was guessed with this window on top
    RECT m_buddyPlace{};  // the buddy's place before Align narrowed it
    bool m_buddyMoved = false;
    std::u16string m_guessedText;  // the guessed buddy's text before it showed a number
    int m_pressed = 0;  // +1 the up (or right) half, -1 the other
    DWORD m_pressStart = 0;
};

}  // namespace lummfc::controls
