// Interpolation names to the engine's easing functions, and their curves.
#include "lumide/animation/core/InterpolationCurve.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"

#include "lumbase/value/Cy_Variant.h"

namespace lumide::animation {

PlotRect PlotAreaOf(const PlotRect& control)
{
    return {control.left + kPlotMarginLeft, control.top + kPlotMarginTop, control.right - kPlotMarginRight,
            control.bottom - kPlotMarginBottom};
}

Cy_XString FullInterpolationName(const Cy_XString& name)
{
    if (name.Find("Interpolation.") >= 0)
        return name;
    Cy_XString full;
    full.Format("%s.%s", "Interpolation", name.GetString());
    return full;
}

Cy_FunctionObject* EasingOfAnimation(const Cy_Animation& animation)
{
    Cy_Variant value;
    animation.GetInterpolationFunc(&value);
    Cy_Object* object = value.Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_FunctionObject::_TypeCode()))
        return nullptr;
    // Only the functions the interpolation class owns are easings of the
    // engine; the graph then takes the class's property of that name.
    auto* interpolation = Cy_InterpolationObject::GetClassObject();
    if (!interpolation)
        return nullptr;
    bool owned = false;
    for (int i = 0; i < Cy_InterpolationObject::Cy_InterpolationObjectClassObject::kFunctionCount && !owned; ++i)
        owned = interpolation->GetFunction(i) == object;
    if (!owned)
        return nullptr;
    Cy_Variant property;
    if (interpolation->GetProperty(Cy_XString(object->GetName()), property) != 0)
        return nullptr;
    Cy_Object* function = property.Deref().ToObject();
    if (!function || !function->IsInstanceOf(Cy_FunctionObject::_TypeCode()))
        return nullptr;
    return static_cast<Cy_FunctionObject*>(function);
}

Cy_FunctionObject* ResolveInterpolationCurve(Cy_Animation& owner, const Cy_XString& name)
{
    if (name.IsEmpty())
        return nullptr;
    const Cy_XString fullName = FullInterpolationName(name);
    if (owner.SetProperty(Cy_XString("interpolation"), Cy_Variant(fullName)) != 0)
        return nullptr;
    // The engine keeps its last easing for a name it cannot resolve; the
    // graph must not show that one for a name it does not know.
    Cy_FunctionObject* easing = EasingOfAnimation(owner);
    if (!easing || fullName != Cy_XString("Interpolation.") + easing->GetName())
        return nullptr;
    return easing;
}

CurveSample SampleCurve(Cy_FunctionObject* function, Cy_InterpolationInfo& info, const PlotRect& control,
                        int progress, bool running)
{
    const PlotRect plot = PlotAreaOf(control);
    CurveSample sample;
    sample.marker = {plot.right + (control.right - plot.right) / 2, plot.bottom};
    if (!function)
        return sample;
    const int width = plot.right - plot.left;
    info.duration = width;
    for (int k = 0; k < width; ++k) {
        info.progressTime = k;
        if (running && double(k) * 100.0 / double(width) > double(progress))
            break;
        function->CallMethod_A1(&info, 0);
        const int y = plot.bottom - static_cast<int>(double(plot.bottom - plot.top) * info.progressValue);
        sample.points.push_back({plot.left + k, y});
    }
    if (!sample.points.empty())
        sample.marker.y = sample.points.back().y;
    return sample;
}

}  // namespace lumide::animation
