// Cy_PanelItems's class object and the item list.
#include "lumwidgets/Container/Cy_PanelItems.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

#include <cstring>
#include <strings.h>

CY_IMPLEMENT_WIDGET_CLASS(Cy_PanelItems, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PanelItems, Cy_Object, {}, {})

namespace {

// Definitions hold no more items than this in one panel.
constexpr int kMaxItems = 10000;

}  // namespace

int32_t Cy_PanelItems::OnCreate(Cy_Object*, Cy_XmlNode* node, const Cy_Variant*, int)
{
    if (!node)
        return 0;
    for (xmlNode* child = node->GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode element(child);
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const char* id = element.GetAttrStr("id");
        (void)LoadChildItem(id ? id : "", element);
    }
    return 0;
}

int32_t Cy_PanelItems::LoadChildItem(const char*, Cy_XmlNode& node)
{
    const char* name = node.GetName();
    if (!name || strcasecmp(name, "PanelItem") != 0 || GetCount() >= kMaxItems)
        return -1;
    Cy_PanelItem::WidgetClassObject* classObject = Cy_PanelItem::GetClassObject();
    Cy_ObjectPtrT<Cy_PanelItem> item(classObject ? static_cast<Cy_PanelItem*>(classObject->CreateInstanceObject())
                                                 : new Cy_PanelItem());
    if (!item)
        return -1;
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        const char* attribute = node.GetAttrID(i);
        const char* value = node.GetAttrStr(i);
        if (!attribute)
            continue;
        if (std::strcmp(attribute, "id") == 0)
            item->SetItemName(Cy_XString(value ? value : ""));
        else
            (void)item->LoadPropertyItem(attribute, value ? value : "");
    }
    Add(item.Get());
    return 0;
}

void Cy_PanelItems::OnDestroy()
{
    m_items.clear();
    Cy_Object::OnDestroy();
}

Cy_PanelItem* Cy_PanelItems::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[size_t(index)].Get() : nullptr;
}

void Cy_PanelItems::Add(Cy_PanelItem* item)
{
    if (item)
        m_items.emplace_back(item);
}

int Cy_PanelItems::Insert(int index, Cy_PanelItem* item)
{
    if (!item)
        return -1;
    if (index < 0 || index >= GetCount()) {
        m_items.emplace_back(item);
        return GetCount() - 1;
    }
    m_items.insert(m_items.begin() + index, Cy_ObjectPtrT<Cy_PanelItem>(item));
    return index;
}

void Cy_PanelItems::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        m_items.erase(m_items.begin() + index);
}

void Cy_PanelItems::Move(int from, int to)
{
    if (from < 0 || to < 0 || from >= GetCount() || to >= GetCount() || from == to)
        return;
    Cy_ObjectPtrT<Cy_PanelItem> moving = m_items[size_t(from)];
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, moving);
}
