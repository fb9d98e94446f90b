// The script classes "Point", "Rect" and "Size".
#include "lumcore/PlatformLib/GraphicValue/Cy_GeometryObjects.h"

#include <array>
#include <cstdio>

namespace {

// Gives scripts three integer value classes: a point, a rectangle and a size. Plain fields go
// through Put and Take, which convert between a variant and a 32-bit field and return 0 so that
// accessors fit on one line. A rectangle stores just its four edges; width and height are worked
// out from them on each read, and writing one moves the right or bottom edge. ConvToValue prints
// the fields as comma-separated decimals, in the order they are declared.
constexpr auto kPointProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_PointObject::get_x, &Cy_PointObject::set_x>("x", nullptr, 0, 3),
    CyGraphicPropRow<&Cy_PointObject::get_y, &Cy_PointObject::set_y>("y", nullptr, 0, 3),
});

constexpr auto kRectProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_RectObject::get_left, &Cy_RectObject::set_left>("left"),
    CyGraphicPropRow<&Cy_RectObject::get_top, &Cy_RectObject::set_top>("top"),
    CyGraphicPropRow<&Cy_RectObject::get_right, &Cy_RectObject::set_right>("right"),
    CyGraphicPropRow<&Cy_RectObject::get_bottom, &Cy_RectObject::set_bottom>("bottom"),
    CyGraphicPropRow<&Cy_RectObject::get_width, &Cy_RectObject::set_width>("width"),
    CyGraphicPropRow<&Cy_RectObject::get_height, &Cy_RectObject::set_height>("height"),
});

constexpr auto kSizeProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_SizeObject::get_cx, &Cy_SizeObject::set_cx>("cx", nullptr, 1),
    CyGraphicPropRow<&Cy_SizeObject::get_cy, &Cy_SizeObject::set_cy>("cy", nullptr, 1),
});

// An empty table needs the explicit zero-length array, since std::to_array cannot build one from
// an empty list. The three classes share it.
constexpr std::array<_MAP_OBJMETHOD_INFO, 0> kNoMethods{};

int32_t Put(Cy_Variant& out, int32_t value)
{
    out.Set(value);
    return 0;
}

// Takes the field by reference and overwrites it with no range check, so negative sizes and edges
// in reverse order are stored as given.
int32_t Take(int32_t& field, const Cy_Variant& value)
{
    field = value.ToInt32();
    return 0;
}

// Edge differences wrap as the 32-bit fields do.
int32_t Difference(int32_t high, int32_t low)
{
    // Unsigned arithmetic makes the wrap well defined where signed overflow would not be:
    // -2147483648 minus 1 gives 2147483647.
    return int32_t(uint32_t(high) - uint32_t(low));
}

// Undoes Difference even across a wrap, so a width that was set reads back unchanged: left
// 2147483647 plus width 1 puts right at -2147483648, and Difference of the two is 1 again.
int32_t Sum(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

int SetText(Cy_Variant& out, const char* text)
{
    out.Set(Cy_XString(text));
    return 1;
}

}  // namespace

CY_IMPLEMENT_GRAPHIC_VALUE(Cy_PointObject, kPointProps, kNoMethods)
CY_IMPLEMENT_GRAPHIC_VALUE(Cy_RectObject, kRectProps, kNoMethods)
CY_IMPLEMENT_GRAPHIC_VALUE(Cy_SizeObject, kSizeProps, kNoMethods)

// --- Point -----------------------------------------------------------------------

int Cy_PointObject::ConvToValue(Cy_Variant& out) const
{
    // The longest text is two numbers of 11 characters, a comma and the terminator, 24 bytes in
    // all.
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d", point.x, point.y);
    return SetText(out, text);
}

int32_t Cy_PointObject::get_x(Cy_Variant& out) const { return Put(out, point.x); }
int32_t Cy_PointObject::set_x(const Cy_Variant& value) { return Take(point.x, value); }
int32_t Cy_PointObject::get_y(Cy_Variant& out) const { return Put(out, point.y); }
int32_t Cy_PointObject::set_y(const Cy_Variant& value) { return Take(point.y, value); }

// --- Rect ------------------------------------------------------------------------

int Cy_RectObject::ConvToValue(Cy_Variant& out) const
{
    // Four numbers of 11 characters, three commas and the terminator need at most 48 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    return SetText(out, text);
}

int32_t Cy_RectObject::get_left(Cy_Variant& out) const { return Put(out, rect.left); }
int32_t Cy_RectObject::set_left(const Cy_Variant& value) { return Take(rect.left, value); }
int32_t Cy_RectObject::get_top(Cy_Variant& out) const { return Put(out, rect.top); }
int32_t Cy_RectObject::set_top(const Cy_Variant& value) { return Take(rect.top, value); }
int32_t Cy_RectObject::get_right(Cy_Variant& out) const { return Put(out, rect.right); }
int32_t Cy_RectObject::set_right(const Cy_Variant& value) { return Take(rect.right, value); }
int32_t Cy_RectObject::get_bottom(Cy_Variant& out) const { return Put(out, rect.bottom); }
int32_t Cy_RectObject::set_bottom(const Cy_Variant& value) { return Take(rect.bottom, value); }

// No 1 is added because right is exclusive: left 10 and right 35 give 25. Edges in reverse order
// give a negative width, as left 30 and right 10 give -20.
int32_t Cy_RectObject::get_width(Cy_Variant& out) const { return Put(out, Difference(rect.right, rect.left)); }

// Keeps left and moves right: with left 10, a width of 25 puts right at 35. The width itself is
// not remembered, so setting left to 20 afterwards leaves right at 35 and the width reads 15. Set
// left first when both change.
int32_t Cy_RectObject::set_width(const Cy_Variant& value)
{
    rect.right = Sum(rect.left, value.ToInt32());
    return 0;
}

int32_t Cy_RectObject::get_height(Cy_Variant& out) const { return Put(out, Difference(rect.bottom, rect.top)); }

// Works as set_width does, with top fixed and bottom moving.
int32_t Cy_RectObject::set_height(const Cy_Variant& value)
{
    rect.bottom = Sum(rect.top, value.ToInt32());
    return 0;
}

// --- Size ------------------------------------------------------------------------

int Cy_SizeObject::ConvToValue(Cy_Variant& out) const
{
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d", size.cx, size.cy);
    return SetText(out, text);
}

int32_t Cy_SizeObject::get_cx(Cy_Variant& out) const { return Put(out, size.cx); }
int32_t Cy_SizeObject::set_cx(const Cy_Variant& value) { return Take(size.cx, value); }
int32_t Cy_SizeObject::get_cy(Cy_Variant& out) const { return Put(out, size.cy); }
int32_t Cy_SizeObject::set_cy(const Cy_Variant& value) { return Take(size.cy, value); }
