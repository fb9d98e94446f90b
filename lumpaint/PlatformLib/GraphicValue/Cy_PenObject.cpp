// The script class "Pen": its properties, setColor and the class object's
// constants.
#include "lumpaint/PlatformLib/GraphicValue/Cy_PenObject.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumbase/object/Cy_EnumTables.h"

#include <array>

// Gives scripts a native Cy_Pen through three constant tables of properties, methods and
// class-object constants, which the macro further down binds to Cy_PenObject. The getters and
// setters only convert between Cy_Variant and the public pen member, so native code that changes
// that pen and a script see the same state. The property setters answer 0 whatever number they are
// given and do no range checks. setColor is the one entry point here that can answer another code.
Cy_EnumInfo g_Enum_PenStyle(7, "solid", 1, 0, "dash", 2, 0, "dashdot", 3, 0, "dashdotdot", 4, 0, "dot", 5, 0, "null",
                            6, 0, "custom", 7, 0);

namespace {

using ClassObject = Cy_PenObject::Cy_PenObjectClassObject;

// The default text "solid" agrees with the style a new Cy_Pen starts with. Only the style row
// carries a keyword table; it holds the table's address, so the table has to be an object of
// static lifetime.
constexpr auto kPenProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_PenObject::get_width, &Cy_PenObject::set_width>("width"),
    CyGraphicPropRow<&Cy_PenObject::get_style, &Cy_PenObject::set_style>("style", nullptr, 0, 0, &g_Enum_PenStyle,
                                                                        "solid"),
    CyGraphicPropRow<&Cy_PenObject::get_join, &Cy_PenObject::set_join>("join"),
    CyGraphicPropRow<&Cy_PenObject::get_cap, &Cy_PenObject::set_cap>("cap"),
    CyGraphicPropRow<&Cy_PenObject::get_antialiasing, &Cy_PenObject::set_antialiasing>("antialiasing"),
    CyGraphicPropRow<&Cy_PenObject::get_miterjoinlimit, &Cy_PenObject::set_miterjoinlimit>("miterjoinlimit"),
});

constexpr auto kPenMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_PenObject::method_setColor>("setColor",
                                                       "setColor(nRed, nGreen, nBlue[, nAlpha])\nsetColor(clrColor))"),
});

// Each row instantiates its own GetConstant, so the numbers come from the enums and are stored
// nowhere else. Script names and enum names differ in places: FLAT_CAP is vg_butt_cap, 0. Style 7
// has no constant here and is reached through the keyword "custom" or the number.
constexpr auto kPenConstants = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_PS_SOLID>>("SOLID_PEN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_PS_DASH>>("DASH_PEN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_PS_DASHDOT>>("DASHDOT_PEN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_PS_DASHDOTDOT>>("DASHDOTDOT_PEN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_PS_DOT>>("DOT_PEN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<CY_PS_NULL>>("NULL_PEN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<vg_bevel_join>>("BEVEL_JOIN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<vg_miter_join>>("MITER_JOIN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<vg_round_join>>("ROUND_JOIN"),
    CyGraphicConstantRow<&ClassObject::GetConstant<vg_butt_cap>>("FLAT_CAP"),
    CyGraphicConstantRow<&ClassObject::GetConstant<vg_round_cap>>("ROUND_CAP"),
    CyGraphicConstantRow<&ClassObject::GetConstant<vg_square_cap>>("SQUARE_CAP"),
});

}  // namespace

// This defines members of Cy_PenObject, so it stands outside the unnamed namespace and after the
// tables it names.
CY_IMPLEMENT_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_PenObject, kPenProps, kPenMethods, kPenConstants)

int32_t Cy_PenObject::get_width(Cy_Variant& out) const
{
    out.Set(int32_t(pen.GetWidth()));
    return 0;
}

int32_t Cy_PenObject::set_width(const Cy_Variant& value)
{
    // The dash lengths follow at once: width 3 on a dashdot pen gives 6, 3, 12, 3 with a total of
    // 24.
    pen.SetWidth(value.ToInt32());
    return 0;
}

int32_t Cy_PenObject::get_style(Cy_Variant& out) const
{
    out.Set(int32_t(pen.GetStyle()));
    return 0;
}

int32_t Cy_PenObject::set_style(const Cy_Variant& value)
{
    // The tag is tested on the dereferenced value, so that the choice below depends on the value
    // itself and not on a reference to it.
    const Cy_Variant& given = value.Deref();
    // "dashdot" gives 3. A text made of digits also takes the keyword path, not ToInt32.
    const int32_t style = given.GetTag() == CY_VT_STRING
                              ? g_Enum_PenStyle.ConvToValue(given.GetStringRaw().GetString(), CY_PS_SOLID)
                              : given.ToInt32();
    // Skipping an equal style loses nothing, because the pen's dash pattern already matches its
    // style. A number outside 1 to 7 is stored too and gets the one-on, one-off pattern.
    if (style != pen.GetStyle())
        pen.SetStyle(_Cy_PenStyle(style));
    return 0;
}

int32_t Cy_PenObject::get_join(Cy_Variant& out) const
{
    out.Set(int32_t(pen.GetJoin()));
    return 0;
}

int32_t Cy_PenObject::set_join(const Cy_Variant& value)
{
    pen.SetJoin(vg_line_join_e(value.ToInt32()));
    return 0;
}

int32_t Cy_PenObject::get_cap(Cy_Variant& out) const
{
    out.Set(int32_t(pen.GetCap()));
    return 0;
}

int32_t Cy_PenObject::set_cap(const Cy_Variant& value)
{
    pen.SetCap(vg_line_cap_e(value.ToInt32()));
    return 0;
}

int32_t Cy_PenObject::get_antialiasing(Cy_Variant& out) const
{
    // A stored 4 reads back as true, so the exact integer is not visible to scripts.
    out.SetBoolean(pen.GetAntiAliasing() ? 1 : 0);
    return 0;
}

int32_t Cy_PenObject::set_antialiasing(const Cy_Variant& value)
{
    pen.SetAntiAliasing(value.ToInt32());
    return 0;
}

int32_t Cy_PenObject::get_miterjoinlimit(Cy_Variant& out) const
{
    out.Set(int32_t(pen.GetMiterJoinLimit()));
    return 0;
}

int32_t Cy_PenObject::set_miterjoinlimit(const Cy_Variant& value)
{
    pen.SetMiterJoinLimit(value.ToInt32());
    return 0;
}

int32_t Cy_PenObject::method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set first, so that the early return below leaves false in the result.
    result.SetBoolean(0);
    Cy_Colorref color;
    // Any non-zero code, warnings included, goes back to the caller. The colour is read into a
    // local, so the pen keeps its old one in that case.
    if (const int32_t code = CyGraphicColorArguments(args, argc, color))
        return code;
    pen.SetColor(color);
    result.SetBoolean(1);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 60, "Pen", Cy_PenObject, 0, CY_CLASSGROUP_GRAPHICS)
