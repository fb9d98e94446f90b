// The script class "Gradation": its style, its peg methods and the class
// object's constants.
#include "lumpaint/PlatformLib/GraphicValue/Cy_GradientObject.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumbase/object/Cy_EnumTables.h"

#include <algorithm>
#include <array>

// Lets scripts build a Cy_Gradient, with this keyword table serving both the style property row
// and set_style. The methods that take arguments first write a failure result, then check the
// argument count and classes, and only then call the gradient. Points and colours are copied out
// of the script objects, so later changes to those objects do not reach the gradient. Adding and
// deleting both turn percent into a fraction through PegPosition, so equal percentages give equal
// floats and DelPeg's exact comparison finds the peg.
Cy_EnumInfo g_Enum_GradationStyle(4, "none", 0, 0, "linear", 1, 0, "radial", 2, 0, "conical", 3, 0);

namespace {

using ClassObject = Cy_GradientObject::Cy_GradientObjectClassObject;

constexpr auto kGradientProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_GradientObject::get_style, &Cy_GradientObject::set_style>("style", nullptr, 0, 0,
                                                                                  &g_Enum_GradationStyle, "none"),
});

constexpr auto kGradientMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_GradientObject::method_addPeg>("addPeg", "addPeg(nPos, clrColor)"),
    CyGraphicMethodRow<&Cy_GradientObject::method_deletePeg>("deletePeg", "deletePeg(nPos)"),
    CyGraphicMethodRow<&Cy_GradientObject::method_deleteAllPeg>("deleteAllPeg", "deleteAllPeg()"),
    CyGraphicMethodRow<&Cy_GradientObject::method_setStartEndPoint>(
        "setStartEndPoint", "setStartEndPoint(objPointStart, clrColorStart, objPointEnd, clrColorEnd)"),
});

// These rows belong to the class object, not to an instance; each getter is a template instance
// with its enum value built in.
constexpr auto kGradientConstants = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_GT_LINEAR>>("LINEAR"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_GT_RADIAL>>("RADIAL"),
});

// A peg position argument: percent, clamped, as a fraction.
float PegPosition(const Cy_Variant& value)
{
    // 25 becomes 0.25, 150 becomes 1 and -5 becomes 0. The divisor is a float because an integer
    // division would turn everything below 100 into 0.
    return float(std::clamp(value.ToInt32(), 0, 100)) / 100.0f;
}

}  // namespace

CY_IMPLEMENT_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_GradientObject, kGradientProps, kGradientMethods, kGradientConstants)

int Cy_GradientObject::ConvToValue(Cy_Variant&) const
{
    return 1;
}

int32_t Cy_GradientObject::get_style(Cy_Variant& out) const
{
    out.Set(int32_t(gradient.GetType()));
    return 0;
}

int32_t Cy_GradientObject::set_style(const Cy_Variant& value)
{
    // Looks through a reference first, so that the tag tested below is that of the value itself.
    const Cy_Variant& given = value.Deref();
    const int32_t type = given.GetTag() == CY_VT_STRING
                             ? g_Enum_GradationStyle.ConvToValue(given.GetStringRaw().GetString(), CY_GT_NONE)
                             : given.ToInt32();
    // The enum has a fixed 32-bit type, so the cast is defined for any integer, and get_style
    // hands the same number back.
    gradient.SetType(_Cy_GradientType(type));
    return 0;
}

int32_t Cy_GradientObject::method_addPeg(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // -1 stands for "no peg added", since 0 is a real index.
    result.Set(int32_t(-1));
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    const float position = PegPosition(args[0]);
    Cy_ColorObject* color = CyGraphicArgument<Cy_ColorObject>(args[1]);
    if (!color)
        return CY_W_ARGUMENT_CLASS;
    // The index is the place in sorted order, not the order of adding: adding 80 and then 20
    // answers 0 both times, and the first peg has moved to index 1.
    result.Set(int32_t(gradient.AddPeg(position, color->color)));
    return 0;
}

int32_t Cy_GradientObject::method_deletePeg(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    // The position is clamped here as well, so 150 deletes a peg at 100. Of several pegs at one
    // position, one goes per call.
    result.Set(int32_t(gradient.DelPeg(PegPosition(args[0]))));
    return 0;
}

int32_t Cy_GradientObject::method_deleteAllPeg(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(gradient.DeleteAllPeg()));
    return 0;
}

int32_t Cy_GradientObject::method_setStartEndPoint(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // This 0 also stands when a later argument fails after earlier ones were applied, so it means
    // "not completed", not "nothing changed".
    result.Set(int32_t(0));
    if (argc < 4 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_PointObject* start = CyGraphicArgument<Cy_PointObject>(args[0]);
    if (!start)
        return CY_W_ARGUMENT_CLASS;
    gradient.SetStartPoint(start->point);
    const Cy_ColorObject* startColor = CyGraphicArgument<Cy_ColorObject>(args[1]);
    if (!startColor)
        return CY_W_ARGUMENT_CLASS;
    gradient.SetStartColor(startColor->color);
    const Cy_PointObject* end = CyGraphicArgument<Cy_PointObject>(args[2]);
    if (!end)
        return CY_W_ARGUMENT_CLASS;
    gradient.SetEndPoint(end->point);
    const Cy_ColorObject* endColor = CyGraphicArgument<Cy_ColorObject>(args[3]);
    if (!endColor)
        return CY_W_ARGUMENT_CLASS;
    gradient.SetEndColor(endColor->color);
    result.Set(int32_t(1));
    return 0;
}

CY_PUBLISH_CLASS(Platform, 62, "Gradation", Cy_GradientObject, 0, CY_CLASSGROUP_GRAPHICS)
