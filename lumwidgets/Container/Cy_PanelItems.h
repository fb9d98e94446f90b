// Cy_PanelItems: the script class "PanelItems", a panel's items in item
// order. A panel's definition gives them as one "PanelItems" element whose
// "PanelItem" children become the items, appended in document order. It is
// an object array (so scripts and the design tools' collection editor read
// and write it as one) holding each item counted; an element that is no
// panel item reads as null through GetAt, so the panel never works on a
// stranger a script put there.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumwidgets/Container/Cy_PanelItem.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_PanelItems : public Cy_ObjectArrayObject, public Cy_ItemCollection {
    CY_DECLARE_WIDGET_CLASS(Cy_PanelItems, Cy_ClassObjectBase)
public:
    // The type of the items it holds: the panel item's own name text.
    const char* GetItemTypeName() const override { return Cy_PanelItem::_TypeName(); }
    // A "PanelItem" element becomes an item: its "id" is the item's name,
    // its other attributes the item's properties.
    int32_t LoadChildItem(const char* id, Cy_XmlNode& node) override;
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Lets every item go without tearing it down (items are shared).
    void OnDestroy() override;

    // The panel item at index; null outside the array or for another kind
    // of element.
    Cy_PanelItem* GetAt(int index) const;
    void Add(Cy_PanelItem* item);
    // At index, or at the end for an index at or past it.
    int Insert(int index, Cy_PanelItem* item);
    // Takes the item at from out and puts it at to.
    void Move(int from, int to);
};
