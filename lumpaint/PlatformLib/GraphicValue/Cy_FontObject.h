// Cy_FontObject: the script class "Font", a font description with an
// optional colour that scripts hand to the painter's text drawing.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"

class Cy_FontObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_FontObject)
public:
    Cy_FontObject() = default;
    ~Cy_FontObject() override = default;

    // Leaves the value untouched; 1.
    int ConvToValue(Cy_Variant& out) const override;

    // The colour object itself, shared with the font (null without one);
    // setting anything but a colour object answers 0x05000001 and changes
    // nothing.
    int32_t get_color(Cy_Variant& out) const;
    int32_t set_color(const Cy_Variant& value);
    // Style bits as booleans; a bit is set exactly when the value converts
    // to the integer 1.

    // setFont(name, size[, color]): result 1. A third argument that is no
    // colour object answers 0x05000001, with name and size already taken.
    int32_t method_setFont(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_VGFontInfo font;
    Cy_ColorObjectPtr color;

private:
    int32_t GetStyleBit(uint32_t bit, Cy_Variant& out) const;
    int32_t SetStyleBit(uint32_t bit, const Cy_Variant& value);
};

using Cy_FontObjectPtr = Cy_ObjectPtrT<Cy_FontObject>;
