// What the layout operations share: the form item a project object
// belongs to, whether its component is a tab page, a decimal read as the C
// library reads it, and a scratch copy of a `Layout` for an undo record's
// state before.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include <cstdint>
#include <cstdlib>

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

// Blanks, a sign, the leading digits; 0 for text without any, clamped to
// 32 bits.
inline int DecimalOf(const char* text)
{
    if (!text)
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

// A copy of an element in a document of its own, which holder keeps; null
// when there is no element or the copy cannot be made.
inline _xmlNode* CopyOf(_xmlNode* element, Cy_ObjectPtrT<Cy_XmlDoc>& holder)
{
    holder = new Cy_XmlDoc();
    if (!element || !holder->CreateLibXml2())
        return nullptr;
    Cy_XmlNode root(holder->GetRootNode());
    return Cy_XmlNode(element).CopyAllTo(&root) ? root.GetNode() : nullptr;
}

}  // namespace lumide::layouts
