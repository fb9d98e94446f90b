// What every dialog of the adaptor shares: the push button style of the
// templates, OK placed directly left of Cancel, and the wiping of a
// secret text before it is let go.
#pragma once

#include "lumstrings/strings/CString.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

class CWnd;

namespace lumvcssvn {

inline constexpr DWORD kDialogPush = WS_TABSTOP | BS_PUSHBUTTON | WS_VISIBLE;
inline constexpr DWORD kDialogEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// The multi-line message edits (commit, lock, import, delete).
inline constexpr DWORD kDialogMessageEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE
                                            | ES_WANTRETURN | ES_AUTOVSCROLL;
inline constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

void PlaceOkLeftOfCancel(CWnd& dialog);
void WipeText(CString& text);

}  // namespace lumvcssvn
