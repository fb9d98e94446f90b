// The style values the canvas applies itself (blur, shadow, glow, opacity
// and transformation), copied from the component's resolved style onto its
// canvas. Each reads its value through the style lookup, so the sheets
// count as much as the component's own values.
//
// The canvas's effect block exists only while at least one of shadow, blur
// and glow is on: turning the last one off drops the block with its cached
// images.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// The resolved value of a style property when it is of class T and set.
template <class T>
T* SetStyleValue(Cy_Component& component, Cy_StyleProperty& holder, const char* name)
{
    T* value = CyStyleValueOf<T>(component, holder, name);
    return value && !value->ChkDefault() ? value : nullptr;
}

// The effect block, made when the canvas has none; null when it cannot be.
Cy_CanvasEffect* EnsureEffect(Cy_Canvas& canvas)
{
    if (!canvas.GetCanvasEffectProp())
        (void)canvas.CreateCanvasEffectProp();
    return canvas.GetCanvasEffectProp();
}

// After one effect was turned off: the block goes when the others are off
// too.
void DropEffectWhenUnused(Cy_Canvas& canvas)
{
    const Cy_CanvasEffect* effect = canvas.GetCanvasEffectProp();
    if (effect && effect->blur < 1 && effect->shadowSize < 1 && effect->glowSize < 1)
        canvas.DeleteCanvasEffectProp();
}

uint32_t ColorValue(const Cy_Color* color)
{
    return color ? color->GetColorref().GetValue() : 0;
}

}  // namespace

int32_t Cy_Component::ApplyCanvasStyleBlur()
{
    if (!canvas)
        return 0;
    if (Cy_Blur* value = SetStyleValue<Cy_Blur>(*this, blur, "blur")) {
        if (Cy_CanvasEffect* effect = EnsureEffect(*canvas))
            effect->blur = value->GetFactorInt();
    } else if (Cy_CanvasEffect* effect = canvas->GetCanvasEffectProp()) {
        effect->blur = 0;
        DropEffectWhenUnused(*canvas);
    }
    return 0;
}

int32_t Cy_Component::ApplyCanvasStyleShadow()
{
    if (!canvas)
        return 0;
    if (Cy_Shadow* value = SetStyleValue<Cy_Shadow>(*this, shadow, "shadow")) {
        if (Cy_CanvasEffect* effect = EnsureEffect(*canvas)) {
            effect->shadowType = value->GetType() ? value->GetType()->GetCurValue() : 0;
            effect->shadowOffsetX = value->GetOffsetX();
            effect->shadowOffsetY = value->GetOffsetY();
            effect->shadowSize = value->GetFactorInt();
            effect->shadowColor = ColorValue(value->GetColor());
        }
    } else if (Cy_CanvasEffect* effect = canvas->GetCanvasEffectProp()) {
        effect->shadowSize = 0;
        DropEffectWhenUnused(*canvas);
    }
    return 0;
}

int32_t Cy_Component::ApplyCanvasStyleGlow()
{
    if (!canvas)
        return 0;
    if (Cy_Glow* value = SetStyleValue<Cy_Glow>(*this, glow, "glow")) {
        if (Cy_CanvasEffect* effect = EnsureEffect(*canvas)) {
            effect->glowSize = value->GetFactorInt();
            effect->glowColor = ColorValue(value->GetColor());
        }
    } else if (Cy_CanvasEffect* effect = canvas->GetCanvasEffectProp()) {
        effect->glowSize = 0;
        DropEffectWhenUnused(*canvas);
    }
    return 0;
}

int32_t Cy_Component::ApplyCanvasStyleOpacity()
{
    if (!canvas)
        return 0;
    const Cy_Scalar* value = SetStyleValue<Cy_Scalar>(*this, opacity, "opacity");
    (void)canvas->UpdateOpacity(value ? value->GetValue().ToInt32() : 100);
    return 0;
}

int32_t Cy_Component::ApplyCanvasStyleTransform()
{
    if (!canvas)
        return 0;
    if (Cy_Transformation* value = SetStyleValue<Cy_Transformation>(*this, transformation, "transformation")) {
        value->MakeTransform();
        (void)canvas->UpdateTransform(&value->GetTransform());
    } else {
        (void)canvas->UpdateTransform(nullptr);
    }
    return 0;
}

int32_t Cy_Component::ApplyCanvasStyleAll()
{
    ApplyCanvasStyleBlur();
    ApplyCanvasStyleShadow();
    ApplyCanvasStyleGlow();
    ApplyCanvasStyleOpacity();
    ApplyCanvasStyleTransform();
    return 0;
}
