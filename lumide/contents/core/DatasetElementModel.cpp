// The dataset contents editor's model over one dataset element (see the
// header for the element's shape and the operation protocol).
#include "lumide/contents/core/DatasetElementModel.h"

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/formdesigner/bindings/InnerDatasets.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <algorithm>

namespace lumide::contents {

using namespace xml;

namespace {

// Undo areas and actions, shared with the code that replays them.
constexpr int kAreaForm = 1, kAreaGlobal = 6;
constexpr int kAreaColumnInfo = 22, kAreaConst = 23, kAreaColumn = 24, kAreaRows = 25, kAreaRow = 26;
constexpr int kInserted = 31, kDeleted = 32, kChanged = 33;
constexpr int kFormElementChanged = 24, kGlobalElementChanged = 4;

const char* const kConstAttributes[] = {"id", "type", "size", "value"};
const char* const kColumnAttributes[] = {"id", "type", "size", "prop", "sumtext"};

std::string BlobTypeName() { return Cy_ColArrayObject::GetTypeStr(8).GetString(); }

bool IsDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The keyword table behind a column property of the data library.
const Cy_EnumInfo* KeywordTable(const std::string& name)
{
    if (name == "type")
        return &g_Enum_ColumnType;
    if (name == "prop")
        return &g_Enum_ColumnProp;
    return nullptr;
}

// A table's names in table order, hidden entries and "DECIMAL" left out.
std::string DropDownNames(const Cy_EnumInfo* table)
{
    std::string names;
    const auto* items = table ? table->GetItems() : nullptr;
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const auto& item = items->GetAt(i);
        const std::string name = item.name.GetString();
        if (item.extra != 0 || CompareStrNoCase(name.c_str(), "DECIMAL") == 0)
            continue;
        names += (names.empty() ? "" : ",") + name;
    }
    return names;
}

_xmlNode* NewElement(_xmlDoc* doc, const char* name) { return xmlNewDocNode(doc, nullptr, X(name), nullptr); }

void InsertBefore(_xmlNode* parent, _xmlNode* at, _xmlNode* fresh)
{
    if (at)
        (void)xmlAddPrevSibling(at, fresh);
    else
        (void)xmlAddChild(parent, fresh);
}

}  // namespace

std::vector<ListColumn> ConstColumnsListColumns()
{
    const std::string types = DropDownNames(&g_Enum_ColumnType);
    return {{"id", 0, 100, ""}, {"type", 2, 100, types}, {"size", 5, 60, ""}, {"value", 0, 100, ""}};
}

std::vector<ListColumn> ColumnsListColumns()
{
    // The property rows give names and order; "size" is the one number.
    std::vector<ListColumn> columns;
    const Cy_ObjectMapPtr& map = Cy_ColInfo::GetPropertyMapList();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const char* name = CyPropInfoName(&CyObjMapPropAt(map, i)->info);
        if (!name)
            continue;
        ListColumn column;
        column.caption = std::strcmp(name, "name") == 0 ? "id" : name;
        const Cy_EnumInfo* table = KeywordTable(name);
        column.cellKind = table ? 2 : std::strcmp(name, "size") == 0 ? 5 : 0;
        column.dropDown = DropDownNames(table);
        if (column.caption == "id")
            columns.insert(columns.begin(), column);
        else
            columns.push_back(column);
    }
    return columns;
}

DatasetElementModel::DatasetElementModel(ContentsHost& host)
    : m_host(host), m_snapshot(nullptr, FreeDoc), m_widthMemory(xmlNewDoc(X("1.0")), FreeDoc)
{
    if (m_widthMemory)
        xmlDocSetRootElement(m_widthMemory.get(), NewElement(m_widthMemory.get(), "DatasetColumnInfo"));
}

DatasetElementModel::~DatasetElementModel() = default;

bool DatasetElementModel::Attach(_xmlNode* element, Cy_Object* engine, const std::string& itemId,
                                 const std::string& formPath, bool saveWidths)
{
    if (!element || !CyObjectAs<Cy_NormalDataset>(engine))
        return false;
    if (saveWidths && m_element)
        SaveColumnWidths();
    m_element = element;
    m_engine = engine;
    m_itemId = itemId;
    m_formPath = formPath;
    m_snapshot.reset();
    ResetAndRefresh();
    RestoreColumnWidths();
    return true;
}

void DatasetElementModel::Detach(bool saveWidths)
{
    if (saveWidths && m_element)
        SaveColumnWidths();
    m_element = nullptr;
    m_engine = nullptr;
    m_columnInfo = m_rowsElement = nullptr;
    m_consts.clear();
    m_columns.clear();
    m_rows.clear();
    m_captions.clear();
    m_widths.clear();
}

void DatasetElementModel::ResetAndRefresh()
{
    m_columnInfo = FirstChild(m_element, "ColumnInfo");
    m_rowsElement = FirstChild(m_element, "Rows");
    m_widths.clear();
    Reindex();
}

void DatasetElementModel::Reindex()
{
    m_consts.clear();
    m_columns.clear();
    m_rows.clear();
    m_rowsBlocked = false;
    std::vector<std::string> captions;
    for (_xmlNode* child = m_columnInfo ? xmlFirstElementChild(m_columnInfo) : nullptr; child;
         child = xmlNextElementSibling(child)) {
        if (NameIs(child, "ConstColumn")) {
            m_consts.push_back(child);
        } else if (NameIs(child, "Column") && !m_rowsBlocked) {
            // A column without id ends the columns: its row stays empty.
            m_columns.push_back(child);
            const std::string id = Attr(child, "id");
            if (id.empty())
                m_rowsBlocked = true;
            else
                captions.push_back(id);
        }
    }
    for (_xmlNode* row = m_rowsElement ? xmlFirstElementChild(m_rowsElement) : nullptr; row; row = xmlNextElementSibling(row))
        if (NameIs(row, "Row"))
            m_rows.push_back(row);
    // Widths follow their columns by caption.
    std::vector<int> widths(captions.size(), 100);
    for (size_t i = 0; i < captions.size(); ++i)
        for (size_t j = 0; j < m_captions.size() && j < m_widths.size(); ++j)
            if (m_captions[j] == captions[i])
                widths[i] = m_widths[j];
    m_captions.swap(captions);
    m_widths.swap(widths);
}

// --- reading ------------------------------------------------------------------

std::string DatasetElementModel::ConstCell(int row, int column) const
{
    if (row < 0 || row >= ConstCount() || column < 0 || column >= 4)
        return std::string();
    return Attr(m_consts[size_t(row)], kConstAttributes[column]);
}

std::string DatasetElementModel::ColumnCell(int row, int column) const
{
    if (row < 0 || row >= ColumnCount() || column < 0 || column >= 5)
        return std::string();
    _xmlNode* element = m_columns[size_t(row)];
    return Attr(element, "id").empty() ? std::string() : Attr(element, kColumnAttributes[column]);
}

_xmlNode* DatasetElementModel::ListElement(DatasetList list, int row) const
{
    const std::vector<_xmlNode*>& rows =
        list == DatasetList::Const ? m_consts : list == DatasetList::Columns ? m_columns : m_rows;
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)] : nullptr;
}

bool DatasetElementModel::IsBlobColumn(int column) const
{
    return column >= 0 && column < ColumnCount() &&
           CompareStrNoCase(Attr(m_columns[size_t(column)], "type").c_str(), BlobTypeName().c_str()) == 0;
}

DatasetCell DatasetElementModel::RowCell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= int(m_captions.size()))
        return {};
    _xmlNode* cell = FindCol(m_rows[size_t(row)], m_captions[size_t(column)]);
    if (!cell)
        return {false, kUndefinedCellText};
    std::string text = Text(cell);
    if (IsBlobColumn(column) && !text.empty()) {
        std::string decoded;
        if (lumide::formbindings::DecodeBlobCell(text, decoded) && !decoded.empty())
            text.swap(decoded);
    }
    return {true, text};
}

std::string DatasetElementModel::StoredText(int column, const std::string& shown) const
{
    if (!IsBlobColumn(column) || shown.empty())
        return shown;
    const Cy_Buffer bytes(reinterpret_cast<const unsigned char*>(shown.data()), int(shown.size()));
    return bytes.EncodeBase64().GetString();
}

// --- ids ------------------------------------------------------------------------

bool DatasetElementModel::IsIdTaken(DatasetList list, const std::string& id, int skipRow)
{
    const std::vector<_xmlNode*>& rows = list == DatasetList::Const ? m_consts : m_columns;
    bool otherCase = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (int(i) == skipRow)
            continue;
        const std::string other = Attr(rows[i], "id");
        if (other == id)
            return true;
        if (CompareStrNoCase(other.c_str(), id.c_str()) == 0)
            otherCase = true;
    }
    return otherCase && !m_host.AskYesNo(kCaseQuestion, "Confirm");
}

std::string DatasetElementModel::MakeNewId(DatasetList list)
{
    const char* base = list == DatasetList::Const ? "ConstColumn" : "Column";
    for (int i = 0;; ++i)
        if (std::string id = base + std::to_string(i); !IsIdTaken(list, id))
            return id;
}

// --- the operation protocol ------------------------------------------------------

bool DatasetElementModel::Recording() const
{
    return m_home != DatasetHome::None && m_host.UndoGroup() != nullptr;
}

void DatasetElementModel::BeginOperation(bool forceWhole)
{
    if (m_operationDepth++ > 0)
        return;
    m_hostWholeDataset = m_wholeDataset;
    if (forceWhole)
        m_wholeDataset = true;
    m_snapshot.reset();
    if (m_wholeDataset && m_element && Recording()) {
        m_snapshot.reset(xmlNewDoc(X("1.0")));
        if (m_snapshot)
            if (_xmlNode* copy = xmlDocCopyNode(m_element, m_snapshot.get(), 1))
                xmlDocSetRootElement(m_snapshot.get(), copy);
    }
}

void DatasetElementModel::EndOperation()
{
    if (m_operationDepth == 0 || --m_operationDepth > 0)
        return;
    if (m_wholeDataset && m_snapshot && Recording()) {
        _xmlNode* before = xmlDocGetRootElement(m_snapshot.get());
        CTiUndoItem* group = m_host.UndoGroup();
        if (m_home == DatasetHome::Form)
            (void)group->Add(kAreaForm, __qd_action_design{kFormElementChanged}, m_engine, -1, before, m_element);
        else
            (void)group->Add(kAreaGlobal, __qd_action_basic{kGlobalElementChanged}, m_engine, ElementIndex(m_element),
                             before, m_element, -1);
    }
    m_snapshot.reset();
    m_wholeDataset = m_hostWholeDataset;
    if (m_home != DatasetHome::None)
        m_host.CloseUndoStep();
    ApplyToEngine();
}

void DatasetElementModel::CancelOperation()
{
    if (m_operationDepth == 0 || --m_operationDepth > 0)
        return;
    m_snapshot.reset();
    m_wholeDataset = m_hostWholeDataset;
}

void DatasetElementModel::ApplyToEngine()
{
    if (!m_element || !m_engine)
        return;
    if (xmlFirstElementChild(m_element)) {
        Cy_XmlNode node(m_element);
        (void)m_engine->LoadContents(node);
        (void)m_engine->RunOnCreated();
    } else if (auto* dataset = CyObjectAs<Cy_NormalDataset>(m_engine)) {
        (void)dataset->ClearLayout(1);
    }
    m_host.DatasetApplied();
}

void DatasetElementModel::BeginMultiEdit()
{
    BeginOperation();
    m_multiEdit = true;
}

void DatasetElementModel::EndMultiEdit()
{
    m_multiEdit = false;
    EndOperation();
}

std::string DatasetElementModel::Path(const char* kind, int row, int column) const
{
    std::string path = Attr(m_element, "id") + "." + kind + std::to_string(row);
    if (column >= 0)
        path += ".Col" + std::to_string(column);
    return path;
}

void DatasetElementModel::RecordElementAdded(int area, _xmlNode* element, int sequence, int listRow)
{
    if (!m_wholeDataset && Recording())
        (void)m_host.UndoGroup()->Add(area, __qd_action_basic{kInserted}, m_engine, sequence, nullptr, element, listRow);
}

// A ColumnInfo or Rows made for an addition is recorded too, so that Undo
// gives the element back without it.
void DatasetElementModel::RecordCreated(int area, _xmlNode* child)
{
    const int index = ElementIndex(child);
    RecordElementAdded(area, child, index, index);
}

_xmlNode* DatasetElementModel::ColumnInfo(bool create)
{
    if (!m_columnInfo && create && m_element) {
        m_columnInfo = xmlNewChild(m_element, nullptr, X("ColumnInfo"), nullptr);
        if (m_columnInfo)
            RecordCreated(kAreaColumnInfo, m_columnInfo);
    }
    return m_columnInfo;
}

_xmlNode* DatasetElementModel::RowsElement(bool create)
{
    if (!m_rowsElement && create && m_element) {
        m_rowsElement = xmlNewChild(m_element, nullptr, X("Rows"), nullptr);
        if (m_rowsElement)
            RecordCreated(kAreaRows, m_rowsElement);
    }
    return m_rowsElement;
}

void DatasetElementModel::DropIfEmpty(_xmlNode*& child, int area)
{
    if (!child || xmlFirstElementChild(child))
        return;
    const int index = ElementIndex(child);
    if (!m_wholeDataset && Recording())
        (void)m_host.UndoGroup()->Add(area, __qd_action_basic{kDeleted}, m_engine, index, child, nullptr, index);
    Drop(child);
    child = nullptr;
}

// --- adding and inserting --------------------------------------------------------

int DatasetElementModel::InsertConst(int at)
{
    if (!m_element)
        return -1;
    BeginOperation();
    const std::string id = MakeNewId(DatasetList::Const);
    _xmlNode* info = ColumnInfo(true);
    _xmlNode* fresh = info ? NewElement(info->doc, "ConstColumn") : nullptr;
    if (!fresh) {
        EndOperation();
        return -1;
    }
    const int row = at < 0 || at >= ConstCount() ? ConstCount() : at;
    if (row < ConstCount()) {
        InsertBefore(info, m_consts[size_t(row)], fresh);
    } else if (!m_consts.empty()) {
        InsertBefore(info, xmlNextElementSibling(m_consts.back()), fresh);
    } else {
        InsertBefore(info, xmlFirstElementChild(info), fresh);
    }
    SetAttr(fresh, "id", id);
    SetAttr(fresh, "type", Cy_ColArrayObject::GetTypeStr(1).GetString());
    SetAttr(fresh, "size", "30");
    SetAttr(fresh, "value", "");
    RecordElementAdded(kAreaConst, fresh, ElementIndex(fresh), row);
    Reindex();
    EndOperation();
    return row;
}

int DatasetElementModel::AddConstColumn() { return InsertConst(-1); }
int DatasetElementModel::InsertConstColumn(int focusedRow) { return InsertConst(focusedRow < 0 ? -1 : focusedRow); }

int DatasetElementModel::InsertColumnAt(int at)
{
    if (!m_element)
        return -1;
    // A new column's cells in the rows are undefined: recorded whole.
    BeginOperation(true);
    const std::string id = MakeNewId(DatasetList::Columns);
    _xmlNode* info = ColumnInfo(true);
    _xmlNode* fresh = info ? NewElement(info->doc, "Column") : nullptr;
    if (!fresh) {
        EndOperation();
        return -1;
    }
    const int row = at < 0 || at >= ColumnCount() ? ColumnCount() : at;
    InsertBefore(info, row < ColumnCount() ? m_columns[size_t(row)] : nullptr, fresh);
    SetAttr(fresh, "id", id);
    SetAttr(fresh, "type", Cy_ColArrayObject::GetTypeStr(1).GetString());
    SetAttr(fresh, "size", "256");
    Reindex();
    EndOperation();
    return row;
}

int DatasetElementModel::AddColumn() { return InsertColumnAt(-1); }
int DatasetElementModel::InsertColumn(int focusedRow) { return InsertColumnAt(focusedRow < 0 ? -1 : focusedRow); }

int DatasetElementModel::InsertRowAt(int at)
{
    if (!m_element || m_captions.empty() || m_rowsBlocked)
        return -1;
    BeginOperation();
    _xmlNode* rows = RowsElement(true);
    _xmlNode* fresh = rows ? NewElement(rows->doc, "Row") : nullptr;
    if (!fresh) {
        EndOperation();
        return -1;
    }
    const int row = at < 0 || at >= RowCount() ? RowCount() : at;
    InsertBefore(rows, row < RowCount() ? m_rows[size_t(row)] : nullptr, fresh);
    RecordElementAdded(kAreaRow, fresh, row, row);
    Reindex();
    EndOperation();
    return row;
}

int DatasetElementModel::AddRow() { return InsertRowAt(-1); }
int DatasetElementModel::InsertRow(int focusedRow) { return InsertRowAt(focusedRow < 0 ? -1 : focusedRow); }

// --- deleting -------------------------------------------------------------------

namespace {

// Highest first, so that the remaining indexes stay valid.
std::vector<int> DescendingUnique(std::vector<int> rows, int count)
{
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }), rows.end());
    return rows;
}

}  // namespace

void DatasetElementModel::DeleteConstColumns(std::vector<int> rows)
{
    rows = DescendingUnique(std::move(rows), ConstCount());
    if (rows.empty())
        return;
    BeginOperation();
    for (const int row : rows) {
        _xmlNode* element = m_consts[size_t(row)];
        const int index = ElementIndex(element);
        if (!m_wholeDataset && Recording())
            (void)m_host.UndoGroup()->Add(kAreaConst, __qd_action_basic{kDeleted}, m_engine, index, element, nullptr, row);
        Drop(element);
        m_consts.erase(m_consts.begin() + row);
    }
    DropIfEmpty(m_columnInfo, kAreaColumnInfo);
    Reindex();
    EndOperation();
}

void DatasetElementModel::DeleteColumns(std::vector<int> rows)
{
    rows = DescendingUnique(std::move(rows), ColumnCount());
    if (rows.empty())
        return;
    BeginOperation(true);
    for (const int row : rows) {
        _xmlNode* element = m_columns[size_t(row)];
        const std::string id = Attr(element, "id");
        Drop(element);
        m_columns.erase(m_columns.begin() + row);
        if (m_columnInfo && xmlFirstElementChild(m_columnInfo))
            for (_xmlNode* each : m_rows)
                Drop(FindCol(each, id));
    }
    if (m_columns.empty() && m_rowsElement) {
        Drop(m_rowsElement);
        m_rowsElement = nullptr;
    }
    DropIfEmpty(m_columnInfo, kAreaColumnInfo);
    Reindex();
    EndOperation();
}

void DatasetElementModel::DeleteRows(std::vector<int> rows)
{
    rows = DescendingUnique(std::move(rows), RowCount());
    if (rows.empty())
        return;
    BeginOperation();
    for (const int row : rows) {
        _xmlNode* element = m_rows[size_t(row)];
        if (!m_wholeDataset && Recording())
            (void)m_host.UndoGroup()->Add(kAreaRow, __qd_action_basic{kDeleted}, m_engine, row, element, nullptr, row);
        Drop(element);
        m_rows.erase(m_rows.begin() + row);
    }
    DropIfEmpty(m_rowsElement, kAreaRows);
    Reindex();
    EndOperation();
}

// --- cell changes -------------------------------------------------------------------

bool DatasetElementModel::ChangeAttribute(DatasetList list, int row, const std::string& name, std::string text)
{
    const bool isConst = list == DatasetList::Const;
    _xmlNode* element = isConst ? m_consts[size_t(row)] : m_columns[size_t(row)];
    if (name == "id")
        text = Trim(text);
    const std::string old = Attr(element, name.c_str());
    if (old == text)
        return true;
    if (name == "id" && (text.empty() || IsIdTaken(list, text, row) || !m_host.ValidateComponentId(text, true)))
        return false;
    if (name == "type" && text.empty())
        return false;
    if (name == "size" && !IsDigits(text))
        return false;
    if (!m_multiEdit)
        BeginOperation();
    SetAttr(element, name.c_str(), text);
    if (!isConst && name == "id") {
        for (_xmlNode* each : m_rows)
            for (_xmlNode* cell = xmlFirstElementChild(each); cell; cell = xmlNextElementSibling(cell))
                if (NameIs(cell, "Col") && Attr(cell, "id") == old)
                    SetAttr(cell, "id", text);
    }
    if (!isConst && name == "type") {
        const std::string blob = BlobTypeName();
        const bool wasBlob = CompareStrNoCase(old.c_str(), blob.c_str()) == 0;
        const bool isBlob = CompareStrNoCase(text.c_str(), blob.c_str()) == 0;
        if (wasBlob != isBlob)
            lumide::formbindings::ConvertBlobCells(m_rowsElement, Attr(element, "id"), isBlob, Attr(m_element, "id"),
                                                   [this](const std::string& line) { m_host.AddOutputLine(true, line); });
    }
    if (!m_wholeDataset && Recording())
        (void)m_host.UndoGroup()->Add(isConst ? kAreaConst : kAreaColumn, __qd_action_basic{kChanged},
                                      Cy_XString(Path(isConst ? "Const" : "Col", row).c_str()), Cy_XString(name.c_str()),
                                      Cy_XString(old.c_str()), Cy_XString(text.c_str()), -1);
    Reindex();
    // A multi-cell edit applies once, at its end.
    if (!m_multiEdit)
        EndOperation();
    return true;
}

bool DatasetElementModel::ChangeConstCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= ConstCount() || column < 0 || column >= 4)
        return false;
    return ChangeAttribute(DatasetList::Const, row, kConstAttributes[column], text);
}

bool DatasetElementModel::ChangeColumnCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= ColumnCount() || column < 0 || column >= 5)
        return false;
    return ChangeAttribute(DatasetList::Columns, row, kColumnAttributes[column], text);
}

bool DatasetElementModel::ChangeRowCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= int(m_captions.size()))
        return false;
    _xmlNode* element = m_rows[size_t(row)];
    const std::string& id = m_captions[size_t(column)];
    _xmlNode* cell = FindCol(element, id);
    const DatasetCell shown = RowCell(row, column);
    // An undefined cell given no text stays undefined (Set Empty defines it).
    if ((cell && shown.text == text) || (!cell && text.empty()))
        return true;
    const std::string stored = StoredText(column, text);
    if (!m_multiEdit)
        BeginOperation();
    const bool record = !m_wholeDataset && Recording();
    if (!cell) {
        // A Col appended to the row: recorded as the row replaced, which
        // the cell records cannot tell.
        if (record)
            (void)m_host.UndoGroup()->Add(kAreaRow, __qd_action_basic{kDeleted}, m_engine, row, element, nullptr, row);
        cell = xmlNewChild(element, nullptr, X("Col"), nullptr);
        SetAttr(cell, "id", id);
        SetText(cell, stored);
        if (record)
            (void)m_host.UndoGroup()->Add(kAreaRow, __qd_action_basic{kInserted}, m_engine, row, nullptr, element, row);
    } else {
        const std::string old = Text(cell);
        SetText(cell, stored);
        if (record)
            (void)m_host.UndoGroup()->Add(kAreaRow, __qd_action_basic{kChanged}, Cy_XString(Path("Row", row, column).c_str()),
                                          Cy_XString(id.c_str()), Cy_XString(old.c_str()), Cy_XString(stored.c_str()), -1);
    }
    // A multi-cell edit applies once, at its end.
    if (!m_multiEdit)
        EndOperation();
    return true;
}

void DatasetElementModel::SetCellsUndefined(const std::vector<std::pair<int, int>>& cells)
{
    if (!m_element)
        return;
    BeginOperation(true);
    for (const auto& [row, column] : cells)
        if (row >= 0 && row < RowCount() && column >= 0 && column < int(m_captions.size()))
            Drop(FindCol(m_rows[size_t(row)], m_captions[size_t(column)]));
    EndOperation();
}

void DatasetElementModel::SetCellsEmpty(const std::vector<std::pair<int, int>>& cells)
{
    if (!m_element)
        return;
    BeginOperation(true);
    for (const auto& [row, column] : cells) {
        if (row < 0 || row >= RowCount() || column < 0 || column >= int(m_captions.size()))
            continue;
        _xmlNode* element = m_rows[size_t(row)];
        const std::string& id = m_captions[size_t(column)];
        _xmlNode* cell = FindCol(element, id);
        if (!cell) {
            cell = xmlNewChild(element, nullptr, X("Col"), nullptr);
            SetAttr(cell, "id", id);
        } else if (!Text(cell).empty()) {
            SetText(cell, "");
        }
    }
    EndOperation();
}

// --- width memory -------------------------------------------------------------------

int DatasetElementModel::ColumnWidth(int column) const
{
    return column >= 0 && column < int(m_widths.size()) ? m_widths[size_t(column)] : 0;
}

void DatasetElementModel::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < int(m_widths.size()))
        m_widths[size_t(column)] = width;
}

_xmlNode* DatasetElementModel::WidthMemoryRoot() const
{
    return m_widthMemory ? xmlDocGetRootElement(m_widthMemory.get()) : nullptr;
}

_xmlNode* DatasetElementModel::WidthEntry(bool create)
{
    _xmlNode* root = WidthMemoryRoot();
    if (!root || !m_element)
        return nullptr;
    const bool global = m_home == DatasetHome::GlobalVariables;
    _xmlNode* parent = nullptr;
    for (_xmlNode* each = xmlFirstElementChild(root); each && !parent; each = xmlNextElementSibling(each))
        if (NameIs(each, "DatasetParent") && (Attr(each, "globaldataset") == "true") == global &&
            (m_home != DatasetHome::Form || Attr(each, "id") == m_formPath))
            parent = each;
    if (!parent) {
        if (!create)
            return nullptr;
        parent = xmlNewChild(root, nullptr, X("DatasetParent"), nullptr);
        SetAttr(parent, "globaldataset", global ? "true" : "false");
        if (m_home == DatasetHome::Form)
            SetAttr(parent, "id", m_formPath);
    }
    for (_xmlNode* each = xmlFirstElementChild(parent); each; each = xmlNextElementSibling(each))
        if (NameIs(each, "Dataset") && Attr(each, "id") == m_itemId)
            return each;
    if (!create)
        return nullptr;
    _xmlNode* dataset = xmlNewChild(parent, nullptr, X("Dataset"), nullptr);
    SetAttr(dataset, "id", m_itemId);
    return dataset;
}

void DatasetElementModel::SaveColumnWidths()
{
    _xmlNode* dataset = WidthEntry(true);
    if (!dataset)
        return;
    while (_xmlNode* child = dataset->children)
        Drop(child);
    _xmlNode* rows = xmlNewChild(dataset, nullptr, X("Rows"), nullptr);
    for (size_t i = 0; rows && i < m_captions.size(); ++i) {
        _xmlNode* col = xmlNewChild(rows, nullptr, X("Col"), nullptr);
        SetAttr(col, "id", m_captions[i]);
        SetAttr(col, "size", std::to_string(i < m_widths.size() ? m_widths[i] : 100));
    }
}

void DatasetElementModel::RestoreColumnWidths()
{
    _xmlNode* rows = FirstChild(WidthEntry(false), "Rows");
    for (_xmlNode* col = rows ? xmlFirstElementChild(rows) : nullptr; col; col = xmlNextElementSibling(col))
        for (size_t i = 0; i < m_captions.size(); ++i)
            if (m_captions[i] == Attr(col, "id"))
                m_widths[i] = std::atoi(Attr(col, "size").c_str());
}

void DatasetElementModel::ForgetColumnWidths(const std::string& formPath)
{
    _xmlNode* root = WidthMemoryRoot();
    for (_xmlNode* each = root ? xmlFirstElementChild(root) : nullptr; each;) {
        _xmlNode* next = xmlNextElementSibling(each);
        if (formPath.empty())
            Drop(each);
        else if (NameIs(each, "DatasetParent") && Attr(each, "id") == formPath)
            while (_xmlNode* child = each->children)
                Drop(child);
        each = next;
    }
}

}  // namespace lumide::contents
