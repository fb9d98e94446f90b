// The script class "Font": its properties and setFont.
#include "lumcore/PlatformLib/GraphicValue/Cy_FontObject.h"

#include <array>

namespace {

// Exposes a font to scripts as a face name, a size, an optional colour object and five on/off
// styles. Name, size and styles live in the font field, where the styles share one bit mask that
// GetStyleBit and SetStyleBit read and change for the five accessor pairs. The colour is a
// separate object that may be absent. setFont stores name, size and, if given, colour in one call,
// and leaves the style bits as they are.
constexpr auto kFontProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_FontObject::get_name, &Cy_FontObject::set_name>("name"),
    CyGraphicPropRow<&Cy_FontObject::get_size, &Cy_FontObject::set_size>("size", nullptr, 1),
    CyGraphicPropRow<&Cy_FontObject::get_color, &Cy_FontObject::set_color>("color"),
    CyGraphicPropRow<&Cy_FontObject::get_bold, &Cy_FontObject::set_bold>("bold"),
    CyGraphicPropRow<&Cy_FontObject::get_italic, &Cy_FontObject::set_italic>("italic"),
    CyGraphicPropRow<&Cy_FontObject::get_antialias, &Cy_FontObject::set_antialias>("antialias"),
    CyGraphicPropRow<&Cy_FontObject::get_underline, &Cy_FontObject::set_underline>("underline"),
    CyGraphicPropRow<&Cy_FontObject::get_strike, &Cy_FontObject::set_strike>("strike"),
});

constexpr auto kFontMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_FontObject::method_setFont>("setFont", "setFont(strFontName, nFontSize[, clrColor])"),
});

}  // namespace

CY_IMPLEMENT_GRAPHIC_VALUE(Cy_FontObject, kFontProps, kFontMethods)

int Cy_FontObject::ConvToValue(Cy_Variant&) const
{
    // Returns 1 as the point, rectangle and size classes do, but leaves the variant untouched, so
    // no text is produced for a font.
    return 1;
}

int32_t Cy_FontObject::get_name(Cy_Variant& out) const
{
    out.Set(font.faceName);
    return 0;
}

int32_t Cy_FontObject::set_name(const Cy_Variant& value)
{
    font.faceName = value.ToString();
    return 0;
}

int32_t Cy_FontObject::get_size(Cy_Variant& out) const
{
    out.Set(font.size);
    return 0;
}

int32_t Cy_FontObject::set_size(const Cy_Variant& value)
{
    font.size = value.ToInt32();
    return 0;
}

int32_t Cy_FontObject::get_color(Cy_Variant& out) const
{
    // A font that has no colour object reads as null, which lets a script tell it from one whose
    // colour is set.
    if (color)
        out.SetObject(color.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_FontObject::set_color(const Cy_Variant& value)
{
    // The argument is checked before the member is assigned, so a value that yields no
    // Cy_ColorObject keeps the previous colour and returns CY_W_ARGUMENT_CLASS.
    Cy_ColorObject* given = CyGraphicArgument<Cy_ColorObject>(value);
    if (!given)
        return CY_W_ARGUMENT_CLASS;
    color = given;
    return 0;
}

int32_t Cy_FontObject::GetStyleBit(uint32_t bit, Cy_Variant& out) const
{
    // The masked value is the bit itself, not 1, for any bit above the lowest, so it is reduced to
    // 1 or 0 first.
    out.SetBoolean((font.style & bit) ? 1 : 0);
    return 0;
}

// Only a value that converts to exactly 1 switches the style on; 0, 2 and -1 all clear it. The
// other bits of the mask are kept either way.
int32_t Cy_FontObject::SetStyleBit(uint32_t bit, const Cy_Variant& value)
{
    if (value.ToInt32() == 1)
        font.style |= bit;
    else
        font.style &= ~bit;
    return 0;
}

int32_t Cy_FontObject::get_bold(Cy_Variant& out) const { return GetStyleBit(Cy_VGFontInfo::kBold, out); }
int32_t Cy_FontObject::set_bold(const Cy_Variant& value) { return SetStyleBit(Cy_VGFontInfo::kBold, value); }
int32_t Cy_FontObject::get_italic(Cy_Variant& out) const { return GetStyleBit(Cy_VGFontInfo::kItalic, out); }
int32_t Cy_FontObject::set_italic(const Cy_Variant& value) { return SetStyleBit(Cy_VGFontInfo::kItalic, value); }
int32_t Cy_FontObject::get_antialias(Cy_Variant& out) const
{
    return GetStyleBit(Cy_VGFontInfo::kAntialias, out);
}
int32_t Cy_FontObject::set_antialias(const Cy_Variant& value)
{
    return SetStyleBit(Cy_VGFontInfo::kAntialias, value);
}
int32_t Cy_FontObject::get_underline(Cy_Variant& out) const
{
    return GetStyleBit(Cy_VGFontInfo::kUnderline, out);
}
int32_t Cy_FontObject::set_underline(const Cy_Variant& value)
{
    return SetStyleBit(Cy_VGFontInfo::kUnderline, value);
}
int32_t Cy_FontObject::get_strike(Cy_Variant& out) const { return GetStyleBit(Cy_VGFontInfo::kStrikeout, out); }
int32_t Cy_FontObject::set_strike(const Cy_Variant& value) { return SetStyleBit(Cy_VGFontInfo::kStrikeout, value); }

int32_t Cy_FontObject::method_setFont(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The result stays 0 on each early return and becomes 1 only after the last given argument has
    // been stored.
    result.Set(int32_t(0));
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    font.faceName = args[0].ToString();
    font.size = args[1].ToInt32();
    // With two arguments the current colour is kept; arguments after the third are ignored.
    if (argc >= 3) {
        Cy_ColorObject* given = CyGraphicArgument<Cy_ColorObject>(args[2]);
        if (!given)
            return CY_W_ARGUMENT_CLASS;
        color = given;
    }
    result.Set(int32_t(1));
    return 0;
}
