// The save prompts the IDE runs before a build, a launch, a close or a
// reload, and before an application's source view opens; and the check
// the property pane makes before it gives an object a new id.
//
// A project file that is modified but shown in no view would be lost by a
// prompt over the views alone, so the save-all dialog lists such files as
// well; a file shown in a view is offered through its view only, never
// twice.
#include "lumide/project/model/ops/ProjectOperations.h"
#include "lumide/project/model/CBarProjectModel.h"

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

// Takes null, so callers can hand over the result of a failed cast. Without a frame no view can
// show the file, and being modified is enough.
bool ModifiedWithoutView(CTiFileItem* file, ProjectFrame* frame)
{
    if (!file || !file->GetFile() || !file->IsModified())
        return false;
    return !frame || !frame->IsFileOpenInView(file->GetFile()->GetFileFullPath().GetString());
}

} // namespace save_prompts

using namespace save_prompts;

// Walks the project's direct children and, for services of type "form", their direct children too.
// Files are appended in tree order and the list is not cleared first, so the returned size
// includes whatever the caller had put in it.
int ProjectOperations::CollectModifiedItemsWithoutView(std::vector<CTiFileItem*>& list) const
{
    HTREEITEM project = m_model.m_projectItem ? m_model.m_projectItem->GetTreeItem() : nullptr;
    for (HTREEITEM child = project ? m_tree.GetChildItem(project) : nullptr; child;
         child = m_tree.GetNextSiblingItem(child)) {
        const int type = m_tree.GetItemType(child);
        if (type == kItemTypeDefinition || type == kItemGlobals || type == kItemApplication) {
            auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(child));
            if (ModifiedWithoutView(file, m_model.m_frame))
                list.push_back(file);
            continue;
        }
        if (type != kItemService)
            continue;
        CTiObject* service = m_tree.GetItemData(child);
        // The type is compared without regard to case, so "Form" and "form" both qualify; services
        // of other types are skipped with their contents.
        if (!service || CompareStrNoCase(AttributeOf(service->GetNode(), "type").c_str(), "form") != 0)
            continue;
        for (HTREEITEM form = m_tree.GetChildItem(child); form; form = m_tree.GetNextSiblingItem(form)) {
            auto* file = m_tree.GetItemType(form) == kItemForm
                             ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(form))
                             : nullptr;
            if (ModifiedWithoutView(file, m_model.m_frame))
                list.push_back(file);
        }
    }
    return static_cast<int>(list.size());
}

// Returns kPromptRefused when a pane, the active view or the user refuses, 0 when there was
// nothing to ask, and otherwise the dialog's answer. Callers should compare against
// kPromptRefused, since other nonzero answers mean that the dialog was accepted.
int ProjectOperations::SaveModified(bool files, bool close, bool active, int mode)
{
    if (!m_savePrompts)
        return 0;
    if (!m_savePrompts->CanLeaveDatasetPane())
        return kPromptRefused;
    // A value still being typed in the property grid is committed before the modified files are
    // gathered; gathered earlier, the file it changes could be missing from the dialog.
    m_savePrompts->CommitPropertyEdit();
    if (!m_savePrompts->CanLeaveActiveView())
        return kPromptRefused;
    std::vector<CTiFileItem*> items;
    if (files)
        CollectModifiedItemsWithoutView(items);
    // With files false the item list stays empty and just the views are offered.
    const std::vector<std::string> views = m_savePrompts->CollectModifiedViews(active);
    int result = 0;
    if (!items.empty() || !views.empty()) {
        result = m_savePrompts->ShowSaveAll(mode, views, items);
        if (result == IDCANCEL)
            return kPromptRefused;
    }
    // Windows are touched after the dialog has been answered, so a cancel leaves them as they
    // were. The active flag decides both which views were gathered and which of the two steps runs
    // here.
    if (close) {
        if (active)
            m_savePrompts->ActivateFirstView();
        else
            m_savePrompts->CloseInactiveWindows();
    }
    return result;
}

// Both outcomes are nonzero, 1 to go on and 2 for refused, so the result must be compared and not
// tested as true or false. The item passed in is not used, and unlike SaveModified no pane is
// asked whether it can be left.
int ProjectOperations::PromptSaveAll(HTREEITEM)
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

namespace save_prompts {

// The first file item below the item whose file is at the path.
CTiFileItem* FileItemAt(const CTiTreeCtrl& tree, HTREEITEM parent, const std::string& path)
{
    // Each child is tested before its own subtree, and the first match ends the search. The
    // starting item is not tested, and paths must agree character for character, so a different
    // spelling of the same file is not found.
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child)) {
        auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(child));
        if (file && file->GetFile() && path == file->GetFile()->GetFileFullPath().GetString())
            return file;
        if (CTiFileItem* below = FileItemAt(tree, child, path))
            return below;
    }
    return nullptr;
}

}  // namespace save_prompts

// Narrows the save-all question to the given paths and returns false just when the user cancels.
// Paths with nothing to save are dropped, and if none remain no dialog is shown.
bool ProjectOperations::AskSaveAll(const std::vector<std::string>& paths)
{
    if (!m_savePrompts)
        return true;
    std::vector<std::string> views;
    std::vector<CTiFileItem*> items;
    HTREEITEM project = m_model.m_projectItem ? m_model.m_projectItem->GetTreeItem() : nullptr;
    for (const std::string& path : paths) {
        if (std::find(views.begin(), views.end(), path) != views.end())
            continue;
        // A modified view takes precedence over the tree item, and the continue keeps the file
        // from being listed a second time as an item.
        if (m_model.m_frame && m_model.m_frame->IsViewModified(path.c_str())) {
            views.push_back(path);
            continue;
        }
        CTiFileItem* file = project ? FileItemAt(m_tree, project, path) : nullptr;
        // Items are compared by pointer, so a path given twice adds its file once. A null result
        // from the search is turned away by ModifiedWithoutView.
        if (ModifiedWithoutView(file, m_model.m_frame) && std::find(items.begin(), items.end(), file) == items.end())
            items.push_back(file);
    }
    if (views.empty() && items.empty())
        return true;
    return m_savePrompts->ShowSaveAll(0, views, items) != IDCANCEL;
}

// Works in two rounds: first the item's own file is confirmed and its views closed, then, for an
// application, the open style sheets and themes are offered and closed. Returns 0 when a question
// was cancelled or a save failed, and for a null item.
int ProjectOperations::CloseApplicationDesignViews(CTiFileItem* item)
{
    if (!item)
        return 0;
    // The -1 makes ConfirmSaveFileItem ask the user. An unmodified file is closed without a
    // question.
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
    if (m_model.m_frame && !path.IsEmpty())
        m_model.m_frame->CloseViews(path.GetString());
    // Other file items, such as the global variables, have no style sheets or themes to follow and
    // are done here.
    if (!application || !treeItem)
        return 1;
    // The application's style sheets and the theme files shown in views.
    std::vector<std::string> shown;
    HTREEITEM styles = m_model.FindChildItem(treeItem, kItemStyleFolder, "Styles");
    for (HTREEITEM style = styles ? m_tree.GetChildItem(styles) : nullptr; style;
         style = m_tree.GetNextSiblingItem(style)) {
        auto* file = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(style));
        if (file && file->GetFile() && m_model.m_frame &&
            m_model.m_frame->IsFileOpenInView(file->GetFile()->GetFileFullPath().GetString()))
            shown.push_back(file->GetFile()->GetFileFullPath().GetString());
    }
    // A theme view may show a file already gathered from the Styles folder; the check keeps it
    // from being offered and closed twice.
    if (m_savePrompts)
        for (const std::string& theme : m_savePrompts->OpenThemeViews())
            if (std::find(shown.begin(), shown.end(), theme) == shown.end())
                shown.push_back(theme);
    std::vector<std::string> modified;
    for (const std::string& file : shown)
        if (m_model.m_frame && m_model.m_frame->IsViewModified(file.c_str()))
            modified.push_back(file);
    // A cancel leaves the style sheet and theme views open, but the application's own views were
    // closed in the first round.
    if (!modified.empty() && m_savePrompts && m_savePrompts->ShowSaveAll(0, modified, {}) == IDCANCEL)
        return 0;
    if (m_model.m_frame)
        for (const std::string& file : shown)
            m_model.m_frame->CloseViews(file.c_str());
    return 1;
}

// Returns 0 when the id is free. A result of -1 means that it is taken or could not be checked: a
// null argument, an object without a tree item, or no application or global variables above it.
// The caller may therefore assign the id on 0 alone.
int ProjectOperations::IsObjectIdUsed(const CTiObject* object, const char* id) const
{
    if (!object || !id || !object->GetTreeItem())
        return -1;
    // The application is tried before the global variables, and names are gathered from that one
    // file, so the same id in another application is no conflict.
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
