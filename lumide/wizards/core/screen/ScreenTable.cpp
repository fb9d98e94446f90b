// The screen table of ScreenTable.h.
#include "lumide/wizards/core/screen/ScreenTable.h"

#include "lumide/wizards/core/layout/LayoutRowData.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/MessageBox.h"

namespace lumide::wizards {

namespace {

// Models the grid of screen definitions: rows of eleven text cells, each row with its own cell
// selection. An edit runs from BeginEdit, which keeps the old text, to ValueChanged, which stores
// the new text and then lets CheckName or CheckSize keep, correct or restore it. The backups are
// shared by the whole table, so BeginEdit has to come before the ValueChanged it belongs to.
// ScreenRowOf and the column functions supply the rows, captions and lists, all in the same column
// order.
constexpr int kLargestSize = 65535;

bool IsSizeColumn(int column)
{
    return column == kScreenWidthColumn || column == kScreenLayoutWidthColumn || column == kScreenLayoutHeightColumn;
}

}  // namespace

// The position in this array is the column index, so its order must match the column constants and
// the order of ScreenTableHeader. ScreenRowOf reads by it and TemplatePicker writes by it.
const std::array<const char*, kScreenColumnCount>& ScreenAttributeNames()
{
    static const std::array<const char*, kScreenColumnCount> names = {
        "name",    "type",     "screenwidth", "sizeorientation", "autozoom",       "zoommin",
        "zoommax", "systemos", "systemlocale", "formlayoutwidth", "formlayoutheight"};
    return names;
}

std::vector<ScreenColumn> ScreenTableHeader(ScreenDialog dialog)
{
    const bool user = dialog == ScreenDialog::UserTemplate;
    return {
        {u"Name", TIG_CELL_TEXT, user ? 80 : 120},
        {u"Type", TIG_CELL_MULTIENUM, 80},
        {u"ScreenWidth", TIG_CELL_COMBO, 80},
        {u"SizeOrientation", TIG_CELL_COMBOLIST, 100},
        {u"Autozoom", TIG_CELL_COMBOLIST, 70},
        {u"ZoomMin", TIG_CELL_TEXT, 80},
        {u"ZoomMax", TIG_CELL_TEXT, 80},
        {u"SystemOs", TIG_CELL_MULTIENUM, 80},
        {u"SystemLocale", TIG_CELL_MULTIENUM, 90},
        {user ? u"LayoutWidth" : u"FormLayoutWidth", TIG_CELL_COMBO, 120},
        {user ? u"LayoutHeight" : u"FormLayoutHeight", TIG_CELL_COMBO, 120},
    };
}

// An engine table without items gives an empty list; the comma goes before each entry but the
// first, so none trails.
CString ScreenLocaleList()
{
    CString list;
    const Cy_NoCaseNamedRefItemHashArrayObject* items = g_Enum_LocaleCode.GetItems();
    for (int i = 0; items && i < g_Enum_LocaleCode.GetCount(); ++i) {
        if (i)
            list += u",";
        list += CString(items->GetAt(i).name.GetString());
    }
    return list;
}

CString ScreenColumnList(int column)
{
    switch (column) {
    case 1:
        return u"desktop,tablet,phone";
    case 3:
        return u"portrait,landscape";
    case 4:
        return u"true,false";
    case 7:
        return u"windows,android,ios";
    case 8:
        return ScreenLocaleList();
    case kScreenWidthColumn:
    case kScreenLayoutWidthColumn:
    case kScreenLayoutHeightColumn:
        return LayoutListTable::SizeList();
    default:
        return CString();
    }
}

// Both defaults are filled in after the loop, so an attribute that is missing and one that is
// present but empty end up the same.
ScreenRow ScreenRowOf(_xmlNode* screen)
{
    ScreenRow row;
    Cy_XmlNode element(screen);
    for (int c = 0; c < kScreenColumnCount; ++c) {
        const char* value = element.GetAttrStr(ScreenAttributeNames()[static_cast<size_t>(c)]);
        row[static_cast<size_t>(c)] = CString(value ? value : "");
    }
    if (row[kScreenAutozoomColumn].IsEmpty())
        row[kScreenAutozoomColumn] = u"false";
    if (row[kScreenZoomMinColumn].IsEmpty())
        row[kScreenZoomMinColumn] = u"100%";
    return row;
}

ScreenTable::ScreenTable(ScreenDialog dialog, WizardMessages& messages) : m_dialog(dialog), m_messages(messages) {}

const CString& ScreenTable::Cell(int row, int column) const
{
    return Row(row).at(static_cast<size_t>(column));
}

// Both indexes go through at(), so one out of range throws instead of writing outside the table; a
// negative one turns into a huge size_t and throws as well.
void ScreenTable::SetCell(int row, int column, const CString& text)
{
    m_rows.at(static_cast<size_t>(row)).cells.at(static_cast<size_t>(column)) = text;
}

int ScreenTable::AppendRow(const ScreenRow& row)
{
    m_rows.push_back({row, {}});
    return RowCount() - 1;
}

// Takes the lowest free number, so gaps are filled: with Screen0 and Screen2 present the result is
// Screen1. The loop ends because a finite number of rows can take only that many names.
CString ScreenTable::NextRowName() const
{
    for (int n = 0;; ++n) {
        CString name;
        name.Format(u"Screen%d", n);
        bool taken = false;
        for (const Entry& entry : m_rows)
            taken = taken || entry.cells[0] == name;
        if (!taken)
            return name;
    }
}

int ScreenTable::AddRow()
{
    ScreenRow row;
    row[0] = NextRowName();
    row[kScreenAutozoomColumn] = u"false";
    row[kScreenZoomMinColumn] = u"100%";
    const int at = AppendRow(row);
    m_current = {at, 0};
    return at;
}

// The current cell is reset with the rows, since its index would point at a row that is gone.
void ScreenTable::Clear()
{
    m_rows.clear();
    m_current = {-1, -1};
}

void ScreenTable::SelectCell(int row, int column, bool selected)
{
    m_rows.at(static_cast<size_t>(row)).selected.Set(column, selected);
}

void ScreenTable::ClearSelection()
{
    for (Entry& entry : m_rows)
        entry.selected.Clear();
}

bool ScreenTable::HasSelectedCell() const
{
    for (const Entry& entry : m_rows)
        if (entry.selected.Any())
            return true;
    return false;
}

// Highest first, so a caller can erase in this order: with rows 1 and 3 selected, erasing 3 leaves
// index 1 valid, while erasing 1 first would move the other row to 2.
std::vector<int> ScreenTable::SelectedRows() const
{
    std::vector<int> rows;
    for (int r = RowCount() - 1; r >= 0; --r)
        if (m_rows[static_cast<size_t>(r)].selected.Any())
            rows.push_back(r);
    return rows;
}

void ScreenTable::DeleteSelectedRows()
{
    // The list is built once before the first erase, so the loop does not depend on the selection
    // flags of rows that are going away.
    for (int r : SelectedRows())
        m_rows.erase(m_rows.begin() + r);
    m_current = {-1, -1};
}

void ScreenTable::ClearSelectedCells(int focusedRow, int focusedColumn)
{
    // Has to happen before the loop: clearing a name cell sends an empty text to CheckName, which
    // puts this backup back.
    if (focusedColumn == 0 && focusedRow >= 0 && focusedRow < RowCount())
        m_nameBackup = Cell(focusedRow, 0);
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < kScreenColumnCount; ++c)
            if (m_rows[static_cast<size_t>(r)].selected.Has(c))
                ValueChanged(r, c, CString());
}

// The new project page keeps the text of whatever column is edited in m_nameBackup. The template
// dialogs empty both backups first and fill at most one, so an edit in a column that is neither
// name nor size leaves both empty.
void ScreenTable::BeginEdit(int row, int column)
{
    const CString& text = Cell(row, column);
    if (m_dialog == ScreenDialog::NewProjectPage) {
        m_nameBackup = text;
        return;
    }
    m_nameBackup.Empty();
    m_numberBackup.Empty();
    if (column == 0)
        m_nameBackup = text;
    else if (IsSizeColumn(column))
        m_numberBackup = text;
}

// The text is stored before it is checked, so the checks run on a table that already holds it and
// overwrite the cell when they refuse it. Columns other than the name and the sizes take any text.
void ScreenTable::ValueChanged(int row, int column, const CString& text)
{
    SetCell(row, column, text);
    if (column == 0)
        CheckName(row, text);
    else if (IsSizeColumn(column))
        CheckSize(row, column, text);
}

// Goes through SetCell and not ValueChanged, so the restored text is not checked again and cannot
// raise a second message.
void ScreenTable::Restore(int row, int column, const CString& backup)
{
    SetCell(row, column, backup);
}

// Tests in the order empty, invalid identifier, duplicate; the first that fails shows one message,
// restores the backup and ends the check. In the template dialogs the name cell becomes current
// even when the name is accepted.
void ScreenTable::CheckName(int row, const CString& text)
{
    const bool refocus = m_dialog != ScreenDialog::NewProjectPage;
    if (refocus)
        m_current = {row, 0};
    if (text.IsEmpty()) {
        m_messages.Show(MakeMessage(u"Name is empty. Enter Name.", u"Warning", MB_ICONEXCLAMATION));
        Restore(row, 0, m_nameBackup);
        return;
    }
    CString message;
    if (!CheckValidIDString(text, &message, 0)) {
        m_messages.Show(MakeMessage(message, u"Error", MB_ICONERROR));
        Restore(row, 0, m_nameBackup);
        return;
    }
    // The row itself is skipped because its cell already holds the new text and would match
    // itself.
    for (int r = 0; r < RowCount(); ++r)
        if (r != row && Cell(r, 0) == text) {
            m_messages.Show(MakeMessage(u"The name '" + text + u"' is already exist.", u"Error", MB_ICONERROR));
            Restore(row, 0, m_nameBackup);
            return;
        }
}

// Three outcomes: a text other than "0" whose value is 0 becomes "0" with a message, a value above
// 65535 brings the backup back, and the rest is stored in normalised form. So 65535 is accepted
// and 65536 is refused.
void ScreenTable::CheckSize(int row, int column, const CString& text)
{
    const int value = LayoutSizeValue(text);
    const bool refocus = m_dialog != ScreenDialog::NewProjectPage;
    if (text != u"0" && value == 0) {
        m_messages.Show(MakeMessage(u"Enter only numbers.", u"Error", MB_ICONERROR));
        SetCell(row, column, u"0");
    } else if (value > kLargestSize) {
        // Both spellings are the dialogs' own; the user template dialog's box
        // has no caption of its own.
        if (m_dialog == ScreenDialog::UserTemplate)
            m_messages.Show(MakeMessage(u"Please enter a size smaller than 65536.", u"Message", MB_ICONERROR));
        else
            m_messages.Show(MakeMessage(u"Enter a number smaller than 65536.", u"Error", MB_ICONERROR));
        // The backup has to come from where BeginEdit put it, which depends on the dialog. The
        // return leaves the current cell unchanged, unlike the other two outcomes.
        Restore(row, column, m_dialog == ScreenDialog::NewProjectPage ? m_nameBackup : m_numberBackup);
        return;
    } else {
        SetCell(row, column, NormaliseLayoutSize(text));
    }
    if (refocus)
        m_current = {row, column};
}

}  // namespace lumide::wizards
