// The script class "Font": its properties and setFont.
#include "lumpaint/PlatformLib/GraphicValue/Cy_FontObject.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>

namespace {

// Gives a font value its script side: eight property rows and one method row, joined to the class
// by the implement macro and published as "Font". Name and size are read and written straight
// through the member fields, while the colour and the five style flags go through accessor
// functions. The flags share one integer, font.style, so the two style accessors take a bit as
// their first argument and each table row binds its own. setFont writes the same fields that the
// name, size and color rows expose, so both ways of setting a font end in the same state.
constexpr auto kFontMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_FontObject::method_setFont>("setFont", "setFont(strFontName, nFontSize[, clrColor])"),
});

}  // namespace

template <>
struct Cy_ScriptTable<Cy_FontObject> {
    static const _MAP_OBJPROP_INFO properties[8];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FontObject>::properties[8] = {
    CyGraphicPropRow<CyReadMember<CyField<&Cy_FontObject::font, &Cy_VGFontInfo::faceName>>,
                     CyWriteMember<CyField<&Cy_FontObject::font, &Cy_VGFontInfo::faceName>>>("name"),
    CyGraphicPropRow<CyReadMember<CyField<&Cy_FontObject::font, &Cy_VGFontInfo::size>>,
                     CyWriteMember<CyField<&Cy_FontObject::font, &Cy_VGFontInfo::size>>>("size", nullptr, 1),
    CyGraphicPropRow<&Cy_FontObject::get_color, &Cy_FontObject::set_color>("color"),
    CyGraphicPropRow<CyRead<&Cy_FontObject::GetStyleBit, Cy_VGFontInfo::kBold>,
                     CyWrite<&Cy_FontObject::SetStyleBit, Cy_VGFontInfo::kBold>>("bold"),
    CyGraphicPropRow<CyRead<&Cy_FontObject::GetStyleBit, Cy_VGFontInfo::kItalic>,
                     CyWrite<&Cy_FontObject::SetStyleBit, Cy_VGFontInfo::kItalic>>("italic"),
    CyGraphicPropRow<CyRead<&Cy_FontObject::GetStyleBit, Cy_VGFontInfo::kAntialias>,
                     CyWrite<&Cy_FontObject::SetStyleBit, Cy_VGFontInfo::kAntialias>>("antialias"),
    CyGraphicPropRow<CyRead<&Cy_FontObject::GetStyleBit, Cy_VGFontInfo::kUnderline>,
                     CyWrite<&Cy_FontObject::SetStyleBit, Cy_VGFontInfo::kUnderline>>("underline"),
    CyGraphicPropRow<CyRead<&Cy_FontObject::GetStyleBit, Cy_VGFontInfo::kStrikeout>,
                     CyWrite<&Cy_FontObject::SetStyleBit, Cy_VGFontInfo::kStrikeout>>("strike"),
};

CY_IMPLEMENT_GRAPHIC_VALUE(Cy_FontObject, Cy_ScriptTable<Cy_FontObject>::properties, kFontMethods)

int Cy_FontObject::ConvToValue(Cy_Variant&) const
{
    return 1;
}

int32_t Cy_FontObject::get_color(Cy_Variant& out) const
{
    // A font without a colour answers a script null, so a script can tell "no colour set" from a
    // colour object.
    if (color)
        out.SetObject(color.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_FontObject::set_color(const Cy_Variant& value)
{
    Cy_ColorObject* given = CyGraphicArgument<Cy_ColorObject>(value);
    if (!given)
        return CY_W_ARGUMENT_CLASS;
    color = given;
    return 0;
}

int32_t Cy_FontObject::GetStyleBit(uint32_t bit, Cy_Variant& out) const
{
    // The mask leaves the bit's own value, which need not be 1, so it is reduced to 1 or 0 first.
    out.SetBoolean((font.style & bit) ? 1 : 0);
    return 0;
}

int32_t Cy_FontObject::SetStyleBit(uint32_t bit, const Cy_Variant& value)
{
    // Values such as 2 or -1 clear the bit, just as 0 does. The other styles are kept: with style
    // 5 and bit 2, the value 1 gives 7 and the value 0 leaves 5.
    if (value.ToInt32() == 1)
        font.style |= bit;
    else
        font.style &= ~bit;
    return 0;
}

int32_t Cy_FontObject::method_setFont(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set before the checks, so each early return leaves 0; the 1 is written only when all given
    // arguments were taken.
    result.Set(int32_t(0));
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    font.faceName = args[0].ToString();
    font.size = args[1].ToInt32();
    // With two arguments the colour set earlier stays in place.
    if (argc >= 3) {
        Cy_ColorObject* given = CyGraphicArgument<Cy_ColorObject>(args[2]);
        if (!given)
            return CY_W_ARGUMENT_CLASS;
        color = given;
    }
    result.Set(int32_t(1));
    return 0;
}

CY_PUBLISH_CLASS(Platform, 63, "Font", Cy_FontObject, 0, CY_CLASSGROUP_GRAPHICS)
