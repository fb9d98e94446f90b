// CStatic: the framework's object in front of a "Static" window: text,
// a bitmap (SS_BITMAP) or an icon (SS_ICON).
#pragma once

#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

// Shows fixed content in a window, with set and get pairs for its picture. Each setter hands back
// the previous handle, which lets the caller release a picture it owns once it is replaced.
class CStatic : public CWnd {
    LUM_DECLARE_DYNAMIC(CStatic)

public:
    CStatic() = default;

    using CWnd::Create;
    // Controls left at the default share one id, so pass nID for a static that must be found by
    // id.
    virtual BOOL Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    HBITMAP SetBitmap(HBITMAP hBitmap)
    {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
    }
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
    HICON SetIcon(HICON hIcon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon))); }
    HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }

    // Virtual so that a derived class can do the painting.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
