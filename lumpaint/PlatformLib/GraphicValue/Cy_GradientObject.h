// Cy_GradientObject: the script class "Gradation", a gradient with its
// colour stops that scripts build and hand to a brush.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

class Cy_EnumInfo;

// "none" 0, "linear" 1, "radial" 2, "conical" 3.
extern Cy_EnumInfo g_Enum_GradationStyle;

class Cy_GradientObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_GradientObject)
public:
    Cy_GradientObject() = default;
    ~Cy_GradientObject() override = default;

    // Leaves the value untouched; 1.
    int ConvToValue(Cy_Variant& out) const override;

    // The gradient type; a text is read through the keywords (an unknown
    // one is 0), any other value as an integer.
    int32_t get_style(Cy_Variant& out) const;
    int32_t set_style(const Cy_Variant& value);

    // addPeg(position, color): position in percent, clamped to 0..100; the
    // result is the new peg's index.
    int32_t method_addPeg(const Cy_Variant* args, int argc, Cy_Variant& result);
    // deletePeg(position): result 1 when a peg at that position went.
    int32_t method_deletePeg(const Cy_Variant* args, int argc, Cy_Variant& result);
    // deleteAllPeg(): result the number of pegs removed.
    int32_t method_deleteAllPeg(const Cy_Variant* args, int argc, Cy_Variant& result);
    // setStartEndPoint(startPoint, startColor, endPoint, endColor): taken
    // one after the other, so an argument of the wrong class stops the
    // method with the ones before it applied.
    int32_t method_setStartEndPoint(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_Gradient gradient;
};

using Cy_GradientObjectPtr = Cy_ObjectPtrT<Cy_GradientObject>;
