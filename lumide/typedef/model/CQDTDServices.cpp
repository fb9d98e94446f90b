// The Services tab's model.
#include "lumide/typedef/model/CQDTDServices.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumide/typedef/model/CQDServiceFolderOp.h"
#include "lumide/typedef/model/TDAddChecks.h"
#include "lumide/typedef/model/TDText_p.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// What each column is stored as: the Service element's attributes, then
// the project entry's.
constexpr const char* kStoredNames[CQDTDServices::kColumnCount] = {
    "prefixid", "type",         "url",          "cachelevel",  "codepage", "language",       "version",
    "communicationversion", "service_list", "dataset_layout", "execute_url", "file_ext", "include_subdir"};
// The Service attributes written only when their cell is not empty.
constexpr int kFirstOptional = CQDTDServices::kCacheLevel;
constexpr int kAttributeCount = CQDTDServices::kServiceList;

bool IsBsService(const std::string& type)
{
    return TDSameNoCase(type, "bs");
}

bool IsFileService(const std::string& type)
{
    return TDSameNoCase(type, "file");
}

std::string JoinedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

std::string BsFileName(const std::string& prefix)
{
    return prefix + ".jds";
}

// A service reached by a scheme ("http://...") lives on a server: it has
// no folder here to make, move or copy.
bool IsRemoteUrl(const std::string& url)
{
    const size_t colon = url.find("://");
    return colon != std::string::npos && colon > 0 &&
           url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") == colon;
}

void SetOrRemove(Cy_XmlNode element, const char* name, const std::string& value)
{
    if (value.empty())
        element.RemoveAttribute(name);
    else
        element.SetAttrStr(name, value.c_str());
}

}  // namespace

std::vector<CQDTDServices::ColumnInfo> CQDTDServices::Columns()
{
    std::vector<ColumnInfo> columns;
    const Cy_ObjectMapPtr& map = Cy_Service::GetPropertyMapList();
    for (int i = 0; i < CyObjMapCount(map) && i < kAttributeCount; ++i) {
        ColumnInfo column;
        column.caption = CyObjMapPropAt(map, i)->item.name;
        const std::vector<std::string> keywords = TDServiceKeywords(column.caption.c_str(), column.caption != "type");
        if (!keywords.empty()) {
            column.kind = kDropDown;
            column.choices = JoinedNames(keywords);
        } else if (i == kVersion || i == kCommunicationVersion) {
            column.kind = kNumber;
        }
        columns.push_back(std::move(column));
    }
    columns.push_back({"ServiceList", kText, 100, ""});
    columns.push_back({"DatasetLayout", kText, 100, ""});
    columns.push_back({"ExecuteUrl", kText, 100, ""});
    columns.push_back({"File Extension", kText, 100, ""});
    columns.push_back({"Include Sub-directory", kDropDown, 80, "true,false"});
    return columns;
}

CQDTDServices::CQDTDServices(TypedefHost& host, Cy_XmlNode scratchRoot, std::string typedefPath)
    : m_host(host), m_scratchRoot(scratchRoot), m_typedefPath(std::move(typedefPath))
{
}

std::string CQDTDServices::Resolve(const std::string& url) const
{
    namespace fs = std::filesystem;
    fs::path path = !url.empty() && url.front() == '/' ? fs::path(url) : fs::path(m_typedefPath).parent_path() / url;
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
        path = path.parent_path();
    return path.string();
}

Cy_XmlNode CQDTDServices::ProjectServices(bool create) const
{
    Cy_XmlNode root = m_host.ProjectRoot();
    if (root.IsNull())
        return root;
    Cy_XmlNode services(root.GetChild("Services", 0));
    if (services.IsNull() && create)
        services = Cy_XmlNode(root.AppendChild("Services"));
    return services;
}

_xmlNode* CQDTDServices::ProjectEntry(const std::string& id, bool ignoreCase) const
{
    const Cy_XmlNode services = ProjectServices(false);
    for (int i = 0; i < services.GetChildCount(); ++i) {
        _xmlNode* entry = services.GetChild(i);
        const std::string entryId = TDAttribute(entry, "id");
        if (ignoreCase ? TDSameNoCase(entryId, id) : entryId == id)
            return entry;
    }
    return nullptr;
}

_xmlNode* CQDTDServices::ProjectEntryMade(const std::string& id)
{
    if (_xmlNode* found = ProjectEntry(id, false))
        return found;
    Cy_XmlNode services = ProjectServices(true);
    if (services.IsNull())
        return nullptr;
    Cy_XmlNode entry(services.AppendChild("Service"));
    if (entry.IsNull())
        return nullptr;
    entry.SetAttrStr("id", id.c_str());
    m_projectChanged = true;
    return entry.GetNode();
}

void CQDTDServices::LoadServices(const Cy_XmlNode& root)
{
    m_rows.clear();
    m_added.clear();
    m_deleted.clear();
    const Cy_XmlNode services(root.IsNull() ? nullptr : root.GetChild("Services", 0));
    for (int i = 0; i < services.GetChildCount(); ++i) {
        Row row;
        row.element = services.GetChild(i);
        for (int column = 0; column < kAttributeCount; ++column)
            row.cells[column] = TDAttribute(row.element, kStoredNames[column]);
        const std::string& prefix = row.cells[kPrefixId];
        if (IsBsService(row.cells[kType])) {
            // Every matching entry is read; the last one wins.
            const Cy_XmlNode entries = ProjectServices(false);
            for (int e = 0; e < entries.GetChildCount(); ++e) {
                _xmlNode* entry = entries.GetChild(e);
                if (!TDSameNoCase(TDAttribute(entry, "id"), prefix))
                    continue;
                for (int column = kServiceList; column <= kExecuteUrl; ++column)
                    row.cells[column] = TDAttribute(entry, kStoredNames[column]);
            }
        } else if (IsFileService(row.cells[kType])) {
            row.fileCellsEditable = true;
            _xmlNode* entry = ProjectEntry(prefix, false);
            row.cells[kFileExt] = TDAttribute(entry, "file_ext");
            row.cells[kIncludeSubdir] = TDAttribute(entry, "include_subdir");
        }
        m_rows.push_back(std::move(row));
    }
}

std::vector<std::string> CQDTDServices::Prefixes() const
{
    std::vector<std::string> prefixes;
    for (const Row& row : m_rows)
        prefixes.push_back(row.cells[kPrefixId]);
    return prefixes;
}

int CQDTDServices::OnAdd(const NewService& service)
{
    if (!m_editable)
        return -1;
    Row row;
    row.cells[kPrefixId] = service.prefixId;
    row.cells[kType] = service.type;
    row.cells[kUrl] = service.url;
    if (IsFileService(service.type)) {
        row.fileCellsEditable = true;
        row.cells[kFileExt] = service.fileExt;
        row.cells[kIncludeSubdir] = service.includeSubdir ? "true" : "false";
    }
    const auto deleted = std::find(m_deleted.begin(), m_deleted.end(), service.prefixId);
    if (deleted != m_deleted.end()) {
        // The stored service is replaced by this row on apply.
        m_deleted.erase(deleted);
    } else {
        m_added.push_back(service.prefixId);
        row.added = true;
        Cy_XmlNode element = m_scratchRoot;
        if (element.AddAndMoveToChild("Service")) {
            element.SetAttrStr("prefixid", service.prefixId.c_str());
            element.SetAttrStr("url", service.url.c_str());
            row.element = element.GetNode();
        }
    }
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

void CQDTDServices::DeleteSelected(std::vector<int> selected)
{
    if (!m_editable)
        return;
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (*it < 0 || *it >= static_cast<int>(m_rows.size()))
            continue;
        const Row& row = m_rows[*it];
        // A loaded service is removed by the prefix it is stored under,
        // whatever its cell was edited to.
        if (!row.added)
            m_deleted.push_back(row.element ? TDAttribute(row.element, "prefixid") : row.cells[kPrefixId]);
        m_rows.erase(m_rows.begin() + *it);
    }
}

bool CQDTDServices::Refuse(Row& row, int column, const char* attribute, int stringId, const std::string& text,
                           const char* caption)
{
    m_host.MessageBox(stringId, text, caption);
    row.cells[column] = TDAttribute(row.element, attribute);
    return false;
}

bool CQDTDServices::OnCellEdited(int index, int column, const std::string& text)
{
    if (index < 0 || index >= static_cast<int>(m_rows.size()) || column < 0 || column >= kColumnCount)
        return false;
    Row& row = m_rows[index];
    if (!m_editable || ((column == kFileExt || column == kIncludeSubdir) && !row.fileCellsEditable))
        return false;
    if (column == kPrefixId) {
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            if (i != index && TDSameNoCase(m_rows[i].cells[kPrefixId], text)) {
                const TDRefusal refusal = TDDuplicateRefusal("This service prefixid", text);
                return Refuse(row, column, "prefixid", refusal.stringId, refusal.text, refusal.caption.c_str());
            }
        if (TDTrimmed(text).empty()) {
            const TDRefusal refusal = TDEmptyRefusal("PrefixID", "PrefixID");
            return Refuse(row, column, "prefixid", refusal.stringId, refusal.text, refusal.caption.c_str());
        }
    } else if (column == kUrl) {
        const std::string url = TDTrimmed(text);
        if (url.empty()) {
            const TDRefusal refusal = TDEmptyRefusal("Url", "Url");
            return Refuse(row, column, "url", refusal.stringId, refusal.text, refusal.caption.c_str());
        }
        if (m_host.InExternThemeFolder(Resolve(url)))
            return Refuse(row, column, "url", 16626,
                          "Service directory is the same as the name of extern theme. Replace the other name.",
                          "Error");
    } else if (column == kType) {
        row.fileCellsEditable = TDFileCellsEnabled(text);
    }
    row.cells[column] = text;
    return true;
}

// The project entry of a "bs" or "file" service with the row's settings.
void CQDTDServices::WriteEntry(_xmlNode* entry, const Row& row) const
{
    Cy_XmlNode node(entry);
    const std::string& prefix = row.cells[kPrefixId];
    node.SetAttrStr("id", prefix.c_str());
    if (IsBsService(row.cells[kType])) {
        node.SetAttrStr("url", BsFileName(prefix).c_str());
        for (int column = kServiceList; column <= kExecuteUrl; ++column)
            node.SetAttrStr(kStoredNames[column], row.cells[column].c_str());
    } else {
        for (int column = kFileExt; column <= kIncludeSubdir; ++column)
            node.SetAttrStr(kStoredNames[column], row.cells[column].c_str());
    }
}

_xmlNode* CQDTDServices::Create(Cy_XmlNode services, const Row& row)
{
    Cy_XmlNode element(services.AppendChild("Service"));
    if (element.IsNull())
        return nullptr;
    const std::string& prefix = row.cells[kPrefixId];
    const std::string& type = row.cells[kType];
    if (!prefix.empty())
        element.SetAttrStr("prefixid", prefix.c_str());
    element.SetAttrStr("type", type.c_str());
    element.SetAttrStr("url", row.cells[kUrl].c_str());
    for (int column = kFirstOptional; column < kAttributeCount; ++column)
        SetOrRemove(element, kStoredNames[column], row.cells[column]);

    if (IsBsService(type) || IsFileService(type)) {
        Cy_XmlNode entries = ProjectServices(true);
        Cy_XmlNode entry(entries.IsNull() ? nullptr : entries.AppendChild("Service"));
        if (entry.IsNull())
            return nullptr;
        WriteEntry(entry.GetNode(), row);
        m_projectChanged = true;
    }

    std::string file;
    if (IsBsService(type)) {
        file = Resolve(BsFileName(prefix));
    } else if (!IsRemoteUrl(row.cells[kUrl])) {
        const std::string folder = Resolve(row.cells[kUrl]);
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error) &&
            (!std::filesystem::create_directories(folder, error) || error))
            m_host.OutputLine("Fail to make directory : \"" + folder + "\"");
    }
    m_host.TreeAddService(prefix, element, file);
    return element.GetNode();
}

void CQDTDServices::Update(Row& row,
                           const std::function<void(const std::string&, const std::string&)>& recordPrefixRename)
{
    Cy_XmlNode element(row.element);
    const std::string& type = row.cells[kType];
    const std::string storedPrefix = TDAttribute(row.element, "prefixid");
    const std::string& prefix = row.cells[kPrefixId];
    const bool bs = IsBsService(type);
    const bool file = IsFileService(type);

    bool changed = false;
    for (int column = 0; column < kAttributeCount && !changed; ++column)
        changed = TDAttribute(row.element, kStoredNames[column]) != row.cells[column];
    if (!changed && (bs || file)) {
        _xmlNode* entry = ProjectEntry(prefix, false);
        const int first = bs ? kServiceList : kFileExt;
        const int last = bs ? kExecuteUrl : kIncludeSubdir;
        for (int column = first; column <= last && !changed; ++column)
            changed = TDAttribute(entry, kStoredNames[column]) != row.cells[column];
    }
    if (!changed)
        return;

    if (!storedPrefix.empty() && !prefix.empty() && storedPrefix != prefix && recordPrefixRename)
        recordPrefixRename(storedPrefix, prefix);

    const std::string storedUrl = TDAttribute(row.element, "url");
    element.SetAttrStr("prefixid", prefix.c_str());
    element.SetAttrStr("type", type.c_str());
    element.SetAttrStr("url", row.cells[kUrl].c_str());
    if (storedUrl != row.cells[kUrl] && !IsRemoteUrl(storedUrl) && !IsRemoteUrl(row.cells[kUrl])) {
        CQDServiceFolderOp operation(m_host, storedUrl, row.cells[kUrl], prefix);
        const int choice = m_host.AskServiceUrlChange(operation);
        if (choice == CQDServiceFolderOp::kMove || choice == CQDServiceFolderOp::kCopy)
            operation.Run(static_cast<CQDServiceFolderOp::Choice>(choice),
                          std::filesystem::path(m_typedefPath).parent_path().string());
    }
    for (int column = kFirstOptional; column < kAttributeCount; ++column)
        SetOrRemove(element, kStoredNames[column], row.cells[column]);

    if (bs || file) {
        // A renamed service takes its entry along rather than leaving it
        // behind under the old id.
        _xmlNode* entry = ProjectEntry(prefix, false);
        if (!entry && storedPrefix != prefix)
            entry = ProjectEntry(storedPrefix, false);
        if (!entry)
            entry = ProjectEntryMade(prefix);
        if (entry) {
            WriteEntry(entry, row);
            m_projectChanged = true;
        }
    }
    m_host.TreeUpdateService(storedPrefix, prefix);
}

bool CQDTDServices::Remove(Cy_XmlNode services, const std::string& prefix)
{
    for (int i = 0; i < services.GetChildCount(); ++i) {
        _xmlNode* element = services.GetChild(i);
        if (TDAttribute(element, "prefixid") != prefix)
            continue;
        const std::string type = TDAttribute(element, "type");
        if (IsBsService(type) || IsFileService(type)) {
            if (_xmlNode* entry = ProjectEntry(prefix, true)) {
                ProjectServices(false).RemoveChild(entry);
                m_projectChanged = true;
            }
        }
        services.RemoveChild(element);
        break;
    }
    return m_host.TreeDeleteService(prefix);
}

void CQDTDServices::ApplyServices(
    Cy_XmlNode services, const std::function<void(const std::string&, const std::string&)>& recordPrefixRename)
{
    if (services.IsNull())
        return;
    m_projectChanged = false;
    auto folderOf = [&](const std::string& prefix) {
        for (int i = 0; i < services.GetChildCount(); ++i)
            if (TDAttribute(services.GetChild(i), "prefixid") == prefix)
                return Resolve(TDAttribute(services.GetChild(i), "url"));
        return std::string();
    };
    for (Row& row : m_rows) {
        if (row.added) {
            row.element = Create(services, row);
        } else if (row.element) {
            Update(row, recordPrefixRename);
        } else {
            // A deleted prefix added again: the stored service gives way to
            // the row.
            const std::string folder = folderOf(row.cells[kPrefixId]);
            if (!folder.empty())
                m_host.CloseViewsOfService(folder, false);
            Remove(services, row.cells[kPrefixId]);
            row.element = Create(services, row);
        }
        // The row now stands for what is stored, so that an OK refused later
        // and pressed again changes nothing twice.
        row.added = false;
    }
    // The user is told once, before the first window closes.
    bool told = false;
    for (const std::string& prefix : m_deleted) {
        if (prefix.empty())
            continue;
        const std::string folder = folderOf(prefix);
        if (!folder.empty() && m_host.CloseViewsOfService(folder, !told))
            told = true;
        Remove(services, prefix);
    }
    if (m_projectChanged)
        m_host.SaveProjectFile();
    m_host.ReloadServices(services);
    m_added.clear();
    m_deleted.clear();
}
