// The toolbars page: the list of bars with their check marks, and New,
// Delete and Reset.
#include "lumuikit/commandbars/CXTPCustomizeToolbarsPage.h"

#include "commandbars/CustomizeTables_p.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCustomizeSheet.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/resources/KitResources.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

// Shows the customisable toolbars in a check list and carries out what the user does to them. A
// row holds the index of its bar among the command bars, and GetItemToolBar turns a row back into
// a bar for the handlers. RefreshToolbarsList rebuilds the rows after bars are added, deleted or
// reset, with m_bFilling set so that its own changes are not taken for the user's. UpdateButtons
// then matches the buttons to the selected bar. Ticking a row shows or hides its bar at once.
LUM_IMPLEMENT_DYNAMIC(CXTPCustomizeToolbarsPage, CXTPPropertyPage)

LUM_BEGIN_MESSAGE_MAP(CXTPCustomizeToolbarsPage, CXTPPropertyPage)
    LUM_ON_BN_CLICKED(lumuikit::kIdToolbarNew, OnNewToolbar)
    LUM_ON_BN_CLICKED(lumuikit::kIdToolbarRename, OnRenameToolbar)
    LUM_ON_BN_CLICKED(lumuikit::kIdToolbarDelete, OnDeleteToolbar)
    LUM_ON_NOTIFY(LVN_BEGINLABELEDIT, lumuikit::kIdToolbarList, OnBeginRename)
    LUM_ON_NOTIFY(LVN_ENDLABELEDIT, lumuikit::kIdToolbarList, OnEndRename)
    LUM_ON_BN_CLICKED(lumuikit::kIdToolbarReset, OnResetToolbar)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, lumuikit::kIdToolbarList, OnToolbarChanged)
LUM_END_MESSAGE_MAP()

CXTPCustomizeToolbarsPage::CXTPCustomizeToolbarsPage(CXTPCustomizeSheet* pSheet)
    : CXTPPropertyPage(lumuikit::kIdToolbarsPage), m_pSheet(pSheet)
{
    lumuikit::RegisterCustomizeTable(lumuikit::kIdToolbarsPage);
}

CXTPCustomizeToolbarsPage::~CXTPCustomizeToolbarsPage() = default;

CXTPCommandBars* CXTPCustomizeToolbarsPage::GetCommandBars() const
{
    return m_pSheet != nullptr ? m_pSheet->GetCommandBars() : nullptr;
}

void CXTPCustomizeToolbarsPage::DoDataExchange(CDataExchange* pDX)
{
    CXTPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, lumuikit::kIdToolbarList, m_checkList);
}

BOOL CXTPCustomizeToolbarsPage::OnInitDialog()
{
    CXTPPropertyPage::OnInitDialog();
    // The check box style comes before any row is added, because SetCheck works through the state
    // images this style creates.
    m_checkList.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    CRect list;
    m_checkList.GetClientRect(&list);
    m_checkList.InsertColumn(0, u"", LVCFMT_LEFT, list.Width());
    SetResize(lumuikit::kIdToolbarList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    // Both corners follow the right edge, so the buttons move sideways with it and keep their
    // size.
    for (int id : {lumuikit::kIdToolbarNew, lumuikit::kIdToolbarRename, lumuikit::kIdToolbarDelete,
                   lumuikit::kIdToolbarReset})
        SetResize(static_cast<UINT>(id), CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    RefreshToolbarsList();
    return TRUE;
}

CXTPToolBar* CXTPCustomizeToolbarsPage::GetItemToolBar(int nItem) const
{
    CXTPCommandBars* bars = GetCommandBars();
    if (bars == nullptr || m_checkList.GetSafeHwnd() == nullptr || nItem < 0 || nItem >= m_checkList.GetItemCount())
        return nullptr;
    // The row number is not the bar's index, since some bars are not listed: with bars 0, 1 and 2
    // and bar 1 left out, row 1 holds index 2. The range test covers an index that has gone out of
    // date since the list was filled.
    const auto index = static_cast<int>(m_checkList.GetItemData(nItem));
    if (index < 0 || index >= bars->GetCount())
        return nullptr;
    return LUM_DYNAMIC_DOWNCAST(CXTPToolBar, bars->GetAt(index));
}

CXTPToolBar* CXTPCustomizeToolbarsPage::GetSelectedToolBar() const
{
    if (m_checkList.GetSafeHwnd() == nullptr)
        return nullptr;
    return GetItemToolBar(m_checkList.GetNextItem(-1, LVNI_SELECTED));
}

void CXTPCustomizeToolbarsPage::RefreshToolbarsList()
{
    CXTPCommandBars* bars = GetCommandBars();
    if (bars == nullptr || m_checkList.GetSafeHwnd() == nullptr)
        return;
    const int selectedItem = m_checkList.GetNextItem(-1, LVNI_SELECTED);
    // The selection is remembered as a bar index, because row numbers can change when the list is
    // rebuilt.
    const int selectedBar = selectedItem >= 0 ? static_cast<int>(m_checkList.GetItemData(selectedItem)) : -1;
    const int top = m_checkList.GetTopIndex();
    // Inserting, checking and selecting rows sends LVN_ITEMCHANGED. Without the flag
    // OnToolbarChanged would answer these by calling ShowCommandBar in the middle of the fill.
    m_bFilling = true;
    m_checkList.DeleteAllItems();
    for (int i = 0; i < bars->GetCount(); ++i) {
        auto* toolBar = LUM_DYNAMIC_DOWNCAST(CXTPToolBar, bars->GetAt(i));
        // A hidden bar stays listed if it is closeable, so it can be ticked to show it again; one
        // that is not closeable is listed only while visible.
        if (toolBar == nullptr || !toolBar->IsCustomizable() || !(toolBar->IsCloseable() || toolBar->IsVisible()))
            continue;
        const int item = m_checkList.InsertItem(m_checkList.GetItemCount(), toolBar->GetTitle());
        m_checkList.SetItemData(item, static_cast<DWORD_PTR>(i));
        m_checkList.SetCheck(item, toolBar->IsVisible());
        if (i == selectedBar)
            m_checkList.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (top > 0 && top < m_checkList.GetItemCount())
        m_checkList.EnsureVisible(top, FALSE);
    m_bFilling = false;
    // Needed here because OnToolbarChanged ignored the selection changes made during the fill.
    UpdateButtons();
}

void CXTPCustomizeToolbarsPage::UpdateButtons()
{
    const CXTPToolBar* bar = GetSelectedToolBar();
    // A bar of the user's own allows Rename and Delete, a built-in one only Reset, and with no
    // selection all three are disabled.
    const bool custom = bar != nullptr && !bar->IsBuiltIn();
    const auto enable = [this](int id, bool on) {
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(on ? TRUE : FALSE);
    };
    enable(lumuikit::kIdToolbarRename, custom);
    enable(lumuikit::kIdToolbarDelete, custom);
    enable(lumuikit::kIdToolbarReset, bar != nullptr && bar->IsBuiltIn());
}

void CXTPCustomizeToolbarsPage::OnToolbarChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    CXTPCommandBars* bars = GetCommandBars();
    if (m_bFilling || bars == nullptr || (change->uChanged & LVIF_STATE) == 0)
        return;
    // The check mark is kept in the state image bits: 0x1000 is unticked and 0x2000 ticked, so
    // ticking gives a difference of 0x3000. A mere change of selection leaves these bits alike and
    // only updates the buttons.
    if (((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) != 0) {
        if (CXTPToolBar* bar = GetItemToolBar(change->iItem))
            bars->ShowCommandBar(bar, m_checkList.GetCheck(change->iItem));
    }
    UpdateButtons();
}

void CXTPCustomizeToolbarsPage::OnNewToolbar()
{
    CXTPCommandBars* bars = GetCommandBars();
    if (bars == nullptr)
        return;
    // The first "Custom n" no bar is titled yet.
    CString title;
    // With numbers 1 and 3 in use, the loop stops at 2. All bars are compared, not just the listed
    // ones, so a hidden bar's title counts as taken.
    for (int n = 1;; ++n) {
        title.Format(lumuikit::LoadKitString(XTP_IDS_CUSTOMTOOLBAR).GetString(), n);
        bool taken = false;
        for (int i = 0; i < bars->GetCount() && !taken; ++i)
            taken = bars->GetAt(i)->GetTitle() == title;
        if (!taken)
            break;
    }
    CXTPToolBar* bar = bars->Add(title, xtpBarTop);
    if (bar == nullptr)
        return;
    // Has to come before the list is refreshed and the row selected, since UpdateButtons offers
    // Rename and Delete only for a bar that is not built in.
    bar->SetBuiltIn(FALSE);
    bars->RecalcFrameLayout();
    RefreshToolbarsList();
    // The new bar's row is found by comparing bars; if the refresh did not list it, nothing is
    // selected here.
    for (int item = 0; item < m_checkList.GetItemCount(); ++item)
        if (GetItemToolBar(item) == bar)
            m_checkList.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UpdateButtons();
}

void CXTPCustomizeToolbarsPage::OnRenameToolbar()
{
    const CXTPToolBar* bar = GetSelectedToolBar();
    const int item = m_checkList.GetNextItem(-1, LVNI_SELECTED);
    if (bar == nullptr || bar->IsBuiltIn() || item < 0)
        return;
    // A list view edits a label only while it has the focus, which the click has just given to the
    // button.
    m_checkList.SetFocus();
    m_checkList.EditLabel(item);
}

void CXTPCustomizeToolbarsPage::OnBeginRename(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The code's bars keep their titles.
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(pNMHDR);
    // EditLabel and an edit started in the list itself both arrive here, so the test in
    // OnRenameToolbar alone would not cover the second. A result of TRUE stops the edit.
    const CXTPToolBar* bar = GetItemToolBar(info->item.iItem);
    *pResult = bar == nullptr || bar->IsBuiltIn() ? TRUE : FALSE;
}

void CXTPCustomizeToolbarsPage::OnEndRename(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(pNMHDR);
    *pResult = FALSE;
    CXTPToolBar* bar = GetItemToolBar(info->item.iItem);
    // A cancelled edit brings no text; an empty title is refused.
    if (bar == nullptr || bar->IsBuiltIn() || info->item.pszText == nullptr || *info->item.pszText == 0)
        return;
    // The control keeps the typed text only when the result is TRUE; on the early return above it
    // stays FALSE and the row goes back to its old title.
    bar->SetTitle(info->item.pszText);
    bar->RedrawBar();
    *pResult = TRUE;
}

void CXTPCustomizeToolbarsPage::OnDeleteToolbar()
{
    CXTPCommandBars* bars = GetCommandBars();
    CXTPToolBar* bar = GetSelectedToolBar();
    // Only the user's own bars go; the code's come back on every start.
    if (bars == nullptr || bar == nullptr || bar->IsBuiltIn())
        return;
    bars->Remove(bar);
    bars->RecalcFrameLayout();
    // Removing a bar can shift the indexes of those after it, so the indexes stored in the rows
    // are not used again until the list is rebuilt.
    RefreshToolbarsList();
}

void CXTPCustomizeToolbarsPage::OnResetToolbar()
{
    CXTPCommandBars* bars = GetCommandBars();
    CXTPToolBar* bar = GetSelectedToolBar();
    if (bars == nullptr || bar == nullptr || !bar->IsBuiltIn())
        return;
    CString question;
    question.Format(lumuikit::LoadKitString(XTP_IDS_CONFIRM_RESETTOOLBAR).GetString(), bar->GetTitle());
    // Any answer but OK, closing the box included, leaves the bar as it is.
    if (MessageBox(question, nullptr, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    ResetToolbar(bar);
    bars->RedrawCommandBars();
    RefreshToolbarsList();
}

void CXTPCustomizeToolbarsPage::ResetToolbar(CXTPToolBar* pToolBar)
{
    if (pToolBar != nullptr)
        pToolBar->Reset(FALSE);
}
