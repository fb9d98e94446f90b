// Cy_PenObject: the script class "Pen", a stroke that scripts set up and
// hand to the painter.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

class Cy_EnumInfo;

// "solid" 1, "dash" 2, "dashdot" 3, "dashdotdot" 4, "dot" 5, "null" 6,
// "custom" 7.
extern Cy_EnumInfo g_Enum_PenStyle;

class Cy_PenObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_PenObject)
public:
    Cy_PenObject() = default;
    ~Cy_PenObject() override = default;

    // Width and style rebuild the dash pattern. A style text is read
    // through the keywords (an unknown one is solid), any other value as an
    // integer. Join and cap are stored as given.
    int32_t get_width(Cy_Variant& out) const;
    int32_t set_width(const Cy_Variant& value);
    int32_t get_style(Cy_Variant& out) const;
    int32_t set_style(const Cy_Variant& value);
    int32_t get_join(Cy_Variant& out) const;
    int32_t set_join(const Cy_Variant& value);
    int32_t get_cap(Cy_Variant& out) const;
    int32_t set_cap(const Cy_Variant& value);
    // Read as a boolean, written as an integer.
    int32_t get_antialiasing(Cy_Variant& out) const;
    int32_t set_antialiasing(const Cy_Variant& value);
    int32_t get_miterjoinlimit(Cy_Variant& out) const;
    int32_t set_miterjoinlimit(const Cy_Variant& value);

    // setColor(red, green, blue[, alpha]) or setColor(color): result true.
    int32_t method_setColor(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_Pen pen;
};

using Cy_PenObjectPtr = Cy_ObjectPtrT<Cy_PenObject>;
