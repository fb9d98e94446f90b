// The script class "Color": its four byte properties and setColor.
#include "lumcore/PlatformLib/Graphic/Cy_ColorObject.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <array>

namespace {

// Gives scripts a colour whose four channels can be read and written one at a time or replaced
// together by setColor. The two tables bind script names to the accessors and the method, and the
// macro further down receives both. Each path ends in the one color field: an accessor touches a
// single byte, while setColor stores numbers directly or hands a string to SetColorText.
constexpr auto kColorProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_ColorObject::get_r, &Cy_ColorObject::set_r>("r", "red"),
    CyGraphicPropRow<&Cy_ColorObject::get_g, &Cy_ColorObject::set_g>("g", "green"),
    CyGraphicPropRow<&Cy_ColorObject::get_b, &Cy_ColorObject::set_b>("b", "blue"),
    CyGraphicPropRow<&Cy_ColorObject::get_a, &Cy_ColorObject::set_a>("a", "alpha"),
});

constexpr auto kColorMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_ColorObject::method_setColor>(
        "setColor", "setColor(nRed, nGreen, nBlue[, nAlpha]\nsetColor(strColor))"),
});

// Keeps the low eight bits instead of clamping: 255 stays 255, 256 becomes 0, 300 becomes 44 and
// -1 becomes 255.
uint8_t LowByte(const Cy_Variant& value)
{
    return uint8_t(value.ToInt32());
}

}  // namespace

CY_IMPLEMENT_GRAPHIC_VALUE(Cy_ColorObject, kColorProps, kColorMethods)

int32_t Cy_ColorObject::get_r(Cy_Variant& out) const
{
    out.Set(int32_t(color.r));
    return 0;
}

int32_t Cy_ColorObject::set_r(const Cy_Variant& value)
{
    color.r = LowByte(value);
    return 0;
}

int32_t Cy_ColorObject::get_g(Cy_Variant& out) const
{
    out.Set(int32_t(color.g));
    return 0;
}

int32_t Cy_ColorObject::set_g(const Cy_Variant& value)
{
    color.g = LowByte(value);
    return 0;
}

int32_t Cy_ColorObject::get_b(Cy_Variant& out) const
{
    out.Set(int32_t(color.b));
    return 0;
}

int32_t Cy_ColorObject::set_b(const Cy_Variant& value)
{
    color.b = LowByte(value);
    return 0;
}

int32_t Cy_ColorObject::get_a(Cy_Variant& out) const
{
    out.Set(int32_t(color.a));
    return 0;
}

int32_t Cy_ColorObject::set_a(const Cy_Variant& value)
{
    color.a = LowByte(value);
    return 0;
}

// Parses into a local and writes the member only after a form has matched, so a text that fails
// leaves the current colour alone. Without '#', the order of the lookups decides a name known to
// several: named, then system, then user colours.
bool Cy_ColorObject::SetColorText(const Cy_XString& text)
{
    // The colour style value reads the same forms; system colour names take
    // the scheme's colour, so what a script stores is a colour that draws.
    Cy_Color parsed;
    if (text.GetString()[0] == '#') {
        if (!parsed.SetRGBAColor(text))
            return false;
    } else if (!parsed.SetNamedColor(text) && !parsed.SetSystemColor(text)) {
        const int user = g_Enum_UserColor.Find(text);
        if (user < 0)
            return false;
        // The table's number is split as 0xAARRGGBB: 0xFF102030 gives red 16, green 32, blue 48
        // and alpha 255.
        color.SetValue(static_cast<uint32_t>(g_Enum_UserColor.GetAt(user)->value));
        return true;
    }
    color = parsed.GetColorref();
    return true;
}

int32_t Cy_ColorObject::method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A string that cannot be read still returns 0 and shows only in this result; a wrong argument
    // count returns an error code.
    result.Set(int32_t(0));
    switch (argc) {
    case 1:
        result.Set(int32_t(SetColorText(args[0].ToString()) ? 1 : 0));
        return 0;
    case 3:
    case 4:
        color.r = LowByte(args[0]);
        color.g = LowByte(args[1]);
        color.b = LowByte(args[2]);
        // Three numbers give an opaque colour; an alpha set earlier does not survive.
        color.a = argc == 4 ? LowByte(args[3]) : 255;
        result.Set(int32_t(1));
        return 0;
    default:
        return CY_E_MORE_ARGUMENTS;
    }
}
