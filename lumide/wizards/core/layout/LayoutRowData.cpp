// The row records and rows of LayoutRowData.h: loading a layout list,
// the rows' cells and selection. The cell rules and the row check are in
// LayoutListRules.cpp.
#include "lumide/wizards/core/layout/LayoutRowData.h"

#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/MessageBox.h"

#include <cstdio>

namespace lumide::wizards {

namespace {

CString LayoutAttrText(_xmlNode* element, const char* name)
{
    const char* value = Cy_XmlNode(element).GetAttrStr(name);
    return CString(value ? value : "");
}

}  // namespace

std::unique_ptr<LayoutRowData> MakeAddedLayoutRow(const CString& name)
{
    auto record = std::make_unique<LayoutRowData>();
    record->name = name;
    return record;
}

LayoutListTable::LayoutListTable(LayoutListMode mode, WizardMessages& messages) : m_mode(mode), m_messages(messages) {}

std::vector<LayoutColumn> LayoutListTable::Header() const
{
    if (m_mode == LayoutListMode::SubLayouts)
        return {{u" Name", TIG_CELL_TEXT, 140}, {u" Width", TIG_CELL_COMBO, 65}, {u" Height", TIG_CELL_COMBO, 65}};
    return {{u"name", TIG_CELL_TEXT, 110},
            {u"screenid", TIG_CELL_MULTIENUM, 110},
            {u"width", TIG_CELL_COMBO, 65},
            {u"height", TIG_CELL_COMBO, 65},
            {u"description", TIG_CELL_TEXT, 200}};
}

CString LayoutListTable::ScreenIdList(_xmlNode* application)
{
    CString list;
    _xmlNode* info = application ? Cy_XmlNode(application).GetChild("ScreenInfo", 0) : nullptr;
    bool first = true;
    for (_xmlNode* screen = info ? Cy_XmlNode(info).GetChild("Screen", 0) : nullptr; screen;
         screen = Cy_XmlNode(screen).GetNext()) {
        const char* name = Cy_XmlNode(screen).GetName();
        if (!name || Cy_XString(name).CompareNoCase("Screen") != 0)
            continue;
        if (!first)
            list += u",";
        list += LayoutAttrText(screen, "name");
        first = false;
    }
    return list;
}

CString LayoutListTable::SizeList()
{
    CString list;
    for (int size : LayoutSizeSuggestions()) {
        if (!list.IsEmpty())
            list += u",";
        char number[16];
        std::snprintf(number, sizeof number, "%d", size);
        list += CString(number);
    }
    return list;
}

void LayoutListTable::Load(_xmlNode* list)
{
    m_rows.clear();
    m_current = {-1, -1};
    if (!list)
        return;
    for (_xmlNode* layout = layouts::FirstLayoutNode(list); layout; layout = layouts::NextLayoutNode(layout)) {
        auto record = std::make_unique<LayoutRowData>();
        record->element = layout;
        record->loadedWidth = LayoutAttrText(layout, "width");
        record->loadedHeight = LayoutAttrText(layout, "height");
        if (layouts::IsUnnamedLayoutNode(Cy_XmlNode(layout))) {
            if (m_mode == LayoutListMode::Layouts)
                continue;
            record->name = record->loadedName = u"default";
            Append({u"default", record->loadedWidth, record->loadedHeight}, std::move(record));
            continue;
        }
        record->name = record->loadedName = LayoutAttrText(layout, "name");
        if (m_mode == LayoutListMode::SubLayouts) {
            Append({record->name, record->loadedWidth, record->loadedHeight}, std::move(record));
            continue;
        }
        record->loadedScreenId = LayoutAttrText(layout, "screenid");
        record->loadedDescription = LayoutAttrText(layout, "description");
        Append({record->name, record->loadedScreenId, record->loadedWidth, record->loadedHeight,
                record->loadedDescription},
               std::move(record));
    }
}

int LayoutListTable::Append(std::vector<CString> cells, std::unique_ptr<LayoutRowData> record)
{
    cells.resize(static_cast<size_t>(ColumnCount()));
    m_rows.push_back({std::move(cells), std::move(record), {}});
    return RowCount() - 1;
}

const CString& LayoutListTable::Cell(int row, int column) const
{
    return m_rows.at(static_cast<size_t>(row)).cells.at(static_cast<size_t>(column));
}

void LayoutListTable::SetCell(int row, int column, const CString& text)
{
    m_rows.at(static_cast<size_t>(row)).cells.at(static_cast<size_t>(column)) = text;
}

LayoutRowData& LayoutListTable::Record(int row) const
{
    return *m_rows.at(static_cast<size_t>(row)).record;
}

int LayoutListTable::AppendRow(const CString& name, const CString& width, const CString& height)
{
    std::vector<CString> cells(static_cast<size_t>(ColumnCount()));
    cells[0] = name;
    cells[static_cast<size_t>(WidthColumn())] = width;
    cells[static_cast<size_t>(HeightColumn())] = height;
    return Append(std::move(cells), MakeAddedLayoutRow(name));
}

void LayoutListTable::RemoveRow(int row)
{
    m_rows.erase(m_rows.begin() + row);
}

int LayoutListTable::FindLoaded(const CString& loadedName) const
{
    for (int r = 0; r < RowCount(); ++r)
        if (!Record(r).loadedName.IsEmpty() && Record(r).loadedName == loadedName)
            return r;
    return -1;
}

bool LayoutListTable::HasName(const CString& name) const
{
    for (const Row& row : m_rows)
        if (row.cells[0] == name)
            return true;
    return false;
}

CString LayoutListTable::NextLayoutName() const
{
    const char16_t* prefix = m_mode == LayoutListMode::SubLayouts ? u"SubLayout" : u"Layout";
    for (int n = 0;; ++n) {
        CString name;
        name.Format(u"%s%02d", prefix, n);
        if (!HasName(name))
            return name;
    }
}

int LayoutListTable::AddLayout(int defaultWidth, int defaultHeight)
{
    CString width;
    CString height;
    width.Format(u"%d", defaultWidth);
    height.Format(u"%d", defaultHeight);
    const int at = AppendRow(NextLayoutName(), width, height);
    m_current = {at, 0};
    return at;
}

void LayoutListTable::SelectCell(int row, int column, bool selected)
{
    m_rows.at(static_cast<size_t>(row)).selected.Set(column, selected);
}

void LayoutListTable::ClearSelection()
{
    for (Row& row : m_rows)
        row.selected.Clear();
}

void LayoutListTable::DeleteSelectedRows()
{
    for (int r = RowCount() - 1; r >= 0; --r) {
        if (!m_rows[static_cast<size_t>(r)].selected.Any())
            continue;
        if (m_mode == LayoutListMode::SubLayouts && Cell(r, 0) == u"default") {
            m_messages.Show(MakeMessage(u"Default Sub Layout is not be deleted.", u"Message", MB_ICONERROR));
            continue;
        }
        m_rows.erase(m_rows.begin() + r);
    }
    m_current = {-1, -1};
}

}  // namespace lumide::wizards
