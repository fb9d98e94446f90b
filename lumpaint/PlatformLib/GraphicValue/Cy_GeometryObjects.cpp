// The script classes "Point", "Rect" and "Size".
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <cstdio>

namespace {

// Gives the three geometry values their script properties, their text form and their registration.
// The rows for stored fields are built at compile time from a member path, such as point and then
// x, and run through Put and Take, so these properties all go out as 32-bit integers and come in
// through ToInt32. A rectangle's width and height have no storage: they are worked out from the
// edges by Difference and Sum. The text forms are printed into a stack buffer and passed on by
// SetText.
int32_t Put(const int32_t& field, Cy_Variant& out)
{
    out.Set(field);
    return 0;
}

int32_t Take(int32_t& field, const Cy_Variant& value)
{
    field = value.ToInt32();
    return 0;
}

// A 32-bit field of a geometry value, read and written as a number.
template <auto Field>
constexpr CY_PROP_GETTER kRead = CyRead<&Put, Field>;
// Binds one field path to Take at compile time, so each row gets a setter of its own without a
// hand-written one.
template <auto Field>
constexpr CY_PROP_SETTER kWrite = CyWrite<&Take, Field>;

constexpr auto kPointProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<kRead<CyField<&Cy_PointObject::point, &Cy_Point::x>>,
                     kWrite<CyField<&Cy_PointObject::point, &Cy_Point::x>>>("x", nullptr, 0, 3),
    CyGraphicPropRow<kRead<CyField<&Cy_PointObject::point, &Cy_Point::y>>,
                     kWrite<CyField<&Cy_PointObject::point, &Cy_Point::y>>>("y", nullptr, 0, 3),
});

constexpr auto kRectProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<kRead<CyField<&Cy_RectObject::rect, &Cy_Rect::left>>,
                     kWrite<CyField<&Cy_RectObject::rect, &Cy_Rect::left>>>("left"),
    CyGraphicPropRow<kRead<CyField<&Cy_RectObject::rect, &Cy_Rect::top>>,
                     kWrite<CyField<&Cy_RectObject::rect, &Cy_Rect::top>>>("top"),
    CyGraphicPropRow<kRead<CyField<&Cy_RectObject::rect, &Cy_Rect::right>>,
                     kWrite<CyField<&Cy_RectObject::rect, &Cy_Rect::right>>>("right"),
    CyGraphicPropRow<kRead<CyField<&Cy_RectObject::rect, &Cy_Rect::bottom>>,
                     kWrite<CyField<&Cy_RectObject::rect, &Cy_Rect::bottom>>>("bottom"),
    CyGraphicPropRow<&Cy_RectObject::get_width, &Cy_RectObject::set_width>("width"),
    CyGraphicPropRow<&Cy_RectObject::get_height, &Cy_RectObject::set_height>("height"),
});

constexpr auto kSizeProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<kRead<CyField<&Cy_SizeObject::size, &Cy_Size::cx>>,
                     kWrite<CyField<&Cy_SizeObject::size, &Cy_Size::cx>>>("cx", nullptr, 1),
    CyGraphicPropRow<kRead<CyField<&Cy_SizeObject::size, &Cy_Size::cy>>,
                     kWrite<CyField<&Cy_SizeObject::size, &Cy_Size::cy>>>("cy", nullptr, 1),
});

// The array type is spelled out because std::to_array cannot build an array of no elements.
constexpr std::array<_MAP_OBJMETHOD_INFO, 0> kNoMethods{};

// Edge differences wrap as the 32-bit fields do.
int32_t Difference(int32_t high, int32_t low)
{
    // The subtraction is done unsigned because signed overflow is undefined. An edge at 2147483647
    // less one at -1 gives -2147483648.
    return int32_t(uint32_t(high) - uint32_t(low));
}

int32_t Sum(int32_t a, int32_t b)
{
    // Undoes Difference even across a wrap: left 2147483647 with width 1 puts right at
    // -2147483648, and Difference of the two is 1 again.
    return int32_t(uint32_t(a) + uint32_t(b));
}

// The 1 is the answer the ConvToValue methods pass on to their caller.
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
    // Two numbers of at most 11 characters, a comma and the terminator need 24 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d", point.x, point.y);
    return SetText(out, text);
}

// --- Rect ------------------------------------------------------------------------

int Cy_RectObject::ConvToValue(Cy_Variant& out) const
{
    // Four numbers of at most 11 characters, three commas and the terminator need 48 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    return SetText(out, text);
}

int32_t Cy_RectObject::get_width(Cy_Variant& out) const
{
    return Put(Difference(rect.right, rect.left), out);
}

int32_t Cy_RectObject::set_width(const Cy_Variant& value)
{
    // The left edge is the anchor: with left at 10, a width of -4 puts right at 6, and get_width
    // then answers -4.
    rect.right = Sum(rect.left, value.ToInt32());
    return 0;
}

int32_t Cy_RectObject::get_height(Cy_Variant& out) const
{
    return Put(Difference(rect.bottom, rect.top), out);
}

int32_t Cy_RectObject::set_height(const Cy_Variant& value)
{
    // The height is not remembered, so order matters: top 5 and height 20 give bottom 25, and
    // moving top to 10 afterwards leaves a height of 15.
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

CY_PUBLISH_CLASS(Platform, 56, "Rect", Cy_RectObject, 0x11, CY_CLASSGROUP_TEMPLATE)
CY_PUBLISH_CLASS(Platform, 57, "Size", Cy_SizeObject, 0x11, CY_CLASSGROUP_TEMPLATE)
CY_PUBLISH_CLASS(Platform, 58, "Point", Cy_PointObject, 0x11, CY_CLASSGROUP_GRAPHICS)
