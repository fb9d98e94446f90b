// Cy_BrushObject: the script class "Brush", a fill that scripts set up and
// hand to the painter. A brush of gradient style fills with the gradient of
// the Gradation object last given to setGradation; the brush keeps that
// object alive for as long as it refers to its gradient.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GradientObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

class Cy_EnumInfo;

// "solid" 1, "hatch" 2, "gradient" 3, "texture" 4, "null" 5.
extern Cy_EnumInfo g_Enum_BrushStyle;

class Cy_BrushObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_BrushObject)
public:
    Cy_BrushObject() = default;
    ~Cy_BrushObject() override = default;

    // Read as a boolean, written as an integer.
    int32_t get_antialiasing(Cy_Variant& out) const;
    int32_t set_antialiasing(const Cy_Variant& value);
    // A text is read through the keywords (an unknown one is solid), any
    // other value as an integer.
    int32_t get_style(Cy_Variant& out) const;
    int32_t set_style(const Cy_Variant& value);

    // setColor(red, green, blue[, alpha]) or setColor(color): result 1.
    int32_t method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result);
    // setGradation(gradation): the brush fills with that object's gradient
    // (its style is left as it is); result 1.
    int32_t method_setGradation(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_Brush brush;
    // The object whose gradient brush refers to.
    Cy_GradientObjectPtr gradation;
};

using Cy_BrushObjectPtr = Cy_ObjectPtrT<Cy_BrushObject>;
