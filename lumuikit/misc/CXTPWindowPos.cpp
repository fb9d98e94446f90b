// A frame's placement in the profile.
#include "lumuikit/misc/CXTPWindowPos.h"

#include "lumuikit/misc/WorkArea.h"
#include "lummfc/frame/CAppLink.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/WindowPlacementRecord.h"
#include "lummfc/window/CWnd.h"

// Carries a window's placement between the live window, this object (itself a WINDOWPLACEMENT) and
// the application's profile. The window forms build on the profile forms: loading reads the
// record, corrects its rectangle, then moves and shows the window; saving fills the object from
// the window, then encodes it. The object's own fields are the working copy in both directions.
CXTPWindowPos::CXTPWindowPos() : WINDOWPLACEMENT{}
{
    length = sizeof(WINDOWPLACEMENT);
}

BOOL CXTPWindowPos::LoadWindowPos(LPCWSTR lpszWindowName, LPCWSTR lpszSection)
{
    // Read into a local first, so a failed load leaves this object's placement as it was.
    WINDOWPLACEMENT stored{};
    if (!CFrameWnd::LoadWindowPlacement(lpszSection, lpszWindowName, stored))
        return FALSE;
    static_cast<WINDOWPLACEMENT&>(*this) = stored;
    rcNormalPosition = lumuikit::BringOntoScreen(rcNormalPosition);
    return TRUE;
}

BOOL CXTPWindowPos::LoadWindowPos(CWnd* pWnd, LPCWSTR lpszWindowName, LPCWSTR lpszSection)
{
    if (!LoadWindowPos(lpszWindowName, lpszSection))
        return FALSE;
    // The placement is already loaded at this point: FALSE for a missing window still leaves it in
    // this object.
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    const RECT& r = rcNormalPosition;
    pWnd->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // A window stored minimised comes back restored; one stored hidden
    // keeps its own visibility.
    const bool minimised = showCmd == SW_SHOWMINIMIZED || showCmd == SW_MINIMIZE || showCmd == SW_SHOWMINNOACTIVE;
    const UINT show = minimised ? static_cast<UINT>(SW_SHOWNORMAL) : showCmd;
    if (show != SW_HIDE)
        pWnd->ShowWindow(static_cast<int>(show));
    return TRUE;
}

BOOL CXTPWindowPos::SaveWindowPos(LPCWSTR lpszWindowName, LPCWSTR lpszSection)
{
    CAppLink* app = CAppLink::Get();
    if (app == nullptr)
        return FALSE;
    length = sizeof(WINDOWPLACEMENT);
    const std::vector<BYTE> bytes = EncodeWindowPlacement(*this);
    return app->WriteProfileBinary(lpszSection, lpszWindowName, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CXTPWindowPos::SaveWindowPos(CWnd* pWnd, LPCWSTR lpszWindowName, LPCWSTR lpszSection)
{
    if (pWnd == nullptr || !::GetWindowPlacement(pWnd->GetSafeHwnd(), this))
        return FALSE;
    return SaveWindowPos(lpszWindowName, lpszSection);
}
