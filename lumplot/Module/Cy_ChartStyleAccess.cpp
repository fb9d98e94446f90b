// The chart parts' style accessors (Cy_ChartStyleAccess.h).
#include "lumplot/Module/Cy_ChartStyleAccess.h"

namespace {

// Answers the held value or makes and stores one; null when there is no maker or the maker yields
// nothing.
Cy_Object* Held(Cy_VisualObject* owner, Cy_StyleProperty& holder, CyChartStyleMaker make)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* made = make ? make(owner) : nullptr;
    return made ? holder.InitNewObject(owner, made) : nullptr;
}

}  // namespace

int32_t CyChartGetStyle(Cy_VisualObject* owner, Cy_StyleProperty& holder, CyChartStyleMaker make, Cy_Variant& out,
                        CyChartStyleRead form)
{
    // The tag is read here, before the result is written into the same variant.
    const Cy_Object* value =
        out.GetTag() == kChartStyleQueryTag ? holder.GetConstObject() : Held(owner, holder, make);
    // A missing value takes the SetObject path too, so SetObjectValue only gets a real object.
    if (form == CyChartStyleRead::Object || !value)
        out.SetObject(value, 0);
    else
        out.SetObjectValue(value, 0);
    return 0;
}

int32_t CyChartSetStyle(Cy_VisualObject* owner, Cy_StyleProperty& holder, CyChartStyleMaker make,
                        const Cy_Variant& value)
{
    if (value.Deref().IsNull()) {
        holder.Destroy();
        return 0;
    }
    // SetValue's result is dropped, so the caller gets 0 even if the value was not taken.
    if (Held(owner, holder, make))
        (void)holder.SetValue(value);
    return 0;
}
