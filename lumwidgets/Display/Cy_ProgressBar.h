// Cy_ProgressBar: the progress indicator. A rectangle showing how far an
// integer position has come between a minimum and a maximum, filled as one
// smooth bar, as a row of blocks or as a strip of a start image, repeated
// progress images and an end image, growing from the left ("forward") or
// from the right ("backward", and when no direction is set), with the text
// or the expression's value drawn over it. Forms create it from their
// definitions; the status bar, the spreadsheet export and the grid make it
// themselves and drive it through its exported accessors.
//
// The values keep 0 <= min <= pos <= max, blockgap >= 0, blocksize >= 1:
// min and max never go below 0 and each pushes the other bound and pos
// along, pos and stepIt stop at the nearer bound (set_pos then answers
// 0x8500010b). min equal to max is allowed and shows no bar.
//
// Its push state: 70 released ──press──▶ 71 ──pointer found outside──▶ 72,
// back to 71 when it returns, and 70 on release (onclick when the release
// lands over the bar). Hover: 81 outside, 80 inside.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/Display/Cy_PushHoverStates.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Border;
class Cy_BorderType;
class Cy_Canvas;
class Cy_Painter;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// How the bar is drawn: filled ("normal") or with its image ("image").
// Style sheets set both through the tables' style views.
extern Cy_StyledEnumInfo g_Enum_ProgressBarType;
// Which way the bar grows: "forward" or "backward".
extern Cy_StyledEnumInfo g_Enum_ProgressBarDirection;

class Cy_ProgressBar : public Cy_Component, public Cy_PushHoverStates {
    CY_DECLARE_WIDGET_CLASS(Cy_ProgressBar, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t { kAuxInitial = 90 };
    // What set_pos answers when it had to stop at a bound.
    static constexpr int32_t kClamped = static_cast<int32_t>(0x8500010b);

    Cy_ProgressBar();
    ~Cy_ProgressBar() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    void OnDestroy() override;
    // A container canvas in the parent's container at the bar's rectangle,
    // taking the focus; null when none could be made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int GetAccessibleRole(int child) override;

    // --- input and change hooks (Cy_ProgressBarInput.cpp) --------------------------------
    int32_t onchange_focus(void* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_ProgressBarPaint.cpp) ---------------------------------------------
    // 0 when it painted; -1 before creation, without a painter or with an
    // empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);
    virtual int32_t OnAuxStateChange(void* info);
#define CY_PROGRESSBAR_STYLE_PROPERTIES(X) \
    X(bartype) X(smooth) X(direction) X(barcolor) X(bargradation) X(startimage) X(endimage) X(progressimage)
#define CY_DECLARE_PROGRESSBAR_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out);     \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_PROGRESSBAR_STYLE_PROPERTIES(CY_DECLARE_PROGRESSBAR_STYLE_ACCESSORS)
#undef CY_DECLARE_PROGRESSBAR_STYLE_ACCESSORS

    // --- the values: exported, other libraries drive the bar through them ---------------
    // A property row's getter over a (non-const) native of this class or
    // of its base.
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_ProgressBar*>(this)->*Getter)(out);
    }
    int32_t get_min(Cy_Variant& out);
    int32_t set_min(const Cy_Variant& value);
    int32_t get_max(Cy_Variant& out);
    int32_t set_max(const Cy_Variant& value);
    int32_t get_pos(Cy_Variant& out);
    // 0, or kClamped when the value lay outside [min, max].
    int32_t set_pos(const Cy_Variant& value);
    int32_t get_step(Cy_Variant& out);
    int32_t set_step(const Cy_Variant& value);
    int32_t get_blockgap(Cy_Variant& out);
    int32_t set_blockgap(const Cy_Variant& value);
    int32_t get_blocksize(Cy_Variant& out);
    int32_t set_blocksize(const Cy_Variant& value);
    // pos + step, stopped at the bounds; arguments are ignored.
    int32_t method_stepIt(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t GetMin() const { return m_min; }
    int32_t GetMax() const { return m_max; }
    int32_t GetPos() const { return m_pos; }

    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    int16_t auxStatus = kAuxInitial, previousAuxStatus = kAuxInitial;

    Cy_StyleProperty bartype;
    Cy_StyleProperty smooth;
    Cy_StyleProperty direction;
    Cy_StyleProperty barcolor;
    Cy_StyleProperty bargradation;
    Cy_StyleProperty startimage;
    Cy_StyleProperty endimage;
    Cy_StyleProperty progressimage;

private:
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The filled length over an area width, 0 when nothing is to be drawn.
    int BarLength(int width) const;
    // 1 when the bar grows from the left.
    int GrowsForward();
    void DrawNormalBar(Cy_Painter& painter, const Cy_Rect& area, Cy_Border* border, Cy_BorderType* borderType);
    void DrawImageBar(Cy_Painter& painter, const Cy_Rect& area, Cy_Border* border, Cy_BorderType* borderType);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);

    int32_t m_min = 0;
    int32_t m_max = 100;
    int32_t m_pos = 0;
    int32_t m_step = 1;
    int32_t m_blockgap = 2;
    int32_t m_blocksize = 15;
};
