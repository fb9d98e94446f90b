// A tree label edited by the user renames the item's file: the project
// file, an application (its project entry follows), a form (its entry in
// the project environment follows) or any other file item. The final text
// is checked whole before anything moves, since the label editor filters
// only typed characters; a refused or failed rename leaves the item's
// text, its views and source control as they were. A form's references in
// other files are not rewritten: the file is renamed, nothing else.
//
// The text of form items: the file's name, " *" while modified, and with
// the main frame's title-text option " - " and the form's titletext.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ops/UserFileNames.h"
#include "lumide/project/model/ports/ObjectPanes.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace rename_items {

// The Form element of a form item's document, or null.
_xmlNode* FormElementOf(CTiFileItem* form)
{
    Cy_XmlDoc* document = form ? form->GetDocument() : nullptr;
    _xmlNode* root = document && document->GetDocument() ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
    return FirstChildNamed(root, "Form");
}

} // namespace rename_items

using namespace rename_items;

void CBarProjectModel::OnLabelEdited(HTREEITEM item, std::string_view text)
{
    auto* file = item ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item)) : nullptr;
    const int type = item ? m_tree.GetItemType(item) : -1;
    if (!file || !file->GetFile() || RefusesEdits())
        return;
    if (type == kItemTheme) {
        RenameThemeFromLabel(item, text);
        return;
    }
    if (!CheckUserFileName(text))
        return;
    const std::string name(text);
    const Cy_XString oldPath = file->GetFile()->GetFileFullPath();
    if (!file->Rename(Cy_XString(name.c_str())))
        return;
    const Cy_XString newPath = file->GetFile()->GetFileFullPath();
    if (type == kItemProject) {
        const std::string label = "Project '" + name + "'";
        m_tree.SetItemText(item, label.c_str());
        if (m_frame)
            m_frame->SetTitle(label.c_str());
    } else if (type == kItemApplication) {
        m_tree.SetItemText(item, ("ADL '" + name + "'").c_str());
        RenameAdlInProject(oldPath, newPath);
    } else if (type == kItemForm) {
        HTREEITEM service = m_tree.GetParentItem(item, kItemService);
        if (service)
            CQDOptionsFileItem::GetInstance()->SetFormFileName(m_tree.GetItemText(service), oldPath,
                                                             file->GetFile()->GetFileName(1));
        UpdateFormItemText(item);
    } else {
        m_tree.SetItemText(item, name.c_str());
    }
    if (!m_panes)
        return;
    m_panes->MoveViews(oldPath, newPath);
    if (m_tree.GetSelectedItem() == item) {
        m_panes->ClearProperties();
        m_panes->ShowSelectedItem(item);
    }
    if (!oldPath.IsEmpty())
        m_panes->RenameInSourceControl(oldPath, newPath);
}

void CBarProjectModel::RenameThemeFromLabel(HTREEITEM item, std::string_view text)
{
    // The label shows the theme's reference ("Files::blue.jtheme" or
    // "blue.jtheme"): the user's text may keep its service prefix and its
    // extension; the theme operations take the bare name and refuse what
    // is left if it is no plain file name.
    std::string name(text);
    const size_t service = name.rfind("::");
    if (service != std::string::npos)
        name.erase(0, service + 2);
    constexpr std::string_view kExtension = ".jtheme";
    if (name.size() > kExtension.size() &&
        CompareStrNoCase(name.substr(name.size() - kExtension.size()).c_str(), kExtension.data()) == 0)
        name.resize(name.size() - kExtension.size());
    const Cy_XString old = m_tree.GetItemText(item);
    if (name.empty() || RenameTheme(item, old, name.c_str()) != 1)
        return;
    if (m_panes && m_tree.GetSelectedItem() == item) {
        m_panes->ClearProperties();
        m_panes->ShowSelectedItem(item);
    }
}

void CBarProjectModel::UpdateFormItemText(HTREEITEM item)
{
    auto* form = item && m_tree.GetItemType(item) == kItemForm ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item))
                                                               : nullptr;
    if (!form || !form->GetFile())
        return;
    std::string text = form->GetFile()->GetFileName(0).GetString();
    if (form->IsModified())
        text += " *";
    if (m_panes && m_panes->IsTitleTextShown()) {
        const std::string title = AttributeOf(FormElementOf(form), "titletext");
        if (!title.empty())
            text += " - " + title;
    }
    m_tree.SetItemText(item, text.c_str());
}

void CBarProjectModel::UpdateAllFormItemTexts()
{
    HTREEITEM project = m_projectItem ? m_projectItem->GetTreeItem() : nullptr;
    for (HTREEITEM service = project ? m_tree.GetChildItem(project) : nullptr; service;
         service = m_tree.GetNextSiblingItem(service)) {
        CTiObject* object = m_tree.GetItemType(service) == kItemService ? m_tree.GetItemData(service) : nullptr;
        if (!object || CompareStrNoCase(AttributeOf(object->GetNode(), "type").c_str(), "form") != 0)
            continue;
        for (HTREEITEM form = m_tree.GetChildItem(service); form; form = m_tree.GetNextSiblingItem(form))
            if (m_tree.GetItemType(form) == kItemForm)
                UpdateFormItemText(form);
    }
}

} // namespace lumide::project
