// Cy_PanelItems's class object and the item list.
#include "lumwidgets/Container/Cy_PanelItems.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

#include <cstring>
#include <strings.h>

// Builds the list of panel items from a definition node and keeps it in the base object array.
// OnCreate walks the child elements and hands each to LoadChildItem, which makes an item, fills it
// from the attributes and appends it. Entries are counted references, so an item lives on while
// the list or another holder keeps it.
CY_IMPLEMENT_WIDGET_CLASS(Cy_PanelItems, Cy_ObjectArrayObject, 1, 0)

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
        // A child that LoadChildItem refuses is skipped, and the ones after it still load.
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
    // Appended only once its attributes are in, so the list doesn't show a half-filled item.
    Add(item.Get());
    return 0;
}

void Cy_PanelItems::OnDestroy()
{
    RemoveAll();
}

Cy_PanelItem* Cy_PanelItems::GetAt(int index) const
{
    return dynamic_cast<Cy_PanelItem*>(GetObjectAt(index));
}

void Cy_PanelItems::Add(Cy_PanelItem* item)
{
    if (item)
        (void)Cy_ObjectArrayObject::Add(Cy_ObjectPtr(item));
}

int Cy_PanelItems::Insert(int index, Cy_PanelItem* item)
{
    if (!item)
        return -1;
    const Cy_ObjectPtr held(item);
    // A negative index appends too, as does any index in an empty list.
    if (index < 0 || index >= GetCount())
        return Cy_ObjectArrayObject::Add(held);
    return InsertAt(index, held);
}

void Cy_PanelItems::Move(int from, int to)
{
    if (from < 0 || to < 0 || from >= GetCount() || to >= GetCount() || from == to)
        return;
    // Held across RemoveAt, which may drop the last other reference. The target index counts after
    // the removal: Move(0, 2) turns A, B, C, D into B, C, A, D.
    const Cy_ObjectPtr moving = Cy_ObjectArrayObject::GetAt(from);
    RemoveAt(from, 1);
    (void)InsertAt(to, moving);
}
