// The Options dialog's table and anchors.
#include "lumuikit/demo/OptionsDialog.h"

#include "lumuikit/demo/KitDemoIds.h"
#include "lummfc/app/CWinThread.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

namespace kitdemo {

namespace {

// Describes, registers and runs a resizable dialog that edits one text of notes.
// RegisterOptionsDialog must run before a dialog is shown, since the constructor passes only the
// template's id. OnInitDialog sets the anchors and posts a message to the dialog itself, and
// OnShown answers it by handing the window to the s_reportDialog callback, if one is set.
constexpr UINT kShownMessage = WM_APP + 1;

DialogTemplate OptionsTable()
{
    constexpr DWORD kTab = WS_TABSTOP | WS_VISIBLE;
    DialogTemplate t;
    t.caption = u"Options";
    // WS_THICKFRAME gives the border that can be dragged, which the anchors in OnInitDialog rely
    // on.
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    t.cx = 200;
    t.cy = 110;
    // The margins are 7 units: the notes end at 7 + 186 = 193 of 200, as does Cancel at 143 + 50.
    // ES_WANTRETURN lets Enter start a new line in the notes instead of pressing OK.
    t.items = {
        {WC_STATICW, IDC_OPTIONS_LABEL, u"&Notes:", 7, 7, 60, 8, WS_VISIBLE},
        {WC_EDITW, IDC_OPTIONS_NOTES, u"", 7, 18, 186, 64,
         kTab | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
        {WC_BUTTONW, IDOK, u"OK", 87, 89, 50, 14, kTab | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 143, 89, 50, 14, kTab},
    };
    return t;
}

}  // namespace

void RegisterOptionsDialog()
{
    lummfc::RegisterDialogTemplate(nullptr, IDD_KIT_OPTIONS, OptionsTable());
}

void (*OptionsDialog::s_reportDialog)(HWND dialog) = nullptr;

LUM_BEGIN_MESSAGE_MAP(OptionsDialog, CXTPResizeDialog)
    LUM_ON_MESSAGE(kShownMessage, OnShown)
LUM_END_MESSAGE_MAP()

OptionsDialog::OptionsDialog(CWnd* pParentWnd) : CXTPResizeDialog(IDD_KIT_OPTIONS, pParentWnd) {}

BOOL OptionsDialog::OnInitDialog()
{
    // The kit's part first (first size, minimum size, the grip); then the
    // anchors: the notes take the growth, the buttons follow the corner.
    CXTPResizeDialog::OnInitDialog();
    SetResize(IDC_OPTIONS_LABEL, CXTPResizePoint(0, 0), CXTPResizePoint(0, 0));
    SetResize(IDC_OPTIONS_NOTES, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // Posted, not sent, so that OnShown runs only after this method has returned.
    PostMessage(kShownMessage);
    return TRUE;
}

BOOL OptionsDialog::PreTranslateMessage(MSG* pMsg)
{
    // F12 writes the picture while the dialog is up, as in the frame.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F12) {
        // Sent, so the picture is taken before the key is dropped.
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMMAND, demo::ID_DEMO_SNAPSHOT);
        return TRUE;
    }
    return CXTPResizeDialog::PreTranslateMessage(pMsg);
}

void OptionsDialog::DoDataExchange(CDataExchange* pDX)
{
    // Serves both directions: m_notes fills the control at the start and takes its text back on
    // OK.
    DDX_Text(pDX, IDC_OPTIONS_NOTES, m_notes);
}

LRESULT OptionsDialog::OnShown(WPARAM, LPARAM)
{
    if (s_reportDialog != nullptr)
        s_reportDialog(m_hWnd);
    return 0;
}

}  // namespace kitdemo
