// The dataset contents editor's model: the const columns, the columns and
// the rows of one dataset element (of a form, or of the global variables
// file) as three lists, every edit made on the element first, recorded for
// undo in the group of the file that holds it and then pushed into the
// engine dataset, so that the designer and the bound components see it.
//
// The element's shape (element names without case, ids with case):
//
//   <Dataset id="ds1">
//     <ColumnInfo>                 at most one; ConstColumns first
//       <ConstColumn id type size value/>
//       <Column id type size [prop] [sumtext]/>
//     </ColumnInfo>
//     <Rows><Row><Col id="Column0">text</Col>...</Row>...</Rows>
//   </Dataset>
//
// A cell is a value (a Col with text), empty (a Col without text) or
// undefined (no Col). A BLOB column stores the Base64 of the UTF-8 bytes
// of the text the user sees.
//
// Every operation keeps one protocol:
//   1. in whole-dataset mode the element is copied into the snapshot;
//   2. the element changes; outside whole-dataset mode each change makes
//      its own undo record;
//   3. the operation ends: in whole-dataset mode one record holds the
//      snapshot and the element; the undo step is closed; the engine
//      dataset reads the element again.
// While a multi-cell edit is open (BeginMultiEdit), cell changes do the
// second stage only and EndMultiEdit does the first and third once for all of them. Operations nest:
// only the outermost takes the snapshot and ends the step.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
class Cy_Object;

namespace lumide::contents {

class ContentsHost;

// The three lists of the contents page.
enum class DatasetList { Const = 0, Columns = 1, Rows = 2 };

// Where the edited element lives: undo goes to that file's group; None
// records nothing.
enum class DatasetHome { Form = 0, GlobalVariables = 1, None = 2 };

// One column of a list of the contents page: cell kind 0 text, 2 drop-down
// list, 5 number; the drop-down's names joined by commas.
struct ListColumn {
    std::string caption;
    int cellKind = 0;
    int width = 100;
    std::string dropDown;
};

// The const-columns list: id, type, size, value.
std::vector<ListColumn> ConstColumnsListColumns();
// The columns list: one column per property of the data library's column
// description, "name" captioned "id" and first.
std::vector<ListColumn> ColumnsListColumns();

inline constexpr const char* kUndefinedCellText = "[Undefined]";
inline constexpr const char* kCaseQuestion = "Type with same id but different case exists. Do you want to use the Id?";

// A rows-list cell as shown: undefined cells show kUndefinedCellText in
// grey; BLOB cells their decoded text.
struct DatasetCell {
    bool defined = false;
    std::string text;
};

class DatasetElementModel {
public:
    explicit DatasetElementModel(ContentsHost& host);
    ~DatasetElementModel();
    DatasetElementModel(const DatasetElementModel&) = delete;
    DatasetElementModel& operator=(const DatasetElementModel&) = delete;

    // Takes the dataset element and the engine dataset it feeds (which must
    // be a normal dataset or derived from one; otherwise false and the
    // previous dataset stays). itemId is the dataset item's id, formPath the
    // form file's full path (empty for the global variables). With
    // saveWidths the outgoing dataset's widths are remembered first.
    bool Attach(_xmlNode* element, Cy_Object* engine, const std::string& itemId, const std::string& formPath,
                bool saveWidths = true);
    void Detach(bool saveWidths = true);
    // Reads the lists again after the element changed outside the model.
    void ResetAndRefresh();
    _xmlNode* Element() const { return m_element; }
    Cy_Object* Engine() const { return m_engine; }
    const std::string& ItemId() const { return m_itemId; }

    void SetHome(DatasetHome home) { m_home = home; }
    DatasetHome Home() const { return m_home; }
    void SetWholeDatasetUndo(bool on) { m_wholeDataset = on; }
    bool WholeDatasetUndo() const { return m_wholeDataset; }

    // --- the lists --------------------------------------------------------------
    int ConstCount() const { return int(m_consts.size()); }
    std::string ConstCell(int row, int column) const;
    int ColumnCount() const { return int(m_columns.size()); }
    std::string ColumnCell(int row, int column) const;
    // The rows list's columns: the column ids up to the first Column
    // without one (which also leaves the list without rows).
    const std::vector<std::string>& RowsColumns() const { return m_captions; }
    int RowCount() const { return m_rowsBlocked ? 0 : int(m_rows.size()); }
    DatasetCell RowCell(int row, int column) const;
    bool IsBlobColumn(int column) const;

    // --- commands (the new list row, or -1) ---------------------------------------
    int AddConstColumn();
    int InsertConstColumn(int focusedRow);
    int AddColumn();
    int InsertColumn(int focusedRow);
    int AddRow();
    int InsertRow(int focusedRow);
    // Rows of the list that hold a selected cell, in any order.
    void DeleteConstColumns(std::vector<int> rows);
    void DeleteColumns(std::vector<int> rows);
    void DeleteRows(std::vector<int> rows);

    // --- cell changes: false when the text is refused (the cell shows the
    // old value again) -------------------------------------------------------------
    bool ChangeConstCell(int row, int column, const std::string& text);
    bool ChangeColumnCell(int row, int column, const std::string& text);
    bool ChangeRowCell(int row, int column, const std::string& text);
    // Set Null and Set Empty over (row, column) cells of the rows list.
    void SetCellsUndefined(const std::vector<std::pair<int, int>>& cells);
    void SetCellsEmpty(const std::vector<std::pair<int, int>>& cells);

    // Many cell changes as one undo step.
    void BeginMultiEdit();
    void EndMultiEdit();

    // --- ids ---------------------------------------------------------------------
    // The id is taken by another row of the list than skipRow: exactly, or
    // in another case unless the user answers Yes to kCaseQuestion.
    bool IsIdTaken(DatasetList list, const std::string& id, int skipRow = -1);
    // base0, base1, ... the first one not taken in the list.
    std::string MakeNewId(DatasetList list);

    // --- the rows list's column widths -------------------------------------------
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    void SaveColumnWidths();
    void RestoreColumnWidths();
    // Forgets the widths of one form's datasets; an empty path all of them.
    void ForgetColumnWidths(const std::string& formPath);
    _xmlNode* WidthMemoryRoot() const;

    // --- for the clipboard and source models -------------------------------------
    // The element behind a list row (ConstColumn, Column or Row), or null.
    _xmlNode* ListElement(DatasetList list, int row) const;
    _xmlNode* ColumnInfo(bool create);
    _xmlNode* RowsElement(bool create);
    // An operation of several changes: BeginOperation takes the snapshot
    // (whole-dataset mode), EndOperation commits, closes the step and
    // applies. forceWhole runs the operation in whole-dataset mode.
    void BeginOperation(bool forceWhole = false);
    void EndOperation();
    // Ends an operation that changed nothing: no record, no step.
    void CancelOperation();
    bool Recording() const;
    // Fine-grained records of the clipboard's pastes.
    void RecordElementAdded(int area, _xmlNode* element, int sequence, int listRow);
    // The list caches read again from the element.
    void Reindex();
    void ApplyToEngine();
    ContentsHost& Host() { return m_host; }
    // The stored text of a cell for its column (Base64 for BLOB).
    std::string StoredText(int column, const std::string& shown) const;

private:
    bool ChangeAttribute(DatasetList list, int row, const std::string& name, std::string text);
    int InsertConst(int at);
    int InsertColumnAt(int at);
    int InsertRowAt(int at);
    void DropIfEmpty(_xmlNode*& child, int area);
    void RecordCreated(int area, _xmlNode* child);
    std::string Path(const char* kind, int row, int column = -1) const;
    _xmlNode* WidthEntry(bool create);

    ContentsHost& m_host;
    _xmlNode* m_element = nullptr;
    Cy_Object* m_engine = nullptr;
    std::string m_itemId;
    std::string m_formPath;
    _xmlNode* m_columnInfo = nullptr;
    _xmlNode* m_rowsElement = nullptr;
    std::vector<_xmlNode*> m_consts;
    std::vector<_xmlNode*> m_columns;
    std::vector<_xmlNode*> m_rows;
    std::vector<std::string> m_captions;
    std::vector<int> m_widths;
    bool m_rowsBlocked = false;
    DatasetHome m_home = DatasetHome::Form;
    bool m_wholeDataset = false;
    bool m_hostWholeDataset = false;
    int m_operationDepth = 0;
    bool m_multiEdit = false;
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> m_snapshot;
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> m_widthMemory;
};

}  // namespace lumide::contents
