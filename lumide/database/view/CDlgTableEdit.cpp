// The table editor panel (CDlgTableEdit.h).
#include "lumide/database/view/CDlgTableEdit.h"
#include "lumide/database/view/PanelTemplate.h"

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumuikit/report/XTPReportDefines.h"


using namespace lumide::database;

namespace {

// Composes table statements in a grid of column definitions, or shows the stored SQL of an
// existing table. NewTable, RenameTable, AddColumn and ShowTableInfo set m_mode first, then let
// SetEditMode clear and switch the controls, and afterwards re-enable or fill what their mode
// needs. Cell edits come back through OnNotify, which lets OnCellChanged adjust the rest of the
// row and FillForeignColumnList supply choices for the chosen foreign table. GetSQL gathers mode,
// names and rows for MakeTableSql, and display and execute use its result only when the code is 0.
// OnInitDialog must have created the controls first.
constexpr UINT kSqlCodePage = 65001;
// Cell lists are single strings with commas between the choices; this one serves the five yes/no
// columns.
constexpr const char* kFlagList = "TRUE,FALSE";
constexpr const char* kCollateList = "NOCASE,RTRIM,BINARY";

// The type comes before the width here, while the grid's AddColumn takes the width first.
struct GridColumn {
    const char16_t* caption;
    int type;
    int width;
};
// In TableColumn order. Size and precision are text cells: a number cell
// holds no empty value, and an empty size (50) or precision (none) means
// something of its own.
const GridColumn kColumns[kTableColumnCount] = {
    {u"name", TIG_CELL_TEXT, 80},          {u"type", TIG_CELL_COMBO, 80},
    {u"size", TIG_CELL_TEXT, 80},          {u"precision", TIG_CELL_TEXT, 80},
    {u"primaryKey", TIG_CELL_COMBOLIST, 80}, {u"notnull", TIG_CELL_COMBOLIST, 80},
    {u"autoincrement", TIG_CELL_COMBOLIST, 100}, {u"unique", TIG_CELL_COMBOLIST, 80},
    {u"collate", TIG_CELL_COMBO, 80},      {u"defaultValue", TIG_CELL_TEXT, 100},
    {u"check", TIG_CELL_COMBOLIST, 80},    {u"foreigntable", TIG_CELL_COMBO, 100},
    {u"foreigncolumn", TIG_CELL_COMBO, 100},
};

// Gives the window's text as UTF-8, the form in which names and SQL are kept outside the controls.
std::string WindowText(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.ToUtf8();
}

}  // namespace

// m_lists gets one entry for each grid column at once, because SetList assigns by index and
// doesn't grow it.
CDlgTableEdit::CDlgTableEdit(CWnd* parent) : CQDResizeDialog(kTemplateId, parent, 0), m_lists(kTableColumnCount)
{
    // As wide and high as the controls laid out below.
    RegisterPanelTemplate(kTemplateId, 350, 245);
}

CDlgTableEdit::~CDlgTableEdit()
{
    // A panel that was never created has no grid window to empty.
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.ResetContent(FALSE);
}

// Callbacks may be left empty, as they are tested before use. The connection should be set before
// a mode is chosen, since the modes read the table list from it.
void CDlgTableEdit::SetActions(Execute execute, Warn warn, Connection connection, Warn line)
{
    m_execute = std::move(execute);
    m_warn = std::move(warn);
    m_connection = std::move(connection);
    m_line = std::move(line);
}

BOOL CDlgTableEdit::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    const DWORD child = WS_CHILD | WS_VISIBLE;
    m_nameLabel.Create(u"Table Name", child, CRect(6, 9, 80, 25), this, 1153);
    m_name.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(84, 6, 470, 26), this, kNameId);
    m_addField.Create(u"+", child | BS_PUSHBUTTON, CRect(478, 8, 494, 24), this, kAddFieldId);
    m_addField.SetTooltipText(CString(u"Add a new Field"));
    m_deleteField.Create(u"-", child | BS_PUSHBUTTON, CRect(498, 8, 514, 24), this, kDeleteFieldId);
    m_deleteField.SetTooltipText(CString(u"Delete a selected Field"));
    // Hidden, and its rectangle reaches into the grid, which starts at 32; showing it would need a
    // place of its own. GetSQL reads its state all the same.
    m_ifNotExists.Create(u"IF NOT EXISTS", WS_CHILD | BS_AUTOCHECKBOX, CRect(6, 30, 120, 46), this, kIfNotExistsId);
    const CRect gridRect(6, 32, 520, 250);
    m_grid.Create(gridRect, this, UINT(kGridId), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, TIR_CONTROL_GRID);
    // Added in kColumns order, which makes a TableColumn value usable as a cell's column index
    // throughout this panel.
    for (const GridColumn& column : kColumns)
        (void)m_grid.AddColumn(column.caption, column.width, column.type, 0);
    SetList(kColType, TableTypeList());
    for (int column : {kColPrimaryKey, kColNotNull, kColAutoIncrement, kColUnique, kColCheck})
        SetList(column, kFlagList);
    SetList(kColCollate, kCollateList);
    // These two have no fixed choices: the tables depend on the connection and the columns on the
    // table named in the row.
    SetList(kColForeignTable, "");
    SetList(kColForeignColumn, "");
    m_constraintLabel.Create(u"Table constraint", child, CRect(6, 259, 120, 275), this, 1935);
    m_constraint.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(124, 256, 520, 276), this, kConstraintId);
    m_selectCheck.Create(u"Select stmt.", child | BS_AUTOCHECKBOX, CRect(6, 284, 120, 300), this, kSelectCheckId);
    m_select.Create(u"SelectSql", child | WS_CLIPCHILDREN, CRect(124, 282, 520, 340), this, kSelectId);
    m_select.SetCodePage(kSqlCodePage);
    m_select.SendMessage(codeedit::kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(DbReport::GetSqlKeywords()));
    m_executeButton.Create(u"Execute", child | BS_PUSHBUTTON, CRect(440, 348, 520, 372), this, kExecuteId);
    m_executeButton.SetTooltipText(CString(u"Execute SQL"));
    m_displayButton.Create(u"Display", WS_CHILD | BS_PUSHBUTTON, CRect(354, 348, 434, 372), this, kDisplayId);
    m_displayButton.SetTooltipText(CString(u"Display SQL at out window"));
    // Lies exactly over the grid and starts hidden. SetEditMode shows one of the two, and they get
    // the same resize anchors below so that they keep matching.
    m_info.Create(u"TableInfo", child | WS_CLIPCHILDREN, gridRect, this, UINT(kInfoId));
    m_info.SetCodePage(kSqlCodePage);
    m_info.SendMessage(codeedit::kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(DbReport::GetSqlKeywords()));
    m_info.SetReadOnly(TRUE);
    m_info.ShowWindow(SW_HIDE);
    SetResize(kNameId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    for (UINT id : {kAddFieldId, kDeleteFieldId})
        SetResize(int(id), CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    for (int id : {kGridId, kInfoId})
        SetResize(id, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    // The controls under the grid follow the bottom edge. When the panel gets 50 pixels higher,
    // the grid grows by 50 and these move down by 50 without stretching; the constraint and select
    // edits also follow the right edge.
    for (int id : {1935, kSelectCheckId})
        SetResize(id, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    for (int id : {kConstraintId, kSelectId})
        SetResize(id, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    for (UINT id : {kExecuteId, kDisplayId})
        SetResize(int(id), CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

CWnd& CDlgTableEdit::Button(UINT id)
{
    // Ids without a case of their own give the execute button.
    switch (id) {
    case kAddFieldId: return m_addField;
    case kDeleteFieldId: return m_deleteField;
    case kDisplayId: return m_displayButton;
    default: return m_executeButton;
    }
}

void CDlgTableEdit::SetList(int column, const std::string& list)
{
    // The list is also kept here so that ColumnList can return it without asking the grid. The
    // column must be a valid index, as it isn't checked.
    m_lists[size_t(column)] = list;
    (void)m_grid.ClearCellList(column);
    (void)m_grid.SetCellList(0, column, CString::FromUtf8(list).GetString());
}

std::string CDlgTableEdit::ColumnList(int column)
{
    // For the foreign column this is the list of the row whose drop-down was filled last, since
    // FillForeignColumnList replaces it row by row.
    return column >= 0 && column < kTableColumnCount ? m_lists[size_t(column)] : std::string();
}

// ---- modes ----

void CDlgTableEdit::SetEditMode(bool enable, bool reset)
{
    // Depends on m_mode, so callers set the mode before calling. Showing table info swaps the grid
    // for the read-only SQL text.
    const bool info = m_mode == kTableShowInfo;
    m_grid.ShowWindow(info ? SW_HIDE : SW_SHOW);
    m_info.ShowWindow(info ? SW_SHOW : SW_HIDE);
    // A reset wipes the name too, so the modes write their table name after this call and not
    // before.
    if (reset) {
        m_name.SetWindowText(u"");
        m_constraint.SetWindowText(u"");
        m_select.SetReadOnly(FALSE);
        m_select.SetTextUtf8("");
        m_ifNotExists.SetCheck(BST_UNCHECKED);
        m_selectCheck.SetCheck(BST_UNCHECKED);
        m_grid.ResetContent(FALSE);
        m_grid.Populate();
        // The info text is read-only for the user and is opened just while its text is replaced.
        m_info.SetReadOnly(FALSE);
        m_info.SetTextUtf8("");
        m_info.SetReadOnly(TRUE);
    }
    for (CWnd* control : std::initializer_list<CWnd*>{&m_name, &m_ifNotExists, &m_constraint, &m_selectCheck,
                                                      &m_select, &m_grid, &m_addField, &m_deleteField})
        control->EnableWindow(enable);
    m_select.SetReadOnly(!enable);
    // Skipped when disabling, so AddColumn, which starts from a disabled panel, fills the foreign
    // tables itself.
    if (enable)
        FillForeignTableList();
}

void CDlgTableEdit::NewTable()
{
    m_mode = kTableCreate;
    // A new table has no earlier name, and one left from a previous mode must not reach the
    // statement.
    m_currentName.clear();
    SetEditMode(true, true);
}

void CDlgTableEdit::RenameTable(const std::string& table)
{
    m_mode = kTableRename;
    // Everything is disabled first and then the name alone is opened. The edit is to receive the
    // new name while m_currentName keeps the present one, and the statement needs both.
    SetEditMode(false, true);
    m_name.EnableWindow(TRUE);
    m_name.SetWindowText(CString::FromUtf8(table));
    m_currentName = table;
}

void CDlgTableEdit::AddColumn(const std::string& table)
{
    m_mode = kTableAddColumn;
    SetEditMode(false, true);
    m_name.SetWindowText(CString::FromUtf8(table));
    // The name stays disabled here because it tells which table gets the column. Only the
    // constraint and the grid are opened again.
    m_constraint.EnableWindow(TRUE);
    m_grid.EnableWindow(TRUE);
    m_currentName = table;
    // The new column is the grid's one row, entered in place: the add and
    // delete buttons stay disabled in this mode.
    FillForeignTableList();
    PutRow(m_grid.AddRow(nullptr, TRUE), NewTableRow({}));
    m_grid.Populate();
}

void CDlgTableEdit::ShowTableInfo(const std::string& table)
{
    m_mode = kTableShowInfo;
    SetEditMode(false, true);
    m_name.SetWindowText(CString::FromUtf8(table));
    m_currentName = table;
    Cy_Variant holder;
    Cy_ObjectArrayObject* tables = ListMember(m_connection ? m_connection() : nullptr, "tables", holder);
    // Names are compared without regard to case. If no table matches, the text stays empty from
    // the reset above.
    for (int i = 0; tables != nullptr && i < tables->GetCount(); ++i) {
        const Cy_Object* found = tables->GetAt(i).Get();
        if (found == nullptr || !EqualsNoCase(TextMember(found, "name"), table))
            continue;
        m_info.SetReadOnly(FALSE);
        m_info.SetTextUtf8(TextMember(found, "sql"));
        m_info.SetReadOnly(TRUE);
        return;
    }
}

// ---- the grid ----

std::vector<TableRow> CDlgTableEdit::Rows()
{
    // One TableRow for each grid row, its cells in TableColumn order; empty as long as the grid
    // window doesn't exist.
    std::vector<TableRow> rows(size_t(m_grid.GetSafeHwnd() != nullptr ? m_grid.GetRowCount() : 0));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kTableColumnCount; ++c) {
            CString text;
            (void)m_grid.GetCellData(int(r), c, text);
            rows[r][size_t(c)] = text.ToUtf8();
        }
    return rows;
}

// Writes the cells but doesn't refresh the view; callers follow it with Populate.
void CDlgTableEdit::PutRow(int row, const TableRow& cells)
{
    for (int c = 0; c < kTableColumnCount; ++c)
        (void)m_grid.SetCellData(row, c, CString::FromUtf8(cells[size_t(c)]).GetString());
}

void CDlgTableEdit::AddField()
{
    // The defaults are worked out before the row is added. Otherwise the new blank row would be
    // among the rows that NewTableRow gets to look at.
    const TableRow fresh = NewTableRow(Rows());
    const int row = m_grid.AddRow(nullptr, TRUE);
    PutRow(row, fresh);
    m_grid.Populate();
    // The cursor can go to the new row only after Populate has made it a shown row.
    m_grid.SetCurCell(row, kColName);
    m_grid.EnsureVisible(row, kColName);
    m_grid.SetFocus();
}

void CDlgTableEdit::DeleteFields()
{
    // One selected cell is enough to delete its row, and the break keeps a row with several
    // selected cells from being listed twice. Scanning from the bottom gives descending indexes:
    // for rows 1 and 3, 3 is deleted first and 1 still means the same row.
    std::vector<int> rows;
    for (int r = m_grid.GetRowCount() - 1; r >= 0; --r)
        for (int c = 0; c < kTableColumnCount; ++c)
            if (m_grid.IsCellSelected(r, c)) {
                rows.push_back(r);
                break;
            }
    // The selection has been read into rows by now, so it can be dropped before the records it
    // refers to disappear.
    m_grid.RemoveSelectedItemAll();
    // Last first, the shown rows matching the records each time.
    for (int r : rows) {
        (void)m_grid.DeleteRow(r);
        m_grid.Populate();
    }
    m_grid.RefreshRowNumber(0);
    m_grid.Populate();
    m_grid.SetFocus();
}

void CDlgTableEdit::OnCellChanged(int row, int column)
{
    // Takes the whole row, because a change in one cell can call for others to change. Positions
    // outside the grid and cells that were just emptied are ignored.
    std::vector<TableRow> rows = Rows();
    if (row < 0 || size_t(row) >= rows.size() || column < 0 || column >= kTableColumnCount ||
        rows[size_t(row)][size_t(column)].empty())
        return;
    TableRow changed = rows[size_t(row)];
    ApplyTableCellChange(changed, column);
    // A row that needs no adjustment isn't written back, which spares the grid a refresh.
    if (changed == rows[size_t(row)])
        return;
    PutRow(row, changed);
    m_grid.Populate();
}

void CDlgTableEdit::FillForeignTableList()
{
    std::string names;
    Cy_Variant holder;
    Cy_ObjectArrayObject* tables = ListMember(m_connection ? m_connection() : nullptr, "tables", holder);
    for (int i = 0; tables != nullptr && i < tables->GetCount(); ++i) {
        const std::string name = TextMember(tables->GetAt(i).Get(), "tablename");
        // The comma goes before a name only when one is already there, so a and b give "a,b".
        // Unnamed entries are skipped and leave no blank choice.
        if (!name.empty())
            names += (names.empty() ? "" : ",") + name;
    }
    SetList(kColForeignTable, names);
}

bool CDlgTableEdit::FillForeignColumnList(int row)
{
    CString cell;
    (void)m_grid.GetCellData(row, kColForeignTable, cell);
    // Without a foreign table in the row, names stays empty; the old choices are still removed
    // below and the method returns false.
    const std::string table = cell.ToUtf8();
    std::string names;
    if (!table.empty()) {
        Cy_Variant holder;
        Cy_ObjectArrayObject* tables = ListMember(m_connection ? m_connection() : nullptr, "tables", holder);
        for (int i = 0; tables != nullptr && i < tables->GetCount(); ++i) {
            const Cy_Object* found = tables->GetAt(i).Get();
            if (found == nullptr || !EqualsNoCase(TextMember(found, "tablename"), table))
                continue;
            Cy_Variant fields;
            Cy_ObjectArrayObject* columns = ListMember(found, "fields", fields);
            for (int f = 0; columns != nullptr && f < columns->GetCount(); ++f) {
                const std::string name = TextMember(columns->GetAt(f).Get(), "name");
                if (!name.empty())
                    names += (names.empty() ? "" : ",") + name;
            }
            // The first table of that name decides, even when it has no fields.
            break;
        }
    }
    // Only the choices change: the cell's drop-down button is being made.
    m_lists[kColForeignColumn] = names;
    // The grid puts its fixed columns in front, so the data column's number is shifted by their
    // count. The old choices are removed first, or those of another table would remain beside the
    // new ones.
    if (CXTPReportColumn* column = m_grid.GetColumns()->GetAt(kColForeignColumn + m_grid.GetFixedColumnCount()))
        column->GetEditOptions()->GetConstraints()->RemoveAll();
    size_t start = 0;
    // Splits the joined list again. For "id,name" the first pass takes characters 0 to 1 and moves
    // start to 3; the second finds no comma, uses the length 7 as end and sets start to 8, which
    // ends the loop. An empty list adds nothing.
    while (start < names.size()) {
        size_t end = names.find(',', start);
        if (end == std::string::npos)
            end = names.size();
        (void)m_grid.AddCellList(row, kColForeignColumn, CString::FromUtf8(names.substr(start, end - start)).GetString());
        start = end + 1;
    }
    // Reports whether a foreign table is named, not whether columns were found for it.
    return !table.empty();
}

// ---- statements ----

BuiltSql CDlgTableEdit::GetSQL()
{
    // Takes a snapshot of all inputs whatever the mode is, and leaves it to MakeTableSql to pick
    // those that the mode uses.
    TableInputs inputs;
    inputs.mode = m_mode;
    inputs.name = WindowText(m_name);
    inputs.currentName = m_currentName;
    inputs.ifNotExists = m_ifNotExists.GetCheck() == BST_CHECKED;
    inputs.selectStatement = m_selectCheck.GetCheck() == BST_CHECKED;
    inputs.selectText = m_select.GetTextUtf8();
    inputs.constraint = WindowText(m_constraint);
    inputs.rows = Rows();
    BuiltSql built = MakeTableSql(inputs);
    // The warning is given here once for both display and execute. The callers see the nonzero
    // code and stop quietly.
    if (built.code != 0 && !built.warning.empty() && m_warn)
        m_warn(built.warning);
    return built;
}

void CDlgTableEdit::OnDisplaySQL()
{
    const BuiltSql built = GetSQL();
    if (built.code == 0 && m_line)
        m_line(DisplaySqlLine(built.sql));
}

void CDlgTableEdit::OnExecuteSQL()
{
    const BuiltSql built = GetSQL();
    // A zero code can come with an empty statement, and then there is nothing to run.
    if (built.code != 0 || built.sql.empty() || !m_execute)
        return;
    // After a successful rename the edit's text is the table's present name. Renaming a to b and
    // then to c needs b as the old name the second time; a failed run keeps a.
    if (m_execute(built.sql, m_selectCheck.GetCheck() == BST_CHECKED) == 0 && m_mode == kTableRename)
        m_currentName = WindowText(m_name);
}

// ---- messages ----

BOOL CDlgTableEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The four buttons are matched by id alone; the check box further down is also tested for
    // BN_CLICKED.
    switch (id) {
    case kExecuteId: OnExecuteSQL(); return TRUE;
    case kDisplayId: OnDisplaySQL(); return TRUE;
    case kAddFieldId: AddField(); return TRUE;
    case kDeleteFieldId: DeleteFields(); return TRUE;
    default: break;
    }
    if (id == UINT(kSelectCheckId) && HIWORD(wParam) == BN_CLICKED) {
        // With the select statement in use, columns and constraint are locked but not erased, so
        // clearing the box brings them back as entered. SetCheck sends no BN_CLICKED, so
        // SetEditMode has to set these controls by itself.
        const bool select = m_selectCheck.GetCheck() == BST_CHECKED;
        m_grid.EnableWindow(!select);
        m_constraint.EnableWindow(!select);
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDlgTableEdit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The sender is tested before the cast below: the larger record structure may be read only for
    // the grid's own report notifications.
    if (header == nullptr || header->hwndFrom != m_grid.GetSafeHwnd())
        return CQDResizeDialog::OnNotify(wParam, lParam, result);
    const auto* record = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
    if (header->code == XTP_NM_REPORT_VALUECHANGED && record->pItem != nullptr &&
        record->pItem->GetRecord() != nullptr) {
        // Item indexes count the fixed columns as well. With one fixed column, item 1 is data
        // column 0; a change in a fixed column gives a negative number, which OnCellChanged
        // ignores.
        OnCellChanged(record->pItem->GetRecord()->GetIndex(), record->pItem->GetIndex() - m_grid.GetFixedColumnCount());
        *result = 0;
        return TRUE;
    }
    // Sent while a cell's buttons are being made, which is the moment to load the choices for that
    // row's foreign table. The result is 1 when the row names a table and 0 otherwise.
    if (header->code == XTP_NM_REPORT_CREATEBUTTONS && record->pRow != nullptr && record->pColumn != nullptr &&
        record->pRow->GetRecord() != nullptr &&
        record->pColumn->GetItemIndex() - m_grid.GetFixedColumnCount() == kColForeignColumn) {
        *result = FillForeignColumnList(record->pRow->GetRecord()->GetIndex()) ? 1 : 0;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgTableEdit::PreTranslateMessage(MSG* msg)
{
    // Enter and F2 start the grid's in-place edit, Delete removes whole
    // selected rows or empties the current cells, instead of acting on
    // the panel.
    if (msg->message == WM_KEYDOWN && msg->hwnd == m_grid.GetSafeHwnd()) {
        if (msg->wParam == VK_RETURN || msg->wParam == VK_F2) {
            // Sent straight to the grid and reported as handled, because the dialog's own key
            // handling would take Enter for its default button.
            m_grid.SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
            return TRUE;
        }
        // While the select box has the grid disabled, Delete can't change the rows kept in it.
        if (msg->wParam == VK_DELETE && m_grid.IsWindowEnabled()) {
            CDWordArray rows;
            m_grid.GetGridSelectedRows(rows);
            if (rows.GetSize() > 0)
                DeleteFields();
            else
                m_grid.ClearItemText();
            return TRUE;
        }
    }
    return CQDResizeDialog::PreTranslateMessage(msg);
}
