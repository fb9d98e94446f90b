// Cy_Shape's class object, its keyword tables, its script rows, its
// construction and the accessors of its values and style holders. Input is
// in Cy_ShapeInput.cpp, painting in Cy_ShapePaint.cpp.
#include "lumwidgets/Display/Cy_Shape.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Display/Cy_DisplayRows.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Display/Cy_ShapeDraw.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

// Ties script names to the shape's state: a property row pairs a name with a getter and a setter,
// and these reach one of three kinds of storage. Keywords are plain integers translated through
// the enum tables, radii and angles are Scalar objects made in the constructor, and strokes, fills
// and the bound sit in style holders reached through GetHeld and SetHeld. The setters also ask for
// the repaint, so code that writes a field directly must do that itself. A new Scalar or holder
// has to be added to its row, its accessors and OnDestroy together.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Shape, Cy_Component, 0, 1)

Cy_EnumInfo g_Enum_ShapeType(7, "line", 16, 0, "triangle", 257, 0, "rectangle", 258, 0, "roundrectangle", 259, 0,
                             "ellipse", 260, 0, "pie", 261, 0, "custom", 4096, 1);
// The leading number counts the name/value/mark triples that follow and must grow with them. The
// values repeat kHorizontal to kAscent in the header, so "descent" is stored as 18; change both
// sides together.
Cy_EnumInfo g_Enum_ShapeLineType(4, "horizontal", 16, 0, "vertical", 17, 0, "descent", 18, 0, "ascent", 19, 0);
Cy_EnumInfo g_Enum_ShapeTriangleType(4, "top", 0, 0, "left", 1, 0, "right", 2, 0, "bottom", 3, 0);
// Serves the property row only; get_bound and set_bound read kBoundKeywords below, so a keyword
// added to one table must be added to the other with the same value.
Cy_StyledEnumInfo g_Enum_ShapeBound(3, "clip", 0, 0, "noclip", 1, 0, "inside", 2, 1);

namespace {

using namespace cy_widget_style_rows;
using namespace cy_shape_draw;

constexpr uint32_t kValueRow = 0x2000;
// The bound keywords as the style value reads them.
const Cy_StyleEnumInfo kBoundKeywords{{"clip", 0, 0}, {"noclip", 1, 0}, {"inside", 2, 1}};

// The accessors are template arguments, which keeps them compile-time constants and lets the whole
// property table be constexpr. Keyword rows pass their enum table as values; the Scalar rows pass
// null.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO ValueRow(const char* name, int32_t typeCode, const char* defaultText, const char* help,
                                     CyRowValueTable values = nullptr)
{
    return Row<Getter, Setter>(name, kValueRow, typeCode, "", defaultText, kCategoryText, help, 0, values);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Shape> {
    // The bound is fixed: one row too many fails to compile, while one too few leaves a zeroed row
    // at the end without a warning. Nineteen rows are written out in the definition, which leaves
    // eight for the click-and-drag macro.
    static const _MAP_OBJPROP_INFO properties[27];
    // Not const, unlike the properties, because this table and the pseudo table are reordered at
    // run time.
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

// The default texts repeat starting values that are set elsewhere: "line" matches figureType's
// initialiser, and "5", "0" and "90" match the constructor's Scalars. Changing a default means
// changing both places. displaytext has no setter in its row, so it is read-only here.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Shape>::properties[27] = {
    cy_display_rows::kTextRow,
    cy_display_rows::kExprRow,
    Row<&Cy_Component::get_displaytext>("displaytext", 0x60, 28, "", "", kCategoryText, "DisplayText Property", 1),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, type, 21, "line", "Type Property", &g_Enum_ShapeType),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, strokepen, 100, "Stroke", "", "StrokePen Property", 0, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, strokejoin, 21, "Enum", "bevel", "StrokeJoin Property", 0,
                    &g_Enum_StrokeJoin),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, strokecap, 21, "Enum", "flat", "StrokeCap Property", 0,
                    &g_Enum_StrokeCap),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, miterjoinlimit, 100, "Scalar", "3", "MiterJoinLimit Property", 0,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, fillbrush, 100, "FillBrush", "", "FillBrush Property", 0, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, fillgradation, 100, "Gradations", "", "FillGradation Property", 0,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, fillhatch, 100, "Hatch", "", "FillHatch Property", 0, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Shape, bound, 21, "Enum", "clip", "Bound Property", 0, &g_Enum_ShapeBound),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, linetype, 21, "horizontal", "LineType Property", &g_Enum_ShapeLineType),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, triangletype, 21, "top", "TriangleType Property", &g_Enum_ShapeTriangleType),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, radiusx, 100, "5", "radiusx Property", nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, radiusy, 100, "5", "radiusy Property", nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, startangle, 100, "0", "Startangle Property", nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Shape, endangle, 100, "90", "Endangle Property", nullptr),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kStyleRow | 0x80, 100, "LineType", "", kCategoryStyle, "FocusBorder Property", 0),
    CY_DISPLAY_CLICK_AND_DRAG_ROWS,
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Shape>::status[5] = {
    CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Shape>::pseudo[3] = {
    CY_PSEUDO_ROWS_MOUSE_DISABLE,
};

// The empty span means that the class adds no script methods of its own, only properties.
CY_IMPLEMENT_MEMBER_MAPS(Cy_Shape, Cy_Component, Cy_ScriptTable<Cy_Shape>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_STATUS_MAP(Cy_Shape, Cy_ScriptTable<Cy_Shape>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Shape, Cy_ScriptTable<Cy_Shape>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

namespace {

// Runs inside the constructor's initialiser list, when the Cy_Component base is complete but the
// style holders, declared after the Scalars, are not. It may pass the owner on but must not touch
// those holders.
Cy_Scalar* NewScalar(Cy_Shape* owner, int value)
{
    auto* scalar = new Cy_Scalar(owner);
    scalar->Init(Cy_Variant(int32_t(value)));
    return scalar;
}

}  // namespace

Cy_Shape::Cy_Shape()
    : radiusX(NewScalar(this, 5)), radiusY(NewScalar(this, 5)), startAngle(NewScalar(this, 0)),
      endAngle(NewScalar(this, 90))
{
}

// The canvas goes first, while the shape's values and parent are still in place, and the parent
// link is cut last. Inside a destructor the OnDestroy call resolves to this class's version, never
// to one of a derived class. It also runs after any earlier OnDestroy call, so that method must
// bear being repeated.
Cy_Shape::~Cy_Shape()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

void Cy_Shape::OnDestroy()
{
    // The list holds addresses, so the holders themselves are destroyed and not copies of them.
    for (Cy_StyleProperty* holder :
         {&strokepen, &strokejoin, &strokecap, &miterjoinlimit, &fillbrush, &fillgradation, &fillhatch, &bound})
        holder->Destroy();
    // Drops the shape's references. From here on the radius and angle getters pass a null pointer
    // to SetObject.
    for (Cy_ObjectPtrT<Cy_Scalar>* scalar : {&radiusX, &radiusY, &startAngle, &endAngle})
        *scalar = nullptr;
    // The base comes last, so the shape's own values are released before the component's.
    Cy_Component::OnDestroy();
}

Cy_Canvas* Cy_Shape::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    // Never cached, never a tab stop.
    return CyCreateOwnCanvas(*this, owner, parentCanvas, form,
                             GetCanvasCreateFlag() & ~int(CY_CANVASFLAG_BITMAPCACHE | CY_CANVASFLAG_TABSTOP));
}

int Cy_Shape::GetAccessibleRole(int)
{
    // The child index is ignored: the same role answers for the shape and for any child asked
    // about.
    return kRoleDiagram;
}

// --- the figure's values -------------------------------------------------------------------

int32_t Cy_Shape::GiveKeyword(int32_t field, const Cy_EnumInfo& table, Cy_Variant& out)
{
    // Turns the stored number back into its keyword: 258 in figureType comes out as "rectangle".
    out.Clear();
    out = Cy_Variant(table.ConvToName(field));
    return 0;
}

// Stores the number of the given keyword, with fallback as the value for text the table doesn't
// know: "pie" sets figureType to 261, an unknown word sets it to kLine. The result is 0 either
// way, so the caller can't tell a fallback from a match.
int32_t Cy_Shape::SetKeyword(int32_t& field, const Cy_EnumInfo& table, int fallback, const Cy_Variant& value)
{
    field = table.ConvToValue(value.Deref().ToString().GetString(), fallback);
    // Repaints even when the number stays the same, unlike the Scalar setters, which compare
    // first.
    Redraw(4);
    return 0;
}

int32_t Cy_Shape::get_type(Cy_Variant& out) { return GiveKeyword(figureType, g_Enum_ShapeType, out); }
int32_t Cy_Shape::set_type(const Cy_Variant& value) { return SetKeyword(figureType, g_Enum_ShapeType, kLine, value); }
int32_t Cy_Shape::get_linetype(Cy_Variant& out) { return GiveKeyword(lineType, g_Enum_ShapeLineType, out); }
int32_t Cy_Shape::set_linetype(const Cy_Variant& value)
{
    return SetKeyword(lineType, g_Enum_ShapeLineType, kHorizontal, value);
}
int32_t Cy_Shape::get_triangletype(Cy_Variant& out)
{
    return GiveKeyword(triangleType, g_Enum_ShapeTriangleType, out);
}
// The fallback kTop is 0 and also the field's initial value, so an unknown direction puts the
// triangle back to its starting one.
int32_t Cy_Shape::set_triangletype(const Cy_Variant& value)
{
    return SetKeyword(triangleType, g_Enum_ShapeTriangleType, kTop, value);
}

// Takes the name twice because the script name is all lower case and the field is not: radiusx
// goes with radiusX. The getter hands out the live object, so a change made through it bypasses
// the setter and its comparison.
#define CY_DEFINE_SHAPE_SCALAR_ACCESSORS(name, field)                                                   \
    int32_t Cy_Shape::get_##name(Cy_Variant& out)                                                      \
    {                                                                                                  \
        out.Clear();                                                                                   \
        out.SetObject(field.Get(), 0);                                                                 \
        return 0;                                                                                      \
    }                                                                                                  \
    int32_t Cy_Shape::set_##name(const Cy_Variant& value)                                              \
    {                                                                                                  \
        return LoadIfChanged(*this, field.Get(), value);                                               \
    }
// All four fields have the same type, so a name paired with the wrong field would still compile;
// check each pair by eye.
CY_DEFINE_SHAPE_SCALAR_ACCESSORS(radiusx, radiusX)
CY_DEFINE_SHAPE_SCALAR_ACCESSORS(radiusy, radiusY)
CY_DEFINE_SHAPE_SCALAR_ACCESSORS(startangle, startAngle)
CY_DEFINE_SHAPE_SCALAR_ACCESSORS(endangle, endAngle)
#undef CY_DEFINE_SHAPE_SCALAR_ACCESSORS

// --- style holders -------------------------------------------------------------------------
// Joins, caps and the bound change only how the figure is cut or ended
// (kind 1); the others change what it is made of (kind 4).

#define CY_DEFINE_SHAPE_STYLE_ACCESSORS(name, redraw, Value, ...)                                   \
    int32_t Cy_Shape::get_##name(Cy_Variant& out)                                                   \
    {                                                                                               \
        return GetHeld<Value>(*this, name, out __VA_OPT__(, ) __VA_ARGS__);                         \
    }                                                                                               \
    int32_t Cy_Shape::set_##name(const Cy_Variant& value)                                           \
    {                                                                                               \
        return SetHeld<Value>(*this, name, value, redraw __VA_OPT__(, ) __VA_ARGS__);               \
    }
CY_DEFINE_SHAPE_STYLE_ACCESSORS(strokepen, 4, Cy_Stroke)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(strokejoin, 1, Cy_Enum, &g_Enum_StrokeJoin)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(strokecap, 1, Cy_Enum, &g_Enum_StrokeCap)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(miterjoinlimit, 4, Cy_Scalar)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(fillbrush, 4, Cy_FillBrush)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(fillgradation, 4, Cy_Gradations)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(fillhatch, 4, Cy_Hatch)
CY_DEFINE_SHAPE_STYLE_ACCESSORS(bound, 1, Cy_Enum, &kBoundKeywords)
#undef CY_DEFINE_SHAPE_STYLE_ACCESSORS
