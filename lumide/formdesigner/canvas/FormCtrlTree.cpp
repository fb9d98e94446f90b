// CQDFormCtrl (CQDFormCtrl.h): the project items of the form kept in step
// with its XML. A new object gets its tree item under its parent's folder,
// a moved element takes its item (and its children's) along, a bind item
// leaves the XML, the undo group and the Bind folder together, and a
// deleted container's initial values are recorded for its undo.
//
// The tree searched is the one the form item stands in; what only the
// project pane can do (make a file item, delete from both of its trees,
// list an object in the property pane) goes through the canvas's ProjectItemSite.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Container/Cy_PopupDiv.h"
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <string>

namespace FormCtrlTreeDetail {

// Project tree item types.
constexpr int kDatasetItem = 13;
constexpr int kObjectsFolder = 19;
constexpr int kLayoutFolder = 39;
constexpr int kObjectItem = 40;
constexpr int kBindFolder = 45;
constexpr int kBindItem = 46;
// Nested forms deeper than this are not walked.
constexpr int kMaxDepth = 256;

// The first element child of the name (without case), or null.
_xmlNode* ChildNamed(_xmlNode* parent, const char* name) { return Cy_XmlNode(parent).GetChild(name, 0); }

std::string IdOf(_xmlNode* element)
{
    const char* id = Cy_XmlNode(element).GetAttrStr("id");
    return id ? id : "";
}

// Bind item ids compare exactly; a missing id is an empty one.
bool SameBindId(_xmlNode* element, const Cy_XString& id)
{
    return IdOf(element) == (id.GetString() ? id.GetString() : "");
}

// The container element whose children stand for the container's
// components: a Div's, popup Div's or tab page's default layout (else its
// first), a tab's pages.
_xmlNode* ChildContainer(Cy_Object* engine, _xmlNode* element)
{
    if (engine->IsDerivedFrom(Cy_Div::_TypeCode()) || engine->IsDerivedFrom(Cy_PopupDiv::_TypeCode()) ||
        engine->IsDerivedFrom(Cy_Tabpage::_TypeCode())) {
        _xmlNode* first = GetChildLayoutNode(element, 0);
        for (_xmlNode* at = first; at; at = xmlNextElementSibling(at)) {
            const char* name = Cy_XmlNode(at).GetAttrStr("name");
            if (CompareStrNoCase(reinterpret_cast<const char*>(at->name), "Layout") == 0 && (!name || !*name))
                return at;
        }
        return first;
    }
    if (engine->IsDerivedFrom(Cy_Tab::_TypeCode()))
        return ChildNamed(element, "Tabpages");
    return nullptr;
}

}  // namespace FormCtrlTreeDetail

_xmlNode* CQDFormCtrl::BindElement() const
{
    using namespace FormCtrlTreeDetail;
    return ChildNamed(m_pFDLItem ? m_pFDLItem->GetNode() : nullptr, "Bind");
}

BOOL CQDFormCtrl::HasBindItem(const Cy_XString& id) const
{
    using namespace FormCtrlTreeDetail;
    _xmlNode* bind = BindElement();
    for (_xmlNode* entry = bind ? xmlFirstElementChild(bind) : nullptr; entry; entry = xmlNextElementSibling(entry))
        if (SameBindId(entry, id))
            return TRUE;
    return FALSE;
}

void CQDFormCtrl::MakeNewBindItemID(Cy_XString& out) const
{
    for (int n = 0;; ++n) {
        out = Cy_XString(("item" + std::to_string(n)).c_str());
        if (!HasBindItem(out))
            return;
    }
}

void CQDFormCtrl::DeleteProjectItem(CTiTreeCtrl* tree, HTREEITEM item)
{
    if (m_pFDLItem)
        m_pFDLItem->ForgetObjectItems(item);
    if (!m_sites.project.DeleteProjectItem(item))
        (void)tree->DeleteItem(item);
}

int CQDFormCtrl::RemoveBindItem(const Cy_XString& id)
{
    using namespace FormCtrlTreeDetail;
    _xmlNode* bind = BindElement();
    _xmlNode* entry = bind ? xmlFirstElementChild(bind) : nullptr;
    while (entry && !SameBindId(entry, id))
        entry = xmlNextElementSibling(entry);
    if (!entry)
        return 0;
    // Its place is recorded, so that undo puts it back there.
    if (m_pUndoItem)
        (void)m_pUndoItem->Add(1, __qd_action_design{27}, id, TiElementPosition(entry), entry, nullptr);
    // Out of the document before the tree hears of it; freed once no item
    // can point at it.
    xmlUnlinkNode(entry);
    CTiTreeCtrl* tree = m_pFDLItem->GetTreeCtrl();
    HTREEITEM formItem = m_pFDLItem->GetTreeItem();
    HTREEITEM folder = tree && formItem ? tree->GetChildItem(formItem, kBindFolder, nullptr, FALSE, FALSE, TRUE) : nullptr;
    for (HTREEITEM item = folder ? tree->GetChildItem(folder) : nullptr; item; item = tree->GetNextSiblingItem(item))
        if (tree->GetItemType(item) == kBindItem &&
            CompareStrNoCase(tree->GetItemText(item), id.GetString() ? id.GetString() : "") == 0) {
            DeleteProjectItem(tree, item);
            break;
        }
    xmlFreeNode(entry);
    return 1;
}

void CQDFormCtrl::RecordInitValues(Cy_Object* object) { RecordInitValuesAt(object, 0); }

void CQDFormCtrl::RecordInitValuesAt(Cy_Object* object, int depth)
{
    using namespace FormCtrlTreeDetail;
    if (!object || depth > kMaxDepth)
        return;
    CTiObject* item = m_pFDLItem ? m_pFDLItem->FindObjectItem(object) : nullptr;
    if (_xmlNode* initValue = item ? ChildNamed(item->GetNode(), "InitValue") : nullptr; initValue && m_pUndoItem)
        (void)m_pUndoItem->Add(1, __qd_action_design{18}, object, 0, initValue, nullptr);
    const int count = object->GetChildCount();
    for (int i = 0; i < count; ++i) {
        Cy_Object* child = object->GetChild(i);
        if (child && child->IsDerivedFrom(Cy_FormBase::_TypeCode()))
            RecordInitValuesAt(child, depth + 1);
    }
}

int CQDFormCtrl::RebindChildNodes(CTiObject* object, _xmlNode* element)
{
    return RebindChildNodesAt(object, element, 0);
}

int CQDFormCtrl::RebindChildNodesAt(CTiObject* object, _xmlNode* element, int depth)
{
    using namespace FormCtrlTreeDetail;
    if (!object || !object->GetTreeCtrl() || !element)
        return 0;
    object->SetNode(element);
    Cy_Object* engine = object->GetObject();
    if (!engine || !engine->IsInstanceOf(Cy_FormBase::_TypeCode()) || depth > kMaxDepth)
        return 1;
    CTiTreeCtrl* tree = object->GetTreeCtrl();
    HTREEITEM folder = tree->GetChildItem(object->GetTreeItem(), kLayoutFolder, nullptr, FALSE, FALSE, TRUE);
    if (!folder)
        return 1;
    _xmlNode* container = ChildContainer(engine, element);
    if (!container)
        return 0;
    for (HTREEITEM item = tree->GetChildItem(folder); item; item = tree->GetNextSiblingItem(item)) {
        CTiObject* child = tree->GetItemData(item);
        if (!child || !child->GetName() || !*child->GetName())
            continue;
        for (_xmlNode* at = xmlFirstElementChild(container); at; at = xmlNextElementSibling(at))
            if (CompareStrNoCase(IdOf(at).c_str(), child->GetName()) == 0) {
                (void)RebindChildNodesAt(child, at, depth + 1);
                break;
            }
    }
    return 1;
}

int CQDFormCtrl::GetChildIndex(_xmlNode* parent, _xmlNode* child)
{
    return parent && child && child->parent == parent ? TiElementPosition(child) : -1;
}

void CQDFormCtrl::AddObjectTreeItem(Cy_Object* object, _xmlNode* element)
{
    using namespace FormCtrlTreeDetail;
    CTiObject* parent = m_pFDLItem && object ? m_pFDLItem->FindParentItem(object) : nullptr;
    if (!parent)
        return;
    // Made when missing: the parent's container element and its folder.
    (void)m_pFDLItem->FindParentNode(object, true);
    CTiTreeCtrl* tree = parent->GetTreeCtrl();
    const int folderType = object->IsDerivedFrom(Cy_Component::_TypeCode()) == 1 ? kLayoutFolder : kObjectsFolder;
    HTREEITEM folder = tree && parent->GetTreeItem()
                           ? tree->GetChildItem(parent->GetTreeItem(), folderType, nullptr, FALSE, FALSE, TRUE)
                           : nullptr;
    if (!folder)
        return;
    const int itemType = object->IsDerivedFrom(Cy_Dataset::_TypeCode()) ? kDatasetItem : kObjectItem;
    HTREEITEM added = m_sites.project.AddProjectItem(object->GetName(), element, itemType, folder).value_or(nullptr);
    CTiObject* data = added ? tree->GetItemData(added) : nullptr;
    if (!data)
        return;
    data->SetObject(object, itemType);
    m_pFDLItem->NoteObjectItem(object, added);
    if (HWND window = tree->GetSafeHwnd())
        (void)::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The containers between the form and the object, outermost first.
    std::string path;
    int depth = 0;
    for (Cy_Object* at = object->GetParentObject(); at && depth < kMaxDepth && !at->IsInstanceOf("QdForm");
         at = at->GetParentObject(), ++depth)
        path = std::string(at->GetName() ? at->GetName() : "") + (path.empty() ? "" : "." + path);
    m_sites.project.AddPropertyObject(path, object);
}

LRESULT CQDFormCtrl::OnInvObjectIdChanged(WPARAM wParam, LPARAM)
{
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    if (!object || Cy_PIDFormBase::IsVisibleObject(object))
        return 0;
    if (m_pInvisiblePane && m_pInvisiblePane->GetSafeHwnd())
        m_pInvisiblePane->UpdateItem(object);
    return 0;
}
