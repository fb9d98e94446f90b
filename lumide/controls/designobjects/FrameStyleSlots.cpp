// How a frame object's style holders make, hand out and load their values.
#include "lumide/controls/designobjects/FrameStyleSlots.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

namespace lumide::designobjects {

namespace {

// Keeps each style value in its holder and creates it late: an empty holder gets the class chosen
// by kind, a filled one keeps its object. Reads create unless the result variant is tagged as a
// peek, and writes create unless the value is null. The holder does not record the kind here, so
// callers must pair each holder with the same kind on every call.
Cy_PropertyValue_Interface* NewValue(Cy_VisualObject* owner, FrameStyle kind)
{
    switch (kind) {
    case FrameStyle::Align: return new Cy_Align(owner);
    case FrameStyle::Background: return new Cy_BackGround(owner);
    case FrameStyle::Border: return new Cy_Border(owner);
    case FrameStyle::BorderType: return new Cy_BorderType(owner);
    case FrameStyle::Color: return new Cy_Color(owner);
    case FrameStyle::Font: return new Cy_Font(owner);
    case FrameStyle::Gradation: return new Cy_Gradations(owner);
    case FrameStyle::Margin: return new Cy_Margin(owner);
    case FrameStyle::Padding: return new Cy_Padding(owner);
    case FrameStyle::OpenStatusEffect: return new Cy_EffectTrigger(owner);
    case FrameStyle::Scalar: return new Cy_Scalar(owner);
    }
    return nullptr;
}

void MakeHeld(Cy_VisualObject& owner, Cy_StyleProperty& holder, FrameStyle kind)
{
    if (holder.IsNull())
        (void)holder.InitNewObject(&owner, NewValue(&owner, kind));
}

// Null is handled before MakeHeld, so clearing an empty holder does not create a value just to
// drop it.
void StoreValue(Cy_VisualObject& owner, Cy_StyleProperty& holder, FrameStyle kind, const Cy_Variant& value)
{
    if (value.IsNull()) {
        holder.SetNull();
        return;
    }
    MakeHeld(owner, holder, kind);
    (void)holder.SetValue(value);
}

} // namespace

int32_t GetFrameStyle(Cy_VisualObject& owner, Cy_StyleProperty& holder, FrameStyle kind, Cy_Variant& out)
{
    // The tag is an input carried in the result variant, so it has to be read before SetObject
    // replaces the content.
    if (out.GetTag() != kPeekHeldTag)
        MakeHeld(owner, holder, kind);
    out.SetObject(holder.GetConstObject(), 0);
    return 0;
}

int32_t SetFrameStyle(Cy_VisualObject& owner, Cy_StyleProperty& holder, FrameStyle kind, const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    if (kind != FrameStyle::OpenStatusEffect || given.GetTag() != CY_VT_OBJECT) {
        StoreValue(owner, holder, kind, value);
        return 0;
    }
    // An empty holder goes through the ordinary store first, because Init needs an existing
    // trigger to work on. The holder can still be empty afterwards, hence the null test below.
    if (holder.IsNull())
        StoreValue(owner, holder, kind, value);
    // The cast relies on kind being OpenStatusEffect, for which NewValue makes a Cy_EffectTrigger.
    if (auto* trigger = static_cast<Cy_EffectTrigger*>(holder.GetObject()))
        trigger->Init(Cy_ObjectPtr(given.GetObjectRaw()));
    return 0;
}

} // namespace lumide::designobjects
