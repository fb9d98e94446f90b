// Cy_Step: the page-step indicator. A row of small step buttons, one per
// step, the current one marked (by the button image, else by a dot in the
// text colour), with an optional text beside, above or below the row. The
// user moves between steps by clicking a button or with the left and right
// arrows; scripts read and set the count and the index and step forward
// and back. A form makes one as its "stepcontrol" sub-control and keeps it
// in step with its layout through refreshStepInfo.
//
// Every change of the index goes through ChangeStepIndex:
//
//   1. the same index: no change;
//   2. canstepchange (pre, requested) may refuse: the index stays, and
//      onstepchanged does not fire;
//   3. otherwise the index moves and onstepchanged (pre, post) fires;
//   4. a differing index counts as a change even when refused, so callers
//      redraw and answer true.
//
// refreshStepInfo sets count and index without events or checks; the
// index may stand outside 0 .. count - 1, and then no button is marked.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_Painter;
class Cy_Variant;
class Cy_WinMsgEventInfo;

class Cy_Step : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Step, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Step();
    ~Cy_Step() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    void OnDestroy() override;
    int32_t OnSetRegion(Cy_Object* painter) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // --- input (Cy_StepInput.cpp) ---------------------------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The drag start, moves and drop carry the step under the pointer; the
    // component's drag handling does the rest.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- layout and painting (Cy_StepPaint.cpp) -------------------------------------------
    // 0 when it painted; -1 before creation, without a painter or with an
    // empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    // The fit rectangle measured with painter: 0.
    int32_t GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect) override;

    // --- the operations this class adds, in their fixed order ---------------------------
#define CY_STEP_STYLE_PROPERTIES(X)                                                                           \
    X(buttonimage) X(buttonsize) X(buttonborder) X(buttonbordertype) X(buttonbackground) X(buttongradation) \
    X(buttonalign) X(buttonpadding) X(buttonmargin)
#define CY_DECLARE_STEP_STYLE_ACCESSORS(name)    \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_STEP_STYLE_PROPERTIES(CY_DECLARE_STEP_STYLE_ACCESSORS)
#undef CY_DECLARE_STEP_STYLE_ACCESSORS
    virtual int32_t ReservedMethod1(void*, void*) { return 0; }
    virtual int32_t ReservedMethod2(void*, void*) { return 0; }

    // --- script natives -----------------------------------------------------------------
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_Step*>(this)->*Getter)(out);
    }
    int32_t get_stepcount(Cy_Variant& out);
    int32_t set_stepcount(const Cy_Variant& value);
    int32_t get_stepindex(Cy_Variant& out);
    int32_t set_stepindex(const Cy_Variant& value);
    int32_t get_steprotate(Cy_Variant& out);
    int32_t set_steprotate(const Cy_Variant& value);
    int32_t method_getStepCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stepIt(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_refreshStepInfo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCalcComponentFitSize(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The change rule (see the top): 1 when index differed from the
    // current one, whether or not canstepchange let it through.
    int ChangeStepIndex(int32_t index);
    // The index a step forward or back leads to.
    int32_t GetNextStepIndex(bool forward, bool rotate) const;
    // The step whose recorded button holds the point (component
    // coordinates, the last such button winning); the current index when
    // none does.
    int32_t HitTestStep(const Cy_Point& point) const;
    // The rectangle getCalcComponentFitSize answers, measured with painter.
    Cy_Rect CalcFitRect(Cy_Painter& painter);

    int32_t GetStepCount() const { return m_stepCount; }
    int32_t GetStepIndex() const { return m_stepIndex; }
    const std::vector<Cy_Rect>& GetStepRects() const { return m_stepRects; }
    int32_t GetPressedStep() const { return m_pressedStep; }
    int32_t GetReleasedStep() const { return m_releasedStep; }
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    Cy_StyleProperty buttonimage;
    Cy_StyleProperty buttonsize;
    Cy_StyleProperty buttonborder;
    Cy_StyleProperty buttonbordertype;
    Cy_StyleProperty buttonbackground;
    Cy_StyleProperty buttongradation;
    Cy_StyleProperty buttonalign;
    Cy_StyleProperty buttonpadding;
    Cy_StyleProperty buttonmargin;

    Cy_ObjectPtrT<Cy_EventObject> canstepchange;
    Cy_ObjectPtrT<Cy_EventObject> onstepchanged;

private:
    // What layout and painting resolve of the style (Cy_StepPaint.cpp).
    struct Look;
    Look Resolve(Cy_Painter& painter);
    void DrawSteps(Cy_Painter& painter, const Cy_Rect& area);
    // The step under the message's pointer, in component coordinates.
    int32_t HitOf(Cy_WinMsgEventInfo* info);
    static Cy_DragEventInfo* MakeDragInfo(Cy_Component& step, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // Fires event with a step mouse info over the message and index.
    int FireStepMouse(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* info, int32_t index);
    // Moves to index through the change rule and redraws on a change; 1
    // when the rule reported a change.
    int MoveTo(int32_t index);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);

    int32_t m_stepCount = 0;
    int32_t m_stepIndex = 0;
    int32_t m_stepRotate = 0;
    std::vector<Cy_Rect> m_stepRects;
    int32_t m_pressedStep = -1;
    int32_t m_releasedStep = -1;
};
