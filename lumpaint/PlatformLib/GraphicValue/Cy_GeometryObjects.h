// The script classes "Point", "Rect" and "Size": whole-pixel geometry that
// scripts hand to the painter and to path data, and that text measuring
// hands back. Each converts to its comma-separated text where a script
// needs it as a plain value.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

class Cy_PointObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_PointObject)
public:
    Cy_PointObject() = default;
    explicit Cy_PointObject(const Cy_Point& p) : point(p) {}
    ~Cy_PointObject() override = default;

    // "x,y"; 1.
    int ConvToValue(Cy_Variant& out) const override;

    Cy_Point point;
};

class Cy_RectObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_RectObject)
public:
    Cy_RectObject() = default;
    explicit Cy_RectObject(const Cy_Rect& r) : rect(r) {}
    ~Cy_RectObject() override = default;

    // "left,top,right,bottom"; 1.
    int ConvToValue(Cy_Variant& out) const override;

    // Width and height are right - left and bottom - top, negative for a
    // rectangle whose edges are out of order; setting them moves the right
    // or bottom edge.
    int32_t get_width(Cy_Variant& out) const;
    int32_t set_width(const Cy_Variant& value);
    int32_t get_height(Cy_Variant& out) const;
    int32_t set_height(const Cy_Variant& value);

    // Edges as set, never reordered.
    Cy_Rect rect;
};

class Cy_SizeObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_SizeObject)
public:
    Cy_SizeObject() = default;
    explicit Cy_SizeObject(const Cy_Size& s) : size(s) {}
    ~Cy_SizeObject() override = default;

    // "cx,cy"; 1.
    int ConvToValue(Cy_Variant& out) const override;

    Cy_Size size;
};

using Cy_PointObjectPtr = Cy_ObjectPtrT<Cy_PointObject>;
using Cy_RectObjectPtr = Cy_ObjectPtrT<Cy_RectObject>;
using Cy_SizeObjectPtr = Cy_ObjectPtrT<Cy_SizeObject>;
