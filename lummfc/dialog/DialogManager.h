// The dialog manager in Win32's shape, on window handles: dialogs made from
// their tables (resource/DialogTemplate.h), the dialog window class and its
// default procedure, the dialog keys (IsDialogMessageW), the control
// helpers (GetDlgItem, SetDlgItemTextW, CheckRadioButton, ...) and the
// modal loop.
//
// Dialog units: a dialog measures its controls in units of its font, a
// quarter of the font's average character width across and an eighth of
// its height down. The base units are 6 x 13 pixels for 8-point
// "MS Shell Dlg" and 7 x 15 for 9-point (other sizes scale from the
// 8-point ones); a coordinate c becomes c * base / 4 (or / 8) rounded half
// away from zero, so 176 x 41 units are 264 x 67 pixels.
//
// The dialog keys (IsDialogMessageW), asked of the focused control first
// through WM_GETDLGCODE:
// 1. A control answering DLGC_WANTMESSAGE (DLGC_WANTALLKEYS) gets every key.
// 2. Tab / Shift+Tab move to the next / previous WS_TABSTOP control in
//    table order, wrapping (unless the control answers DLGC_WANTTAB).
// 3. The arrows move within the WS_GROUP (unless DLGC_WANTARROWS); moving
//    onto an automatic radio button checks it.
// 4. Enter presses the focused push button, else the default button
//    (DM_GETDEFID), else sends IDOK. Escape sends IDCANCEL.
// 5. Alt+letter (or the letter alone where the focused control takes no
//    characters) finds the control whose text marks that letter with '&':
//    a button is clicked (BM_CLICK), a static or group box passes the focus
//    to the next control that takes it.
// Every other message for the dialog or its controls is translated and
// dispatched; IsDialogMessageW answers TRUE for all of them.
//
// Modal loops (DialogBoxIndirectParamW): the owner's top-level window is
// disabled while the dialog shows and enabled again before the dialog goes,
// so the activation returns to it. The loop ends when EndDialog is called
// (answering its result) or when the dialog is destroyed (answering the
// result EndDialog gave, else -1). A WM_QUIT ends it with -1 and is posted
// again for the loop outside.
#pragma once

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/window/WndMessages.h"
#include "platform/window/WinUser.h"

#include <functional>

class CDC;

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// Messages of the dialog manager (WM_NEXTDLGCTL is with the window's).
enum : UINT {
    DM_GETDEFID = WM_USER + 0,
    DM_SETDEFID = WM_USER + 1,
    DM_REPOSITION = WM_USER + 2,
};

// A child window whose own children take part in its parent dialog's
// keys, as the dialog's controls (property pages, nested dialogs).
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;

// DM_GETDEFID's high word when the dialog has a default button.
inline constexpr WORD DC_HASDEFID = 0x534B;

// The dialog's extra window words (GetWindowLongPtrW).
enum : int {
    DWLP_MSGRESULT = 0,
    DWLP_DLGPROC = DWLP_MSGRESULT + int(sizeof(LRESULT)),
    DWLP_USER = DWLP_DLGPROC + int(sizeof(DLGPROC)),
};
// The extra bytes a class must give its windows for DefDlgProcW to serve
// them (a class of one's own whose procedure passes on to DefDlgProcW).
inline constexpr int DLGWINDOWEXTRA = DWLP_USER + int(sizeof(LONG_PTR)) + int(sizeof(void*));

// The dialog window class every dialog made here belongs to.
inline constexpr char16_t WC_DIALOGW[] = u"Dialog";

// Making dialogs. The template forms take a table; the named forms look
// the table up by id (MAKEINTRESOURCEW) in `instance`, then in the
// program's own resources. Null (or -1 for the modal forms) when the
// table is missing, a control's class is not registered (unless the
// template has DS_NOFAILCREATE) or a window cannot be made.
HWND CreateDialogIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                                LPARAM initParam);
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM initParam);
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                                LPARAM initParam);
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);

// The dialog class's procedure: the dialog procedure first, then the
// manager's own answers.
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessageW(HWND dialog, MSG* msg);

// Dialog units.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The base units of 8-point "MS Shell Dlg": MAKELONG(6, 13).
LONG GetDialogBaseUnits();

// Controls.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The control's text as a decimal number (spaces around it allowed); 0
// with *translated FALSE when it is not one or does not fit.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

namespace lummfc {

// Makes a dialog as CreateDialogIndirectParamW does. `hidden` leaves it
// hidden whatever its style (for a modal loop to show); `bind`, when
// given, runs at the window's WM_NCCREATE, so that a framework object
// takes the window over before it hears anything else.
HWND CreateDialogFromTable(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                           LPARAM initParam, bool hidden, std::function<void(HWND)> bind = {});

// Runs a dialog's modal loop as DialogBoxIndirectParamW does, for a dialog
// made already (hidden or shown): disables the owner's top-level window,
// shows the dialog, and hands each message to `preTranslate` (a framework
// dialog's PreTranslateMessage chain) or, without one, to
// IsDialogMessageW, dispatching what neither takes. Destroys the dialog
// at the end unless `keepWindow`. Answers the result (see above).
INT_PTR RunModalDialogLoop(HWND dialog, const std::function<bool(MSG&)>& preTranslate = {}, bool keepWindow = false);

// Paints a dialog's client area (inside WM_PAINT): the brush the dialog
// procedure answers to WM_CTLCOLORDLG, else the button face colour, then
// what `drawOver` adds; presented when it returns.
void PaintDialogFace(HWND dialog, const std::function<void(CDC&)>& drawOver = {});

// The text of a control as the dialog manager reads it, with the
// character '&' marks (after a single '&'), lower-cased ASCII; 0 for none.
char16_t MnemonicOf(const std::u16string& text);

}  // namespace lummfc
