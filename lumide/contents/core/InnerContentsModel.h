// The generic contents editor's model: a component's inner dataset (a
// combo's, list box's, radio group's, menu's, calendar's or file upload's
// items) edited as a list with one column per column property of its
// class, and written back as a complete `Dataset` element that the
// component's inner dataset loads.
//
// The working contents node mirrors the list: list row n is the n-th
// `Row` of its `Rows`; a row added here holds one `Col` per column. Cols
// are matched to columns with case as the list is read, and without case
// as an edit is written back; Cols of no column stay and are written back.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
class Cy_Object;

namespace lumide::contents {

class ContentsHost;

// The component's property map (a user-defined component's from the top
// of its super chain) holds an inner-dataset property (type 107).
bool HasContentsKindProperty(Cy_Object* component);

class InnerContentsModel {
public:
    explicit InnerContentsModel(ContentsHost& host);
    ~InnerContentsModel();

    void SetTarget(Cy_Object* component, _xmlNode* node);
    // A deep copy of the source (the component's `Dataset` child) as the
    // contents node; nothing for no source.
    void SetContentsNode(_xmlNode* source);
    // Columns and rows read, as the dialog opens.
    void Open();

    const std::vector<std::string>& Columns() const { return m_columns; }
    int RowCount() const { return int(m_cells.size()); }
    std::string Cell(int row, int column) const;
    // A cell's new text, written into its row's Col of the column.
    void ChangeCell(int row, int column, const std::string& text);
    int AddRow();
    int InsertRow(int focusedRow);
    void DeleteRows(std::vector<int> rows);

    // OK: the result element built and loaded into the component's inner
    // dataset when it has one (the caller makes a missing one); false (the dialog stays open) without an inner-dataset
    // property name, with its error line.
    bool Accept();
    _xmlNode* ContentsNode() const;
    _xmlNode* Result() const;

private:
    _xmlNode* Rows(bool create);
    _xmlNode* RowElement(int row);

    ContentsHost& m_host;
    Cy_Object* m_component = nullptr;
    _xmlNode* m_node = nullptr;
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> m_contents;
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> m_result;
    std::vector<std::string> m_columns;
    std::vector<std::vector<std::string>> m_cells;
};

}  // namespace lumide::contents
