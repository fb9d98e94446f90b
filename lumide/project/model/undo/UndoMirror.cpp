// The project tree mirrors the undo and redo steps of its files (message
// 1502 from a file item, after the step changed the file's document): the
// step's file kind picks the mirror (UndoGlobals.cpp, UndoApplication.cpp,
// UndoForm.cpp, UndoTypeDefinition.cpp); this file holds the message
// window that receives the sends and what the mirrors share: finding,
// removing and adding the member items of a folder.
//
// A step may come from a document that changed under the tree (on disk or
// in another view): a member, folder or element that is not where the step
// says leaves the tree as it is, never touching a stale index, and the next
// refresh builds the tree from the document again.
#include "lumide/project/model/undo/UndoMirror.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstdint>
#include <string>

namespace lumide::project {

namespace undo_mirror {

constexpr const char16_t* kWindowClass = u"LumProjectModelMessages";

CBarProjectModel* ModelOf(HWND window)
{
    return reinterpret_cast<CBarProjectModel*>(GetWindowLongPtrW(window, 0));
}

LRESULT MessageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CBarProjectModel* model = ModelOf(window);
    if (model && message == kTiMsgUndoReplayed && wParam) {
        const auto* values = reinterpret_cast<const intptr_t*>(wParam);
        return model->OnUndoReplayed(reinterpret_cast<CTiFileItem*>(values[0]),
                                     reinterpret_cast<CTiUndoItem*>(values[1]), static_cast<int>(values[2]),
                                     static_cast<int>(values[3]));
    }
    if (model && message == kTiMsgSaved)
        return model->OnFileItemSaved(reinterpret_cast<CTiFileItem*>(wParam), static_cast<int>(lParam));
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace undo_mirror

ModelMessageWindow::~ModelMessageWindow()
{
    if (m_window) {
        SetWindowLongPtrW(m_window, 0, 0);
        DestroyWindow(m_window);
    }
}

HWND ModelMessageWindow::Create(CBarProjectModel* model)
{
    if (m_window)
        return m_window;
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &undo_mirror::MessageProc;
        wc.cbWndExtra = sizeof(void*);
        wc.lpszClassName = undo_mirror::kWindowClass;
        return RegisterClassExW(&wc) != 0;
    }();
    if (!registered)
        return nullptr;
    m_window = CreateWindowExW(0, undo_mirror::kWindowClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                               nullptr);
    if (m_window)
        SetWindowLongPtrW(m_window, 0, reinterpret_cast<LONG_PTR>(model));
    return m_window;
}

HWND CBarProjectModel::AttachMessageWindow()
{
    HWND window = m_messageWindow.Create(this);
    if (window)
        m_tree.SetParentWnd(window);
    return window;
}

int CBarProjectModel::OnUndoReplayed(CTiFileItem* file, CTiUndoItem* group, int index, int undo)
{
    if (!file || !group || index < 0 || index >= group->Count() || !file->GetTreeItem())
        return 0;
    const UndoStep step{file, group, index, undo != 0, group->GetArea(index), group->GetAction(index)};
    if (auto* globals = dynamic_cast<CTiGlobalvarsItem*>(file))
        return MirrorGlobalsStep(globals, step);
    if (auto* application = dynamic_cast<CTiADLItem*>(file))
        return MirrorApplicationStep(application, step);
    if (auto* form = dynamic_cast<CTiFDLItem*>(file))
        return MirrorFormStep(form, step);
    if (dynamic_cast<CTiTypedefItem*>(file))
        return MirrorTypedefStep(step);
    return 0;
}

std::string UndoStep::LastId() const
{
    return LastIdOf(group->GetIDList(index).GetString());
}

std::string UndoStep::LastIdOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

_xmlNode* ElementAt(_xmlNode* container, int sequence)
{
    if (!container || sequence < 0)
        return nullptr;
    int position = 0;
    for (_xmlNode* child = container->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && position++ == sequence)
            return child;
    return nullptr;
}

HTREEITEM ChildOfType(const CQDFilterTreeModel& tree, HTREEITEM parent, int type)
{
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemType(child) == type)
            return child;
    return nullptr;
}

HTREEITEM CBarProjectModel::FindMemberItem(HTREEITEM folder, int itemType, const char* id) const
{
    if (!folder || !id || !*id)
        return nullptr;
    // Compared by the text the item was shown with: the element of a
    // member whose addition was just undone is gone already.
    return m_tree.FindChildByLabel(folder, id, itemType);
}

void CBarProjectModel::RemoveMemberItem(HTREEITEM item, int position, bool dropEmptyFolder)
{
    HTREEITEM folder = m_tree.GetParentItem(item);
    NotifyObjectRemoved(m_tree.GetItemData(item), position);
    m_tree.DeleteItem(item);
    if (dropEmptyFolder && folder && !m_tree.GetChildItem(folder))
        m_tree.DeleteItem(folder);
}

HTREEITEM CBarProjectModel::AddMemberItem(HTREEITEM folder, int itemType, _xmlNode* element, const char* text,
                                          Cy_Object* parentObject, int position)
{
    // In the element's place among the members, as a refresh lists them.
    HTREEITEM after = TVI_LAST;
    _xmlNode* previous = element ? element->prev : nullptr;
    while (previous && previous->type != XML_ELEMENT_NODE)
        previous = previous->prev;
    if (previous) {
        for (HTREEITEM child = m_tree.GetChildItem(folder); child; child = m_tree.GetNextSiblingItem(child)) {
            CTiObject* object = m_tree.GetItemData(child);
            if (object && object->GetNode() == previous)
                after = child;
        }
    } else if (m_tree.GetChildItem(folder)) {
        after = TVI_FIRST;
    }
    HTREEITEM item = AddFileItem(text, element, itemType, folder, after);
    if (!item)
        return nullptr;
    CreateItemObject(item, itemType, parentObject);
    NotifyObjectAdded(m_tree.GetItemData(item), position);
    return item;
}

} // namespace lumide::project
