// The generic contents editor's model (see the header for the mirror of
// list and contents node).
#include "lumide/contents/core/InnerContentsModel.h"

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/PropertyRows_p.h"
#include "lumide/contents/core/ContentsXml_p.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>

namespace lumide::contents {

using namespace xml;

namespace {

using rows::kColumnType;
using rows::kInnerDatasetType;

// The document owns its nodes, so callers get plain pointers that last as long as the document
// does. If it cannot be created the pointer is null, which ContentsNode and Result check for.
DocPtr NewDoc(const char* root, const char* child)
{
    DocPtr doc(xmlNewDoc(X("1.0")), FreeDoc);
    if (!doc)
        return doc;
    _xmlNode* top = xmlNewDocNode(doc.get(), nullptr, X(root), nullptr);
    xmlDocSetRootElement(doc.get(), top);
    if (child && top)
        (void)xmlNewChild(top, nullptr, X(child), nullptr);
    return doc;
}

// The map whose rows decide: a user-defined component's is its super
// chain's top object's.
Cy_Object* MapOwner(Cy_Object* component)
{
    if (component && component->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
        if (Cy_Object* top = GetSuperObject(component))
            return top;
    return component;
}

// The rows of a type, in map order.
std::vector<std::string> RowsOfType(Cy_Object* component, int type)
{
    std::vector<std::string> names;
    Cy_Object* owner = MapOwner(component);
    if (!owner)
        return names;
    // For a user-defined component this is the map of the object MapOwner found, while values and
    // inner datasets still belong to the component itself.
    const Cy_ObjectMapPtr& map = owner->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && TiRowEditType(row) == type)
            names.push_back(CyPropInfoName(&row->info) ? CyPropInfoName(&row->info) : "");
    return names;
}

}  // namespace

// A null component has no map to search and gives false.
bool HasContentsKindProperty(Cy_Object* component)
{
    return !RowsOfType(component, kInnerDatasetType).empty();
}

// The edited contents and the result are separate documents, so Accept can clear and rebuild the
// result without disturbing the rows being edited.
InnerContentsModel::InnerContentsModel(ContentsHost& host)
    : m_host(host), m_contents(NewDoc("root", "Contents")), m_result(NewDoc("root", nullptr))
{
}

InnerContentsModel::~InnerContentsModel() = default;

_xmlNode* InnerContentsModel::ContentsNode() const
{
    // Found by its position under the root and not by name, because SetContentsNode gives it the
    // name of the source element.
    return m_contents ? xmlFirstElementChild(xmlDocGetRootElement(m_contents.get())) : nullptr;
}

_xmlNode* InnerContentsModel::Result() const { return m_result ? xmlDocGetRootElement(m_result.get()) : nullptr; }

void InnerContentsModel::SetTarget(Cy_Object* component, _xmlNode* node)
{
    // Only stores the pointers. The columns come from the component when Open runs, so the target
    // has to be set before Open.
    m_component = component;
    m_node = node;
}

void InnerContentsModel::SetContentsNode(_xmlNode* source)
{
    _xmlNode* contents = ContentsNode();
    // Without a source the contents stay as they are.
    if (!source || !contents)
        return;
    xmlNodeSetName(contents, source->name);
    CopyContent(contents, source);
}

_xmlNode* InnerContentsModel::Rows(bool create)
{
    _xmlNode* contents = ContentsNode();
    _xmlNode* rows = FirstChild(contents, "Rows");
    if (!rows && create && contents)
        rows = xmlNewChild(contents, nullptr, X("Rows"), nullptr);
    return rows;
}

// The n-th element child of Rows, which list row n stands for.
_xmlNode* InnerContentsModel::RowElement(int row)
{
    _xmlNode* at = xmlFirstElementChild(Rows(false));
    for (int i = 0; at && i < row; ++i)
        at = xmlNextElementSibling(at);
    return at;
}

void InnerContentsModel::Open()
{
    // The columns come first, since each row below gets exactly one cell per column.
    m_columns = RowsOfType(m_component, kColumnType);
    m_cells.clear();
    for (_xmlNode* row = xmlFirstElementChild(Rows(true)); row; row = xmlNextElementSibling(row)) {
        if (!NameIs(row, "Row"))
            continue;
        std::vector<std::string> cells(m_columns.size());
        for (_xmlNode* col = xmlFirstElementChild(row); col; col = xmlNextElementSibling(col)) {
            if (!NameIs(col, "Col"))
                continue;
            // Read with case: "CodeColumn" is not shown under "codecolumn".
            const auto at = std::find(m_columns.begin(), m_columns.end(), Attr(col, "id"));
            // A Col whose id matches no column is not shown, but its element stays in the
            // contents. If an id occurs twice in a row, the later text is the one shown.
            if (at != m_columns.end())
                cells[size_t(at - m_columns.begin())] = Text(col);
        }
        m_cells.push_back(std::move(cells));
    }
}

std::string InnerContentsModel::Cell(int row, int column) const
{
    // Open and InsertRow make every row as wide as m_columns, so one column check holds for all
    // rows.
    if (row < 0 || row >= RowCount() || column < 0 || column >= int(m_columns.size()))
        return std::string();
    return m_cells[size_t(row)][size_t(column)];
}

void InnerContentsModel::ChangeCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= int(m_columns.size()))
        return;
    m_cells[size_t(row)][size_t(column)] = text;
    // Written without case; a row or cell the contents lack is made, so
    // that list and contents stay in step.
    _xmlNode* element = RowElement(row);
    if (!element) {
        _xmlNode* rows = Rows(true);
        // Adds Row elements until the wanted one exists: with one Row present and row 2 asked for,
        // two are added.
        while (rows && !(element = RowElement(row)))
            if (!xmlNewChild(rows, nullptr, X("Row"), nullptr))
                return;
    }
    _xmlNode* cell = nullptr;
    // The first match is reused, so a change to "codecolumn" writes into an existing Col
    // "CodeColumn" and does not add a second one.
    for (_xmlNode* col = xmlFirstElementChild(element); col && !cell; col = xmlNextElementSibling(col))
        if (NameIs(col, "Col") && CompareStrNoCase(Attr(col, "id").c_str(), m_columns[size_t(column)].c_str()) == 0)
            cell = col;
    if (!cell) {
        cell = xmlNewChild(element, nullptr, X("Col"), nullptr);
        SetAttr(cell, "id", m_columns[size_t(column)]);
    }
    if (cell)
        SetText(cell, text);
}

int InnerContentsModel::InsertRow(int focusedRow)
{
    _xmlNode* rows = Rows(true);
    if (!rows)
        return -1;
    // With three rows, a focused row of 1 puts the new row at 1 and moves the old one to 2; -1 or
    // 3 appends at 3.
    const int row = focusedRow < 0 || focusedRow >= RowCount() ? RowCount() : focusedRow;
    _xmlNode* fresh = xmlNewDocNode(rows->doc, nullptr, X("Row"), nullptr);
    if (!fresh)
        return -1;
    if (_xmlNode* at = row < RowCount() ? RowElement(row) : nullptr)
        (void)xmlAddPrevSibling(at, fresh);
    else
        (void)xmlAddChild(rows, fresh);
    // Every column gets a Col without text, matching the blank cells the list shows for the new
    // row.
    for (const std::string& column : m_columns)
        SetAttr(xmlNewChild(fresh, nullptr, X("Col"), nullptr), "id", column);
    // The list grows only after the element is in place, so the early returns above leave both
    // sides unchanged.
    m_cells.insert(m_cells.begin() + row, std::vector<std::string>(m_columns.size()));
    return row;
}

int InnerContentsModel::AddRow() { return InsertRow(-1); }

void InnerContentsModel::DeleteRows(std::vector<int> rows)
{
    // Deleting from the highest row down keeps the remaining numbers valid: for 1 and 3, removing
    // 3 first does not move row 1.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // A row is named once for each selected cell, perhaps. Without this step 2, 2 would delete row
    // 2 and then the row that moved into its place. The sort above puts equal numbers side by
    // side, as unique needs.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row < 0 || row >= RowCount())
            continue;
        Drop(RowElement(row));
        m_cells.erase(m_cells.begin() + row);
    }
}

bool InnerContentsModel::Accept()
{
    _xmlNode* result = Result();
    if (!result)
        return false;
    // The element is created as "root" and takes its real name here; on a later call the name is
    // already set.
    xmlNodeSetName(result, X("Dataset"));
    // Only the first inner dataset property in map order names the result.
    const std::vector<std::string> inner = RowsOfType(m_component, kInnerDatasetType);
    const std::string name = inner.empty() ? std::string() : inner.front();
    // Covers both a component without such a property and one whose property has no name, which
    // RowsOfType lists as an empty text.
    if (name.empty()) {
        m_host.AddOutputLine(true, "'" + name + "' is not exist.");
        return false;
    }
    // Built anew each time OK is pressed.
    while (_xmlNode* child = result->children)
        Drop(child);
    SetAttr(result, "id", name);
    _xmlNode* info = xmlNewChild(result, nullptr, X("ColumnInfo"), nullptr);
    if (!info)
        return false;
    for (const std::string& column : m_columns) {
        _xmlNode* element = xmlNewChild(info, nullptr, X("Column"), nullptr);
        if (!element)
            return false;
        SetAttr(element, "id", column);
        SetAttr(element, "size", "256");
    }
    _xmlNode* rows = xmlNewChild(result, nullptr, X("Rows"), nullptr);
    if (!rows)
        return false;
    // Contents without a Rows element leave the result with an empty one.
    if (_xmlNode* source = Rows(false))
        CopyContent(rows, source);
    // A component without an inner dataset gets one from the caller, which
    // finds or makes it for the element it writes: made here too, it
    // would be made twice.
    Cy_XmlNode node(result);
    // The result must be complete by now, because the inner dataset loads from it. Its created
    // step runs after the load.
    if (Cy_Object* dataset = GetInnerDataset(m_component, nullptr)) {
        (void)dataset->LoadContents(node);
        (void)dataset->RunOnCreated();
    }
    return true;
}

}  // namespace lumide::contents
