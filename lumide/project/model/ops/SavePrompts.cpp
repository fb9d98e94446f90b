// The save prompts the IDE runs before a build, a launch, a close or a
// reload, and before an application's source view opens; and the check
// the property pane makes before it gives an object a new id.
//
// A project file that is modified but shown in no view would be lost by a
// prompt over the views alone, so the save-all dialog lists such files as
// well; a file shown in a view is offered through its view only, never
// twice.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/ports/SavePromptHost.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <cstring>

namespace lumide::project {

namespace save_prompts {

// IDCANCEL from the dialog; the prompts' own "refused" answer.
constexpr int kPromptRefused = 2;

bool ModifiedWithoutView(CTiFileItem* file, ProjectFrame* frame)
{
    if (!file || !file->GetFile() || !file->IsModified())
        return false;
    return !frame || !frame->IsFileOpenInView(file->GetFile()->GetFileFullPath().GetString());
}

} // namespace save_prompts

using namespace save_prompts;

int CBarProjectModel::CollectModifiedItemsWithoutView(std::vector<CTiFileItem*>& list) const
{
    HTREEITEM project = m_projectItem ? m_projectItem->GetTreeItem() : nullptr;
    for (HTREEITEM child = project ? m_tree.GetChildItem(project) : nullptr; child;
         child = m_tree.GetNextSiblingItem(child)) {
        const int type = m_tree.GetItemType(child);
        if (type == kItemTypeDefinition || type == kItemGlobals || type == kItemApplication) {
            auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(child));
            if (ModifiedWithoutView(file, m_frame))
                list.push_back(file);
            continue;
        }
        if (type != kItemService)
            continue;
        CTiObject* service = m_tree.GetItemData(child);
        if (!service || CompareStrNoCase(AttributeOf(service->GetNode(), "type").c_str(), "form") != 0)
            continue;
        for (HTREEITEM form = m_tree.GetChildItem(child); form; form = m_tree.GetNextSiblingItem(form)) {
            auto* file = m_tree.GetItemType(form) == kItemForm
                             ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(form))
                             : nullptr;
            if (ModifiedWithoutView(file, m_frame))
                list.push_back(file);
        }
    }
    return static_cast<int>(list.size());
}

int CBarProjectModel::SaveModified(bool files, bool close, bool active, int mode)
{
    if (!m_savePrompts)
        return 0;
    if (!m_savePrompts->CanLeaveDatasetPane())
        return kPromptRefused;
    m_savePrompts->CommitPropertyEdit();
    if (!m_savePrompts->CanLeaveActiveView())
        return kPromptRefused;
    std::vector<CTiFileItem*> items;
    if (files)
        CollectModifiedItemsWithoutView(items);
    const std::vector<std::string> views = m_savePrompts->CollectModifiedViews(active);
    int result = 0;
    if (!items.empty() || !views.empty()) {
        result = m_savePrompts->ShowSaveAll(mode, views, items);
        if (result == IDCANCEL)
            return kPromptRefused;
    }
    if (close) {
        if (active)
            m_savePrompts->ActivateFirstView();
        else
            m_savePrompts->CloseInactiveWindows();
    }
    return result;
}

int CBarProjectModel::PromptSaveAll(HTREEITEM)
{
    if (!m_savePrompts)
        return 1;
    std::vector<CTiFileItem*> items;
    CollectModifiedItemsWithoutView(items);
    const std::vector<std::string> views = m_savePrompts->CollectModifiedViews(true);
    if (items.empty() && views.empty())
        return 1;
    return m_savePrompts->ShowSaveAll(0, views, items) == IDCANCEL ? kPromptRefused : 1;
}

int CBarProjectModel::CloseApplicationDesignViews(CTiFileItem* item)
{
    if (!item)
        return 0;
    if (item->GetFile() && item->IsModified() && !ConfirmSaveFileItem(item, -1))
        return 0;
    // The question may have reloaded the item: its tree item stays.
    const Cy_XString path = item->GetFile() ? item->GetFile()->GetFileFullPath() : Cy_XString();
    HTREEITEM treeItem = item->GetTreeItem();
    const bool application = item->GetItemType() == kItemApplication;
    if (application && treeItem && !path.IsEmpty()) {
        Cy_XString text("ADL '");
        text += GetFileTitleFromPath(path, 0);
        text += "'";
        m_tree.SetItemText(treeItem, text.GetString());
    }
    if (m_frame && !path.IsEmpty())
        m_frame->CloseViews(path.GetString());
    if (!application || !treeItem)
        return 1;
    // The application's style sheets and the theme files shown in views.
    std::vector<std::string> shown;
    HTREEITEM styles = FindChildItem(treeItem, kItemStyleFolder, "Styles");
    for (HTREEITEM style = styles ? m_tree.GetChildItem(styles) : nullptr; style;
         style = m_tree.GetNextSiblingItem(style)) {
        auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(style));
        if (file && file->GetFile() && m_frame &&
            m_frame->IsFileOpenInView(file->GetFile()->GetFileFullPath().GetString()))
            shown.push_back(file->GetFile()->GetFileFullPath().GetString());
    }
    if (m_savePrompts)
        for (const std::string& theme : m_savePrompts->OpenThemeViews())
            if (std::find(shown.begin(), shown.end(), theme) == shown.end())
                shown.push_back(theme);
    std::vector<std::string> modified;
    for (const std::string& file : shown)
        if (m_frame && m_frame->IsViewModified(file.c_str()))
            modified.push_back(file);
    if (!modified.empty() && m_savePrompts && m_savePrompts->ShowSaveAll(0, modified, {}) == IDCANCEL)
        return 0;
    if (m_frame)
        for (const std::string& file : shown)
            m_frame->CloseViews(file.c_str());
    return 1;
}

int CBarProjectModel::IsObjectIdUsed(const CTiObject* object, const char* id) const
{
    if (!object || !id || !object->GetTreeItem())
        return -1;
    HTREEITEM owner = m_tree.GetParentItem(object->GetTreeItem(), kItemApplication);
    if (!owner)
        owner = m_tree.GetParentItem(object->GetTreeItem(), kItemGlobals);
    auto* file = owner ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(owner)) : nullptr;
    if (!file)
        return -1;
    std::vector<Cy_XString> names;
    CollectObjectNames(file, names);
    for (const Cy_XString& name : names)
        if (std::strcmp(name.GetString(), id) == 0)
            return -1;
    return 0;
}

} // namespace lumide::project
