// Cy_PanelItems: the script class "PanelItems", a panel's items in item
// order. A panel's definition gives them as one "PanelItems" element whose
// "PanelItem" children become the items, appended in document order.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Container/Cy_PanelItem.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <vector>

class Cy_PanelItems : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_PanelItems, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // A "PanelItem" element becomes an item: its "id" is the item's name,
    // its other attributes the item's properties.
    int32_t LoadChildItem(const char* id, Cy_XmlNode& node) override;
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    Cy_PanelItem* GetAt(int index) const;
    void Add(Cy_PanelItem* item);
    // At index, or at the end for an index at or past it.
    int Insert(int index, Cy_PanelItem* item);
    void RemoveAt(int index);
    // Takes the item at from out and puts it at to.
    void Move(int from, int to);

private:
    std::vector<Cy_ObjectPtrT<Cy_PanelItem>> m_items;
};
