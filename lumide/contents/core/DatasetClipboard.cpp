// The dataset view's copy and paste (see the header for the document and
// the copy-kind rule).
#include "lumide/contents/core/DatasetClipboard.h"

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>

namespace lumide::contents {

using namespace xml;

namespace {

// Both the check of the clipboard document and the count of what to paste go by this name, so a
// list takes only elements of its own kind.
const char* ElementName(DatasetList list)
{
    return list == DatasetList::Const ? "ConstColumn" : list == DatasetList::Columns ? "Column" : "Row";
}

// The two column lists have a fixed number of fields; only the row list can grow wider, by columns
// added to the dataset. PlanText builds its refusal on this.
int ListColumnCount(DatasetElementModel& model, DatasetList list)
{
    return list == DatasetList::Const ? 4 : list == DatasetList::Columns ? 5 : int(model.RowsColumns().size());
}

int ListRowCount(DatasetElementModel& model, DatasetList list)
{
    return list == DatasetList::Const ? model.ConstCount()
           : list == DatasetList::Columns ? model.ColumnCount()
                                          : model.RowCount();
}

// The text's lines (split at line feeds, a carriage return before one
// dropped) and each line's tab-separated fields.
std::vector<std::vector<std::string>> SplitCells(const std::string& text)
{
    // A line counts only when a line feed ends it, as CopyCellsText writes them; "a\tb\r\nc" gives
    // the single line {"a", "b"}. PlanText counts line feeds, so its number of lines and the size
    // of this result agree.
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Starting with one field makes an empty line one empty field, which matches PlanText's
        // tabs plus one.
        std::vector<std::string> fields(1);
        for (const char c : line) {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

int CountElements(_xmlNode* root, const char* name)
{
    int count = 0;
    for (_xmlNode* child = root ? xmlFirstElementChild(root) : nullptr; child; child = xmlNextElementSibling(child))
        count += NameIs(child, name) ? 1 : 0;
    return count;
}

}  // namespace

// --- transport ----------------------------------------------------------------------

int DatasetClipboard::PutXmlOnClipboard(_xmlNode* element)
{
    // An element that gives no text leaves the clipboard as it was and returns 0.
    const std::string text = SaveXmlDocText(element);
    return text.empty() ? 0 : formclipboard::PutClipboardText(Cy_XString(text.c_str(), int(text.size())));
}

// A failed read looks like an empty clipboard; PasteText then finds no lines and MatchDocument
// gets no text to match.
std::string DatasetClipboard::ClipboardText()
{
    Cy_XString text;
    if (!formclipboard::GetClipboardText(text))
        return std::string();
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// Only the root's first element child decides whether the document fits; later children of other
// names are skipped by the paste loops. The caller owns the result.
_xmlDoc* DatasetClipboard::MatchDocument(const std::string& text, const std::vector<std::string>& names)
{
    // The form clipboard's reader holds the caps and the depth check.
    formclipboard::ClipboardDocument document;
    if (formclipboard::ReadClipboardDocument(Cy_XString(text.c_str(), int(text.size())), document) ==
        formclipboard::ClipboardKind::None)
        return nullptr;
    _xmlNode* first = xmlFirstElementChild(document.Root());
    if (!first || std::none_of(names.begin(), names.end(), [&](const std::string& name) { return NameIs(first, name.c_str()); }))
        return nullptr;
    // A copy is returned because the clipboard document is a local that ends with this function.
    return xmlCopyDoc(document.doc->GetDocument(), 1);
}

// --- copying --------------------------------------------------------------------------

int DatasetClipboard::CopyXml(DatasetList list, const std::vector<int>& wholeRows)
{
    // The flags are cleared even when no row is given, so an earlier copy of another list no
    // longer decides what KindFor answers. At most one flag is set at a time.
    for (bool& flag : m_copied)
        flag = false;
    if (wholeRows.empty())
        return 0;
    m_copied[int(list)] = true;
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> doc(xmlNewDoc(X("1.0")), xmlFreeDoc);
    _xmlNode* root = doc ? xmlNewDocNode(doc.get(), nullptr, X(formclipboard::kDatasetClipboardRoot), nullptr) : nullptr;
    if (!root)
        return 0;
    xmlDocSetRootElement(doc.get(), root);
    // A selection of 3, 1, 3 becomes 1, 3: the elements go out in list order and each of them
    // once.
    std::vector<int> rows = wholeRows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Copies are added, so the dataset's own elements stay in place. A row that has no element is
    // left out; when none is left, the clipboard is not touched.
    for (const int row : rows)
        if (_xmlNode* element = m_model.ListElement(list, row))
            if (_xmlNode* copy = xmlDocCopyNode(element, doc.get(), 1); copy && !xmlAddChild(root, copy))
                xmlFreeNode(copy);
    return xmlFirstElementChild(root) ? PutXmlOnClipboard(root) : 0;
}

int DatasetClipboard::CopyCellsText(DatasetList list, int firstRow, int firstColumn, int rowCount, int columnCount)
{
    // With no flag set, the next paste is taken as text whichever list it goes to.
    for (bool& flag : m_copied)
        flag = false;
    std::string text;
    // The range is cut to the list: five rows from row 2 of a list of four give rows 2 and 3.
    for (int row = firstRow; row < firstRow + rowCount && row < ListRowCount(m_model, list); ++row) {
        for (int column = firstColumn; column < firstColumn + columnCount && column < ListColumnCount(m_model, list); ++column) {
            if (column > firstColumn)
                text += '\t';
            // An undefined row cell is written as an empty field, so the text form does not tell
            // it from a defined empty one.
            text += list == DatasetList::Const     ? m_model.ConstCell(row, column)
                    : list == DatasetList::Columns ? m_model.ColumnCell(row, column)
                    : m_model.RowCell(row, column).defined ? m_model.RowCell(row, column).text
                                                           : std::string();
        }
        text += '\n';
    }
    return text.empty() ? 0 : formclipboard::PutClipboardText(Cy_XString(text.c_str(), int(text.size())));
}

// --- pasting -------------------------------------------------------------------------------

PasteKind DatasetClipboard::KindFor(DatasetList list, bool hasFocusedCell) const
{
    // The flags decide, not the clipboard's content. The list's own element copy wins even without
    // a focused cell, and an element copy from another list blocks the paste. Only with no flag
    // set does a focused cell make it a text paste.
    if (m_copied[int(list)])
        return PasteKind::Xml;
    for (int other = 0; other < 3; ++other)
        if (other != int(list) && m_copied[other])
            return PasteKind::None;
    return hasFocusedCell ? PasteKind::Text : PasteKind::None;
}

int DatasetClipboard::Paste(DatasetList list, int focusedRow, int focusedColumn)
{
    // An element paste checks the clipboard again, since its content may have been replaced after
    // the copy. When it no longer starts with this list's element the paste gives -1; it does not
    // fall back to text.
    switch (KindFor(list, focusedRow >= 0 && focusedColumn >= 0)) {
    case PasteKind::Xml: {
        std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> doc(MatchDocument(ClipboardText(), {ElementName(list)}), xmlFreeDoc);
        return doc ? PasteXml(list, xmlDocGetRootElement(doc.get())) : -1;
    }
    case PasteKind::Text:
        return PasteText(list, ClipboardText(), focusedRow, focusedColumn);
    default:
        return -1;
    }
}

int DatasetClipboard::PasteXml(DatasetList list, _xmlNode* root)
{
    if (!m_model.Element() || !root)
        return -1;
    const int count = CountElements(root, ElementName(list));
    if (count == 0)
        return -1;
    // The limit is tested before any operation begins, so a paste that is too large is refused
    // whole, with nothing to cancel.
    if ((list == DatasetList::Rows && count > kMaxPastedRows) || (list != DatasetList::Rows && count > kMaxPastedColumns)) {
        m_model.Host().AddOutputLine(true, "The clipboard holds " + std::to_string(count) + " elements, more than a paste takes (" +
                                               std::to_string(list == DatasetList::Rows ? kMaxPastedRows : kMaxPastedColumns) +
                                               "); nothing was pasted.");
        return -1;
    }
    return list == DatasetList::Const ? PasteConstColumns(root) : list == DatasetList::Columns ? PasteColumns(root) : PasteRows(root);
}

int DatasetClipboard::PasteConstColumns(_xmlNode* root)
{
    // The pasted columns go behind the existing ones, so the old count is the index of the first
    // new one and also the result.
    const int first = m_model.ConstCount();
    m_model.BeginOperation();
    for (_xmlNode* pasted = xmlFirstElementChild(root); pasted; pasted = xmlNextElementSibling(pasted)) {
        if (!NameIs(pasted, "ConstColumn"))
            continue;
        _xmlNode* info = m_model.ColumnInfo(true);
        _xmlNode* fresh = info ? xmlNewDocNode(info->doc, nullptr, X("ConstColumn"), nullptr) : nullptr;
        if (!fresh)
            break;
        // A pasted id is kept when it is free and replaced when it is empty or taken.
        std::string id = Attr(pasted, "id");
        if (id.empty() || m_model.IsIdTaken(DatasetList::Const, id))
            id = m_model.MakeNewId(DatasetList::Const);
        // The new element goes directly behind the last ConstColumn, or before the first child
        // when there is none, so constant columns stay ahead of the Column elements. Appending is
        // right only when nothing follows.
        _xmlNode* last = m_model.ListElement(DatasetList::Const, m_model.ConstCount() - 1);
        _xmlNode* at = last ? xmlNextElementSibling(last) : xmlFirstElementChild(info);
        if (at)
            (void)xmlAddPrevSibling(at, fresh);
        else
            (void)xmlAddChild(info, fresh);
        // CopyContent replaces every attribute, so the id must be set after it; the other way
        // round the pasted id would overwrite the chosen one.
        CopyContent(fresh, pasted);
        SetAttr(fresh, "id", id);
        // The element was put into the tree behind the model's back. The model has to catch up
        // before its count is used below and before the next pass checks ids, so that two pasted
        // columns with one id do not both keep it.
        m_model.Reindex();
        // Two positions are recorded: the one among all element children of the parent, and the
        // one within the constant columns.
        m_model.RecordElementAdded(23, fresh, ElementIndex(fresh), m_model.ConstCount() - 1);
    }
    // An unchanged count means that no element could be made; the operation is dropped instead of
    // being closed as an edit.
    if (m_model.ConstCount() == first) {
        m_model.CancelOperation();
        return -1;
    }
    m_model.EndOperation();
    return first;
}

int DatasetClipboard::PasteColumns(_xmlNode* root)
{
    const int first = m_model.ColumnCount();
    // Columns run in whole-dataset mode; the existing rows get no cells
    // for them (undefined).
    m_model.BeginOperation(true);
    for (_xmlNode* pasted = xmlFirstElementChild(root); pasted; pasted = xmlNextElementSibling(pasted)) {
        if (!NameIs(pasted, "Column"))
            continue;
        _xmlNode* info = m_model.ColumnInfo(true);
        // Columns are simply appended, and no single addition is recorded as PasteConstColumns
        // does, because the operation covers the whole dataset.
        _xmlNode* fresh = info ? xmlNewChild(info, nullptr, X("Column"), nullptr) : nullptr;
        if (!fresh)
            break;
        std::string id = Attr(pasted, "id");
        if (id.empty() || m_model.IsIdTaken(DatasetList::Columns, id))
            id = m_model.MakeNewId(DatasetList::Columns);
        CopyContent(fresh, pasted);
        SetAttr(fresh, "id", id);
        m_model.Reindex();
    }
    if (m_model.ColumnCount() == first) {
        m_model.CancelOperation();
        return -1;
    }
    m_model.EndOperation();
    return first;
}

int DatasetClipboard::PasteRows(_xmlNode* root)
{
    // The ids are taken once, before the loop, since pasting rows adds no columns. Without columns
    // no cell could find a place.
    const std::vector<std::string> columns = m_model.RowsColumns();
    if (columns.empty()) {
        m_model.Host().AddOutputLine(true, "Column is not exist.");
        return -1;
    }
    const int first = m_model.RowCount();
    int pasted = 0;
    m_model.BeginOperation();
    for (_xmlNode* source = xmlFirstElementChild(root); source; source = xmlNextElementSibling(source)) {
        if (!NameIs(source, "Row"))
            continue;
        // The row is made only when a first cell matches, so a source row whose cells are all
        // unknown leaves no empty Row behind.
        _xmlNode* row = nullptr;
        for (_xmlNode* cell = xmlFirstElementChild(source); cell; cell = xmlNextElementSibling(cell)) {
            if (!NameIs(cell, "Col"))
                continue;
            const std::string id = Attr(cell, "id");
            // Ids are compared with case. A cell of an unknown column is skipped while the rest of
            // its row is still pasted.
            if (std::find(columns.begin(), columns.end(), id) == columns.end()) {
                // Unknown ids are reported only until a row has been pasted; after that, a foreign
                // column in a long list of rows does not repeat its line for each of them.
                if (pasted == 0)
                    m_model.Host().AddOutputLine(true, "'" + id + "' is not exist.");
                continue;
            }
            if (!row) {
                // One Col per column, in column order, each with its id only.
                _xmlNode* rows = m_model.RowsElement(true);
                row = rows ? xmlNewChild(rows, nullptr, X("Row"), nullptr) : nullptr;
                if (!row)
                    break;
                for (const std::string& column : columns)
                    SetAttr(xmlNewChild(row, nullptr, X("Col"), nullptr), "id", column);
            }
            // Columns that the source row lacks keep a Col with just the id. When the source has
            // two cells with one id, the later one wins, as CopyContent empties the target first.
            if (_xmlNode* target = FindCol(row, id))
                CopyContent(target, cell);
        }
        if (row) {
            // Rows are appended, so with 5 rows before the paste the first new one is recorded at
            // 5 and the second at 6.
            m_model.RecordElementAdded(26, row, first + pasted, first + pasted);
            ++pasted;
        }
    }
    // Elements named Row were there, but none had a cell for a known column.
    if (pasted == 0) {
        m_model.Host().AddOutputLine(true, "Does not match the columns.");
        m_model.CancelOperation();
        return -1;
    }
    // Once is enough here: unlike the column pastes, the loop asks the model for no ids or counts
    // that the new rows would change.
    m_model.Reindex();
    m_model.EndOperation();
    return first;
}

TextPastePlan DatasetClipboard::PlanText(DatasetList list, const std::string& text, int focusedRow, int focusedColumn) const
{
    TextPastePlan plan;
    // Only the first line sets the number of fields. Later lines may be longer or shorter;
    // PasteText cuts the longer ones at the last column and leaves the cells beyond a shorter one
    // alone.
    plan.lines = int(std::count(text.begin(), text.end(), '\n'));
    if (plan.lines > 0) {
        const std::string firstLine = text.substr(0, text.find('\n'));
        plan.fields = int(std::count(firstLine.begin(), firstLine.end(), '\t')) + 1;
    }
    auto& model = m_model;
    const int rows = ListRowCount(model, list);
    const int columns = ListColumnCount(model, list);
    // With 10 rows, the focus on row 8 and 5 lines, 8 + 5 - 10 = 3 rows are missing. A text that
    // fits gives a negative number, which becomes 0.
    plan.rowsToAdd = std::max(0, focusedRow + plan.lines - rows);
    plan.columnsToAdd = std::max(0, focusedColumn + plan.fields - columns);
    // The column lists cannot get more fields, so a text reaching past their last one is refused
    // as a whole, not cut.
    if (list != DatasetList::Rows && plan.columnsToAdd > 0)
        plan.refused = true;
    if (plan.lines > kMaxPastedRows || plan.fields > kMaxPastedColumns)
        plan.refused = true;
    return plan;
}

int DatasetClipboard::PasteText(DatasetList list, const std::string& text, int focusedRow, int focusedColumn)
{
    if (!m_model.Element() || focusedRow < 0 || focusedColumn < 0)
        return -1;
    const TextPastePlan plan = PlanText(list, text, focusedRow, focusedColumn);
    // The size limits are tested again, apart from the plan's refusal, so that they can be
    // explained in the output pane. A text too wide for a column list, or one without a line feed,
    // ends below without a message.
    if (plan.lines > kMaxPastedRows || plan.fields > kMaxPastedColumns) {
        m_model.Host().AddOutputLine(true, "The clipboard text holds " + std::to_string(plan.lines) + " lines of " +
                                               std::to_string(plan.fields) + " fields, more than a paste takes (" +
                                               std::to_string(kMaxPastedRows) + " rows, " +
                                               std::to_string(kMaxPastedColumns) + " columns); nothing was pasted.");
        return -1;
    }
    if (plan.refused || plan.lines == 0)
        return -1;
    // New columns record nothing of their own: such a paste is recorded whole.
    const bool whole = plan.columnsToAdd > 0 || (list == DatasetList::Columns && plan.rowsToAdd > 0);
    m_model.BeginOperation(whole);
    // The multi-edit lies inside the operation and is closed before it.
    m_model.BeginMultiEdit();
    // All missing columns and rows are added before the first cell is written, so that the cells
    // below have a place to go.
    for (int i = 0; i < plan.columnsToAdd; ++i)
        (void)m_model.AddColumn();
    for (int i = 0; i < plan.rowsToAdd; ++i)
        (void)(list == DatasetList::Const ? m_model.AddConstColumn()
               : list == DatasetList::Columns ? m_model.AddColumn()
                                              : m_model.AddRow());
    const std::vector<std::vector<std::string>> lines = SplitCells(text);
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = 0; j < lines[i].size(); ++j) {
            // Field j of line i lands i rows below and j columns right of the focused cell.
            const int row = focusedRow + int(i), column = focusedColumn + int(j);
            // The width is asked anew because AddColumn may have raised it; a line with more
            // fields than the first one stops here.
            if (column >= ListColumnCount(m_model, list))
                break;
            (void)(list == DatasetList::Const     ? m_model.ChangeConstCell(row, column, lines[i][j])
                   : list == DatasetList::Columns ? m_model.ChangeColumnCell(row, column, lines[i][j])
                                                  : m_model.ChangeRowCell(row, column, lines[i][j]));
        }
    m_model.EndMultiEdit();
    m_model.EndOperation();
    // The result is the focused row, where the text begins, while an element paste returns the
    // index of its first appended element.
    return focusedRow;
}

}  // namespace lumide::contents
