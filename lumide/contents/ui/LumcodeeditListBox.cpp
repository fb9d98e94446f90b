// The contents editors' item list (see the header for its protocol).
#include "lumide/contents/ui/LumcodeeditListBox.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

LUM_BEGIN_MESSAGE_MAP(CLumcodeeditListBox, CXTPEditListBox)
    LUM_ON_CONTROL(XTP_LBN_LABELEDITEND, XTP_IDC_LBOX_EDIT, OnLabelEditEnd)
LUM_END_MESSAGE_MAP()

CLumcodeeditListBox::CLumcodeeditListBox() = default;

CLumcodeeditListBox::~CLumcodeeditListBox() = default;

void CLumcodeeditListBox::Initialize(bool bAutoFont)
{
    CXTPEditListBox::Initialize(bAutoFont);
    if (m_imageList.GetSafeHandle() == nullptr && !MakeIcon(m_imageList, kItemListIcons, COLORREF(-1), 14, 12))
        return;
    if (GetEditGroup().m_hWnd == nullptr)
        return;
    (void)GetEditGroup().GetNewButton().SetIcon(CSize(14, 12), m_imageList.ExtractIcon(0));
    (void)GetEditGroup().GetDeleteButton().SetIcon(CSize(14, 12), m_imageList.ExtractIcon(1));
}

void CLumcodeeditListBox::BeginItemEdit(BOOL bNewItem)
{
    if (!m_bEnableEdit || m_hWnd == nullptr || GetNotifyWnd() == nullptr)
        return;
    SetRedraw(FALSE);
    if (bNewItem || GetCurSel() < 0) {
        SetRedraw(TRUE);
        CWnd* dialog = GetParent();
        for (int up = 1; dialog && up < 3; ++up)
            dialog = dialog->GetParent();
        if (dialog)
            dialog->SendMessage(kItemListAddItem, 0, 0);
        return;
    }
    m_bNewItem = FALSE;
    m_nIndex = GetCurSel();
    if (m_nIndex >= GetCount() || GetCount() == 0) {
        m_nIndex = -1;
        SetCurSel(-1);
        SetRedraw(TRUE);
        Invalidate();
        return;
    }
    GetEditItemText();
    SetRedraw(TRUE);
    Invalidate();
    if (m_dwLStyle & LBS_XTP_NOTIFYEDIT) {
        NotifyOwner(XTP_LBN_EDITREQUEST);
        return;
    }
    CRect rc;
    GetItemRect(m_nIndex, &rc);
    rc.InflateRect(0, 2);
    CreateEditControl(rc);
}

void CLumcodeeditListBox::DeleteCurrentItem()
{
    if (!m_bEnableEdit || m_hWnd == nullptr)
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(kItemListDeleteItem, 0, 0);
}

bool CLumcodeeditListBox::AcceptsName(const CString& text, bool newRow)
{
    HWND owner = GetSafeHwnd();
    bool accepted = true;
    if (text.IsEmpty()) {
        (void)MsgBox(owner, CString(newRow ? "ID is empty. Enter ID." : "ID is empty"), u"Warning",
                     MB_OK | MB_ICONEXCLAMATION);
        accepted = false;
    } else {
        CString message;
        if (!CheckValidIDString(text, &message, 0)) {
            (void)MsgBox(owner, message, u"Error", MB_OK | MB_ICONSTOP);
            accepted = false;
        }
    }
    for (int i = 0; i < GetCount(); ++i) {
        CString row;
        GetText(i, row);
        if (row == text && !text.IsEmpty()) {
            (void)MsgBox(owner, CString(("ID '" + text.ToUtf8() + "' is already exist.").c_str()), u"Error", MB_OK);
            accepted = false;
        }
    }
    return accepted;
}

void CLumcodeeditListBox::OnLabelEditEnd()
{
    if (GetNotifyWnd() == nullptr || m_pItemEdit == nullptr)
        return;
    const CString text = m_pItemEdit->m_strWindowText;
    // A new row is always checked: left empty it must not stay behind.
    if (!m_bNewItem && text == m_strItemDefault) {
        if (m_nIndex >= 0 && m_nIndex < GetCount())
            SetCurSel(m_nIndex);
        SetFocus();
        m_pItemEdit = nullptr;
        return;
    }
    if (m_bNewItem) {
        if (m_nIndex >= 0 && m_nIndex < GetCount())
            DeleteString(UINT(m_nIndex));
        if (!AcceptsName(text, true)) {
            NotifyOwner(XTP_LBN_LABELEDITCANCEL);
            m_nIndex = -1;
        } else {
            m_nIndex = AddString(text.GetString());
            NotifyOwner(XTP_LBN_NEWITEM);
        }
    } else {
        m_nIndex = GetCurSel();
        CString current;
        if (m_nIndex >= 0 && m_nIndex < GetCount())
            GetText(m_nIndex, current);
        if (m_nIndex < 0 || text == current || !AcceptsName(text, false)) {
            NotifyOwner(XTP_LBN_LABELEDITCANCEL);
        } else {
            ReplaceItemText(m_nIndex, text);
            NotifyOwner(XTP_LBN_LABELEDITEND);
            SetCurSel(m_nIndex);
            if (CWnd* parent = GetParent())
                parent->SendMessage(kItemListRenamed, 0, 0);
        }
    }
    m_bNewItem = FALSE;
    if (m_nIndex >= 0 && m_nIndex < GetCount())
        SetCurSel(m_nIndex);
    SetFocus();
    m_pItemEdit = nullptr;
}
