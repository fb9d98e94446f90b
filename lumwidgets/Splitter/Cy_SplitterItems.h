// Cy_SplitterItems: the script class "SplitterItems", a sub-object. Its
// class object is built when the library loads and is what the class table
// hands the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

class Cy_SplitterItems : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_SplitterItems, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The type of the items it holds: the splitter item's own name text.
    const char* GetItemTypeName() const { return Cy_SplitterItem::_TypeName(); }
};
