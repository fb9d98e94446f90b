// The project file's own settings of the type definition's services (its
// Services element: the file caching a business service's model list and
// the display texts of models, datasets and columns), the command that
// fetches a business service's model list again with a filter, the three
// commands that choose the display texts, and the option that limits which
// services load. The model list is outside input: the service item fetches
// it under its byte ceiling and deadline and parses it without network or
// DTD.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/ServicePrompts.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace service_entries {

constexpr int kCommandDisplayService = 34551;
constexpr int kCommandDisplayParameter = 34552;
constexpr int kCommandDisplayColumn = 34553;

// A command's display-text attribute, its default and the item type whose
// texts it gives.
struct DisplayText {
    int command;
    const char* attribute;
    const char* fallback;
    int itemType;
};
constexpr DisplayText kDisplayTexts[] = {
    {kCommandDisplayService, "dispsvctxt", "model", kItemBusinessModel},
    {kCommandDisplayParameter, "dispparamtxt", "name", kItemDataset},
    {kCommandDisplayColumn, "dispcolumntxt", "id", kItemDatasetColumn},
};

} // namespace service_entries

Cy_XString CBarProjectModel::GetServiceAttr(const char* prefix, const char* name) const
{
    _xmlNode* entry = prefix && name ? FindProjectServiceElement(prefix, true) : nullptr;
    return Cy_XString(entry ? AttributeOf(entry, name).c_str() : "");
}

void CBarProjectModel::SetServiceAttr(const char* prefix, const char* name, const char* value)
{
    if (!m_projectItem || !prefix || !name || !*name)
        return;
    if (_xmlNode* entry = FindProjectServiceElement(prefix, true))
        SetAttributeText(entry, name, value ? value : "");
    CQDFileLockManager::GetInstance()->UpdateLock(m_projectItem, 0);
}

// The option is the explorer's load type as the options file stores it.
// Its default marks services, and a project whose options file marks none
// would otherwise parse no form at all: marking nothing restricts nothing.
int CBarProjectModel::IsServiceSelected(_xmlNode* service, int option, const std::vector<Cy_XString>& listed)
{
    if (option == kServiceLoadAll)
        return 1;
    if (option != kServiceLoadListed || !service)
        return 0;
    if (listed.empty())
        return 1;
    const std::string prefix = AttributeOf(service, "prefixid");
    for (const Cy_XString& id : listed)
        if (CompareStr(id.GetString(), prefix.c_str()) == 0)
            return 1;
    return 0;
}

int CBarProjectModel::IsServiceSelected(_xmlNode* service) const
{
    std::vector<Cy_XString> listed;
    if (m_serviceLoadOption == kServiceLoadListed)
        CQDOptionsFileItem::GetInstance()->GetSpecifiedServices(&listed);
    return IsServiceSelected(service, m_serviceLoadOption, listed);
}

int CBarProjectModel::OnRefreshFiltered()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    auto* service = item && m_tree.GetItemType(item) == kItemService
                        ? dynamic_cast<CTiServiceItem*>(m_tree.GetItemData(item))
                        : nullptr;
    if (!service || !service->GetNode() || CompareStrNoCase(AttributeOf(service->GetNode(), "type").c_str(), "bs") != 0)
        return 0;
    std::string filter;
    if (!m_servicePrompts || !m_servicePrompts->EnterFilter(filter))
        return 0;
    const std::string prefix = AttributeOf(service->GetNode(), "prefixid");
    service->SetFilter(filter.c_str());
    const int fetched = service->Refresh(GetServiceAttr(prefix.c_str(), "service_list"));
    service->SetFilter("");
    if (!fetched)
        return 0;
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child))
        m_tree.SortChildren(child);
    std::string url = GetServiceAttr(prefix.c_str(), "url").GetString();
    if (url.empty())
        url = prefix + ".jds";
    const Cy_XString path = AbsoluteInProject(url.c_str());
    if (service->GetFile())
        service->GetFile()->SetPath(path);
    else
        AttachFile(item, path);
    return CQDFileLockManager::GetInstance()->UpdateLock(service, 0) > 0 ? 1 : 0;
}

int CBarProjectModel::OnChooseDisplayText(int command)
{
    const service_entries::DisplayText* kind = nullptr;
    for (const auto& entry : service_entries::kDisplayTexts)
        kind = entry.command == command ? &entry : kind;
    HTREEITEM selected = m_tree.GetSelectedItem();
    HTREEITEM serviceItem = selected;
    while (serviceItem && m_tree.GetItemType(serviceItem) != kItemService)
        serviceItem = m_tree.GetParentItem(serviceItem);
    auto* service = serviceItem ? dynamic_cast<CTiServiceItem*>(m_tree.GetItemData(serviceItem)) : nullptr;
    if (!kind || !service || !service->GetNode() || !service->GetFile() || !m_servicePrompts)
        return 0;
    // The columns the dialog offers: those of the model list's dataset for
    // models, of the selected dataset element otherwise.
    _xmlNode* columnInfo = nullptr;
    if (command == service_entries::kCommandDisplayService) {
        ProjectDocument document(AbsoluteInProject(service->GetFile()->GetFileFullPath()));
        _xmlNode* dataset = document.IsParsed() ? FirstChildNamed(document.Root(), "Dataset") : nullptr;
        columnInfo = dataset ? FirstChildNamed(dataset, "ColumnInfo") : nullptr;
        return columnInfo ? ChooseDisplayText(serviceItem, kind->attribute, kind->fallback, kind->itemType, columnInfo) : 0;
    }
    CTiObject* object = selected ? m_tree.GetItemData(selected) : nullptr;
    _xmlNode* element = object ? object->GetNode() : nullptr;
    if (!element || CompareStr(reinterpret_cast<const char*>(element->name), "Dataset") != 0)
        return 0;
    columnInfo = FirstChildNamed(element, "ColumnInfo");
    if (!columnInfo || (command == service_entries::kCommandDisplayColumn && !xmlFirstElementChild(columnInfo)))
        return 0;
    return ChooseDisplayText(serviceItem, kind->attribute, kind->fallback, kind->itemType, columnInfo);
}

int CBarProjectModel::ChooseDisplayText(HTREEITEM serviceItem, const char* attribute, const char* fallback,
                                        int itemType, _xmlNode* columnInfo)
{
    const std::string prefix = AttributeOf(m_tree.GetItemData(serviceItem)->GetNode(), "prefixid");
    std::string text = GetServiceAttr(prefix.c_str(), attribute).GetString();
    if (text.empty())
        text = fallback;
    if (!m_servicePrompts->ChooseDisplayText(columnInfo, text))
        return 0;
    SetServiceAttr(prefix.c_str(), attribute, text.c_str());
    const HTREEITEM end = m_tree.GetNextSiblingItem(serviceItem);
    for (HTREEITEM item = m_tree.GetChildItem(serviceItem); item && item != end; item = m_tree.GetNextItem(item, FALSE)) {
        if (m_tree.GetItemType(item) != itemType)
            continue;
        CTiObject* object = m_tree.GetItemData(item);
        _xmlNode* element = object ? object->GetNode() : nullptr;
        const Cy_XString shown = itemType == kItemDatasetColumn
                                     ? CTiServiceItem::GetDispColumnText(text.c_str(), element)
                                     : CTiServiceItem::GetDispItemText(text.c_str(), element);
        // A text that comes out empty leaves the item as it was.
        if (element && !shown.IsEmpty())
            m_tree.SetItemText(item, shown);
    }
    return 1;
}

} // namespace lumide::project
