// The progress notice and the question box (HarvestWindows.h).
#include "dialogs/HarvestWindows.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumvcsharvest {

namespace {

// Builds the templates of the progress notice and the question box and runs both windows.
// RegisterHarvestWindows must come before either is created, since their constructors name the
// templates only by id. The notice reports back through a shared atomic flag, the question through
// m_nAnswer, and the caller sets their texts beforehand.
constexpr DWORD kWindowPush = WS_TABSTOP | BS_PUSHBUTTON | WS_VISIBLE;

}  // namespace

void RegisterHarvestWindows(HINSTANCE module)
{
    DialogTemplate progress;
    progress.style = DWORD(DS_SETFONT) | DWORD(WS_POPUP);
    progress.cx = 287;
    progress.cy = 29;
    progress.items = {
        {WC_STATICW, kProgressTextId, u"", 3, 3, 277, 22, WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE},
        {WC_BUTTONW, IDOK, u"Stop", 252, 19, 28, 6, WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    lummfc::RegisterDialogTemplate(module, kProgressDialogId, progress);

    DialogTemplate question;
    question.caption = u"Dialog";
    question.style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    question.cx = 279;
    question.cy = 61;
    question.items = {
        {WC_BUTTONW, IDOK, u"&Yes", 52, 40, 36, 14, kWindowPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, kYesAllId, u"Yes &All", 98, 40, 36, 14, kWindowPush},
        {WC_BUTTONW, IDCANCEL, u"&No", 144, 40, 36, 14, kWindowPush},
        {WC_BUTTONW, kNoAllId, u"N&o All", 190, 40, 36, 14, kWindowPush},
        {WC_EDITW, kQuestionTextId, u"", 7, 7, 265, 33,
         WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL},
    };
    lummfc::RegisterDialogTemplate(module, kQuestionDialogId, question);
}

CDlgMessage::CDlgMessage(std::atomic<bool>* stop) : CDialog(kProgressDialogId, nullptr), m_stop(stop) {}

BOOL CDlgMessage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Uses m_strProcess as it is at creation; a later change shows only after another RefreshText
    // call.
    RefreshText();
    return TRUE;
}

void CDlgMessage::RefreshText()
{
    SetWindowText(m_strProcess);
    SetWindowText(u"");
    if (CWnd* text = GetDlgItem(kProgressTextId))
        text->SetWindowText(m_strProcess + u" process in progress. Please wait.....");
}

// Stop: the loops that look at the flag end early; the notice goes.
void CDlgMessage::OnOK()
{
    // The flag belongs to the caller and may be null, in which case Stop just closes the notice.
    if (m_stop)
        *m_stop = true;
    // The notice is modeless, so it is destroyed directly; EndDialog is meant for modal dialogs.
    DestroyWindow();
}

// Left empty so that Escape neither closes the notice nor requests a stop; the base class would
// end the dialog.
void CDlgMessage::OnCancel() {}

CDlgMessageBox::CDlgMessageBox() : CDialog(kQuestionDialogId, nullptr) {}

BOOL CDlgMessageBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND buttons[4] = {};
    const int ids[4] = {kNoAllId, IDCANCEL, kYesAllId, IDOK};
    for (int i = 0; i < 4; ++i)
        GetDlgItem(ids[i], &buttons[i]);
    AlignButton(GetSafeHwnd(), {buttons[0], buttons[1], buttons[2], buttons[3]}, 1);
    SetWindowText(m_strCaption);
    if (CWnd* text = GetDlgItem(kQuestionTextId))
        text->SetWindowText(m_strMessage);
    return TRUE;
}

// Yes and Yes All both end with IDOK, No and No All both with IDCANCEL, so only m_nAnswer tells
// whether the answer covers the remaining files.
BOOL CDlgMessageBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        m_nAnswer = 0;
        EndDialog(IDOK);
        return TRUE;
    case kYesAllId:
        m_nAnswer = 1;
        EndDialog(IDOK);
        return TRUE;
    case kNoAllId:
        m_nAnswer = 3;
        EndDialog(IDCANCEL);
        return TRUE;
    // m_nAnswer is not written here and keeps its initial 2.
    case IDCANCEL:
        // No, Escape and the close box: No for this file.
        EndDialog(IDCANCEL);
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

}  // namespace lumvcsharvest
