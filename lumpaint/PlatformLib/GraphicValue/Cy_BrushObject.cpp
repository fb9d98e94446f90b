// The script class "Brush": its properties, setColor and setGradation, and
// the class object's constants.
#include "lumpaint/PlatformLib/GraphicValue/Cy_BrushObject.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumbase/object/Cy_EnumTables.h"

#include <array>

// Exposes a Cy_Brush to scripts: the tables tie script names to member functions, and those
// convert between Cy_Variant values and the brush's own types. Methods answer in two ways, an
// error code as the return value and 0 or 1 in result. The gradient is held twice, as a pointer
// inside brush and as a counted reference in gradation, and the two have to change together.
Cy_EnumInfo g_Enum_BrushStyle(5, "solid", 1, 0, "hatch", 2, 0, "gradient", 3, 0, "texture", 4, 0, "null", 5, 0);

namespace {

using ClassObject = Cy_BrushObject::Cy_BrushObjectClassObject;

constexpr auto kBrushProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_BrushObject::get_antialiasing, &Cy_BrushObject::set_antialiasing>("antialiasing"),
    CyGraphicPropRow<&Cy_BrushObject::get_style, &Cy_BrushObject::set_style>("style", nullptr, 0, 0,
                                                                            &g_Enum_BrushStyle, "solid"),
});

constexpr auto kBrushMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_BrushObject::method_setColor>("setColor",
                                                         "setColor(nRed,nGreen,nBlue[,nAlpha]\nsetColor(objColor))"),
    CyGraphicMethodRow<&Cy_BrushObject::method_setGradation>("setGradation", "setGradation(objGradation)"),
});

// Hatch and texture have no constant in this table; scripts select them through the style
// property.
constexpr auto kBrushConstants = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_BS_SOLID>>("SOLID_BRUSH"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_BS_GRADIENT>>("GRADATION_BRUSH"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_BS_NULL>>("NULL_BRUSH"),
});

}  // namespace

CY_IMPLEMENT_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_BrushObject, kBrushProps, kBrushMethods, kBrushConstants)

int32_t Cy_BrushObject::get_antialiasing(Cy_Variant& out) const
{
    out.SetBoolean(brush.GetAntiAliasing() ? 1 : 0);
    return 0;
}

int32_t Cy_BrushObject::set_antialiasing(const Cy_Variant& value)
{
    // The integer is stored unreduced; the getter turns whatever is nonzero into true, so 4 reads
    // back as true.
    brush.SetAntiAliasing(value.ToInt32());
    return 0;
}

int32_t Cy_BrushObject::get_style(Cy_Variant& out) const
{
    // Reads back as the number, even when set by keyword: after "hatch" the value is 2.
    out.Set(int32_t(brush.GetStyle()));
    return 0;
}

int32_t Cy_BrushObject::set_style(const Cy_Variant& value)
{
    // Dereferenced first, so that the tag tested is that of the value itself and not of a
    // reference to it.
    const Cy_Variant& given = value.Deref();
    const int32_t style = given.GetTag() == CY_VT_STRING
                              ? g_Enum_BrushStyle.ConvToValue(given.GetStringRaw().GetString(), CY_BS_SOLID)
                              : given.ToInt32();
    // Numbers are not checked against the five styles: 9 is stored and read back as 9. The enum's
    // fixed int32_t base keeps that cast defined.
    brush.SetStyle(_Cy_BrushStyle(style));
    return 0;
}

int32_t Cy_BrushObject::method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set up front so that each early return leaves 0 in result.
    result.Set(int32_t(0));
    // Parsed into a local, so rejected arguments leave the brush's colour as it was.
    Cy_Colorref color;
    if (const int32_t code = CyGraphicColorArguments(args, argc, color))
        return code;
    brush.SetColor(color);
    result.Set(int32_t(1));
    return 0;
}

int32_t Cy_BrushObject::method_setGradation(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_GradientObject* given = CyGraphicArgument<Cy_GradientObject>(args[0]);
    if (!given)
        return CY_W_ARGUMENT_CLASS;
    // The brush only points at the gradient; the counted reference keeps
    // the object that owns it alive while the brush may draw with it.
    gradation = given;
    // The pointer leads into the object that gradation now holds. A copy of brush alone carries
    // this pointer without the reference, so it must not outlive that object.
    brush.SetGradient(&given->gradient);
    result.Set(int32_t(1));
    return 0;
}

CY_PUBLISH_CLASS(Platform, 59, "Brush", Cy_BrushObject, 0, CY_CLASSGROUP_GRAPHICS)
