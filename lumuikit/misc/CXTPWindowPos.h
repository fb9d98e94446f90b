// A frame window's position kept in the application's profile: the
// placement (show state, the normal rectangle) saved when the frame closes
// and read when it starts, in our own versioned form under a section of
// the profile (the framework's placement record, as its frames keep
// theirs). A rectangle that lies off every monitor is brought back onto
// the primary monitor's work area; a damaged value loads nothing.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinUser.h"

class CWnd;

class CXTPWindowPos : public WINDOWPLACEMENT {
public:
    CXTPWindowPos();

    // Reads the saved placement; FALSE when none is saved or it is damaged.
    BOOL LoadWindowPos(LPCWSTR lpszWindowName = u"WindowPos", LPCWSTR lpszSection = u"Settings");
    // Reads it and applies it to the window (a window stored minimised
    // comes back restored); FALSE when nothing was saved or no window.
    BOOL LoadWindowPos(CWnd* pWnd, LPCWSTR lpszWindowName = u"WindowPos", LPCWSTR lpszSection = u"Settings");
    // Saves this placement; FALSE when the profile refuses it.
    BOOL SaveWindowPos(LPCWSTR lpszWindowName = u"WindowPos", LPCWSTR lpszSection = u"Settings");
    // Takes the window's placement and saves it.
    BOOL SaveWindowPos(CWnd* pWnd, LPCWSTR lpszWindowName = u"WindowPos", LPCWSTR lpszSection = u"Settings");
};
