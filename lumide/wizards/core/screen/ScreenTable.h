// Screen definitions and the screen table: the `Screen` element's eleven
// columns (name and ten attributes), the lists their cells offer, and the
// rows of the 11-column grid that the new project page, the user screen
// template dialog and the Screen Template dialog edit. The table is a model
// of rows and cells; the dialogs bind it to their report control and hand
// it the control's begin-edit and value-changed notifications.
#pragma once

#include "lumide/wizards/core/layout/CellSelection.h"
#include "lumide/wizards/core/layout/WizardMessages.h"

#include "lumstrings/strings/CString.h"

#include <array>
#include <utility>
#include <vector>

struct _xmlNode;

namespace lumide::wizards {

// The owner of a screen table: the three differ in two captions, the name
// column's width, the edit backups and the too-large message.
enum class ScreenDialog { NewProjectPage, UserTemplate, ScreenTemplate };

inline constexpr int kScreenColumnCount = 11;
using ScreenRow = std::array<CString, kScreenColumnCount>;

// Column 0 is `name`; columns 1 to 10 are the attributes in this order.
inline constexpr int kScreenTypeColumn = 1;
inline constexpr int kScreenWidthColumn = 2;
inline constexpr int kScreenAutozoomColumn = 4;
inline constexpr int kScreenZoomMinColumn = 5;
inline constexpr int kScreenLocaleColumn = 8;
inline constexpr int kScreenLayoutWidthColumn = 9;
inline constexpr int kScreenLayoutHeightColumn = 10;

// "name", "type", "screenwidth" ... "formlayoutheight": column c's attribute.
const std::array<const char*, kScreenColumnCount>& ScreenAttributeNames();

// One header row of the grid: caption, report cell kind, width in pixels.
struct ScreenColumn {
    CString caption;
    int kind = 0;
    int width = 0;
};

// The eleven header rows of the dialog's table.
std::vector<ScreenColumn> ScreenTableHeader(ScreenDialog dialog);

// The comma-joined list a column offers (empty for free-text columns); the
// locale list is built anew from the engine's locale table on every call.
CString ScreenColumnList(int column);
CString ScreenLocaleList();

// A row read from a `Screen` element: its name and attributes (missing
// ones empty), with "false" for an empty autozoom and "100%" for an empty
// zoommin.
ScreenRow ScreenRowOf(_xmlNode* screen);

class ScreenTable {
public:
    ScreenTable(ScreenDialog dialog, WizardMessages& messages);

    ScreenDialog Dialog() const { return m_dialog; }

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const ScreenRow& Row(int row) const { return m_rows.at(static_cast<size_t>(row)).cells; }
    const CString& Cell(int row, int column) const;
    // Sets a cell as the control would show it, without any check.
    void SetCell(int row, int column, const CString& text);
    // Appends the row as given; its index.
    int AppendRow(const ScreenRow& row);
    // Add row: "Screen%d" from 0 up that no row's name has (case-sensitive),
    // autozoom "false", zoommin "100%"; the new row's name cell becomes
    // current. The new row's index.
    int AddRow();
    CString NextRowName() const;
    void Clear();

    // The cell selection of the grid: Delete takes every row that has a
    // selected cell.
    void SelectCell(int row, int column, bool selected = true);
    void ClearSelection();
    bool HasSelectedCell() const;
    // Rows with a selected cell, highest index first.
    std::vector<int> SelectedRows() const;
    void DeleteSelectedRows();

    // The Delete key on cells rather than whole rows: the focused cell's
    // name (when it is in the Name column) kept in the name backup, then
    // every selected cell cleared as the control clears it, one value change
    // each, so the checks put a cleared name back and make a cleared size 0.
    void ClearSelectedCells(int focusedRow, int focusedColumn);

    // The report control's notifications. BeginEdit keeps the cell's text in
    // the dialog's backup; ValueChanged checks the typed text of the name and
    // size columns and leaves in the cell what the check decides.
    void BeginEdit(int row, int column);
    void ValueChanged(int row, int column, const CString& text);

    // The cell made current by the last add or check: (row, column), or
    // (-1, -1).
    std::pair<int, int> CurrentCell() const { return m_current; }

private:
    struct Entry {
        ScreenRow cells;
        CellSelection selected;
    };

    void CheckName(int row, const CString& text);
    void CheckSize(int row, int column, const CString& text);
    void Restore(int row, int column, const CString& backup);

    ScreenDialog m_dialog;
    WizardMessages& m_messages;
    std::vector<Entry> m_rows;
    // The new project page has one backup for every column; the two template
    // dialogs keep the name and a size apart.
    CString m_nameBackup;
    CString m_numberBackup;
    std::pair<int, int> m_current{-1, -1};
};

}  // namespace lumide::wizards
