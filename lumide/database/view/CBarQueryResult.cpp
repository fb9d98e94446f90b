// The record grid (CBarQueryResult.h).
#include "lumide/database/view/CBarQueryResult.h"

#include "lumide/database/model/CQDDbRunner.h"

#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"

#include <algorithm>
#include <mutex>

using namespace lumide::database;

namespace {

constexpr int kGridButtonWidth = 60;
constexpr int kGridButtonHeight = 22;
constexpr int kGridGap = 2;

DialogTemplate RecordGridTemplate()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 300;
    t.cy = 200;
    t.items.push_back({u"SysListView32", CBarQueryResult::kGridId, u"", 0, 16, 300, 184,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0});
    t.items.push_back({u"Button", int(CBarQueryResult::kAddId), u"Add", 180, 0, 38, 14,
                       WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0});
    t.items.push_back({u"Button", int(CBarQueryResult::kDeleteId), u"Delete", 220, 0, 38, 14,
                       WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0});
    t.items.push_back({u"Button", int(CBarQueryResult::kInsertId), u"Insert", 260, 0, 38, 14,
                       WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0});
    return t;
}

void RegisterRecordGridTemplate()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), CBarQueryResult::kTemplateId,
                                       RecordGridTemplate());
    });
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarQueryResult, CQDPane)
LUM_BEGIN_MESSAGE_MAP(CBarQueryResult, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_MESSAGE(CBarQueryResult::kBeginCellEditMessage, OnBeginCellEdit)
LUM_END_MESSAGE_MAP()

CBarQueryResult::CBarQueryResult(CQDDbRunner* runner, CWnd* parent)
    : CQDPane(kTemplateId, parent), m_runner(runner)
{
    RegisterRecordGridTemplate();
    if (m_runner != nullptr)
        m_edits = std::make_unique<RecordGridEdits>(*m_runner);
    // Read-only from the start.
    ModifyStatus(kStatusReadOnly, 0);
}

CBarQueryResult::~CBarQueryResult() = default;

void CBarQueryResult::DoDataExchange(CDataExchange* pDX)
{
    CQDPane::DoDataExchange(pDX);
    DDX_Control(pDX, kGridId, m_grid);
    DDX_Control(pDX, int(kAddId), m_add);
    DDX_Control(pDX, int(kDeleteId), m_delete);
    DDX_Control(pDX, int(kInsertId), m_insert);
}

BOOL CBarQueryResult::OnInitDialog()
{
    CQDPane::OnInitDialog();
    m_grid.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_add.SetTooltipText(CString(u"Add a new Record"));
    m_delete.SetTooltipText(CString(u"Delete a selected Record"));
    m_insert.SetTooltipText(CString(u"Insert a current Record to Database"));
    EnableButtons(true, false);
    OnReadOnlyChanged();
    return TRUE;
}

CWnd& CBarQueryResult::Button(UINT id)
{
    return id == kAddId ? static_cast<CWnd&>(m_add) : id == kDeleteId ? static_cast<CWnd&>(m_delete) : m_insert;
}

void CBarQueryResult::EnableButtons(bool add, bool insert)
{
    if (m_add.GetSafeHwnd() == nullptr)
        return;
    m_add.EnableWindow(add);
    m_insert.EnableWindow(insert);
}

void CBarQueryResult::OnReadOnlyChanged()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const int show = IsReadOnly() ? SW_HIDE : SW_SHOW;
    m_add.ShowWindow(show);
    m_delete.ShowWindow(show);
    m_insert.ShowWindow(show);
    LayOut();
}

void CBarQueryResult::OnSize(UINT type, int cx, int cy)
{
    CQDPane::OnSize(type, cx, cy);
    LayOut();
}

// Read-only: the grid fills the pane; else the buttons at the top right,
// the grid 2 pixels below them.
void CBarQueryResult::LayOut()
{
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    if (IsReadOnly()) {
        m_grid.MoveWindow(0, 0, client.Width(), client.Height());
        return;
    }
    int x = client.right - 3 * (kGridButtonWidth + kGridGap);
    for (CWnd* button : {static_cast<CWnd*>(&m_add), static_cast<CWnd*>(&m_delete), static_cast<CWnd*>(&m_insert)}) {
        button->MoveWindow(x, 0, kGridButtonWidth, kGridButtonHeight);
        x += kGridButtonWidth + kGridGap;
    }
    const int top = kGridButtonHeight + kGridGap;
    m_grid.MoveWindow(0, top, client.Width(), std::max(0, int(client.Height()) - top));
}

void CBarQueryResult::ShowContent(const GridContent& content)
{
    m_content = content;
    SetStatusBit100(content.readOnly ? 1 : 0);
    EnableButtons(true, false);
    Refill();
}

void CBarQueryResult::Clear()
{
    m_content = GridContent();
    if (m_runner != nullptr)
        m_runner->Grid().Clear();
    Refill();
}

void CBarQueryResult::Refill()
{
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    m_grid.DeleteAllItems();
    while (m_grid.DeleteColumn(0)) {
    }
    for (size_t c = 0; c < m_content.columns.size(); ++c)
        m_grid.InsertColumn(int(c), CString::FromUtf8(m_content.columns[c]), LVCFMT_LEFT, kColumnWidth);
    for (size_t r = 0; r < m_content.cells.size(); ++r) {
        const auto& row = m_content.cells[r];
        const int at = m_grid.InsertItem(int(r), row.empty() ? CString() : CString::FromUtf8(row[0]));
        for (size_t c = 1; c < row.size(); ++c)
            m_grid.SetItemText(at, int(c), CString::FromUtf8(row[c]));
        m_grid.SetItemData(at, DWORD_PTR(intptr_t(m_content.tags[r])));
    }
}

// ---- edits ----

void CBarQueryResult::Add()
{
    if (IsReadOnly() || !m_edits)
        return;
    if (m_content.columns.empty()) {
        EnableButtons(true, false);
        return;
    }
    if (!m_edits->Add())
        return;
    m_content = m_runner->Grid();
    Refill();
    const int row = m_content.pendingRow;
    m_grid.SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    m_grid.EnsureVisible(row, FALSE);
    m_grid.SetFocus();
    EnableButtons(false, true);
}

void CBarQueryResult::Insert()
{
    if (IsReadOnly() || !m_edits)
        return;
    if (m_content.pendingRow < 0) {
        EnableButtons(true, false);
        return;
    }
    const int former = m_content.pendingRow;
    const bool any = std::any_of(m_content.cells[size_t(former)].begin(), m_content.cells[size_t(former)].end(),
                                 [](const std::string& cell) { return !cell.empty(); });
    // A row of empty cells stays pending: nothing is written.
    if (!any || m_edits->Insert() != 0)
        return;
    m_content = m_runner->Grid();
    Refill();
    if (former < m_grid.GetItemCount()) {
        m_grid.SetItemState(former, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
        m_grid.EnsureVisible(former, FALSE);
    }
    m_grid.SetFocus();
    EnableButtons(true, false);
}

void CBarQueryResult::Delete()
{
    if (IsReadOnly() || !m_edits)
        return;
    std::vector<int> rows;
    for (int at = m_grid.GetNextItem(-1, LVNI_SELECTED); at >= 0; at = m_grid.GetNextItem(at, LVNI_SELECTED))
        rows.push_back(at);
    const bool pending = m_content.pendingRow >= 0;
    (void)m_edits->DeleteRows(rows, m_confirm);
    m_content = m_runner->Grid();
    Refill();
    if (pending)
        EnableButtons(true, false);
    m_grid.SetFocus();
}

void CBarQueryResult::EditCell(int row, int column, const std::string& text)
{
    if (IsReadOnly() || !m_edits)
        return;
    (void)m_edits->EditCell(row, column, text);
    m_content = m_runner->Grid();
    Refill();
}

// ---- the in-place cell editor ----

namespace {

constexpr int kCellEditorId = 1914;

}  // namespace

void CBarQueryResult::BeginCellEdit(int row, int column)
{
    EndCellEdit(true);
    if (IsReadOnly() || !m_edits || row < 0 || row >= m_grid.GetItemCount() || column < 0 ||
        column >= int(m_content.columns.size()))
        return;
    CRect cell;
    if (!m_grid.GetSubItemRect(row, column, LVIR_LABEL, cell))
        return;
    m_grid.ClientToScreen(&cell);
    ScreenToClient(&cell);
    if (!m_cellEditor)
        m_cellEditor = std::make_unique<CEdit>();
    if (m_cellEditor->GetSafeHwnd() == nullptr &&
        !m_cellEditor->Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, cell, this, kCellEditorId))
        return;
    m_editRow = row;
    m_editColumn = column;
    m_cellEditor->SetFont(m_grid.GetFont());
    m_cellEditor->SetWindowText(m_grid.GetItemText(row, column));
    m_cellEditor->MoveWindow(cell);
    m_cellEditor->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_cellEditor->SetFocus();
    m_cellEditor->SetSel(0, -1);
}

LRESULT CBarQueryResult::OnBeginCellEdit(WPARAM row, LPARAM column)
{
    BeginCellEdit(int(row), int(column));
    return 0;
}

void CBarQueryResult::EndCellEdit(bool write)
{
    if (m_editRow < 0 || !m_cellEditor || m_cellEditor->GetSafeHwnd() == nullptr)
        return;
    const int row = m_editRow;
    const int column = m_editColumn;
    m_editRow = m_editColumn = -1;
    CString text;
    m_cellEditor->GetWindowText(text);
    m_cellEditor->ShowWindow(SW_HIDE);
    if (write && text != m_grid.GetItemText(row, column))
        EditCell(row, column, text.ToUtf8());
    m_grid.SetFocus();
}

BOOL CBarQueryResult::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->hwndFrom == m_grid.GetSafeHwnd() &&
        (header->code == NM_DBLCLK || header->code == NM_CLICK)) {
        const auto* hit = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        if (hit->iItem >= 0) {
            m_clickedColumn = hit->iSubItem;
            // After the button's release, which leaves the focus in the grid.
            if (header->code == NM_DBLCLK)
                PostMessage(kBeginCellEditMessage, WPARAM(hit->iItem), LPARAM(hit->iSubItem));
        }
        *result = 0;
        return TRUE;
    }
    return CQDPane::OnNotify(wParam, lParam, result);
}

BOOL CBarQueryResult::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && m_cellEditor && msg->hwnd == m_cellEditor->GetSafeHwnd() && m_editRow >= 0) {
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) {
            EndCellEdit(msg->wParam == VK_RETURN);
            return TRUE;
        }
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F2 && msg->hwnd == m_grid.GetSafeHwnd()) {
        BeginCellEdit(m_grid.GetNextItem(-1, LVNI_SELECTED), m_clickedColumn);
        return TRUE;
    }
    return CQDPane::PreTranslateMessage(msg);
}

std::vector<std::string> CBarQueryResult::ContextMenuEntries() const
{
    if (m_grid.GetSafeHwnd() == nullptr || m_grid.GetSelectedCount() == 0)
        return {};
    return {"Copy"};
}

BOOL CBarQueryResult::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Leaving the cell's edit writes it.
    if (LOWORD(wParam) == kCellEditorId && HIWORD(wParam) == EN_KILLFOCUS) {
        EndCellEdit(true);
        return TRUE;
    }
    switch (LOWORD(wParam)) {
    case kAddId:
        Add();
        return TRUE;
    case kDeleteId:
        Delete();
        return TRUE;
    case kInsertId:
        Insert();
        return TRUE;
    default:
        return CQDPane::OnCommand(wParam, lParam);
    }
}
