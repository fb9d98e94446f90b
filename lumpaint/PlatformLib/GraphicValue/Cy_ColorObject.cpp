// The script class "Color": its four byte properties and setColor.
#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorTexts.h"

#include <array>

namespace {

// Gives scripts a colour value whose channels can be read and written one by one or set together.
// The setters keep just the low byte of what they are given. setColor treats a single argument as
// text and hands three or four numbers to CyGraphicColorArguments, the reader that the Brush class
// also uses; there a single argument must be a Color object instead.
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

uint8_t LowByte(const Cy_Variant& value)
{
    // Values outside 0..255 wrap rather than clamp: 300 becomes 44 and -1 becomes 255.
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

bool Cy_ColorObject::SetColorText(const Cy_XString& text)
{
    // The style area reads the texts (see Cy_ColorTexts.h).
    const Cy_ColorTexts* texts = Cy_ColorTexts::Find();
    // Without a registered text reader the answer is false, which setColor reports as result 0.
    return texts && texts->ReadScriptColor(text, color);
}

int32_t Cy_ColorObject::method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    // A text that cannot be read is no script error: the return code stays 0 and result alone
    // tells failure.
    if (argc == 1 && args) {
        result.Set(int32_t(SetColorText(args[0].ToString()) ? 1 : 0));
        return 0;
    }
    // Checked here because the shared reader has its own one-argument form.
    if (argc != 3 && argc != 4)
        return CY_E_MORE_ARGUMENTS;
    // The member can be passed directly, since the reader assigns it only when it returns 0.
    if (const int32_t code = CyGraphicColorArguments(args, argc, color))
        return code;
    result.Set(int32_t(1));
    return 0;
}

int32_t CyGraphicColorArguments(const Cy_Variant* args, int argc, Cy_Colorref& color)
{
    // Covers callers that pass a count without an array; color is untouched on this and the other
    // error returns.
    if (!args)
        return CY_E_MORE_ARGUMENTS;
    switch (argc) {
    case 1:
        // A single argument of another class, a text included, gives CY_W_ARGUMENT_CLASS, whereas
        // a wrong count gives CY_E_MORE_ARGUMENTS.
        if (const Cy_ColorObject* given = CyGraphicArgument<Cy_ColorObject>(args[0])) {
            color = given->color;
            return 0;
        }
        return CY_W_ARGUMENT_CLASS;
    case 3:
    case 4:
        // Without a fourth argument the colour is opaque: (255, 128, 0) gets alpha 255. The
        // channels wrap to their low byte just as in the property setters.
        color = Cy_Colorref(uint8_t(args[0].ToInt32()), uint8_t(args[1].ToInt32()), uint8_t(args[2].ToInt32()),
                            argc == 4 ? uint8_t(args[3].ToInt32()) : 255);
        return 0;
    default:
        return CY_E_MORE_ARGUMENTS;
    }
}

CY_PUBLISH_CLASS(Platform, 61, "Color", Cy_ColorObject, 0, CY_CLASSGROUP_GRAPHICS)
