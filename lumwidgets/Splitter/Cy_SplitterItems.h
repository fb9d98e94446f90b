// Cy_SplitterItems: the script class "SplitterItems", a splitter's items in
// item order, shared by reference: an object array (so scripts and the
// design tools' collection editor read and write it as one) holding each
// item counted. An element that is no splitter item reads as null through
// GetAt, so the splitter never works on a stranger a script put there.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

class Cy_SplitterItems : public Cy_ObjectArrayObject, public Cy_ItemCollection {
    CY_DECLARE_WIDGET_CLASS(Cy_SplitterItems, Cy_ClassObjectBase)
public:
    // The type of the items it holds: the splitter item's own name text.
    const char* GetItemTypeName() const override { return Cy_SplitterItem::_TypeName(); }
    // Lets every item go without tearing it down (items are shared).
    void OnDestroy() override;

    // The splitter item at index; null outside the array or for another
    // kind of element.
    Cy_SplitterItem* GetAt(int index) const;
    // At index, or at the end for an index outside the items: where it went.
    int Insert(int index, Cy_SplitterItem* item);
    // Takes the item at from out and puts it at to.
    void Move(int from, int to);
};
