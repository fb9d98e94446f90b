// CTiFontDialog (CTiFontDialog.h).
#include "lumdesignkit/dialogs/font/CTiFontDialog.h"

#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

LUM_IMPLEMENT_DYNAMIC(CTiFontDialog, CFontDialog)

LUM_BEGIN_MESSAGE_MAP(CTiFontDialog, CFontDialog)
    LUM_ON_BN_CLICKED(IDC_TI_FONT_ANTIALIAS, OnBnClickedAntiAlias)
LUM_END_MESSAGE_MAP()

CTiFontDialog::CTiFontDialog(LOGFONTW* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CFontDialog(lplfInitial, dwFlags, pdcPrinter, pParentWnd)
{
}

CRect CTiFontDialog::PlaceAntiAlias()
{
    CWnd* combo = GetDlgItem(lummfc::kFontColorId);
    CWnd* label = GetDlgItem(lummfc::kFontColorLabelId);
    if (combo == nullptr || label == nullptr)
        return CRect(kDefaultAntiAliasRect);

    CRect c;
    combo->GetWindowRect(&c);
    ScreenToClient(&c);
    c.OffsetRect(0, 6);
    CRect l;
    label->GetWindowRect(&l);
    ScreenToClient(&l);

    // The box takes the label's place; the label, 12 pixels narrower, sits
    // centred on the combo's row and the combo starts where it ends.
    const CRect box(l.left, l.top + 2, l.left + 100, l.bottom + 2);
    const int labelWidth = l.Width() - 12;
    label->MoveWindow(l.left, c.top + (c.Height() - l.Height()) / 2 + 1, labelWidth, l.Height());
    combo->MoveWindow(c.left + labelWidth, c.top, c.right - (c.left + labelWidth), c.Height());
    return box;
}

BOOL CTiFontDialog::OnInitDialog()
{
    const CRect box = PlaceAntiAlias();
    if (m_btnAntiAlias.Create(u"AntiAlias(&A)", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_NOTIFY | BS_AUTOCHECKBOX, box,
                              this, IDC_TI_FONT_ANTIALIAS)) {
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            m_btnAntiAlias.SetFont(cancel->GetFont(), TRUE);
    }
    if (m_bAntiAlias && m_btnAntiAlias.GetSafeHwnd() != nullptr)
        m_btnAntiAlias.SetCheck(BST_CHECKED);
    return CFontDialog::OnInitDialog();
}

void CTiFontDialog::OnBnClickedAntiAlias()
{
    m_bAntiAlias = m_btnAntiAlias.GetCheck() == BST_CHECKED ? 1 : 0;
}
