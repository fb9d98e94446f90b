// Cy_ColorObject: the script class "Color", one colour that scripts build
// and hand to the painter, the fonts, brushes, pens and gradations.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

class Cy_ColorObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_ColorObject)
public:
    // Opaque black.
    Cy_ColorObject() = default;
    explicit Cy_ColorObject(const Cy_Colorref& c) : color(c) {}
    ~Cy_ColorObject() override = default;

    int32_t get_r(Cy_Variant& out) const;
    int32_t set_r(const Cy_Variant& value);
    int32_t get_g(Cy_Variant& out) const;
    int32_t set_g(const Cy_Variant& value);
    int32_t get_b(Cy_Variant& out) const;
    int32_t set_b(const Cy_Variant& value);
    int32_t get_a(Cy_Variant& out) const;
    int32_t set_a(const Cy_Variant& value);

    // setColor(red, green, blue[, alpha]) or setColor(text): the result is 1
    // when the colour was taken, 0 for a text of no colour form (the colour
    // is then unchanged).
    int32_t method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Takes a colour text: "#rrggbb", "#rrggbbaa", a colour name, a system
    // colour name (its colour in the default scheme) or a user colour name.
    // False, colour unchanged, for any other text.
    [[nodiscard]] bool SetColorText(const Cy_XString& text);

    Cy_Colorref color{0, 0, 0, 255};
};

using Cy_ColorObjectPtr = Cy_ObjectPtrT<Cy_ColorObject>;

// The colour of setColor's arguments, shared by brushes and pens: one
// colour object, or three or four integers (low byte each; alpha 255 when
// left out). 0, or the method's answer for arguments it cannot take.
[[nodiscard]] int32_t CyGraphicColorArguments(const Cy_Variant* args, int argc, Cy_Colorref& color);
