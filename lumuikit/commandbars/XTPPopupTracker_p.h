// The loop that tracks open popup bars (see CXTPPopupBar.h for what the
// user can do). One tracker runs at a time a thread unless a popup asks for
// a recursive one (TPM_RECURSE); the trackers nest on the thread's stack.
//
// The open bars form a chain: bar 0 drops from the origin (a docked bar's
// popup control) or shows at a point; bar i + 1 drops from a popup control
// of bar i. The tracker holds a reference to each open bar and to the
// chosen control, so a handler that releases them meanwhile does not pull
// them from under the loop.
#pragma once

#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/gdi/CGeometry.h"
#include "lumstrings/strings/CString.h"

#include <vector>

class CCmdTarget;
class CWnd;
class CXTPCommandBar;
class CXTPControl;
class CXTPControlPopup;
class CXTPPopupBar;

struct XTPPopupTracker {
    // hOwner gets the commands; pOrigin is the docked bar the first popup
    // drops from (null for a popup shown at a point).
    XTPPopupTracker(HWND hOwner, UINT nFlags, CXTPCommandBar* pOrigin);
    ~XTPPopupTracker();
    XTPPopupTracker(const XTPPopupTracker&) = delete;
    XTPPopupTracker& operator=(const XTPPopupTracker&) = delete;

    // The innermost tracker of the thread, or null.
    static XTPPopupTracker* Current();
    // Drops pControl's drop-down from its docked bar and tracks it; the
    // command chosen is sent to the bar's site. The command (0 for none);
    // pOpened (if given) tells whether the drop-down opened at all.
    static UINT TrackFromDockedBar(CXTPControlPopup* pControl, BOOL bKeyboard, BOOL* pOpened = nullptr);

    // Brings pBar's controls up to date through the owner's routing and
    // shows it at pt (screen), away from rcExclude; FALSE when its window
    // cannot be made.
    BOOL OpenAt(CXTPPopupBar* pBar, CPoint pt, LPCRECT rcExclude);
    // Opens pControl's drop-down after the bars above it (the control
    // lies in an open bar, or in the origin).
    BOOL OpenFrom(CXTPControlPopup* pControl, BOOL bSelectFirst);
    // Closes the open bars from level on.
    void CloseFrom(size_t level);
    // Runs until a command is chosen or the tracking ends; the command id
    // (0 for none).
    UINT Run();
    // Ends with the control (its id).
    void Choose(CXTPControl* pControl);
    void Cancel();

    HWND m_hOwner;
    UINT m_nFlags;
    CXTPCommandBar* m_pOrigin;
    std::vector<CXTPPopupBar*> m_open;
    CXTPControl* m_pChosen = nullptr;
    // A press in customise mode was handed to its control: the release
    // that follows does nothing more.
    bool m_bCustomizePress = false;
    bool m_bDone = false;
    XTPPopupTracker* m_pOuter;

private:
    // Which open bar (index) lies under a screen point; -1 none.
    int BarAt(CPoint screen) const;
    bool OnMouse(UINT message, CPoint screen);
    // A mouse message outside every open bar (over the origin, or away).
    bool OnMouseOutside(UINT message, CPoint screen);
    // A mouse message over open bar `level`.
    bool OnMouseInBar(size_t level, UINT message, CPoint screen);
    bool OnKey(UINT nChar);
    bool OnChar(char16_t ch);
    // The origin's popup control under a screen point, or null.
    CXTPControlPopup* OriginPopupAt(CPoint screen) const;
    // Moves to the origin's neighbouring popup control (nStep +1 or -1).
    void SwitchOrigin(int nStep);
    bool Alive() const;
    // The routing that updates the controls: the owner, then its frame.
    void UpdateBar(CXTPPopupBar* pBar);
};

// A text as a caption that shows it as it is ("&" doubled, no mnemonic).
CString XTPEscapeMnemonics(const CString& text);

// The index of the control whose caption marks ch as its mnemonic ("&x",
// any case) in pBar, or -1.
int XTPFindMnemonic(const CXTPCommandBar* pBar, char16_t ch);
