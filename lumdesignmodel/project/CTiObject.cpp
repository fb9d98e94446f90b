// CTiObject: attribute access with the position names read through the
// engine object, the dotted id, the file-item lookups over the tree, and
// the binding of engine objects.
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"

namespace {

// Deep enough for any designed form; a parent ring made by a faulty
// object ends here.
constexpr int kMaxParentWalk = 1024;

} // namespace

CY_IMPLEMENT_TYPE(CTiObject, Cy_Object, "TiObject")

CTiObject::CTiObject(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                     Cy_Object* object, uint32_t opMask)
    : m_node(node), m_treeItem(treeItem), m_tree(tree), m_opMask(opMask), m_name(name), m_itemType(itemType),
      m_object(object)
{
}

CTiObject::~CTiObject() = default;

void CTiObject::OnDestroy()
{
    m_object = nullptr;
}

void CTiObject::SetObject(Cy_Object* object, int itemType)
{
    m_object = object;
    m_itemType = itemType;
    if (object && object->GetName() && *object->GetName())
        m_name = object->GetName();
}

void CTiObject::ClearObjectPtr(TiTreeItem treeItem, int recurse)
{
    if (!m_tree)
        return;
    TiTreeItem start = treeItem ? treeItem : m_treeItem;
    if (!start)
        return;
    if (CTiObject* data = m_tree->TreeItemObject(start))
        data->SetObject(nullptr, data->GetItemType());
    if (!recurse)
        return;
    bool formItem = m_tree->TreeItemType(start) == QD_ITEM_FDL;
    for (TiTreeItem child = m_tree->TreeFirstChild(start); child; child = m_tree->TreeNextSibling(child))
        ClearObjectPtr(child, formItem && m_tree->TreeItemType(child) == QD_ITEM_FORM_CHILD ? 0 : recurse);
}

int CTiObject::IsOpAvailable(int op) const
{
    switch (op) {
    case 1: case 2: case 4: case 8: case 16: case 32: case 64:
        return static_cast<int>(m_opMask & static_cast<uint32_t>(op));
    case 3:
        return static_cast<int>(m_opMask & 3u);
    case 111: case 127:
        return op;
    default:
        return 0;
    }
}

int CTiObject::GetPropertyMap(Cy_ObjectMapPtr& map) const
{
    if (!m_object)
        return 0;
    map = m_object->GetObjPropertyMap();
    return 1;
}

Cy_XString CTiObject::GetAttrStr(const char* name) const
{
    if (!m_node)
        return Cy_XString();
    if (CompareStrNoCase(name, "position1") == 0 || CompareStrNoCase(name, "positiontype") == 0) {
        Cy_Variant value;
        if (!m_object || m_object->GetProperty(Cy_XString(name), value) < 0)
            return Cy_XString();
        return value.ToString();
    }
    if (CompareStrNoCase(name, "position2") == 0) {
        Cy_XString text;
        CTiPositionUtil::MakePositionStringByPositionProperty(m_node, text, 1);
        return text;
    }
    return Cy_XString(Cy_XmlNode(m_node).GetAttrStr(name));
}

int CTiObject::SetAttrStr(const char* name, const char* value)
{
    if (CompareStrNoCase(name, "positiontype") == 0) {
        if (m_object)
            m_object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value)));
        return 1;
    }
    if (CompareStrNoCase(name, "position1") == 0 || CompareStrNoCase(name, "position2") == 0)
        return CTiPositionUtil::ConvertNodeByPositionProperty(m_object.Get(), m_node);
    if (!m_node)
        return 0;
    return Cy_XmlNode(m_node).SetAttrStr(name, value) ? 1 : 0;
}

int CTiObject::DelAttrStr(const char* name)
{
    return m_node ? Cy_XmlNode(m_node).RemoveAttribute(name) : 0;
}

Cy_XString CTiObject::GetDottedID() const
{
    Cy_XString id = m_name;
    if (!m_object)
        return id;
    Cy_Object* parent = m_object->GetParentObject();
    for (int step = 0; parent && step < kMaxParentWalk; ++step, parent = parent->GetParentObject()) {
        if (parent->IsInstanceOf("QdForm"))
            break;
        const char* name = parent->GetName();
        if (!name || !*name)
            break;
        Cy_XString joined(name);
        joined += ".";
        joined += id;
        id = joined;
    }
    return id;
}

CTiObject* CTiObject::AncestorData(int type, int searchRoot) const
{
    if (!m_tree)
        return nullptr;
    TiTreeItem item = m_tree->TreeAncestorOfType(m_tree->TreeParent(m_treeItem), type);
    if (!item && searchRoot)
        item = m_tree->TreeFindChild(m_tree->TreeRoot(), type, nullptr, 1);
    CTiObject* data = m_tree->TreeItemObject(item);
    return data && data->GetNode() ? data : nullptr;
}

CTiObject* CTiObject::GetADLItem() const
{
    return AncestorData(QD_ITEM_ADL, 0);
}

CTiObject* CTiObject::GetFDLItem() const
{
    CTiObject* form = AncestorData(QD_ITEM_FDL, 0);
    if (!form || !form->IsLoadSuccess() || CompareStrNoCase(Cy_XmlNode(form->GetNode()).GetName(), "Form") != 0)
        return nullptr;
    return form;
}

CTiObject* CTiObject::GetGlobalvarsItem(int searchRoot) const
{
    return AncestorData(QD_ITEM_GLOBALVARS, searchRoot);
}

CTiObject* CTiObject::GetTypeDefItem(int searchRoot) const
{
    return AncestorData(QD_ITEM_TYPEDEF, searchRoot);
}

CTiObject* CTiObject::GetFileItem() const
{
    if (CTiObject* item = GetADLItem())
        return item;
    if (CTiObject* item = GetGlobalvarsItem(0))
        return item;
    if (CTiObject* item = GetFDLItem())
        return item;
    return GetTypeDefItem(0);
}

int CTiObjectList::Add(CTiObject* object)
{
    return Cy_PVOIDArray::Add(object);
}

CTiObject* CTiObjectList::FindComponent(Cy_Object* object, int start) const
{
    int count = Get() ? Get()->GetCount() : 0;
    for (int i = start < 0 ? 0 : start; i < count; ++i) {
        auto* item = static_cast<CTiObject*>(GetAt(i));
        if (item && item->GetObject() == object)
            return item;
    }
    return nullptr;
}
