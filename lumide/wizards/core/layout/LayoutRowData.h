// The row record of every layout grid, and the grid of the layout manager
// page as a table model: rows of name, screen id, width, height and
// description cells (three cells for a component's sub-layouts), each row
// carrying its record in the first cell's data slot. The page loads the
// rows from a copy of the layout list, applies its cell rules as the report
// control reports changed values, and CheckRows tells the layout set
// dialog whether every row is complete before the rows are written back.
#pragma once

#include "lumide/wizards/core/layout/CellSelection.h"
#include "lumide/wizards/core/layout/WizardMessages.h"

#include "lumstrings/strings/CString.h"

#include <memory>
#include <utility>
#include <vector>

struct _xmlNode;

namespace lumide::wizards {

// What a row stood for when it was read from the form: writing the list
// back matches rows to `Layout` elements by loadedName, which stays empty
// for a row added in the dialog.
struct LayoutRowData {
    CString name;        // the name the row has now
    CString loadedName;  // the name it had in the form
    _xmlNode* element = nullptr;  // the element of the list it was read from
    CString loadedWidth;
    CString loadedHeight;
    CString loadedScreenId;
    CString loadedDescription;
};

// A record for a row added in a dialog or by the template picker: the
// current name set, everything loaded empty.
std::unique_ptr<LayoutRowData> MakeAddedLayoutRow(const CString& name);

// Mode 1 lists a form's named layouts; mode 4 a component's sub-layouts,
// its default layout among them as the row "default".
enum class LayoutListMode { Layouts = 1, SubLayouts = 4 };

struct LayoutColumn {
    CString caption;
    int kind = 0;
    int width = 0;
};

class LayoutListTable {
public:
    LayoutListTable(LayoutListMode mode, WizardMessages& messages);

    LayoutListMode Mode() const { return m_mode; }
    std::vector<LayoutColumn> Header() const;
    int ColumnCount() const { return m_mode == LayoutListMode::Layouts ? 5 : 3; }
    int NameColumn() const { return 0; }
    int ScreenIdColumn() const { return m_mode == LayoutListMode::Layouts ? 1 : -1; }
    int WidthColumn() const { return m_mode == LayoutListMode::Layouts ? 2 : 1; }
    int HeightColumn() const { return m_mode == LayoutListMode::Layouts ? 3 : 2; }
    int DescriptionColumn() const { return m_mode == LayoutListMode::Layouts ? 4 : -1; }

    // The screen names of the application definition's `ScreenInfo`, joined
    // with commas: the screen id column's list.
    static CString ScreenIdList(_xmlNode* application);
    // The 28 size suggestions joined with commas.
    static CString SizeList();

    // Replaces the rows by the `Layout` elements of the list element (the
    // owner below 1.4, its `Layouts` from 1.4 on): the default layout skipped
    // in mode 1, shown as "default" in mode 4.
    void Load(_xmlNode* list);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const CString& Cell(int row, int column) const;
    void SetCell(int row, int column, const CString& text);
    LayoutRowData& Record(int row) const;
    // Appends a row with the name, width and height texts and a record of
    // an added row; its index.
    int AppendRow(const CString& name, const CString& width, const CString& height);
    // Deletes the row and releases its record.
    void RemoveRow(int row);
    // The first row whose record was loaded with the name (case-sensitive),
    // or -1.
    int FindLoaded(const CString& loadedName) const;
    // Whether a name cell of the table holds the name (case-sensitive).
    bool HasName(const CString& name) const;

    // Add Layout: "Layout%02d" ("SubLayout%02d" in mode 4) from 0 up that no
    // name cell holds, with the default size; its first cell made current.
    int AddLayout(int defaultWidth, int defaultHeight);
    CString NextLayoutName() const;

    void SelectCell(int row, int column, bool selected = true);
    void ClearSelection();
    // Delete: rows with a selected cell, last to first; in mode 4 the
    // "default" row stays, with its message.
    void DeleteSelectedRows();

    // The report control's value-changed notification for a cell.
    void ValueChanged(int row, int column, const CString& text);

    // 1 when every row has a name, a width and a height of at least 1;
    // else 0 after the first failure's message, its cell made current.
    int CheckRows();

    std::pair<int, int> CurrentCell() const { return m_current; }

private:
    struct Row {
        std::vector<CString> cells;
        std::unique_ptr<LayoutRowData> record;
        CellSelection selected;
    };

    void CheckName(int row, const CString& text);
    void CheckSize(int row, int column, const CString& text);
    int Append(std::vector<CString> cells, std::unique_ptr<LayoutRowData> record);

    LayoutListMode m_mode;
    WizardMessages& m_messages;
    std::vector<Row> m_rows;
    std::pair<int, int> m_current{-1, -1};
};

}  // namespace lumide::wizards
