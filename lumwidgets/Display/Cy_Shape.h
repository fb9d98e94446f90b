// Cy_Shape: the script class "Shape", a drawing component. It paints one
// figure over its background (a line, a triangle, a rectangle, a rounded
// rectangle, an ellipse or a pie) filled and stroked with its fill and
// stroke styles, with its text drawn over it, and reports clicks as a
// button does without ever looking pushed.
//
// The figure takes the whole client area; the padding only places the
// text. A figure is outlined when its pen is at least one pixel wide, and
// the outline lies inside the area: fills are inset by half the pen's
// width. A "line" (and "custom", which draws as one) is never filled.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Display/Cy_PushHoverStates.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Brush;
class Cy_Canvas;
class Cy_HatchPattern;
class Cy_Painter;
class Cy_Pen;
class Cy_Scalar;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// The figures, the line directions, the triangle directions and the
// clipping choices; the third value of each entry marks "custom" and
// "inside".
extern Cy_EnumInfo g_Enum_ShapeType;
extern Cy_EnumInfo g_Enum_ShapeLineType;
extern Cy_EnumInfo g_Enum_ShapeTriangleType;
extern Cy_StyledEnumInfo g_Enum_ShapeBound;

class Cy_Shape : public Cy_Component, public Cy_PushHoverStates {
    CY_DECLARE_WIDGET_CLASS(Cy_Shape, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int32_t {
        kLine = 16,
        kTriangle = 257,
        kRectangle = 258,
        kRoundRectangle = 259,
        kEllipse = 260,
        kPie = 261,
        kCustom = 4096,
    };
    enum : int32_t { kHorizontal = 16, kVertical = 17, kDescent = 18, kAscent = 19 };
    enum : int32_t { kTop = 0, kLeft = 1, kRight = 2, kBottom = 3 };
    enum : int32_t { kClip = 0, kNoClip = 1, kInside = 2 };

    Cy_Shape();
    ~Cy_Shape() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    void OnDestroy() override;
    // A container canvas in the parent's container at the shape's
    // rectangle, never cached nor a tab stop; null when none was made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int GetAccessibleRole(int child) override;

    // --- input (Cy_ShapeInput.cpp) ------------------------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_ShapePaint.cpp) ---------------------------------------------------
    // No clipping region with bound "noclip"; otherwise the client area
    // shaped by the border.
    int32_t OnSetRegion(Cy_Object* painter) override;
    // 0 when it painted; -1 before creation, without a painter or with an
    // empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);
#define CY_SHAPE_STYLE_PROPERTIES(X) \
    X(strokepen) X(strokejoin) X(strokecap) X(miterjoinlimit) X(fillbrush) X(fillgradation) X(fillhatch) X(bound)
#define CY_DECLARE_SHAPE_STYLE_ACCESSORS(name)   \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_SHAPE_STYLE_PROPERTIES(CY_DECLARE_SHAPE_STYLE_ACCESSORS)
#undef CY_DECLARE_SHAPE_STYLE_ACCESSORS

    // --- the figure's values ------------------------------------------------------------
    int32_t get_type(Cy_Variant& out);
    int32_t set_type(const Cy_Variant& value);
    int32_t get_linetype(Cy_Variant& out);
    int32_t set_linetype(const Cy_Variant& value);
    int32_t get_triangletype(Cy_Variant& out);
    int32_t set_triangletype(const Cy_Variant& value);
    // The Scalars themselves, so that script may change them; a setter
    // loads and redraws only when the text differs from the saved one.
    int32_t get_radiusx(Cy_Variant& out);
    int32_t set_radiusx(const Cy_Variant& value);
    int32_t get_radiusy(Cy_Variant& out);
    int32_t set_radiusy(const Cy_Variant& value);
    int32_t get_startangle(Cy_Variant& out);
    int32_t set_startangle(const Cy_Variant& value);
    int32_t get_endangle(Cy_Variant& out);
    int32_t set_endangle(const Cy_Variant& value);

    // The pen and brush of the figure over r (GetBrush sets nothing for a
    // line, nor without a fill brush).
    void GetPen(Cy_Pen& pen);
    void GetBrush(const Cy_Rect& r, Cy_HatchPattern& pattern, Cy_Brush& brush);
    void DrawLine(Cy_Painter& painter, const Cy_Rect& r, int lineType);
    void DrawTriangle(Cy_Painter& painter, const Cy_Rect& r, int triangleType);
    void DrawRect(Cy_Painter& painter, const Cy_Rect& r);
    void DrawRoundRect(Cy_Painter& painter, const Cy_Rect& r, int rx, int ry);
    void DrawEllipse(Cy_Painter& painter, const Cy_Rect& r);
    void DrawPie(Cy_Painter& painter, const Cy_Rect& r, int start, int end);

    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    int32_t figureType = kLine;
    int32_t lineType = kHorizontal;
    int32_t triangleType = kTop;
    Cy_ObjectPtrT<Cy_Scalar> radiusX, radiusY, startAngle, endAngle;

    Cy_StyleProperty strokepen;
    Cy_StyleProperty strokejoin;
    Cy_StyleProperty strokecap;
    Cy_StyleProperty miterjoinlimit;
    Cy_StyleProperty fillbrush;
    Cy_StyleProperty fillgradation;
    Cy_StyleProperty fillhatch;
    Cy_StyleProperty bound;

private:
    int32_t SetKeyword(int32_t& field, const Cy_EnumInfo& table, int fallback, const Cy_Variant& value);
    int32_t GiveKeyword(int32_t field, const Cy_EnumInfo& table, Cy_Variant& out);
};
