// What the layout operations ask of a project object: the form item it
// belongs to and whether its component is a tab page.
#pragma once

#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/project/CTiObject.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

namespace lumide::layouts {

// The form item itself, or the form item above a component's item.
inline CTiFDLItem* FormItemOf(CTiObject* item)
{
    if (auto* form = dynamic_cast<CTiFDLItem*>(item))
        return form;
    return item ? dynamic_cast<CTiFDLItem*>(item->GetFDLItem()) : nullptr;
}

inline bool IsTabpage(Cy_Object* object)
{
    return object && object->IsDerivedFrom(Cy_Tabpage::_TypeCode());
}

}  // namespace lumide::layouts
