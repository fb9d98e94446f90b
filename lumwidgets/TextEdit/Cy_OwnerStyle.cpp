// The style lookup the edit context and the text context share.
#include "lumwidgets/TextEdit/Cy_OwnerStyle.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstring>

// Finds one style object for a text model, either in the owner's own holder or through the
// component's style lookup, and hands it back only when it is of the wanted class. The four names
// the component holds itself never consult ownHolder.
Cy_ObjectPtr CyReadOwnerStyle(Cy_Component& component, const char* name, uintptr_t typeCode,
                              Cy_StyleProperty* ownHolder, int pseudo)
{
    Cy_StyleProperty* holder = nullptr;
    if (!std::strcmp(name, "align"))
        holder = &component.align;
    else if (!std::strcmp(name, "padding"))
        holder = &component.padding;
    else if (!std::strcmp(name, "font"))
        holder = &component.font;
    else if (!std::strcmp(name, "color"))
        holder = &component.color;
    else if (ownHolder) {
        Cy_Object* held = ownHolder->GetObject();
        // A held value that reports itself as default does not win; the lookup below decides
        // instead. A value that wins is returned whatever pseudo asks for.
        if (held && held->IsInstanceOf(typeCode) && !static_cast<Cy_PropertyValue_Interface*>(held)->ChkDefault())
            return Cy_ObjectPtr(held);
    }
    // For other names an empty holder goes into the lookup, so it contributes no value.
    Cy_StyleProperty sheetsOnly;
    if (!holder)
        holder = &sheetsOnly;
    Cy_Variant value;
    if (pseudo >= 0)
        (void)component.GetStyleValue(*holder, Cy_XString(name), value, pseudo, nullptr);
    else
        (void)component.GetStyleValue(*holder, Cy_XString(name), value, nullptr);
    Cy_Object* object = value.ToObject();
    // A value of another class counts as none.
    if (!object || !object->IsInstanceOf(typeCode))
        return Cy_ObjectPtr();
    return Cy_ObjectPtr(object);
}
