// Cy_SplitterItems: the script class "SplitterItems", a splitter's items in
// item order, shared by reference: the collection holds each item counted.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

#include <vector>

class Cy_SplitterItems : public Cy_Object, public Cy_ItemCollection {
    CY_DECLARE_WIDGET_CLASS(Cy_SplitterItems, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The type of the items it holds: the splitter item's own name text.
    const char* GetItemTypeName() const override { return Cy_SplitterItem::_TypeName(); }
    void OnDestroy() override;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    Cy_SplitterItem* GetAt(int index) const;
    // At index, or at the end for an index outside the items: where it went.
    int Insert(int index, Cy_SplitterItem* item);
    void RemoveAt(int index);
    // Takes the item at from out and puts it at to.
    void Move(int from, int to);
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<Cy_ObjectPtrT<Cy_SplitterItem>> m_items;
};
