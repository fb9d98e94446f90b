// The hotkey list's window (CDlgNewHotKeyList.h).
#include "lumide/dialogs/hotkeys/CDlgNewHotKeyList.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

namespace {

// The kit's paint theme of the IDE's grids.
constexpr int kHotKeyGridTheme = 12;

}  // namespace

// Replaces the in-place edit held by the base grid with the kit's own. The old object is deleted
// first, since the assignment would lose the last pointer to it here. Doing this in the
// constructor puts the new edit in place before OnInitDialog creates the grid window.
CHotKeyGrid::CHotKeyGrid()
{
    delete m_pInplaceEdit;
    m_pInplaceEdit = new CTiPropGridInplaceEdit;
}

CDlgNewHotKeyList::CDlgNewHotKeyList(CTiFDLItem* form, lumide::dialogs::HotKeyListSite& site, std::string formName,
                                     std::string layoutName, CWnd* pParent)
    : CQDResizeDialog(lumide::kIdHotKeyListDialog, pParent, 0), m_list(form, site), m_formName(std::move(formName)),
      m_layoutName(std::move(layoutName))
{
    lumide::RegisterIdeDialogsResources();
}

BOOL CDlgNewHotKeyList::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    CRect place;
    // The template's marker control lends its rectangle to the grid. It is destroyed before Create
    // because the grid takes over the same control id, and two children with one id would make
    // GetDlgItem ambiguous.
    if (CWnd* marker = GetDlgItem(lumide::kIdHotKeyListGrid)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    if (m_grid.Create(place, this, lumide::kIdHotKeyListGrid)) {
        m_grid.SetVariableItemsHeight(TRUE);
        m_grid.ShowHelp(FALSE);
        m_grid.SetTheme(kHotKeyGridTheme);
        m_grid.ShowWindow(SW_SHOW);
        m_root = m_grid.AddCategory(u"FDL");
        if (m_root != nullptr)
            m_root->SetDescription(u"FDL Hotkey Category");
    }
    SetWindowText(lumide::dialogs::HotKeyList::Caption(m_formName, m_layoutName));
    // The two points are the parts of the dialog's growth that the top left and bottom right
    // corners follow. (0, 0) with (1, 1) stretches the grid; (1, 1) twice moves the buttons along
    // and keeps their size.
    SetResize(lumide::kIdHotKeyListGrid, m_grid.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // Built even when the grid could not be created. OnOK then finds each row's value equal to its
    // initial text and writes nothing.
    m_rows = m_list.Build();
    if (m_root != nullptr) {
        AddRows(m_root, m_rows);
        m_root->Expand();
    }
    return TRUE;
}

// Appends one grid item per row, depth first and in row order. TakeValues pairs items with rows by
// index, so an item added, skipped or sorted here would put values on the wrong rows.
void CDlgNewHotKeyList::AddRows(CXTPPropertyGridItem* parent, const lumide::dialogs::HotKeyRow& rows)
{
    for (const lumide::dialogs::HotKeyRow& row : rows.children) {
        auto* item = new CTiPropGridItemHotKey(row.caption);
        parent->AddChildItem(item);
        // The item carries a plain pointer; the record belongs to m_list.
        item->SetItemData(reinterpret_cast<DWORD_PTR>(row.info));
        // The row shows the text as the engine spells it; one it cannot
        // read shows empty.
        item->SetValue(row.info != nullptr ? row.info->initial : CString());
        item->SetReadOnly(row.readOnly ? TRUE : FALSE);
        AddRows(item, row);
        if (row.expanded)
            item->Expand();
    }
}

// Walks grid and rows in parallel and stops at the shorter of the two child lists.
void CDlgNewHotKeyList::TakeValues(CXTPPropertyGridItem* parent, lumide::dialogs::HotKeyRow& rows)
{
    CXTPPropertyGridItems* children = parent->GetChilds();
    const int count = children != nullptr ? children->GetCount() : 0;
    for (int index = 0; index < count && size_t(index) < rows.children.size(); ++index) {
        CXTPPropertyGridItem* item = children->GetAt(index);
        rows.children[size_t(index)].value = item->GetValue();
        TakeValues(item, rows.children[size_t(index)]);
    }
}

// The order matters: the grid's texts go into m_rows, Apply writes the differing ones, and the
// undo step is closed last so that it takes in those writes.
void CDlgNewHotKeyList::OnOK()
{
    if (m_root != nullptr)
        TakeValues(m_root, m_rows);
    m_formChanged = m_list.Apply(m_rows);
    if (m_formChanged && m_closeUndoStep)
        m_closeUndoStep();
    EndDialog(IDOK);
}
