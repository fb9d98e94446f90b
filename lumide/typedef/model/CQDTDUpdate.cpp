// The Update tab's model.
#include "lumide/typedef/model/CQDTDUpdate.h"

#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/typedef/model/TDAddChecks.h"
#include "lumide/typedef/model/TDText_p.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// One level of the tree: its element, its attributes in column order, and
// which of them an added row always writes (the others only when not
// empty).
struct UpdateLevel {
    const char* element;
    std::vector<const char*> attributes;
    unsigned always;  // bit n: attribute n
    std::vector<CQDTDUpdate::ColumnInfo> columns;
};

const UpdateLevel& LevelOf(CQDTDUpdate::Level level)
{
    static const UpdateLevel levels[CQDTDUpdate::kLevelCount] = {
        {"Item",
         {"systemtype", "url", "engineurl", "engineversion"},
         0b11,
         {{"SystemType", true, 160}, {"UpdateUrl", false, 160}, {"EngineUrl", false, 160},
          {"EngineVersion", false, 100}}},
        {"Os",
         {"type", "url", "engineurl", "engineversion"},
         0b1,
         {{"OS", true, 160}, {"UpdateUrl", false, 160}, {"EngineUrl", false, 160}, {"EngineVersion", false, 100}}},
        {"Device",
         {"type", "url", "engineurl", "engineversion", "desc"},
         0b1,
         {{"Device", true, 100}, {"UpdateUrl", false, 160}, {"EngineUrl", false, 160},
          {"EngineVersion", false, 100}, {"Description", false, 260}}},
        {"Resource",
         {"type", "file", "targetpath", "version", "failpass", "desc"},
         0b11,
         {{"Type", true, 100}, {"File", false, 160}, {"TargetPath", false, 100}, {"Version", false, 100},
          {"FailPass", true, 100}, {"Description", false, 260}}},
    };
    return levels[level];
}

bool NamedNoCase(_xmlNode* node, const char* name)
{
    const char* actual = node ? Cy_XmlNode(node).GetName() : nullptr;
    return actual && TDSameNoCase(actual, name);
}

bool IsTargetCell(int column)
{
    return column == CQDTDUpdate::kResTargetPath || column == CQDTDUpdate::kResFailPass;
}

// The ids of the Type children of element, each after a comma.
std::string TypeIds(const Cy_XmlNode& element)
{
    std::string ids;
    for (int i = 0; i < element.GetChildCount(); ++i)
        ids += "," + TDAttribute(element.GetChild(i), "id");
    return ids;
}

// Each child of from copied, in order, under to.
void CopyChildren(const Cy_XmlNode& from, Cy_XmlNode to)
{
    for (int i = 0; i < from.GetChildCount(); ++i) {
        Cy_XmlNode source(from.GetChild(i));
        Cy_XmlNode copy(to.AppendChild(source.GetName()));
        if (!copy.IsNull())
            source.CopyAllTo(&copy);
    }
}

constexpr double kCatalogueVersion = 1.3;

}  // namespace

std::vector<CQDTDUpdate::ColumnInfo> CQDTDUpdate::Columns(Level level)
{
    return LevelOf(level).columns;
}

CQDTDUpdate::CQDTDUpdate(TypedefHost& host) : m_host(host)
{
    m_working.LoadXML("<Update/>", 9);
}

bool CQDTDUpdate::ReadCatalogue(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) &&
        !lumide::EnsureResourceFile(path.c_str(), lumide::kResOsDevice, nullptr, 0, kTiResourceHtml))
        return false;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    const int read = ReadCatalogueText(bytes);
    if (read == kCatalogueUpgraded) {
        Cy_XString text;
        if (SaveDOM(&m_catalogue, text))
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text.GetString();
    }
    return read != kCatalogueUnread;
}

int CQDTDUpdate::ReadCatalogueText(const std::string& bytes)
{
    m_systemTypes.clear();
    m_devices.clear();
    m_resources.clear();
    if (bytes.empty() || !m_catalogue.LoadXML(bytes.c_str(), static_cast<int>(bytes.size())) ||
        !m_catalogue.GetRootNode()) {
        m_catalogue.FreeDoc();
        return kCatalogueUnread;
    }
    Cy_XmlNode root(m_catalogue.GetRootNode());
    const bool upgraded = std::strtod(TDAttribute(root.GetNode(), "version").c_str(), nullptr) < kCatalogueVersion &&
                          Validate_Os_Device_VersionUP_1_3(root);

    const Cy_XmlNode systemTypes(root.GetChild("Systemtype", 0));
    for (int i = 0; i < systemTypes.GetChildCount(); ++i)
        m_systemTypes += (i ? "," : "") + std::string(Cy_XmlNode(systemTypes.GetChild(i)).GetName());
    m_devices = "all" + TypeIds(Cy_XmlNode(root.GetChild("Device", 0)));
    m_resources = TypeIds(Cy_XmlNode(root.GetChild("Resource", 0)));
    if (!m_resources.empty())
        m_resources.erase(0, 1);
    return upgraded ? kCatalogueUpgraded : kCatalogueRead;
}

Cy_XmlNode CQDTDUpdate::Parent(Level level) const
{
    if (level == kSystemTypes)
        return Cy_XmlNode(m_working.GetRootNode());
    return Cy_XmlNode(ElementAt(static_cast<Level>(level - 1), m_current[level - 1]));
}

_xmlNode* CQDTDUpdate::ElementAt(Level level, int row) const
{
    if (row < 0)
        return nullptr;
    const Cy_XmlNode parent = Parent(level);
    _xmlNode* child = parent.IsNull() ? nullptr : parent.GetChild(row);
    // The system-type grid shows every child; the others only their kind.
    if (level != kSystemTypes && !NamedNoCase(child, LevelOf(level).element))
        return nullptr;
    return child;
}

int CQDTDUpdate::RowCount(Level level) const
{
    const Cy_XmlNode parent = Parent(level);
    return parent.IsNull() ? 0 : parent.GetChildCount();
}

void CQDTDUpdate::ResetBelow(Level level)
{
    for (int below = level + 1; below < kLevelCount; ++below)
        m_current[below] = RowCount(static_cast<Level>(below)) > 0 ? 0 : -1;
}

void CQDTDUpdate::RebuildOsChoices()
{
    m_osAdd.clear();
    const std::string systemType = TDAttribute(ElementAt(kSystemTypes, m_current[kSystemTypes]), "systemtype");
    const Cy_XmlNode root(m_catalogue.GetRootNode());
    const Cy_XmlNode types(root.IsNull() ? nullptr : root.GetChild("Systemtype", 0));
    if (systemType.empty() || types.IsNull())
        return;
    for (int i = 0; i < types.GetChildCount(); ++i) {
        const Cy_XmlNode type(types.GetChild(i));
        if (systemType == type.GetName()) {
            m_osAdd = "all,default" + TypeIds(type);
            m_osColumn = m_osAdd;
            return;
        }
    }
}

void CQDTDUpdate::LoadUpdate(const Cy_XmlNode& root)
{
    m_working.LoadXML("<Update/>", 9);
    const Cy_XmlNode update(root.IsNull() ? nullptr : root.GetChild("Update", 0));
    if (!update.IsNull())
        CopyChildren(update, Cy_XmlNode(m_working.GetRootNode()));
    m_current[kSystemTypes] = RowCount(kSystemTypes) > 0 ? 0 : -1;
    RebuildOsChoices();
    ResetBelow(kSystemTypes);
}

bool CQDTDUpdate::LowerButtonsEnabled() const
{
    return m_editable && RowCount(kSystemTypes) > 0;
}

std::vector<CQDTDUpdate::Row> CQDTDUpdate::Rows(Level level) const
{
    const UpdateLevel& info = LevelOf(level);
    std::vector<Row> rows(RowCount(level));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[i];
        row.element = ElementAt(level, i);
        for (const char* attribute : info.attributes)
            row.cells.push_back(TDAttribute(row.element, attribute));
        if (level == kResources)
            row.targetEditable = TDResourceTargetEnabled(row.cells[kResType]);
    }
    return rows;
}

void CQDTDUpdate::Select(Level level, int row)
{
    if (row < 0 || row >= RowCount(level))
        return;
    m_current[level] = row;
    if (level == kSystemTypes)
        RebuildOsChoices();
    ResetBelow(level);
}

_xmlNode* CQDTDUpdate::AddDefault(Level level)
{
    if (level == kDevices && RowCount(kOperatingSystems) == 0 && !AddDefault(kOperatingSystems))
        return nullptr;
    Cy_XmlNode parent = Parent(level);
    if (parent.IsNull())
        return nullptr;
    Cy_XmlNode element(parent.AppendChild(LevelOf(level).element));
    if (element.IsNull())
        return nullptr;
    // A default row stores every attribute of its kind, empty but "type".
    for (const char* attribute : LevelOf(level).attributes)
        element.SetAttrStr(attribute, attribute == std::string("type") ? "default" : "");
    m_current[level] = parent.GetChildCount() - 1;
    ResetBelow(level);
    return element.GetNode();
}

int CQDTDUpdate::Add(Level level, std::vector<std::string> values)
{
    if (!m_editable || level < kSystemTypes || level >= kLevelCount)
        return -1;
    const UpdateLevel& info = LevelOf(level);
    values.resize(info.attributes.size());
    if (level == kResources && !TDResourceTargetEnabled(values[kResType])) {
        values[kResTargetPath].clear();
        values[kResFailPass].clear();
    }
    if (level == kOperatingSystems)
        RebuildOsChoices();
    if ((level == kDevices || level == kResources) && RowCount(static_cast<Level>(level - 1)) == 0 &&
        !AddDefault(static_cast<Level>(level - 1)))
        return -1;
    Cy_XmlNode parent = Parent(level);
    if (parent.IsNull())
        return -1;
    Cy_XmlNode element(parent.AppendChild(info.element));
    if (element.IsNull())
        return -1;
    for (size_t i = 0; i < values.size(); ++i)
        if ((info.always & (1u << i)) || !values[i].empty())
            element.SetAttrStr(info.attributes[i], values[i].c_str());
    m_current[level] = parent.GetChildCount() - 1;
    if (level == kSystemTypes)
        RebuildOsChoices();
    ResetBelow(level);
    return m_current[level];
}

void CQDTDUpdate::DeleteSelected(Level level, std::vector<int> selected)
{
    if (!m_editable || level < kSystemTypes || level >= kLevelCount)
        return;
    Cy_XmlNode parent = Parent(level);
    const int count = RowCount(level);
    std::erase_if(selected, [count](int row) { return row < 0 || row >= count; });
    if (parent.IsNull() || selected.empty())
        return;
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Above the resources one row goes at a time, the bottom-most.
    if (level != kResources)
        selected.erase(selected.begin(), selected.end() - 1);
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        parent.RemoveChild(parent.GetChild(*it));
    m_current[level] = std::min(m_current[level], RowCount(level) - 1);
    if (m_current[level] < 0 && RowCount(level) > 0)
        m_current[level] = 0;
    if (level == kSystemTypes)
        RebuildOsChoices();
    ResetBelow(level);
}

bool CQDTDUpdate::OnCellEdited(Level level, int row, int column, const std::string& text)
{
    if (!m_editable || level < kSystemTypes || level >= kLevelCount)
        return false;
    const UpdateLevel& info = LevelOf(level);
    Cy_XmlNode element(ElementAt(level, row));
    if (element.IsNull() || column < 0 || column >= static_cast<int>(info.attributes.size()))
        return false;
    if (column == 0) {
        TDRefusal refusal;
        if (level == kSystemTypes || level == kResources) {
            const char* what = level == kSystemTypes ? "System Type" : "Resource Type";
            if (text.empty())
                refusal = TDEmptyRefusal(what, what);
        } else {
            std::vector<std::string> listed;
            const std::vector<Row> rows = Rows(level);
            for (int i = 0; i < static_cast<int>(rows.size()); ++i)
                if (i != row)
                    listed.push_back(rows[i].cells[0]);
            const bool device = level == kDevices;
            refusal = text.empty() ? TDEmptyRefusal(device ? "Device Type" : "Operation System Type",
                                                    device ? "Device Type" : "OS Type")
                                   : TDCheckOsOrDevice(device, text, listed);
        }
        if (!refusal.Accepted()) {
            m_host.MessageBox(refusal.stringId, refusal.text, refusal.caption);
            return false;
        }
    } else if (level == kResources && IsTargetCell(column) &&
               !TDResourceTargetEnabled(TDAttribute(element.GetNode(), "type"))) {
        return false;
    }
    element.SetAttrStr(info.attributes[column], text.c_str());
    if (level == kSystemTypes && column == 0 && row == m_current[kSystemTypes])
        RebuildOsChoices();
    return true;
}

bool CQDTDUpdate::CheckResources()
{
    const Cy_XmlNode root(m_working.GetRootNode());
    auto each = [](const Cy_XmlNode& parent, const char* name, const auto& visit) {
        for (int i = 0; i < parent.GetChildCount(); ++i)
            if (NamedNoCase(parent.GetChild(i), name) && !visit(Cy_XmlNode(parent.GetChild(i))))
                return false;
        return true;
    };
    return each(root, "Item", [&](const Cy_XmlNode& item) {
        return each(item, "Os", [&](const Cy_XmlNode& os) {
            return each(os, "Device", [&](const Cy_XmlNode& device) {
                return each(device, "Resource", [&](Cy_XmlNode resource) {
                    if (!TDResourceTargetEnabled(TDAttribute(resource.GetNode(), "type"))) {
                        resource.SetAttrStr("targetpath", "");
                        resource.SetAttrStr("failpass", "");
                    }
                    return !TDAttribute(resource.GetNode(), "file").empty();
                });
            });
        });
    });
}

void CQDTDUpdate::ApplyUpdate(Cy_XmlNode update)
{
    if (update.IsNull())
        return;
    update.RemoveAllChild(nullptr);
    CopyChildren(Cy_XmlNode(m_working.GetRootNode()), update);
    m_host.RebuildUpdateFolder(update);
}
