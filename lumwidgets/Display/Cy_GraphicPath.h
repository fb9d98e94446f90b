// Cy_GraphicPath: the script class "GraphicPath", a vector figure drawn
// from path data (lines, curves, arcs and closed figures written as path
// text or handed over as a path-data object), each figure filled with the
// fill brush and stroked with the stroke pen over the component's own
// background, with its text on top. It clicks like a button: onclick on a
// press and release over it, with hover and press states for its looks
// (Cy_PushHoverStates.h).
//
// Unlike the shape, its stroke and fill are values of its own, not style
// properties: they are made with the component and a script reaches them
// through the getters to change their parts.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumwidgets/Display/Cy_PushHoverStates.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Brush;
class Cy_FillBrush;
class Cy_Gradations;
class Cy_Hatch;
class Cy_HatchPattern;
class Cy_PathData;
class Cy_Pen;
class Cy_Scalar;
class Cy_Stroke;
class Cy_StyleEnumInfo;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// The one unit of "miterjoinlimit": a plain number, the blank symbol.
extern Cy_UnitInfo g_Unit_GraphicPathMiterjoinlimit;

class Cy_GraphicPath : public Cy_Component, public Cy_PushHoverStates {
    CY_DECLARE_WIDGET_CLASS(Cy_GraphicPath, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GraphicPath();
    ~Cy_GraphicPath() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    void OnDestroy() override;
    // A container canvas in the parent's container at the component's
    // rectangle; null when none was made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int GetAccessibleRole(int child) override;

    // --- input (Cy_GraphicPathInput.cpp) ------------------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_GraphicPathPaint.cpp) ---------------------------------------------
    // 0 when it drew; -1 while initialising or without a painter.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);

    // --- values ------------------------------------------------------------------------
    // The object getters give the value itself; their setters load a
    // different text and redraw, an equal text changes nothing.
    int32_t get_strokepen(Cy_Variant& out);
    int32_t set_strokepen(const Cy_Variant& value);
    int32_t get_strokejoin(Cy_Variant& out);
    int32_t set_strokejoin(const Cy_Variant& value);
    int32_t get_strokecap(Cy_Variant& out);
    int32_t set_strokecap(const Cy_Variant& value);
    int32_t get_miterjoinlimit(Cy_Variant& out);
    int32_t set_miterjoinlimit(const Cy_Variant& value);
    int32_t get_fillbrush(Cy_Variant& out);
    int32_t set_fillbrush(const Cy_Variant& value);
    int32_t get_fillgradation(Cy_Variant& out);
    int32_t set_fillgradation(const Cy_Variant& value);
    int32_t get_fillhatch(Cy_Variant& out);
    int32_t set_fillhatch(const Cy_Variant& value);
    // A path-data object is copied in without a redraw request; anything
    // else is read as path text.
    int32_t get_data(Cy_Variant& out);
    int32_t set_data(const Cy_Variant& value);

    void GetPen(Cy_Pen& pen);
    // Leaves brush alone when no fill brush was given.
    void GetBrush(const Cy_Rect& rect, Cy_HatchPattern& pattern, Cy_Brush& brush);

    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    Cy_ObjectPtrT<Cy_PathData> data;
    Cy_ObjectPtrT<Cy_Stroke> strokePen;
    int32_t strokeJoin = 2;
    int32_t strokeCap = 0;
    Cy_ObjectPtrT<Cy_Scalar> miterJoinLimit;
    Cy_ObjectPtrT<Cy_FillBrush> fillBrush;
    Cy_ObjectPtrT<Cy_Gradations> fillGradation;
    Cy_ObjectPtrT<Cy_Hatch> fillHatch;

private:
    int32_t SetKeyword(int32_t& field, const Cy_StyleEnumInfo& table, int fallback, const Cy_Variant& value);
    void ReleaseValues();
};
