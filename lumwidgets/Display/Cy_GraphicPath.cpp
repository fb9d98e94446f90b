// Cy_GraphicPath's class object, its script rows, its construction and the
// accessors of its path and its stroke and fill values. Input is in
// Cy_GraphicPathInput.cpp, painting in Cy_GraphicPathPaint.cpp.
#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Display/Cy_DisplayRows.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Display/Cy_ShapeDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GraphicPath, Cy_Component, 0, 1)

Cy_UnitInfo g_Unit_GraphicPathMiterjoinlimit(1, " ", 0.0, 0.0, 0.0, 0);

namespace {

using namespace cy_widget_style_rows;

constexpr uint32_t kOwnRow = 0x2000;
constexpr int kBevel = 2, kFlat = 0;

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO OwnRow(const char* name, int32_t typeCode, const char* typeName, const char* defaultText,
                                   const char* help, CyRowValueTable values = nullptr)
{
    return Row<Getter, Setter>(name, kOwnRow, typeCode, typeName, defaultText, kCategoryStyle, help, 0, values);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_GraphicPath> {
    static const _MAP_OBJPROP_INFO properties[18];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_GraphicPath>::properties[18] = {
    cy_display_rows::kTextRow,
    cy_display_rows::kExprRow,
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, strokepen, 100, "Stroke", "1 solid black", "StrokePen Property", nullptr),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, strokejoin, 21, "Enum", "bevel", "StrokeJoin Property",
                    &g_Enum_StrokeJoin),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, strokecap, 21, "Enum", "flat", "StrokeCap Property", &g_Enum_StrokeCap),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, miterjoinlimit, 100, "Scalar", "3", "MiterJoinLimit Property",
                    &g_Unit_GraphicPathMiterjoinlimit),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, fillbrush, 100, "FillBrush", "", "FillBrush Property", nullptr),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, fillgradation, 100, "Gradations", "", "FillGradation Property", nullptr),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, fillhatch, 100, "Hatch", "", "FillHatch Property", nullptr),
    CY_ACCESSOR_ROW(OwnRow, Cy_GraphicPath, data, 100, "PathData", "", "pointlist Property", nullptr),
    CY_DISPLAY_CLICK_AND_DRAG_ROWS,
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_GraphicPath>::status[5] = {
    CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_GraphicPath>::pseudo[3] = {
    CY_PSEUDO_ROWS_MOUSE_DISABLE,
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_GraphicPath, Cy_Component, Cy_ScriptTable<Cy_GraphicPath>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_STATUS_MAP(Cy_GraphicPath, Cy_ScriptTable<Cy_GraphicPath>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_GraphicPath, Cy_ScriptTable<Cy_GraphicPath>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_GraphicPath::Cy_GraphicPath()
    : data(new Cy_PathData(this)), strokePen(new Cy_Stroke(this)), miterJoinLimit(new Cy_Scalar(this)),
      fillBrush(new Cy_FillBrush(this)), fillGradation(new Cy_Gradations(this)), fillHatch(new Cy_Hatch(this))
{
    if (strokePen)
        (void)strokePen->Load(Cy_XString("1 solid black"), Cy_XString(" "));
    if (miterJoinLimit)
        miterJoinLimit->Init(Cy_Variant(int32_t(3)));
}

Cy_GraphicPath::~Cy_GraphicPath()
{
    DestroyComponentCanvas(this);
    ReleaseValues();
    SetParentObject(nullptr);
}

void Cy_GraphicPath::ReleaseValues()
{
    data = nullptr;
    strokePen = nullptr;
    miterJoinLimit = nullptr;
    fillBrush = nullptr;
    fillGradation = nullptr;
    fillHatch = nullptr;
}

void Cy_GraphicPath::OnDestroy()
{
    ReleaseValues();
    Cy_Component::OnDestroy();
}

Cy_Canvas* Cy_GraphicPath::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateOwnCanvas(*this, owner, parentCanvas, form,
                             GetCanvasCreateFlag() & int(CY_CANVASFLAG_HIDDEN | CY_CANVASFLAG_DISABLED));
}

int Cy_GraphicPath::GetAccessibleRole(int)
{
    return kRoleDiagram;
}

int Cy_GraphicPath::IsDisabled() const
{
    return canvas ? !IsEnabled() : enable == 0;
}

// --- values --------------------------------------------------------------------------------

namespace {

int32_t GiveObject(Cy_Object* object, Cy_Variant& out)
{
    out.Clear();
    out.SetObject(object, 0);
    return 0;
}

int32_t GiveKeyword(const Cy_StyleEnumInfo& table, int value, Cy_Variant& out)
{
    out.Clear();
    const char* name = table.ConvToName(value);
    out = Cy_Variant(Cy_XString(name ? name : ""));
    return 0;
}

}  // namespace

#define CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS(name, field)                                        \
    int32_t Cy_GraphicPath::get_##name(Cy_Variant& out) { return GiveObject(field.Get(), out); } \
    int32_t Cy_GraphicPath::set_##name(const Cy_Variant& value)                                  \
    {                                                                                            \
        return cy_shape_draw::LoadIfChanged(*this, field.Get(), value);                          \
    }
CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS(strokepen, strokePen)
CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS(miterjoinlimit, miterJoinLimit)
CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS(fillbrush, fillBrush)
CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS(fillgradation, fillGradation)
CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS(fillhatch, fillHatch)
#undef CY_DEFINE_GRAPHICPATH_VALUE_ACCESSORS

int32_t Cy_GraphicPath::get_strokejoin(Cy_Variant& out)
{
    return GiveKeyword(g_Enum_StrokeJoin, strokeJoin, out);
}

int32_t Cy_GraphicPath::SetKeyword(int32_t& field, const Cy_StyleEnumInfo& table, int fallback,
                                   const Cy_Variant& value)
{
    field = table.ConvToValue(CyStyleVariantText(value).GetString(), fallback);
    Redraw(4);
    return 0;
}

int32_t Cy_GraphicPath::set_strokejoin(const Cy_Variant& value)
{
    return SetKeyword(strokeJoin, g_Enum_StrokeJoin, kBevel, value);
}

int32_t Cy_GraphicPath::get_strokecap(Cy_Variant& out)
{
    return GiveKeyword(g_Enum_StrokeCap, strokeCap, out);
}

int32_t Cy_GraphicPath::set_strokecap(const Cy_Variant& value)
{
    return SetKeyword(strokeCap, g_Enum_StrokeCap, kFlat, value);
}

int32_t Cy_GraphicPath::get_data(Cy_Variant& out)
{
    return GiveObject(data.Get(), out);
}

int32_t Cy_GraphicPath::set_data(const Cy_Variant& value)
{
    if (!data)
        return 0;
    if (auto* path = dynamic_cast<Cy_GraphicPathData*>(value.Deref().ToObject())) {
        data->SetPathObject(path);
        return 0;
    }
    return cy_shape_draw::LoadIfChanged(*this, data.Get(), value);
}
