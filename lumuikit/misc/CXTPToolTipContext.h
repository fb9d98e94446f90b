// The kit's tooltip context: how a kit window's OnToolHitTest describes the
// tool under the mouse to the framework's tooltip control. The text is kept
// by the context until the next FillInToolInfo on the thread (the tooltip
// control copies it when it adds the tool), so the caller's string may be a
// temporary. The second form also keeps a title, a description and the
// image manager a richer tip draws from; the plain tip shows the text.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

class CXTPImageManager;

class CXTPToolTipContext {
public:
    // Fills the tool: the window, the id nHit, the rectangle and the text.
    static void FillInToolInfo(TOOLINFO* pTI, HWND hWnd, CRect rect, INT_PTR nHit, const CString& strTip);
    static void FillInToolInfo(TOOLINFO* pTI, HWND hWnd, CRect rect, INT_PTR nHit, const CString& strTip,
                               const CString& strTitle, const CString& strDescription,
                               CXTPImageManager* pImageManager);

    // What the last FillInToolInfo on this thread kept.
    static CString GetLastText();
    static CString GetLastTitle();
    static CString GetLastDescription();
    static CXTPImageManager* GetLastImageManager();
};
