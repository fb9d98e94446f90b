// Removing an object of an application or of the global variables from
// its file: the element leaves its container with one undo record (the
// delete, the element's position) and an undo point, the views of the
// file are told, the tree item goes, and a global-variables folder left
// empty goes with it. A MainFrame that holds the application menu goes
// only after the user agreed to lose the menu too.
//
// The views of an owner file are told of added, removed and changed
// objects here as well (a changed image shown again takes its file from
// its url), an application's script view reloaded, and the style sheets of the applications' frames
// and tray items applied again when the active theme changes.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/ports/ObjectPanes.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <initializer_list>

namespace lumide::project {

namespace remove_object {

// String 15590.
constexpr const char* kMainFrameHoldsMenuText =
    "MainFrame contains ApplicationMenu,\ncontinue operation and delete also ApplicationMenu?";

// The change kinds of ObjectPanes::TellView.
enum : int { kObjectAdded = 1, kObjectRemoved = 2, kObjectChanged = 3 };

// The property grid's notification after a screen's rows were shown.
constexpr int kGridScreenRowsShown = 6528;

// String 16560.
constexpr uint32_t kIdsNotFound = 16560;
constexpr const char* kNotFoundFormat = "%s not found : \"%s\"";

bool IsRemovableType(int type)
{
    for (int t : {13, 16, 18, 20, 22, 30, 32, 34, 36, 37, 90})
        if (t == type)
            return true;
    return type >= 23 && type <= 29;
}

} // namespace remove_object

using namespace remove_object;

CTiFileItem* CBarProjectModel::ObjectOwnerFile(HTREEITEM item) const
{
    // One walk up: neither kind of file holds the other in the tree.
    HTREEITEM owner = item;
    for (int type = m_tree.GetItemType(owner); owner && type != kItemGlobals && type != kItemApplication;
         type = m_tree.GetItemType(owner))
        owner = m_tree.GetParentItem(owner);
    auto* file = owner ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(owner)) : nullptr;
    return file && file->GetFile() ? file : nullptr;
}

int CBarProjectModel::RemoveObject(HTREEITEM item)
{
    CTiFileItem* owner = ObjectOwnerFile(item);
    CTiObject* object = item ? m_tree.GetItemData(item) : nullptr;
    const int type = item ? m_tree.GetItemType(item) : -1;
    _xmlNode* element = object ? object->GetNode() : nullptr;
    if (!owner || !element || !element->parent || !IsRemovableType(type))
        return 0;
    const Cy_XString ownerPath = owner->GetFile()->GetFileFullPath();
    if (type == kItemMainFrameFolder && FirstChildNamed(element, "ApplicationMenu")) {
        if (MsgBox(CString(kMainFrameHoldsMenuText), u"Confirm", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
    }
    if ((type == kItemMainFrameFolder || type == 30) && m_frame)
        m_frame->CloseViews(ownerPath);
    const int position = ElementIndexOf(element);
    if (CTiUndoItem* undo = owner->GetUndoItem())
        undo->Add(static_cast<__qd_act_area>(GetUndoAreaOfItemType(type)), static_cast<__qd_action_basic>(2),
                  object->GetObject(), position, element, nullptr, -1);
    NotifyObjectRemoved(object, -1);
    xmlUnlinkNode(element);
    HTREEITEM folder = m_tree.GetParentItem(item);
    m_tree.DeleteItem(item);
    xmlFreeNode(element);
    auto* globals = dynamic_cast<CTiGlobalvarsItem*>(owner);
    if (globals && folder)
        DeleteEmptyFolder(folder, GetFolderItemType(type), globals);
    CQDFileLockManager::GetInstance()->Lock(ownerPath, kLockOpLock);
    owner->OnUndoPoint();
    if (type == kItemScreen && m_panes)
        m_panes->RefillScreenList();
    return 1;
}

int CBarProjectModel::DeleteEmptyFolder(HTREEITEM folder, int folderType, CTiGlobalvarsItem* globals)
{
    if (!folder || m_tree.GetChildItem(folder) || m_tree.GetItemType(folder) != folderType)
        return 0;
    if (folderType != kItemDatasetFolder && folderType != kItemVariableFolder && folderType != kItemImageFolder &&
        folderType != kItemObjectFolder)
        return 0;
    if (folderType == kItemImageFolder && globals)
        globals->DeleteImageGroupNode();
    m_tree.DeleteItem(folder);
    return 1;
}

int CBarProjectModel::TellOwnerView(CTiObject* object, int change, int position)
{
    return TellOwnerView(object ? ObjectOwnerFile(object->GetTreeItem()) : nullptr, object, change, position);
}

int CBarProjectModel::TellOwnerView(CTiFileItem* owner, CTiObject* object, int change, int position)
{
    if (!owner || !object || !m_panes)
        return 0;
    const int kind = GetFolderItemType(m_tree.GetItemType(object->GetTreeItem()));
    return m_panes->TellView(owner->GetFile()->GetFileFullPath(), kind, change, object, position);
}

void CBarProjectModel::NotifyObjectAdded(CTiObject* object, int position)
{
    TellOwnerView(object, kObjectAdded, position);
}

void CBarProjectModel::NotifyObjectRemoved(CTiObject* object, int position)
{
    if (m_panes && object && m_panes->GetShownObject() == object && ObjectOwnerFile(object->GetTreeItem()))
        m_panes->ClearProperties();
    TellOwnerView(object, kObjectRemoved, position);
}

int CBarProjectModel::OnObjectChanged(CTiObject* object, bool refresh)
{
    return OnObjectChanged(object ? ObjectOwnerFile(object->GetTreeItem()) : nullptr, object, refresh);
}

int CBarProjectModel::OnObjectChanged(CTiFileItem* owner, CTiObject* object, bool refresh)
{
    if (!owner || !object || !owner->GetFile())
        return 0;
    if (m_panes && m_panes->GetShownObject() == object) {
        const int type = m_tree.GetItemType(object->GetTreeItem());
        if (refresh) {
            m_panes->ReloadProperties();
            if (type == kItemScreen)
                m_panes->NotifyPropertyPane(kGridScreenRowsShown, object);
        }
        if (type == kItemImage && dynamic_cast<CTiImageItem*>(object))
            ReloadChangedImage(object);
    }
    return TellOwnerView(owner, object, kObjectChanged, -1);
}

void CBarProjectModel::ReloadChangedImage(CTiObject* object)
{
    auto* image = static_cast<CTiImageItem*>(object);
    m_panes->ShowInImagePane(image);
    Cy_XString path;
    const bool resolved = ResolveServiceUrl(AttributeOf(image->GetNode(), "url").c_str(), &path, nullptr) != 0;
    if (resolved && image->SetImageFile(path)) {
        m_panes->ClearProperties();
        m_panes->ShowSelectedItem(image->GetTreeItem());
        return;
    }
    // A file that exists but is the one already held is no failure.
    if (resolved && CTiFile::IsExist(path))
        return;
    Cy_XString line;
    line.Format(kNotFoundFormat, "Image file", AttributeOf(image->GetNode(), "id").c_str());
    AddOutputLine(0, kIdsNotFound, line);
}

void CBarProjectModel::RefreshScriptView(HTREEITEM application)
{
    auto* adl = application ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(application)) : nullptr;
    if (m_panes && adl && adl->GetFile() && m_tree.GetItemType(application) == kItemApplication)
        m_panes->ReloadScriptView(adl->GetFile()->GetFileFullPath());
}

void CBarProjectModel::ReapplyItemStyles(HTREEITEM item, int onlyType)
{
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        CTiObject* object = m_tree.GetItemData(child);
        auto* component = object ? dynamic_cast<Cy_Component*>(object->GetObject()) : nullptr;
        if (component && (onlyType < 0 || m_tree.GetItemType(child) == onlyType)) {
            component->ApplyCSSObject(nullptr);
            if (m_panes && m_panes->GetShownObject() == object)
                m_panes->ReloadProperties();
        }
        ReapplyItemStyles(child, onlyType);
    }
}

void CBarProjectModel::ReapplyApplicationStyles()
{
    HTREEITEM project = m_projectItem ? m_projectItem->GetTreeItem() : nullptr;
    for (HTREEITEM adl = project ? m_tree.GetChildItem(project) : nullptr; adl; adl = m_tree.GetNextSiblingItem(adl)) {
        if (m_tree.GetItemType(adl) != kItemApplication)
            continue;
        for (HTREEITEM child = m_tree.GetChildItem(adl); child; child = m_tree.GetNextSiblingItem(child)) {
            if (m_tree.GetItemType(child) == kItemMainFrameFolder)
                ReapplyItemStyles(child, -1);
            else if (m_tree.GetItemType(child) == kItemTrayFolder)
                ReapplyItemStyles(child, kItemTrayPopupItem);
        }
    }
}

} // namespace lumide::project
