// The service group add dialog (CDlgAddSvcGrp.h).
#include "lumide/typedef/dialogs/CDlgAddSvcGrp.h"

#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/model/TDAddChecks.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>

using namespace lumide;

namespace {

// What takes input only for a "file" service.
constexpr int kFileOnly[] = {kIdAddSvcExtLabel, kIdAddSvcExt, kIdAddSvcExtHint, kIdAddSvcSubdir};

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgAddSvcGrp, CDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, kIdAddSvcType, OnTypeChanged)
LUM_END_MESSAGE_MAP()

CDlgAddSvcGrp::CDlgAddSvcGrp(TypedefHost& host, std::vector<std::string> prefixes, CWnd* pParent)
    : CDialog(kIdAddSvcDialog, pParent), m_host(host), m_prefixes(std::move(prefixes))
{
    RegisterTypedefResources();
}

CDlgAddSvcGrp::~CDlgAddSvcGrp() = default;

BOOL CDlgAddSvcGrp::OnInitDialog()
{
    (void)CDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    const TDServiceTypeChoices choices = TDServiceTypeList();
    HWND types = ::GetDlgItem(self, kIdAddSvcType);
    for (const std::string& type : choices.types)
        (void)::SendMessageW(types, CB_ADDSTRING, 0, LPARAM(CString::FromUtf8(type).GetString()));
    (void)::SendMessageW(types, CB_SETCURSEL, WPARAM(choices.selected), 0);
    OnTypeChanged();
    if (HWND id = ::GetDlgItem(self, kIdAddSvcId))
        (void)::SetFocus(id);
    // The focus is set here.
    return FALSE;
}

std::string CDlgAddSvcGrp::FieldText(int id) const
{
    char16_t text[1024] = {};
    (void)::GetDlgItemTextW(GetSafeHwnd(), id, text, 1024);
    return CString(text).ToUtf8();
}

std::string CDlgAddSvcGrp::SelectedType() const
{
    HWND types = ::GetDlgItem(GetSafeHwnd(), kIdAddSvcType);
    const LRESULT at = ::SendMessageW(types, CB_GETCURSEL, 0, 0);
    if (at < 0)
        return {};
    char16_t text[256] = {};
    (void)::SendMessageW(types, CB_GETLBTEXT, WPARAM(at), LPARAM(text));
    return CString(text).ToUtf8();
}

void CDlgAddSvcGrp::OnTypeChanged()
{
    const bool file = TDFileCellsEnabled(SelectedType());
    for (int id : kFileOnly)
        if (HWND control = ::GetDlgItem(GetSafeHwnd(), id))
            (void)::EnableWindow(control, file ? TRUE : FALSE);
}

void CDlgAddSvcGrp::OnOK()
{
    CQDTDServices::NewService result;
    result.type = SelectedType();
    result.prefixId = FieldText(kIdAddSvcId);
    result.url = FieldText(kIdAddSvcUrl);
    result.fileExt = FieldText(kIdAddSvcExt);
    result.includeSubdir = IsDlgButtonChecked(kIdAddSvcSubdir) == BST_CHECKED;
    const TDRefusal refusal = TDCheckServiceGroup(
        {result.prefixId, result.url}, m_prefixes,
        [this](const std::string& question) { return m_host.MessageBox(0, question, "Confirm") == IDYES; },
        [this](const std::string& url) { return m_host.InExternThemeFolder(url); });
    if (!refusal.Accepted()) {
        // A No to the case question was the user's own answer.
        if (refusal.stringId > 0)
            (void)m_host.MessageBox(refusal.stringId, refusal.text, refusal.caption);
        return;
    }
    m_result = std::move(result);
    EndDialog(IDOK);
}
