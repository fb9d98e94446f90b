// The dataset contents view (DatasetContentsView.h).
#include "lumide/contents/ui/DatasetContentsView.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>

using lumide::contents::DatasetCell;
using lumide::contents::DatasetHome;
using lumide::contents::DatasetList;

namespace {

constexpr int kDatasetXmlLexer = 5;
// Posted to the view while an undefined cell is being edited, so that the
// end of the edit is seen once the list has handled the input.
constexpr UINT kCheckEditEnded = WM_USER + 0x5A1;
// The frame's edit commands.
constexpr UINT kDatasetCopy = 57634, kDatasetCut = 57635, kDatasetPaste = 57637;

// The model's texts are UTF-8 and the controls take UTF-16. Where a caller passes GetString() of
// the result, the pointer is good only until the end of that expression, so it must not be kept.
CString ToWide(const std::string& text) { return CString::FromUtf8(text); }

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CDatasetContentsView, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CDatasetContentsView, CQDResizeDialog)
    LUM_ON_MESSAGE(CQdTabCtrl::kMsgAskViewSwitch, OnAskTabSwitch)
    LUM_ON_MESSAGE(kCheckEditEnded, OnCheckEditEnded)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CDatasetContentsView::CDatasetContentsView(DatasetViewSite& site, CWnd* pParent)
    : CQDResizeDialog(lumide::kIdDatasetContentsView, pParent, xtpResizeNoSizeGrip | xtpResizeNoMinSize)
    , m_site(site)
    , m_model(*this)
    , m_clipboard(m_model)
    , m_source(m_model)
{
    lumide::RegisterContentsEditorResources();
    // Set before the page is created, so that no command or notification of its controls finds the
    // page without an owner.
    m_page.SetOwnerView(this);
}

CDatasetContentsView::~CDatasetContentsView() = default;

BOOL CDatasetContentsView::CreateView(CWnd* parent)
{
    return Create(lumide::kIdDatasetContentsView, parent);
}

void CDatasetContentsView::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, lumide::kIdDatasetTabs, m_wndTabs);
}

BOOL CDatasetContentsView::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_wndTabs. Everything below needs that
    // window.
    CQDResizeDialog::OnInitDialog();
    m_wndTabs.SetOwner(this);
    // The page is a child of the tab control and not of the view, so it reaches the view through
    // the owner pointer set in the constructor.
    if (m_page.Create(lumide::kIdDatasetContentsPage, &m_wndTabs))
        m_page.ShowWindow(SW_SHOW);
    CRect place;
    m_wndTabs.GetClientRect(&place);
    // Turns the tab control's client rectangle into the area left below the tab heads, where the
    // source editor is placed.
    m_wndTabs.AdjustRect(FALSE, &place);
    if (m_wndSource.Create(u"Source", WS_CHILD | WS_CLIPCHILDREN, place, &m_wndTabs, lumide::kIdDatasetSource)) {
        // UTF-8, to match the SetTextUtf8 and GetTextUtf8 calls that move text in and out of the
        // editor.
        m_wndSource.SetCodePage(65001);
        m_wndSource.SetLexer(kDatasetXmlLexer);
        m_wndSource.SetAutoIndent(TRUE);
        (void)GetOptionItems().font.ApplyXmlEditorStyle(&m_wndSource);
    }
    // Each put in front: "Contents" is tab 0.
    (void)m_wndTabs.AddControl(u"Source", &m_wndSource, 0);
    (void)m_wndTabs.AddControl(u"Contents", &m_page, 0);
    (void)m_wndTabs.SetActiveView(kContentsTab);
    SetResize(lumide::kIdDatasetTabs, m_wndTabs.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

void CDatasetContentsView::OnSize(UINT nType, int cx, int cy)
{
    CQDResizeDialog::OnSize(nType, cx, cy);
    // The tabs' pages fill the tab control's display area.
    if (m_wndTabs.GetSafeHwnd())
        m_wndTabs.RecalcLayout();
}

// Callers turn a pane number from 0 to 2 into a DatasetList and dereference the result at once.
// This relies on the enum having the order of GetPaneOfHandle.
CTiReportControl* CDatasetContentsView::ListOf(DatasetList list)
{
    switch (list) {
    case DatasetList::Const: return &m_page.m_wndConstList;
    case DatasetList::Columns: return &m_page.m_wndColumnsList;
    case DatasetList::Rows: return &m_page.m_wndRowsList;
    }
    return nullptr;
}

// ---- attaching and loading -------------------------------------------------------

int CDatasetContentsView::AttachObject(CTiObject* item, int save)
{
    if (!item)
        return 0;
    // Must come before Attach: the widths on screen belong to the columns of the dataset the model
    // still holds.
    if (save == 1)
        SyncWidthsToModel();
    // Stays empty when the item has no form or the form is not a file.
    std::string formPath;
    if (CTiObject* form = item->GetFDLItem())
        if (auto* file = dynamic_cast<CTiFile*>(form))
            formPath = file->GetFileFullPath().GetString() ? file->GetFileFullPath().GetString() : "";
    const Cy_XString id = item->GetAttrStr("id");
    // On failure m_pTarget and the lists are left as they were, so the caller decides whether to
    // clear them, as CheckTarget does.
    if (!m_model.Attach(item->GetNode(), item->GetObject(), id.GetString() ? id.GetString() : "", formPath, save == 1))
        return 0;
    m_pTarget = item;
    // A cell noted in the former dataset means nothing in the new one.
    m_editedUndefined = {-1, -1};
    BeginWaitCursor();
    LoadLists();
    RestoreListWidths();
    EndWaitCursor();
    // With the Source tab in front, its text would otherwise still be that of the former dataset.
    if (CurrentTab() == kSourceTab)
        FillSource();
    return 1;
}

void CDatasetContentsView::ClearContents(int save)
{
    if (save == 1)
        SyncWidthsToModel();
    // After the widths were handed over, because the model takes them for the element it is about
    // to let go.
    m_model.Detach(save == 1);
    m_pTarget = nullptr;
    m_editedUndefined = {-1, -1};
    for (CTiReportControl* list : {&m_page.m_wndConstList, &m_page.m_wndColumnsList})
        if (list->GetSafeHwnd()) {
            // Removes the rows but keeps the columns, which the page created once and nobody adds
            // again.
            list->ResetContent(FALSE);
            list->Populate();
        }
    if (m_page.m_wndRowsList.GetSafeHwnd()) {
        // Unlike the other two lists this one loses its columns as well, since they come from the
        // dataset.
        m_page.m_wndRowsList.Clear(TRUE);
        m_page.m_wndRowsList.Populate();
    }
    if (m_wndSource.GetSafeHwnd()) {
        m_wndSource.SetTextUtf8("");
        // Without this, Undo could bring back the text of the dataset that was just detached. The
        // save point then makes the empty text count as unmodified.
        m_wndSource.ClearUndoBuffer();
        m_wndSource.SetSavePoint();
    }
}

void CDatasetContentsView::ResetAndRefresh()
{
    // Widths are not looked after here. ApplyXmlSource and CheckTarget save them before the call
    // and restore them after it.
    m_model.ResetAndRefresh();
    LoadLists();
}

int CDatasetContentsView::ApplyXmlSource(int flags)
{
    // Returns 1 when there is nothing to apply: no dataset, or the lists are in front. 0 is kept
    // for a text that was not accepted.
    if (!m_pTarget || CurrentTab() != kSourceTab)
        return 1;
    if (m_page.GetSafeHwnd())
        m_page.SetFocus();
    const std::string typed = m_wndSource.GetTextUtf8();
    m_source.SetEditorText(typed);
    // ApplyXmlSource works on the text handed over by SetEditorText. When it fails, the Source tab
    // stays in front with the typed text untouched, so the user can go on correcting it.
    if (!m_source.ApplyXmlSource(flags)) {
        m_wndSource.SetFocus();
        return 0;
    }
    // A text given up (No, or recovered) is the last one again.
    if (m_source.LastText() != typed) {
        m_wndSource.SetTextUtf8(m_source.LastText());
        m_wndSource.ClearUndoBuffer();
        m_wndSource.SetSavePoint();
    }
    SyncWidthsToModel();
    ResetAndRefresh();
    RestoreListWidths();
    (void)m_wndTabs.SetActiveView(kContentsTab);
    (void)m_wndTabs.SetCurSel(kContentsTab);
    // The host and the parent hear of the change last, when model, lists and tab already agree.
    m_site.SetDatasetEditMode(m_source.EditMode());
    if (CWnd* parent = GetParent())
        (void)parent->SendMessage(kDatasetTabChanged, WPARAM(kContentsTab), 0);
    return 1;
}

void CDatasetContentsView::CheckTarget()
{
    if (!m_pTarget)
        return;
    // Compares node pointers: an item that now has another element must be attached again, while
    // the same element may still have new content and is only read again below.
    if (m_pTarget->GetNode() != m_model.Element()) {
        // The element the view edited is gone: the item's present one.
        CTiObject* item = m_pTarget;
        // Emptied first, as a failed AttachObject does not set it. The save argument is 0, so the
        // widths on screen are not synced for an element that is no longer the item's.
        m_pTarget = nullptr;
        if (!AttachObject(item, 0))
            ClearContents(0);
        return;
    }
    SyncWidthsToModel();
    ResetAndRefresh();
    RestoreListWidths();
}

void CDatasetContentsView::LoadLists()
{
    if (!m_page.GetSafeHwnd())
        return;
    // Filling a list may raise value changes like typing does. OnNotify drops them while this flag
    // is set, so loading does not edit the dataset.
    m_loading = true;
    LoadConstList();
    LoadColumnsList();
    LoadRowsList();
    m_loading = false;
}

void CDatasetContentsView::LoadConstList()
{
    CTiReportControl& list = m_page.m_wndConstList;
    // Only the rows go. The columns stay, and each row below fills four cells in them.
    list.ResetContent(FALSE);
    for (int r = 0; r < m_model.ConstCount(); ++r) {
        const int row = list.AddRow(nullptr, FALSE);
        for (int c = 0; c < 4; ++c)
            list.SetCellData(row, c, ToWide(m_model.ConstCell(r, c)).GetString());
    }
    list.Populate();
    list.RefreshRowNumber(0);
}

void CDatasetContentsView::LoadColumnsList()
{
    CTiReportControl& list = m_page.m_wndColumnsList;
    list.ResetContent(FALSE);
    const int columns = std::max(0, list.GetColCount());
    // Rows are added in the model's order, so a list row's index is also the model's index. The
    // commands rely on this when they pass selected rows straight to the model.
    for (int r = 0; r < m_model.ColumnCount(); ++r) {
        const int row = list.AddRow(nullptr, FALSE);
        for (int c = 0; c < columns; ++c)
            list.SetCellData(row, c, ToWide(m_model.ColumnCell(r, c)).GetString());
    }
    list.Populate();
    list.RefreshRowNumber(0);
}

void CDatasetContentsView::LoadRowsList()
{
    CTiReportControl& list = m_page.m_wndRowsList;
    // The columns go too: their captions and number follow the dataset and may have changed since
    // the last load.
    list.Clear(TRUE);
    const std::vector<std::string>& captions = m_model.RowsColumns();
    // The width comes from the model, so a width the user dragged survives a reload only if
    // SyncWidthsToModel ran before.
    for (size_t c = 0; c < captions.size(); ++c)
        list.AddColumn(ToWide(captions[c]).GetString(), m_model.ColumnWidth(int(c)), TIG_CELL_TEXT, 0);
    for (int r = 0; r < m_model.RowCount(); ++r) {
        (void)list.AddRow(nullptr, FALSE);
        for (size_t c = 0; c < captions.size(); ++c)
            ShowRowCell(r, int(c));
    }
    list.Populate();
    list.RefreshRowNumber(0);
}

// Undefined and empty are different values. An undefined cell shows the placeholder text in
// kUndefinedColour, an empty one shows nothing and is black.
void CDatasetContentsView::ShowRowCell(int row, int column)
{
    CTiReportControl& list = m_page.m_wndRowsList;
    const DatasetCell cell = m_model.RowCell(row, column);
    list.SetCellData(row, column, ToWide(cell.defined ? cell.text : lumide::contents::kUndefinedCellText).GetString());
    if (CXTPReportRecordItem* item = list.GetCellItem(row, column))
        item->SetTextColor(cell.defined ? RGB(0, 0, 0) : kUndefinedColour);
}

void CDatasetContentsView::SyncWidthsToModel()
{
    CTiReportControl& list = m_page.m_wndRowsList;
    if (!list.GetSafeHwnd())
        return;
    // Stops at the smaller of the two counts, as the list may still show other columns than the
    // model has. With 3 in the model and 2 in the list, only columns 0 and 1 are read.
    for (int c = 0; c < int(m_model.RowsColumns().size()) && c < list.GetColCount(); ++c)
        if (CXTPReportColumn* column = list.GetColumns()->GetAt(c + list.GetFixedColumnCount()))
            m_model.SetColumnWidth(c, column->GetWidth());
}

// The reverse of SyncWidthsToModel with the same index shift. The rows list must be loaded first,
// as only columns it already has get a width.
void CDatasetContentsView::RestoreListWidths()
{
    CTiReportControl& list = m_page.m_wndRowsList;
    for (int c = 0; c < int(m_model.RowsColumns().size()) && c < list.GetColCount(); ++c)
        if (CXTPReportColumn* column = list.GetColumns()->GetAt(c + list.GetFixedColumnCount()))
            (void)column->SetWidth(m_model.ColumnWidth(c));
    list.Populate();
}

// ---- modes -------------------------------------------------------------------

void CDatasetContentsView::SetModeFlag(int home)
{
    // Zero and negative numbers mean Form, 1 means GlobalVariables and anything above 1 means
    // None.
    m_model.SetHome(home <= 0 ? DatasetHome::Form : home == 1 ? DatasetHome::GlobalVariables : DatasetHome::None);
}

// Both flags are applied together, so SetReadOnly and SetEnabled states may change in any order.
// Read-only leaves lists and tabs enabled, which keeps selecting, copying and changing tabs
// possible; the buttons need both editable and enabled.
void CDatasetContentsView::ApplyEditableState()
{
    const BOOL editable = !m_bReadOnly;
    for (CTiReportControl* list : {&m_page.m_wndConstList, &m_page.m_wndColumnsList, &m_page.m_wndRowsList})
        if (list->GetSafeHwnd()) {
            list->SetReadOnly(!editable);
            list->EnableWindow(m_bEnabled);
        }
    if (m_wndSource.GetSafeHwnd()) {
        m_wndSource.SetReadOnly(editable ? FALSE : TRUE);
        m_wndSource.EnableWindow(m_bEnabled);
    }
    if (m_wndTabs.GetSafeHwnd())
        m_wndTabs.EnableWindow(m_bEnabled);
    for (int id : CDatasetContents::ButtonIds())
        if (CWnd* button = m_page.GetDlgItem(id))
            button->EnableWindow(editable && m_bEnabled);
}

void CDatasetContentsView::SetReadOnly(int readOnly)
{
    m_bReadOnly = readOnly != 0;
    ApplyEditableState();
}

void CDatasetContentsView::EnableControls(int enable)
{
    m_bEnabled = enable != 0;
    ApplyEditableState();
}

int CDatasetContentsView::GetPaneOfWnd(CWnd* window)
{
    return GetPaneOfHandle(window ? window->GetSafeHwnd() : nullptr);
}

int CDatasetContentsView::GetPaneOfHandle(HWND window)
{
    // Needed beyond the obvious: a list without a window has a null handle too, and a null
    // argument would match it.
    if (window == nullptr)
        return 3;
    if (window == m_page.m_wndConstList.GetSafeHwnd())
        return 0;
    if (window == m_page.m_wndColumnsList.GetSafeHwnd())
        return 1;
    if (window == m_page.m_wndRowsList.GetSafeHwnd())
        return 2;
    // Handles are compared exactly, so a child window of a list, such as an in-place editor,
    // counts as no pane. Callers test for a pane above 2 before they use the number.
    return 3;
}

int CDatasetContentsView::FocusedPane() { return GetPaneOfHandle(::GetFocus()); }

// ---- commands ------------------------------------------------------------------

void CDatasetContentsView::FocusNewRow(CTiReportControl& list, int row)
{
    // A negative row means the model made none, so selection and focus stay where they are.
    if (row < 0)
        return;
    list.SetCurCell(row, 0);
    list.EnsureVisible(row, 0);
    // Takes the focus from the clicked button, so that typing goes to the new row and a following
    // Insert finds it as the focused row.
    list.SetFocus();
}

std::vector<int> CDatasetContentsView::RowsWithSelection(CTiReportControl& list)
{
    std::vector<int> rows;
    for (CXTPReportRecordItem* item : list.GetSelectedItems())
        if (item && item->GetRecord())
            rows.push_back(item->GetRecord()->GetIndex());
    // A row counts when any of its cells is selected or when it is selected as a whole, so both
    // sources are gathered.
    for (int r = 0; r < list.GetRowCount(); ++r)
        if (list.IsRowSelected(r))
            rows.push_back(r);
    // unique() drops only neighbouring duplicates, hence the sort first: 4, 2, 2 from cells and 2
    // from a whole row become 2, 4.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<std::pair<int, int>> CDatasetContentsView::SelectedCells(CTiReportControl& list)
{
    std::vector<std::pair<int, int>> cells;
    // Item indexes include the fixed columns, model columns do not. With one fixed column, item 3
    // is model column 2 and item 0 is left out.
    const int fixed = list.GetFixedColumnCount();
    for (CXTPReportRecordItem* item : list.GetSelectedItems())
        if (item && item->GetRecord() && item->GetIndex() >= fixed)
            cells.emplace_back(item->GetRecord()->GetIndex(), item->GetIndex() - fixed);
    return cells;
}

BOOL CDatasetContentsView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // One test covers clicks forwarded by the page and the calls DeleteInPane makes. Other
    // commands go to the base class even when read-only.
    if (HIWORD(wParam) != BN_CLICKED || m_bReadOnly)
        return CQDResizeDialog::OnCommand(wParam, lParam);
    CTiReportControl& consts = m_page.m_wndConstList;
    CTiReportControl& columns = m_page.m_wndColumnsList;
    CTiReportControl& rows = m_page.m_wndRowsList;
    switch (int(LOWORD(wParam))) {
    case lumide::kIdDatasetAddConst: {
        // The pattern of all these commands: change the model, reload the lists it affects, then
        // focus the row the model returned. The list is never edited directly.
        const int row = m_model.AddConstColumn();
        LoadConstList();
        FocusNewRow(consts, row);
        return TRUE;
    }
    case lumide::kIdDatasetInsertConst: {
        // The focused row is read before LoadConstList empties the list.
        const int row = m_model.InsertConstColumn(consts.GetFocusRow());
        LoadConstList();
        FocusNewRow(consts, row);
        return TRUE;
    }
    case lumide::kIdDatasetDeleteConst:
        // The argument is built while the list still shows the selection; the reload after it
        // removes those rows.
        m_model.DeleteConstColumns(RowsWithSelection(consts));
        LoadConstList();
        return TRUE;
    case lumide::kIdDatasetAddColumn:
    case lumide::kIdDatasetInsertColumn: {
        // Before the model changes, while index c still means the same column in list and model.
        // Afterwards an inserted column would receive its neighbour's width.
        SyncWidthsToModel();
        const int row = LOWORD(wParam) == lumide::kIdDatasetAddColumn ? m_model.AddColumn()
                                                                       : m_model.InsertColumn(columns.GetFocusRow());
        LoadColumnsList();
        // Each dataset column is also a column of the rows list, so both lists are loaded again.
        LoadRowsList();
        FocusNewRow(columns, row);
        return TRUE;
    }
    case lumide::kIdDatasetDeleteColumns:
        SyncWidthsToModel();
        m_model.DeleteColumns(RowsWithSelection(columns));
        LoadColumnsList();
        LoadRowsList();
        return TRUE;
    case lumide::kIdDatasetAddRow:
    case lumide::kIdDatasetInsertRow: {
        SyncWidthsToModel();
        const int row = LOWORD(wParam) == lumide::kIdDatasetAddRow ? m_model.AddRow() : m_model.InsertRow(rows.GetFocusRow());
        // No row was made, so the list still matches the model and needs no reload.
        if (row < 0)
            return TRUE;
        LoadRowsList();
        FocusNewRow(rows, row);
        return TRUE;
    }
    case lumide::kIdDatasetDeleteRows:
        SyncWidthsToModel();
        // Rows with even one selected cell are deleted, as RowsWithSelection counts them too.
        m_model.DeleteRows(RowsWithSelection(rows));
        LoadRowsList();
        return TRUE;
    default:
        return CQDResizeDialog::OnCommand(wParam, lParam);
    }
}

void CDatasetContentsView::DeleteInPane(CWnd* window)
{
    if (m_bReadOnly)
        return;
    const int pane = GetPaneOfWnd(window);
    if (pane > 2)
        return;
    const DatasetList list = DatasetList(pane);
    CTiReportControl& control = *ListOf(list);
    bool wholeRows = false;
    // One row selected as a whole is enough to make this a row deletion; otherwise only the
    // selected cells are emptied.
    for (int r = 0; r < control.GetRowCount() && !wholeRows; ++r)
        wholeRows = control.IsRowSelected(r);
    if (wholeRows) {
        // Indexed by pane number, so the order must be that of GetPaneOfHandle. Going through
        // OnCommand makes the Delete key do exactly what the button does.
        static constexpr int kDeleteButtons[3] = {lumide::kIdDatasetDeleteConst, lumide::kIdDatasetDeleteColumns,
                                                  lumide::kIdDatasetDeleteRows};
        (void)OnCommand(MAKEWPARAM(kDeleteButtons[pane], BN_CLICKED), 0);
        return;
    }
    const std::vector<std::pair<int, int>> cells = SelectedCells(control);
    if (cells.empty())
        return;
    // The loop runs between this call and EndMultiEdit, so no early return may be put between
    // them.
    m_model.BeginMultiEdit();
    for (const auto& [row, column] : cells) {
        switch (list) {
        case DatasetList::Const: (void)m_model.ChangeConstCell(row, column, ""); break;
        case DatasetList::Columns: (void)m_model.ChangeColumnCell(row, column, ""); break;
        case DatasetList::Rows: (void)m_model.ChangeRowCell(row, column, ""); break;
        }
    }
    m_model.EndMultiEdit();
    SyncWidthsToModel();
    // All three lists, because the cells on screen still hold the old text and an emptied column
    // cell can also change what the rows list shows.
    LoadLists();
}

void CDatasetContentsView::SetSelectedCellsUndefined()
{
    if (m_bReadOnly)
        return;
    const auto cells = SelectedCells(m_page.m_wndRowsList);
    if (cells.empty())
        return;
    m_model.SetCellsUndefined(cells);
    // The number of rows and columns is unchanged, so only the touched cells are shown again and
    // the selection need not be rebuilt.
    for (const auto& [row, column] : cells)
        ShowRowCell(row, column);
    m_page.m_wndRowsList.RedrawControl();
}

void CDatasetContentsView::SetSelectedCellsEmpty()
{
    if (m_bReadOnly)
        return;
    const auto cells = SelectedCells(m_page.m_wndRowsList);
    if (cells.empty())
        return;
    m_model.SetCellsEmpty(cells);
    // ShowRowCell asks the model again, so a cell shows what the model now holds and not what was
    // requested.
    for (const auto& [row, column] : cells)
        ShowRowCell(row, column);
    m_page.m_wndRowsList.RedrawControl();
}

// ---- clipboard -------------------------------------------------------------------

void CDatasetContentsView::CopyInFocusedPane()
{
    // There is no read-only test here: copying changes nothing and stays possible.
    const int pane = FocusedPane();
    if (pane > 2)
        return;
    const DatasetList list = DatasetList(pane);
    CTiReportControl& control = *ListOf(list);
    std::vector<int> whole;
    for (int r = 0; r < control.GetRowCount(); ++r)
        if (control.IsRowSelected(r))
            whole.push_back(r);
    // Whole rows go to the clipboard as XML. Single cells are copied as text only when no row is
    // selected as a whole.
    if (!whole.empty()) {
        (void)m_clipboard.CopyXml(list, whole);
        return;
    }
    const auto cells = SelectedCells(control);
    if (cells.empty())
        return;
    // The smallest rectangle around the selection is copied. Cells (2,1) and (4,3) give top 2,
    // left 1, 3 rows and 3 columns, so cells in between are copied even if they were not selected.
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const auto& [row, column] : cells) {
        top = std::min(top, row);
        left = std::min(left, column);
        bottom = std::max(bottom, row);
        right = std::max(right, column);
    }
    (void)m_clipboard.CopyCellsText(list, top, left, bottom - top + 1, right - left + 1);
}

void CDatasetContentsView::CutInFocusedPane()
{
    if (m_bReadOnly)
        return;
    // The window is noted before copying, so that the deletion works on the same pane. Both steps
    // prefer whole rows to single cells by the same test, so what is removed is what was copied.
    CWnd* focus = CWnd::FromHandle(::GetFocus());
    if (GetPaneOfWnd(focus) > 2)
        return;
    CopyInFocusedPane();
    DeleteInPane(focus);
}

void CDatasetContentsView::PasteInFocusedPane()
{
    if (m_bReadOnly)
        return;
    const int pane = FocusedPane();
    if (pane > 2)
        return;
    const DatasetList list = DatasetList(pane);
    CTiReportControl& control = *ListOf(list);
    // LoadLists rebuilds the rows list with the model's widths, so the ones on screen are saved
    // first.
    SyncWidthsToModel();
    // A negative result means nothing was pasted; the lists are then left alone with their
    // selection.
    if (m_clipboard.Paste(list, control.GetFocusRow(), control.GetFocusCol()) < 0)
        return;
    LoadLists();
}

void CDatasetContentsView::SelectAllInFocusedPane()
{
    if (CTiReportControl* list = FocusedPane() <= 2 ? ListOf(DatasetList(FocusedPane())) : nullptr)
        list->SelectItemsAll();
}

BOOL CDatasetContentsView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // While the Source tab is in front the editor gets each command first; what it does not take
    // goes on to the tests below.
    if (CurrentTab() == kSourceTab && m_wndSource.GetSafeHwnd() &&
        m_wndSource.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Needs the focus on a list itself. During an in-place edit FocusedPane() is 3, and the
    // command goes to the base class.
    if ((nID == kDatasetCopy || nID == kDatasetCut || nID == kDatasetPaste) && FocusedPane() <= 2) {
        if (nCode == CN_UPDATE_COMMAND_UI) {
            // Copy stays enabled in a read-only view, Cut and Paste do not.
            if (auto* ui = static_cast<CCmdUI*>(pExtra))
                ui->Enable(nID == kDatasetCopy || !m_bReadOnly);
            return TRUE;
        }
        if (nCode == CN_COMMAND) {
            if (nID == kDatasetCopy)
                CopyInFocusedPane();
            else if (nID == kDatasetCut)
                CutInFocusedPane();
            else
                PasteInFocusedPane();
            return TRUE;
        }
    }
    return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- cell changes and in-place edits ---------------------------------------------

BOOL CDatasetContentsView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
    if (header->hwndFrom == m_wndTabs.GetSafeHwnd() && header->code == UINT(TCN_SELCHANGE)) {
        // The tab control has already moved its selection when this arrives, so GetCurSel() is the
        // tab wanted and ChangeTab compares it with the present one.
        ChangeTab(m_wndTabs.GetCurSel());
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    const int pane = GetPaneOfHandle(header->hwndFrom);
    if (pane > 2)
        return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
    const auto* record = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
    CTiReportControl& list = *ListOf(DatasetList(pane));
    const int fixed = list.GetFixedColumnCount();
    // The record, the item and the fixed columns are tested before any index is used; a
    // notification without a data cell gets -1 for both row and column.
    const bool atCell = record->pItem && record->pItem->GetRecord() && record->pItem->GetIndex() >= fixed;
    const int row = atCell ? record->pItem->GetRecord()->GetIndex() : -1;
    const int column = atCell ? record->pItem->GetIndex() - fixed : -1;
    // Changes raised while LoadLists fills the cells are not the user's and are ignored.
    if (header->code == XTP_NM_REPORT_VALUECHANGED && atCell && !m_loading) {
        OnCellChanged(DatasetList(pane), row, column);
    } else if (pane == 2 && atCell && header->code == XTP_NM_REPORT_EDITBYCHAR) {
        // Typing into a cell starts its edit: the typed text is black.
        record->pItem->SetTextColor(RGB(0, 0, 0));
        if (!m_model.RowCell(row, column).defined) {
            // Noted so that OnCheckEditEnded can bring the placeholder back when the edit ends
            // without a new value.
            m_editedUndefined = {row, column};
            (void)PostMessage(kCheckEditEnded);
        }
    }
    if (pResult)
        *pResult = 0;
    return TRUE;
}

void CDatasetContentsView::OnCellChanged(DatasetList list, int row, int column)
{
    CTiReportControl& control = *ListOf(list);
    // The list already holds the typed text; the model has not seen it yet and may still refuse
    // it.
    CString text;
    (void)control.GetCellData(row, column, text);
    const std::string typed = text.ToUtf8();
    if (m_bReadOnly) {
        // Loading again from the model throws the typed text away.
        LoadLists();
        return;
    }
    // An accepted column change reloads the rows list below, which takes its widths from the
    // model.
    SyncWidthsToModel();
    switch (list) {
    case DatasetList::Const: {
        const bool accepted = m_model.ChangeConstCell(row, column, typed);
        // The cell is written back from the model whether or not the change was accepted, so a
        // refused text gives way to the former value.
        control.SetCellData(row, column, ToWide(m_model.ConstCell(row, column)).GetString());
        (void)accepted;
        break;
    }
    case DatasetList::Columns: {
        const bool accepted = m_model.ChangeColumnCell(row, column, typed);
        control.SetCellData(row, column, ToWide(m_model.ColumnCell(row, column)).GetString());
        // A new id renames the rows list's column; a new type may convert
        // its cells.
        if (accepted)
            LoadRowsList();
        break;
    }
    case DatasetList::Rows:
        (void)m_model.ChangeRowCell(row, column, typed);
        // The edit ended with a value, so there is no placeholder left to bring back.
        m_editedUndefined = {-1, -1};
        ShowRowCell(row, column);
        break;
    }
    control.RedrawControl();
}

void CDatasetContentsView::PrepareUndefinedCell(int row, int column)
{
    // Defined cells keep their text for the edit; only the placeholder must go, or it would be
    // edited as if it were the value.
    if (row < 0 || column < 0 || m_bReadOnly || m_model.RowCell(row, column).defined)
        return;
    CTiReportControl& list = m_page.m_wndRowsList;
    // Only the list is changed. In the model the cell stays undefined until a value is reported.
    list.SetCellData(row, column, u"");
    if (CXTPReportRecordItem* item = list.GetCellItem(row, column))
        item->SetTextColor(RGB(0, 0, 0));
    m_editedUndefined = {row, column};
    (void)PostMessage(kCheckEditEnded);
}

LRESULT CDatasetContentsView::OnCheckEditEnded(WPARAM, LPARAM)
{
    const auto [row, column] = m_editedUndefined;
    // Several checks may be posted for one edit; the first that finds it ended clears the pair,
    // and the later ones stop here.
    if (row < 0)
        return 0;
    CTiReportControl& list = m_page.m_wndRowsList;
    CXTPReportInplaceEdit* edit = list.GetInplaceEdit();
    // Still editing: the pair is kept, and PreTranslateMessage posts another check with the next
    // key or mouse input.
    if ((edit && edit->IsEditing()) || list.GetActiveItem())
        return 0;
    m_editedUndefined = {-1, -1};
    // The dataset may have lost the row or column while the cell was being edited.
    if (row < m_model.RowCount() && column < int(m_model.RowsColumns().size())) {
        ShowRowCell(row, column);
        list.RedrawControl();
    }
    return 0;
}

BOOL CDatasetContentsView::PreTranslateMessage(MSG* pMsg)
{
    // Coming back into the view from outside: what an undo elsewhere did
    // to the element shows first.
    const bool entering = (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN ||
                           pMsg->message == WM_KEYDOWN) &&
                          !(::GetFocus() && (::GetFocus() == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), ::GetFocus())));
    // Done before the input is passed on, so the click or key meets lists that match the element.
    // CheckTarget may attach the item again or clear the view.
    if (entering)
        CheckTarget();
    CTiReportControl& rows = m_page.m_wndRowsList;
    const bool inRows = rows.GetSafeHwnd() && pMsg->hwnd == rows.GetSafeHwnd();
    // An edit that took a placeholder away ends on some input; the check
    // runs once the input was handled.
    const bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                       (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (input && m_editedUndefined.first >= 0)
        (void)PostMessage(kCheckEditEnded);
    if (inRows && !m_bReadOnly) {
        // With several cells selected no placeholder is taken away, as these inputs are tied to
        // editing a single cell.
        const auto single = [&] { return rows.GetSelectedItems().size() == 1; };
        if (pMsg->message == WM_KEYDOWN &&
            (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_SPACE || pMsg->wParam == VK_F2) && single())
            PrepareUndefinedCell(rows.GetFocusRow(), rows.GetFocusCol());
        else if (pMsg->message == WM_LBUTTONDBLCLK && single())
            PrepareUndefinedCell(rows.GetFocusRow(), rows.GetFocusCol());
        else if (pMsg->message == WM_LBUTTONDOWN) {
            // The halves are signed: 0xFFFF must become -1 and not 65535, as a point can lie left
            // of or above the client area.
            const CPoint at(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
            if (CXTPReportRow* row = rows.HitTest(at)) {
                CXTPReportRecordItem* item = row->HitTest(at);
                const int fixed = rows.GetFixedColumnCount();
                // Only a click on a cell that is already selected prepares the edit. The first
                // click on a cell merely selects it and leaves the placeholder.
                if (item && item->GetRecord() && item->GetIndex() >= fixed &&
                    rows.IsCellSelected(item->GetRecord()->GetIndex(), item->GetIndex() - fixed))
                    PrepareUndefinedCell(item->GetRecord()->GetIndex(), item->GetIndex() - fixed);
            }
        }
    }
    // The message's own window must be a list, so Delete inside an in-place editor still removes
    // characters there. Ctrl+Delete is passed on.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && GetPaneOfHandle(pMsg->hwnd) <= 2 &&
        !(::GetKeyState(VK_CONTROL) & 0x8000)) {
        DeleteInPane(CWnd::FromHandle(pMsg->hwnd));
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000) &&
        GetPaneOfHandle(pMsg->hwnd) <= 2) {
        // Returning TRUE below keeps the key from the list, which might take it as typed input.
        SelectAllInFocusedPane();
        return TRUE;
    }
    // Ctrl+S and Ctrl+F4 are the host's save and close, even inside the
    // source editor.
    const bool hostKey = pMsg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) &&
                         (pMsg->wParam == 'S' || pMsg->wParam == VK_F4);
    CWnd* parent = GetParent();
    // Without a parent these keys are not lost but go on to the steps below.
    if (hostKey && parent)
        return parent->PreTranslateMessage(pMsg);
    // The page's dialog keys would take the other shortcuts too; the
    // host's come first (in the frame Copy, Cut and Paste come back to the
    // focused list or the source editor).
    if (pMsg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) && m_site.TranslateShortcut(pMsg))
        return TRUE;
    if (m_wndSource.GetSafeHwnd() && (pMsg->hwnd == m_wndSource.GetSafeHwnd() ||
                                      ::IsChild(m_wndSource.GetSafeHwnd(), pMsg->hwnd))) {
        // The dialog's own key handling would take "/" from the editor.
        if (pMsg->message == WM_CHAR && pMsg->wParam == '/') {
            ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
            // The character was already delivered by the direct send; without TRUE it would arrive
            // twice.
            return TRUE;
        }
    }
    if (m_wndTabs.GetSafeHwnd() && m_wndTabs.PreTranslateMessage(pMsg))
        return TRUE;
    // The base class is not called here. FALSE hands the message back to the caller, and
    // CDatasetContents::PreTranslateMessage then goes on with its own handling.
    return FALSE;
}

// ---- tabs and the source -------------------------------------------------------

void CDatasetContentsView::FillSource()
{
    if (!m_wndSource.GetSafeHwnd())
        return;
    const std::string text = m_source.FillSourceText();
    m_wndSource.SetTextUtf8(text);
    // Setting the text counts as an edit, so undo buffer and save point are reset after it.
    // GetModify() then reports only what the user typed.
    m_wndSource.ClearUndoBuffer();
    m_wndSource.SetSavePoint();
    m_wndSource.SetCurrentPos(0);
}

void CDatasetContentsView::ChangeTab(int tab)
{
    // The tab control may already show the new head, so the tab being left is taken from
    // CurrentTab().
    const int before = CurrentTab();
    if (tab == before) {
        (void)m_wndTabs.SetActiveView(tab);
        return;
    }
    // Read before anything refills the editor, since that resets the modified state SelectTab is
    // told about.
    const bool modified = m_wndSource.GetSafeHwnd() && m_wndSource.GetModify();
    // SelectTab judges the text left behind, so it needs the editor's present content first.
    if (before == kSourceTab)
        m_source.SetEditorText(m_wndSource.GetTextUtf8());
    SyncWidthsToModel();
    // Refused, for example for a source text that cannot be applied: the Source page comes back to
    // the front with the text as typed, and neither host nor parent is told of a change.
    if (!m_source.SelectTab(tab, modified)) {
        (void)m_wndTabs.SetActiveView(kSourceTab);
        m_wndSource.SetFocus();
        return;
    }
    if (tab == kSourceTab) {
        m_wndSource.SetTextUtf8(m_source.LastText());
        m_wndSource.ClearUndoBuffer();
        m_wndSource.SetSavePoint();
        m_wndSource.SetCurrentPos(0);
    } else {
        // The applied source may have changed anything in the dataset, so all lists are read
        // again.
        LoadLists();
        RestoreListWidths();
    }
    (void)m_wndTabs.SetActiveView(tab);
    // Told only after a switch that took place, once the new page is filled and in front.
    m_site.SetDatasetEditMode(m_source.EditMode());
    if (CWnd* parent = GetParent())
        (void)parent->SendMessage(kDatasetTabChanged, WPARAM(tab), 0);
}

LRESULT CDatasetContentsView::OnAskTabSwitch(WPARAM, LPARAM)
{
    // ChangeTab may refuse the switch. The tab head is then set from CurrentTab(), so it never
    // stays on a page that is not shown.
    ChangeTab(m_wndTabs.GetCurSel());
    (void)m_wndTabs.SetCurSel(CurrentTab());
    return 0;
}

// ---- the model's host --------------------------------------------------------------

bool CDatasetContentsView::AskYesNo(const std::string& text, const std::string& caption)
{
    // Only Yes counts as consent; any other result of the box is false.
    return MsgBox(GetSafeHwnd(), ToWide(text), ToWide(caption).GetString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool CDatasetContentsView::AskOkCancel(const std::string& text, const std::string& caption)
{
    // Closing the box with Escape is a Cancel and gives false.
    return MsgBox(GetSafeHwnd(), ToWide(text), ToWide(caption).GetString(), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void CDatasetContentsView::Beep() { (void)::MessageBeep(MB_ICONWARNING); }

void CDatasetContentsView::ShowMessage(const std::string& text, const std::string& caption, unsigned icon)
{
    (void)MsgBox(GetSafeHwnd(), ToWide(text), ToWide(caption).GetString(), MB_OK | icon);
}

CTiUndoItem* CDatasetContentsView::UndoGroup() { return m_site.UndoGroup(); }

void CDatasetContentsView::CloseUndoStep() { m_site.CloseUndoStep(); }

void CDatasetContentsView::DatasetApplied()
{
    // The cast gives null both for no target and for an item of another type, and the refresh is
    // skipped. The item is refreshed before site and parent hear of the change, so they find its
    // column list up to date.
    if (auto* item = dynamic_cast<CTiDatasetItem*>(m_pTarget))
        item->RefreshColumnList();
    m_site.DatasetApplied();
    if (CWnd* parent = GetParent())
        (void)parent->SendMessage(kDatasetApplied, 0, 0);
}
