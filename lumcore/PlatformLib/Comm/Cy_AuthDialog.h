// The credentials dialog: a small modal dialog built from plain windows of
// the window layer, run by Cy_Window::Create with the authentication flag.
// It asks for a user name and a password and shows which server or proxy
// asks. Whether the password is kept is the caller's decision: the
// remember box only carries the caller's flag through, hidden.
//
// Credentials are handled with care: the stored password is never put into
// the dialog (an empty password field on OK keeps the stored one), the
// password typed is kept only in the dialog's own buffer (never in a
// window text) and every copy the dialog made is wiped when it closes.
#pragma once

#include "platform/window/WinDef.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <string>

class Cy_Window;

// The request record the communication layer hands the dialog (owned by
// it). The dialog writes user name, password and the remember flag on OK
// only.
struct CY_AUTHINFO_REQUEST {
    int32_t reserved[2] = {0, 0};
    Cy_XString userName;
    Cy_XString password;
    Cy_XString prompt;
    int32_t rememberPassword = 0;
    // The server or proxy that asks ("host:port"), shown in the title
    // ("Connect to %s").
    Cy_XString site;
};

// Controls of the dialog.
enum : int {
    CY_AUTHDLG_PROMPT = 11000,
    CY_AUTHDLG_USERNAME = 11002,
    CY_AUTHDLG_PASSWORD = 11003,
    CY_AUTHDLG_USERLABEL = 11004,
    CY_AUTHDLG_PASSWORDLABEL = 11005,
    CY_AUTHDLG_REMEMBER = 11006,
    CY_AUTHDLG_OK = 1,
    CY_AUTHDLG_CANCEL = 2,
};

// A text of the library's string table (21002-21007) in a language; empty
// when the table has none in that language. Language 0 is neutral.
Cy_XString CyLoadLibraryString(unsigned id, unsigned language);

// The window of a dialog control, or null.
HWND CyAuthDialogItem(HWND dialog, int id);
// Whether the check box is checked; what the user typed into an edit
// (for the password: its length in '*').
int CyAuthDialogChecked(HWND dialog, int id);

// Zeroes memory so that the compiler cannot drop the writes.
void CySecureWipe(void* data, size_t size);
void CySecureWipe(std::u16string& text);
