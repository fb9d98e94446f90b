// The Update tab's add dialogs (CDlgAddUpdateEntry.h).
#include "lumide/typedef/dialogs/CDlgAddUpdateEntry.h"

#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/model/TDAddChecks.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <sstream>

using namespace lumide;

LUM_BEGIN_MESSAGE_MAP(CDlgAddUpdateEntry, CDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, 1836, OnTypeChanged)
LUM_END_MESSAGE_MAP()

CDlgAddUpdateEntry::CDlgAddUpdateEntry(Kind kind, TypedefHost& host, std::string choices,
                                       std::vector<std::string> listed, CWnd* pParent)
    : CDialog(UINT(kTDAddEntryIds[kind].dialog), pParent),
      m_kind(kind),
      m_host(host),
      m_choices(std::move(choices)),
      m_listed(std::move(listed))
{
    RegisterTypedefResources();
}

CDlgAddUpdateEntry::~CDlgAddUpdateEntry() = default;

BOOL CDlgAddUpdateEntry::OnInitDialog()
{
    (void)CDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    HWND types = ::GetDlgItem(self, kTDAddEntryIds[m_kind].type);
    std::stringstream list(m_choices);
    std::string item;
    int count = 0;
    while (std::getline(list, item, ','))
        if (!item.empty()) {
            (void)::SendMessageW(types, CB_ADDSTRING, 0, LPARAM(CString::FromUtf8(item).GetString()));
            ++count;
        }
    if (count == 0)
        return FALSE;
    (void)::SendMessageW(types, CB_SETCURSEL, 0, 0);
    OnTypeChanged();
    return TRUE;
}

std::string CDlgAddUpdateEntry::FieldText(int id) const
{
    char16_t text[1024] = {};
    (void)::GetDlgItemTextW(GetSafeHwnd(), id, text, 1024);
    return CString(text).ToUtf8();
}

// The selected entry, or what was typed when none is selected.
std::string CDlgAddUpdateEntry::TypeText() const
{
    HWND types = ::GetDlgItem(GetSafeHwnd(), kTDAddEntryIds[m_kind].type);
    const LRESULT at = ::SendMessageW(types, CB_GETCURSEL, 0, 0);
    if (at < 0)
        return FieldText(kTDAddEntryIds[m_kind].type);
    char16_t text[256] = {};
    (void)::SendMessageW(types, CB_GETLBTEXT, WPARAM(at), LPARAM(text));
    return CString(text).ToUtf8();
}

void CDlgAddUpdateEntry::OnTypeChanged()
{
    if (m_kind != kResource)
        return;
    const bool target = TDResourceTargetEnabled(TypeText());
    for (int id : {kTDAddEntryIds[kResource].fields[1], kIdAddEntryFailpass})
        if (HWND control = ::GetDlgItem(GetSafeHwnd(), id))
            (void)::EnableWindow(control, target ? TRUE : FALSE);
}

void CDlgAddUpdateEntry::OnOK()
{
    const TDAddEntryIds& ids = kTDAddEntryIds[m_kind];
    std::vector<std::string> values{TypeText()};
    for (int i = 0; i < ids.fieldCount; ++i)
        values.push_back(ids.fields[i] == 0 ? TDResourceFailpass(values[0], IsDlgButtonChecked(kIdAddEntryFailpass) ==
                                                                             BST_CHECKED)
                                            : FieldText(ids.fields[i]));
    if (m_kind == kResource && !TDResourceTargetEnabled(values[0]))
        values[2].clear();
    TDRefusal refusal;
    if (m_kind == kOs || m_kind == kDevice)
        refusal = TDCheckOsOrDevice(m_kind == kDevice, values[0], m_listed);
    else if (m_kind == kResource)
        refusal = TDCheckResource(values[0], values[1]);
    if (!refusal.Accepted()) {
        (void)m_host.MessageBox(refusal.stringId, refusal.text, refusal.caption);
        if (refusal.stringId == 16508)
            if (HWND types = ::GetDlgItem(GetSafeHwnd(), ids.type))
                (void)::SetFocus(types);
        return;
    }
    m_values = std::move(values);
    EndDialog(IDOK);
}
