// The index editor panel (CDlgIndexEdit.h).
#include "lumide/database/view/CDlgIndexEdit.h"
#include "lumide/database/view/PanelTemplate.h"

#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumuikit/report/CXTPReportRecord.h"


using namespace lumide::database;

namespace {

// Builds a CREATE INDEX statement from what the user picks, and can fill the same controls from an
// index already in the connection's schema objects. ResetEditor(true) loads the table names, a new
// choice in the combo makes LoadTableFields list that table's fields, and AddIndexFields and
// RemoveIndexFields carry names between list and grid. The chosen fields are held in the grid rows
// alone: Rows reads them back and MakeCreateIndexSQL passes them to MakeIndexSql. Displaying and
// executing go ahead only when the built code is 0. The controls must exist, through OnInitDialog,
// before the editor is reset or filled.
enum IndexGridColumn : int { kIndexName, kIndexCollate, kIndexSort, kIndexColumnCount };

}  // namespace

CDlgIndexEdit::CDlgIndexEdit(CWnd* parent) : CQDResizeDialog(kTemplateId, parent, 0)
{
    // As wide and high as the controls laid out below.
    RegisterPanelTemplate(kTemplateId, 350, 245);
}

CDlgIndexEdit::~CDlgIndexEdit()
{
    // The panel can be destroyed without its window ever having been created; the grid is emptied
    // only if it exists.
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.ResetContent(FALSE);
}

// Any of the callbacks may be empty, since each use tests for that first. Set them before
// ResetEditor(true), which asks for the connection at once.
void CDlgIndexEdit::SetActions(Execute execute, Warn warn, Connection connection, Warn errorLine, Warn line)
{
    m_execute = std::move(execute);
    m_warn = std::move(warn);
    m_connection = std::move(connection);
    m_errorLine = std::move(errorLine);
    m_line = std::move(line);
}

BOOL CDlgIndexEdit::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    const DWORD child = WS_CHILD | WS_VISIBLE;
    m_nameLabel.Create(u"Index Name", child, CRect(6, 9, 80, 25), this, 1931);
    m_name.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(84, 6, 380, 26), this, kNameId);
    m_unique.Create(u"UNIQUE", child | BS_AUTOCHECKBOX, CRect(390, 8, 470, 24), this, kUniqueId);
    // Created without WS_VISIBLE, as is the Display button below. The hidden box is still read
    // when the statement is built, so a check set through Check() takes effect.
    m_ifNotExists.Create(u"IF NOT EXISTS", WS_CHILD | BS_AUTOCHECKBOX, CRect(390, 34, 510, 50), this, kIfNotExistsId);
    m_targetLabel.Create(u"Target Table", child, CRect(6, 35, 80, 51), this, 1932);
    // The height of a drop-down combo includes its opened list, hence a bottom of 200 for a
    // control that looks one line high. CBS_SORT orders the names, so an item's index says nothing
    // about its place in the schema.
    m_target.Create(child | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, CRect(84, 32, 380, 200), this, kTargetId);
    m_group.Create(u"", child | BS_GROUPBOX, CRect(6, 58, 520, 340), this, kGroupId);
    m_fields.Create(child | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(12, 72, 160, 334), this, kFieldsId);
    m_fields.InsertColumn(0, u"Fields", LVCFMT_LEFT, 120);
    m_add.Create(u">", child | BS_PUSHBUTTON, CRect(166, 180, 182, 195), this, kAddId);
    m_remove.Create(u"<", child | BS_PUSHBUTTON, CRect(166, 202, 182, 217), this, kRemoveId);
    // The columns must be added in IndexGridColumn order, because cells are read and written by
    // those numbers.
    m_grid.Create(CRect(188, 72, 514, 334), this, UINT(kGridId), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                  TIR_CONTROL_GRID);
    (void)m_grid.AddColumn(u"Name", 100, TIG_CELL_TEXT, 0);
    (void)m_grid.AddColumn(u"Collate", 80, TIG_CELL_COMBO, 0);
    (void)m_grid.AddColumn(u"Sort", 60, TIG_CELL_COMBOLIST, 0);
    (void)m_grid.SetCellList(0, kIndexCollate, u"NOCASE,RTRIM,BINARY");
    (void)m_grid.SetCellList(0, kIndexSort, u"ASC,DESC");
    m_executeButton.Create(u"Execute", child | BS_PUSHBUTTON, CRect(440, 348, 520, 372), this, kExecuteId);
    m_executeButton.SetTooltipText(CString(u"Execute SQL"));
    m_displayButton.Create(u"Display", WS_CHILD | BS_PUSHBUTTON, CRect(354, 348, 434, 372), this, kDisplayId);
    m_displayButton.SetTooltipText(CString(u"Display SQL at out window"));
    // The two points anchor the top left and bottom right corners as fractions of the panel's
    // growth. The name edit keeps its left edge and follows the right one; controls not registered
    // here stay where they are.
    SetResize(kNameId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kTargetId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    for (int id : {kUniqueId, kIfNotExistsId})
        SetResize(id, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(kGroupId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    // The list, the two move buttons and the grid share the 0.3 so that they never overlap. If the
    // panel gets 100 pixels wider, the list grows by 30, the buttons move by 30, and the grid's
    // left edge moves by 30 and its right edge by 100, making it 70 wider.
    SetResize(kFieldsId, CXTPResizePoint(0, 0), CXTPResizePoint(0.3f, 1));
    SetResize(kGridId, CXTPResizePoint(0.3f, 0), CXTPResizePoint(1, 1));
    for (UINT id : {kAddId, kRemoveId})
        SetResize(int(id), CXTPResizePoint(0.3f, 0.5f), CXTPResizePoint(0.3f, 0.5f));
    for (UINT id : {kExecuteId, kDisplayId})
        SetResize(int(id), CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

CWnd& CDlgIndexEdit::Button(UINT id)
{
    // An id that isn't listed, kExecuteId among them, gives the execute button.
    switch (id) {
    case kAddId: return m_add;
    case kRemoveId: return m_remove;
    case kDisplayId: return m_displayButton;
    default: return m_executeButton;
    }
}

// Clears the inputs whether enabling or disabling, so nothing of the index shown before gets into
// the next statement.
void CDlgIndexEdit::ResetEditor(bool enable)
{
    m_name.SetWindowText(u"");
    m_unique.SetCheck(BST_UNCHECKED);
    m_ifNotExists.SetCheck(BST_UNCHECKED);
    m_fields.DeleteAllItems();
    m_grid.ResetContent(FALSE);
    m_grid.Populate();
    // FillTableList appends to m_collations, so the old names must go first.
    m_collations.clear();
    // The schema is read only when enabling; a disabled editor leaves the table combo as it was.
    if (enable)
        FillTableList(m_target, false);
    for (CWnd* control : std::initializer_list<CWnd*>{&m_target, &m_name, &m_unique, &m_ifNotExists, &m_fields,
                                                      &m_grid, &m_displayButton, &m_executeButton, &m_add, &m_remove})
        control->EnableWindow(enable);
}

void CDlgIndexEdit::FillTableList(CComboBox& list, bool withViews)
{
    // Emptied before the connection is tested, so that without a connection no names of an earlier
    // one remain.
    list.ResetContent();
    Cy_Object* connection = m_connection ? m_connection() : nullptr;
    if (connection == nullptr)
        return;
    // Without withViews the second entry is null and the loop skips it.
    const char* groups[] = {"tables", withViews ? "views" : nullptr};
    for (const char* group : groups) {
        if (group == nullptr)
            continue;
        Cy_Variant holder;
        Cy_ObjectArrayObject* items = ListMember(connection, group, holder);
        if (items == nullptr) {
            // The first letter tells the two groups apart. A failure ends the whole fill: the
            // collations aren't read, but table names added before a failed view list stay.
            ErrorLine(group[0] == 't' ? "Fail to load table list." : "Fail to load view list.");
            return;
        }
        for (int i = 0; i < items->GetCount(); ++i) {
            const std::string name = TextMember(items->GetAt(i).Get(), "tablename");
            if (!name.empty())
                list.AddString(CString::FromUtf8(name));
        }
    }
    Cy_Variant holder;
    Cy_ObjectArrayObject* collations = ListMember(connection, "collations", holder);
    if (collations == nullptr) {
        ErrorLine("Fail to load collation list.");
        return;
    }
    for (int i = 0; i < collations->GetCount(); ++i) {
        const std::string value = TextMember(collations->GetAt(i).Get(), "value");
        if (!value.empty())
            m_collations.push_back(value);
    }
}

void CDlgIndexEdit::ShowIndexInfo(const std::string& table, const std::string& index)
{
    Cy_Variant tables;
    const Cy_Object* found = FirstNamed(ListMember(m_connection ? m_connection() : nullptr, "tables", tables),
                                       "tablename", table);
    if (found == nullptr)
        return;
    // SetCurSel sends no CBN_SELCHANGE, so LoadTableFields doesn't run here and can't empty the
    // grid.
    m_target.SetCurSel(m_target.FindString(0, CString::FromUtf8(table).GetString()));
    Cy_Variant indexes;
    const Cy_Object* shown = FirstNamed(ListMember(found, "indexes", indexes), "name", index);
    if (shown == nullptr)
        return;
    m_name.SetWindowText(CString::FromUtf8(TextMember(shown, "name")));
    m_unique.SetCheck(FlagMember(shown, "unique") ? BST_CHECKED : BST_UNCHECKED);
    Cy_Variant fields;
    Cy_ObjectArrayObject* columns = ListMember(shown, "fields", fields);
    // Rows are appended to what the grid holds, so ResetEditor has to come first when another
    // index was shown. An index without a field list adds none.
    for (int i = 0; columns != nullptr && i < columns->GetCount(); ++i) {
        const int row = m_grid.AddRow(nullptr, TRUE);
        (void)m_grid.SetCellData(row, kIndexName, CString::FromUtf8(TextMember(columns->GetAt(i).Get(), "name")).GetString());
    }
    m_grid.Populate();
}

void CDlgIndexEdit::LoadTableFields()
{
    // Both sides are cleared before anything can return early; chosen fields of the former table
    // must not end up in an index on the new one.
    m_fields.DeleteAllItems();
    m_grid.ResetContent(FALSE);
    m_grid.Populate();
    const int at = m_target.GetCurSel();
    // GetCurSel gives -1 with nothing selected, which becomes an empty name and ends the method
    // below.
    const std::string table = at >= 0 ? m_target.GetLBText(at).ToUtf8() : std::string();
    Cy_Object* connection = m_connection ? m_connection() : nullptr;
    if (table.empty() || connection == nullptr)
        return;
    // Tables are searched before views and the first match ends the search, even if it has no
    // fields. If the table list can't be loaded, the views aren't tried.
    for (const char* group : {"tables", "views"}) {
        Cy_Variant holder;
        Cy_ObjectArrayObject* items = ListMember(connection, group, holder);
        if (items == nullptr) {
            ErrorLine(group[0] == 't' ? "Fail to load table list." : "Fail to load view list.");
            return;
        }
        if (const Cy_Object* found = FirstNamed(items, "tablename", table)) {
            Cy_Variant fields;
            Cy_ObjectArrayObject* columns = ListMember(found, "fields", fields);
            for (int i = 0; columns != nullptr && i < columns->GetCount(); ++i) {
                const std::string name = TextMember(columns->GetAt(i).Get(), "name");
                if (!name.empty())
                    m_fields.InsertItem(m_fields.GetItemCount(), CString::FromUtf8(name));
            }
            return;
        }
    }
}

void CDlgIndexEdit::AddIndexFields()
{
    // The list items are deleted only after the selection walk, as GetNextItem continues from an
    // index that a deletion would shift.
    std::vector<int> moved;
    for (int at = m_fields.GetNextItem(-1, LVNI_SELECTED); at >= 0; at = m_fields.GetNextItem(at, LVNI_SELECTED)) {
        const int row = m_grid.AddRow(nullptr, TRUE);
        (void)m_grid.SetCellData(row, kIndexName, m_fields.GetItemText(at, 0).GetString());
        (void)m_grid.SetCellData(row, kIndexCollate, u"");
        moved.push_back(at);
    }
    if (moved.empty())
        return;
    m_grid.Populate();
    // From the highest index down, so that the remaining indexes stay valid. With items 1 and 3
    // selected, 3 goes first; deleting 1 first would turn 3 into 2.
    for (auto at = moved.rbegin(); at != moved.rend(); ++at)
        m_fields.DeleteItem(*at);
}

void CDlgIndexEdit::RemoveIndexFields()
{
    // Walks the rows from the bottom, which leaves the indexes in descending order for the
    // deletion. The names therefore return to the list reversed: with rows 0 (a) and 2 (c)
    // selected, c is appended before a. A row counts when its name cell is selected.
    std::vector<int> removed;
    for (int r = m_grid.GetRowCount() - 1; r >= 0; --r) {
        if (!m_grid.IsCellSelected(r, kIndexName))
            continue;
        CString name;
        (void)m_grid.GetCellData(r, kIndexName, name);
        m_fields.InsertItem(m_fields.GetItemCount(), name);
        removed.push_back(r);
    }
    m_grid.RemoveSelectedItemAll();
    for (int r : removed) {  // last first
        (void)m_grid.DeleteRow(r);
        m_grid.Populate();
    }
    m_grid.RefreshRowNumber(0);
    m_grid.Populate();
    m_grid.SetFocus();
}

std::vector<IndexColumnRow> CDlgIndexEdit::Rows()
{
    // Before the grid window exists there are no rows, so the method can be called at any time.
    std::vector<IndexColumnRow> rows(size_t(m_grid.GetSafeHwnd() != nullptr ? m_grid.GetRowCount() : 0));
    for (size_t r = 0; r < rows.size(); ++r) {
        CString text;
        (void)m_grid.GetCellData(int(r), kIndexName, text);
        rows[r].name = text.ToUtf8();
        (void)m_grid.GetCellData(int(r), kIndexCollate, text);
        rows[r].collate = text.ToUtf8();
        (void)m_grid.GetCellData(int(r), kIndexSort, text);
        rows[r].sort = text.ToUtf8();
    }
    return rows;
}

BuiltSql CDlgIndexEdit::MakeCreateIndexSQL()
{
    IndexInputs inputs;
    CString text;
    m_name.GetWindowText(text);
    inputs.name = text.ToUtf8();
    inputs.unique = m_unique.GetCheck() == BST_CHECKED;
    inputs.ifNotExists = m_ifNotExists.GetCheck() == BST_CHECKED;
    // No selected table gives an empty name, which is passed on for MakeIndexSql to judge.
    const int at = m_target.GetCurSel();
    inputs.table = at >= 0 ? m_target.GetLBText(at).ToUtf8() : std::string();
    inputs.rows = Rows();
    BuiltSql built = MakeIndexSql(inputs);
    // The user is told here, so callers need only test the code. A nonzero code with an empty
    // warning stops the statement without a message.
    if (built.code != 0 && !built.warning.empty() && m_warn)
        m_warn(built.warning);
    return built;
}

void CDlgIndexEdit::OnDisplaySQL()
{
    const BuiltSql built = MakeCreateIndexSQL();
    if (built.code == 0 && m_line)
        m_line(DisplaySqlLine(built.sql));
}

void CDlgIndexEdit::OnExecuteSQL()
{
    const BuiltSql built = MakeCreateIndexSQL();
    if (built.code == 0 && m_execute)
        (void)m_execute(built.sql);
}

BOOL CDlgIndexEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The button ids are matched without looking at the notification code. The combo sends several
    // notifications under one id, so its test below also requires CBN_SELCHANGE.
    switch (id) {
    case kExecuteId: OnExecuteSQL(); return TRUE;
    case kDisplayId: OnDisplaySQL(); return TRUE;
    case kAddId: AddIndexFields(); return TRUE;
    case kRemoveId: RemoveIndexFields(); return TRUE;
    default: break;
    }
    if (id == UINT(kTargetId) && HIWORD(wParam) == CBN_SELCHANGE) {
        LoadTableFields();
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDlgIndexEdit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Double-clicking a list item also selects it, so AddIndexFields finds it through the
    // selection. The list is recognised by its control id, the grid further down by its window
    // handle.
    if (header != nullptr && header->code == NM_DBLCLK && header->idFrom == UINT_PTR(kFieldsId)) {
        AddIndexFields();
        *result = 0;
        return TRUE;
    }
    if (header != nullptr && header->code == NM_DBLCLK && header->hwndFrom == m_grid.GetSafeHwnd()) {
        // Only on the row number or the name.
        if (m_grid.GetFocusCol() <= kIndexName)
            RemoveIndexFields();
        *result = -1;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgIndexEdit::PreTranslateMessage(MSG* msg)
{
    // Handled only when the grid itself is the key's target and is enabled; Delete in the name
    // edit still goes the usual way. Selected rows go back to the field list, otherwise just the
    // cell text is cleared.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE && msg->hwnd == m_grid.GetSafeHwnd() &&
        m_grid.IsWindowEnabled()) {
        CDWordArray rows;
        m_grid.GetGridSelectedRows(rows);
        if (rows.GetSize() > 0)
            RemoveIndexFields();
        else
            m_grid.ClearItemText();
        return TRUE;
    }
    return CQDResizeDialog::PreTranslateMessage(msg);
}
