// Reading the menu dataset into the working tree and the items, writing the
// items back, and the editor's add and remove paths over the items.
#include "lumide/controls/menueditor/MenuDataset.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/debug/DebugOutput.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace lumide::menueditor {

namespace {

// The columns of a written dataset, in their order.
constexpr const char* kColumns[] = {"idcolumn",     "captioncolumn",  "levelcolumn",   "iconcolumn",
                                    "enablecolumn", "checkboxcolumn", "hotkeycolumn", "userdatacolumn"};

bool SameText(const char* a, const char* b)
{
    return strcasecmp(a ? a : "", b ? b : "") == 0;
}

// A decimal level, or false for a text that holds none.
bool ReadLevel(const std::string& text, int& level)
{
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    level = static_cast<int>(value);
    return true;
}

// The "Col" pairs of a row, in row order.
std::vector<MenuColumn> RowColumns(const Cy_XmlNode& row)
{
    // Sized once: a row holds a handful of columns, and growing the list
    // column by column moved every text read so far each time.
    size_t count = 0;
    for (Cy_XmlNode col(row.GetFirstChild()); !col.IsNull(); col.SetNode(col.GetNext()))
        count += SameText(col.GetName(), "Col") ? 1 : 0;
    std::vector<MenuColumn> columns;
    columns.reserve(count);
    for (Cy_XmlNode col(row.GetFirstChild()); !col.IsNull(); col.SetNode(col.GetNext())) {
        if (!SameText(col.GetName(), "Col"))
            continue;
        const char* id = col.GetAttrStr("id");
        Cy_XString text;
        (void)col.GetText(text);
        columns.push_back({id ? id : "", text.GetString() ? text.GetString() : ""});
    }
    return columns;
}

const std::string* FindColumn(const std::vector<MenuColumn>& columns, const char* id)
{
    for (const MenuColumn& column : columns)
        if (SameText(column.id.c_str(), id))
            return &column.value;
    return nullptr;
}

MenuItem ItemFrom(const MenuTreeNode& node)
{
    auto text = [&](const char* id) {
        const std::string* value = node.Find(id);
        return value ? *value : std::string();
    };
    MenuItem item;
    item.id = text("idcolumn");
    item.caption = text("captioncolumn");
    item.icon = text("iconcolumn");
    item.hotkey = text("hotkeycolumn");
    item.userdata = text("userdatacolumn");
    item.enable = !SameText(text("enablecolumn").c_str(), "false");
    item.checkbox = SameText(text("checkboxcolumn").c_str(), "true");
    (void)ReadLevel(text("levelcolumn"), item.level);
    for (const MenuTreeNode& child : node.children)
        item.children.push_back(ItemFrom(child));
    return item;
}

MenuTreeNode NodeFrom(const MenuItem& item, int depth)
{
    MenuTreeNode node;
    for (const MenuItem& child : item.children)
        node.children.push_back(NodeFrom(child, depth + 1));
    node.columns = {{"idcolumn", item.id},
                    {"levelcolumn", std::to_string(depth)},
                    {"captioncolumn", item.caption},
                    {"hotkeycolumn", item.hotkey},
                    {"iconcolumn", item.icon},
                    {"enablecolumn", item.enable ? "true" : "false"},
                    {"checkboxcolumn", item.checkbox ? "true" : "false"},
                    {"userdatacolumn", item.userdata}};
    return node;
}

void AddCol(Cy_XmlNode& row, const char* id, const std::string& value)
{
    Cy_XmlNode col(row.AppendChild("Col"));
    (void)col.SetAttrStr("id", id);
    // An empty value is an empty element, not one holding an empty text.
    if (!value.empty())
        col.SetValue(value.c_str(), CY_XML_VALUE_TEXT);
}

void WriteRows(Cy_XmlNode& rows, const std::vector<MenuItem>& items, int depth)
{
    for (const MenuItem& item : items) {
        Cy_XmlNode row(rows.AppendChild("Row"));
        if (row.IsNull())
            continue;
        const std::string values[] = {item.id,          item.caption,
                                      std::to_string(depth), item.icon,
                                      item.enable ? "true" : "false", item.checkbox ? "true" : "false",
                                      item.hotkey,      item.userdata};
        for (size_t i = 0; i < std::size(kColumns); ++i)
            AddCol(row, kColumns[i], values[i]);
        WriteRows(rows, item.children, depth + 1);
    }
}

bool AnyIdEquals(const std::vector<MenuItem>& items, const std::string& id)
{
    for (const MenuItem& item : items)
        if ((!item.id.empty() && item.id == id) || AnyIdEquals(item.children, id))
            return true;
    return false;
}

} // namespace

std::string ReadStopNote(const MenuReadResult& result)
{
    if (result.complete)
        return {};
    return "menu dataset: reading stopped at row " + std::to_string(result.firstRowNotRead) + " after " +
           std::to_string(result.rowsRead) + " rows; the stored dataset is kept as it is\n";
}

const std::string* MenuTreeNode::Find(const char* id) const
{
    return FindColumn(columns, id);
}

MenuReadResult MenuDataset::ReadDataset(const Cy_XmlNode& menuElement)
{
    m_tree = {};
    m_items.clear();
    m_selection.clear();
    MenuReadResult result;
    Cy_XmlNode dataset(menuElement.IsNull() ? nullptr : menuElement.GetChild("Dataset", 0));
    Cy_XmlNode rows(dataset.IsNull() ? nullptr : dataset.GetChild("Rows", 0));
    // The parents of the rows being read: the root, then one per level.
    std::vector<MenuTreeNode*> parents{&m_tree};
    MenuTreeNode* previous = nullptr;
    int position = 0;
    for (Cy_XmlNode row(rows.IsNull() ? nullptr : rows.GetFirstChild()); !row.IsNull();
         row.SetNode(row.GetNext())) {
        if (!SameText(row.GetName(), "Row"))
            continue;
        std::vector<MenuColumn> columns = row.IsHaveChild() ? RowColumns(row) : std::vector<MenuColumn>{};
        const std::string* levelText = FindColumn(columns, "levelcolumn");
        const int depth = static_cast<int>(parents.size()) - 1;
        int level = -1;
        const bool readable = row.IsHaveChild() && levelText && ReadLevel(*levelText, level) && level >= 0 &&
                              level <= depth + 1 && level < kMaxMenuDepth && (level <= depth || previous);
        if (!readable) {
            result.complete = false;
            result.firstRowNotRead = position;
            break;
        }
        if (level == depth + 1)
            parents.push_back(previous);
        parents.resize(static_cast<size_t>(level) + 1);
        MenuTreeNode& node = parents.back()->children.emplace_back();
        node.columns = std::move(columns);
        previous = &node;
        ++position;
        ++result.rowsRead;
    }
    ApplyTree();
    if (!result.complete)
        plat::OutputDebugStringA(ReadStopNote(result).c_str());
    return result;
}

void MenuDataset::ApplyTree()
{
    m_items.clear();
    for (const MenuTreeNode& node : m_tree.children)
        m_items.push_back(ItemFrom(node));
}

void MenuDataset::BuildTree()
{
    m_tree = {};
    for (const MenuItem& item : m_items)
        m_tree.children.push_back(NodeFrom(item, 0));
}

int MenuDataset::WriteDataset(Cy_XmlNode dataset) const
{
    if (dataset.IsNull())
        return 0;
    dataset.Clear(nullptr);
    (void)dataset.SetAttrStr("id", "innerdataset");
    Cy_XmlNode columnInfo(dataset.AppendChild("ColumnInfo"));
    if (columnInfo.IsNull())
        return 0;
    for (const char* id : kColumns) {
        Cy_XmlNode column(columnInfo.AppendChild("Column"));
        if (column.IsNull())
            continue;
        (void)column.SetAttrStr("id", id);
        (void)column.SetAttrStr("size", "256");
        (void)column.SetAttrStr("type", "string");
    }
    Cy_XmlNode rows(dataset.AppendChild("Rows"));
    if (rows.IsNull())
        return 0;
    WriteRows(rows, m_items, 0);
    return 1;
}

MenuItem* MenuDataset::ItemAt(const MenuPath& path)
{
    std::vector<MenuItem>* bar = BarOf(path);
    if (!bar || path.back() < 0 || static_cast<size_t>(path.back()) >= bar->size())
        return nullptr;
    return &(*bar)[static_cast<size_t>(path.back())];
}

std::vector<MenuItem>* MenuDataset::BarOf(const MenuPath& path)
{
    if (path.empty())
        return nullptr;
    std::vector<MenuItem>* bar = &m_items;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i] < 0 || static_cast<size_t>(path[i]) >= bar->size())
            return nullptr;
        bar = &(*bar)[static_cast<size_t>(path[i])].children;
    }
    return bar;
}

std::string MenuDataset::UniqueId() const
{
    for (unsigned number = 0;; ++number) {
        std::string id = "NewMenu" + std::to_string(number);
        if (!AnyIdEquals(m_items, id))
            return id;
    }
}

bool MenuDataset::AddItem(const MenuPath& closingEntry)
{
    std::vector<MenuItem>* bar = BarOf(closingEntry);
    if (m_readOnly || !bar || static_cast<size_t>(closingEntry.back()) != bar->size())
        return false;
    MenuItem item;
    item.id = UniqueId();
    item.caption = item.id;
    item.level = static_cast<int>(closingEntry.size()) - 1;
    bar->push_back(std::move(item));
    BuildTree();
    Send(kMenuChanged, nullptr);
    m_selection = closingEntry;
    return true;
}

bool MenuDataset::RemoveItem(const MenuPath& path)
{
    std::vector<MenuItem>* bar = BarOf(path);
    if (!bar || !ItemAt(path))
        return false;
    const size_t index = static_cast<size_t>(path.back());
    bar->erase(bar->begin() + static_cast<std::ptrdiff_t>(index));
    m_selection = path;
    // Past the last item stands the closing entry: the item before it is
    // the better place to go on from, when there is one.
    if (index == bar->size() && index > 0)
        m_selection.back() = static_cast<int>(index - 1);
    BuildTree();
    Send(kMenuItemRemoved, ItemAt(m_selection));
    Send(kMenuChanged, nullptr);
    return true;
}

bool MenuDataset::DeleteItem(const MenuPath& path)
{
    if (m_readOnly)
        return false;
    return RemoveItem(path);
}

void MenuDataset::Send(uint32_t message, const MenuItem* item) const
{
    if (m_notify)
        m_notify(message, item);
}

} // namespace lumide::menueditor
