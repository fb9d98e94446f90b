// Cy_ScrollBar: the scroll bar component, a container component, on forms ("ScrollBar",
// "HScrollBar", "VScrollBar") and as the non-client bars of the scrolling
// containers. It is five button sub-controls along a shaft: the decrement
// and increment buttons at the ends, the track bar (the thumb) in the
// shaft, and two optional sub-step buttons inside the shaft's ends. It
// keeps a range (min, max), a position within it, line and page steps and
// the size of the visible part, turns presses, held presses and drags into
// position changes and reports each through "onscroll" with one reused
// Cy_ScrollEventInfo whose type says what happened.
//
// Owners drive it through SetScrollInfo / GetScrollInfo, ResetTrackBar and
// SetDirection. The bar has no keyboard scrolling of its own. Its
// sub-controls are instances of the library's Button class.
//
// The three status pairs and their transitions:
//
//   push   70 released ──press on the bar──▶ 71 pressed ──pointer leaves──▶ 72
//          ▲                                   │  ▲                           │
//          └───────────── release ─────────────┘  └──── pointer returns ──────┘
//   hover  80 pointer over the bar, 81 outside
//   track  90 idle ──track bar pressed──▶ 91 dragging ──release──▶ 92 ──▶ 90
//                                          └── capture lost / disabled ──▶ 90
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_ScrollBarLayout.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_MouseEventInfo;

// The status words of the bar's three pairs.
enum : int16_t {
    CY_SCROLLBAR_RELEASED = 70,
    CY_SCROLLBAR_PRESSED = 71,
    CY_SCROLLBAR_PRESSED_OUTSIDE = 72,
    CY_SCROLLBAR_HOVER_IN = 80,
    CY_SCROLLBAR_HOVER_OUT = 81,
    CY_SCROLLBAR_TRACK_IDLE = 90,
    CY_SCROLLBAR_TRACK_DRAGGING = 91,
    CY_SCROLLBAR_TRACK_ENDING = 92,
};

// The bar's directions.
enum : int32_t {
    CY_SCROLLBAR_VERT = 0,
    CY_SCROLLBAR_HORZ = 1,
};

class Cy_ScrollBar : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_ScrollBar, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ScrollBar();
    ~Cy_ScrollBar() override;

    // --- one step each: 0 handled, -1 on a disabled bar -------------------------
    int32_t ClickUp(Cy_MouseEventInfo* info);
    int32_t ClickDown(Cy_MouseEventInfo* info);
    int32_t ClickPageUp(Cy_MouseEventInfo* info);
    int32_t ClickPageDown(Cy_MouseEventInfo* info);
    // A page towards the pointer; also -1 without an event info, 0 without
    // change when the pointer is outside the bar or there is no track bar.
    int32_t ClickShaft(Cy_MouseEventInfo* info);
    int32_t ClickSubUp(Cy_MouseEventInfo* info);
    int32_t ClickSubDown(Cy_MouseEventInfo* info);

    // --- the track bar ---------------------------------------------------------------
    // Places the track bar in the stored shaft for the range and position; 1.
    // The rectangle of the second form is not used.
    int32_t ResetTrackBar();
    int32_t ResetTrackBar(Cy_Rect& unused);
    // Moves the track bar to rect, shifted into shaft; 1.
    int32_t MoveTrackBar(Cy_Rect& rect, Cy_Rect& shaft);
    // While a drag runs (1), the track bar's rectangle and the drag anchor;
    // 0 otherwise. Taken before the track bar is placed anew, so that
    // ResetPushPos can keep the pointer on the same spot of the thumb.
    int32_t CheckPushPos(Cy_Rect& rect, Cy_Point& anchor);
    int32_t ResetPushPos(Cy_Rect& oldRect, Cy_Point& anchor);

    // --- what owners set and read -------------------------------------------------------
    // 1, or 0 for a value that is no direction.
    int32_t SetDirection(int32_t direction);
    int32_t GetDirection() const { return m_direction; }
    bool IsHorizontal() const { return m_direction == CY_SCROLLBAR_HORZ; }
    void SetUseSubbutton(int32_t use);
    int32_t GetUseSubbutton() const { return m_useSubButtons; }
    // The range, steps and view into info, with its enabled flag; 1.
    int32_t GetScrollInfo(Cy_ScrollEventInfo& info);
    // The range, steps and view from info (pos kept within the range, max
    // winning when min > max), enabled from its flag; 1.
    int32_t SetScrollInfo(Cy_ScrollEventInfo& info);
    // The info every firing passes, and the firing of "onscroll" with it
    // (nothing while no script or owner asked for the event object).
    Cy_ScrollEventInfo* GetScrollEventInfo() const { return m_info.Get(); }
    void FireScrollEvent();
    // The thickness the owning container gives the bar ("scrollbarsize");
    // -1 when unset.
    int32_t GetScrollBarSize() { return SizeStyle(m_scrollbarsize, "scrollbarsize"); }
    // The shaft as the last layout left it.
    const Cy_Rect& GetShaftRect() const { return m_shaft; }
    Cy_Component* GetIncButton() const { return m_incButton.Get(); }
    Cy_Component* GetDecButton() const { return m_decButton.Get(); }
    Cy_Component* GetTrackBar() const { return m_trackBar.Get(); }
    Cy_Component* GetSubIncButton() const { return m_subIncButton.Get(); }
    Cy_Component* GetSubDecButton() const { return m_subDecButton.Get(); }
    int16_t GetPushStatus() const { return m_pushStatus; }
    int16_t GetHoverStatus() const { return m_hoverStatus; }
    int16_t GetTrackStatus() const { return m_trackStatus; }

    // --- overrides of the component -----------------------------------------------------
    void OnDestroy() override;
    int32_t OnCreated() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t onchange_enable(void* info) override;
    int32_t onchange_focus(void* info) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    int32_t OnRecalcLayout() override;
    Cy_XString GetCSSObjTypeName() const override;
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    int AccessibleDoDefaultAction(int child) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    // A held press on a step button or the shaft repeats its step; 1 when
    // the press was on one of them.
    int MousePush(void* info) override;
    void GetInplaceEditorPropID(Cy_XString& out) override;
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- the operations this class adds, in their order -----------------------------------
    virtual int32_t OnPushStatusChanged(Cy_WinMsgEventInfo* info);
    virtual int32_t OnHoverStatusChanged(Cy_WinMsgEventInfo* info);
    virtual int32_t OnTrackStatusChanged(Cy_WinMsgEventInfo* info);
#define CY_SCROLLBAR_SIZES(X) X(decbtnsize) X(incbtnsize) X(barminsize) X(baroutsize) X(imgoutsize) \
    X(scrollbarsize) X(trackbarsize)
#define CY_DECLARE_SCROLLBAR_SIZE(name)          \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_SCROLLBAR_SIZES(CY_DECLARE_SCROLLBAR_SIZE)
#undef CY_DECLARE_SCROLLBAR_SIZE
    // The sub-controls' native handlers (sender, event info): -1 without
    // an info, else the step's result (0 for the track bar's four).
    virtual int32_t OnDecButtonDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnIncButtonDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnTrackBarDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnTrackBarUp(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnTrackBarMove(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnTrackBarCaptureChanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnShaftDown(Cy_WinMsgEventInfo* info);
    virtual int32_t OnSubDecButtonDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnSubIncButtonDown(const Cy_Object* sender, Cy_Object* info);

    // --- script natives ----------------------------------------------------------------------
    int32_t get_direction(Cy_Variant& out);
    int32_t set_direction(const Cy_Variant& value);
    int32_t set_pos(const Cy_Variant& value);

    // The value of a size style ("decbtnsize" ...): the bar's own, else the
    // style sheets'; -1 when unset or null.
    int32_t SizeStyle(Cy_StyleProperty& holder, const char* name);

private:
    // Which step a click takes.
    enum class Step { LineUp, LineDown, PageUp, PageDown };
    int32_t ClickStep(Step step);
    int32_t SetSizeStyle(Cy_StyleProperty& holder, const Cy_Variant& value, bool relayOwner);
    int32_t LineUpStep() const { return m_line == -1 ? m_lineUpStep : m_line; }
    int32_t LineDownStep() const { return m_line == -1 ? m_lineDownStep : m_line; }
    int32_t PageUpStep() const { return m_page == -1 ? m_pageUpStep : m_page; }
    int32_t PageDownStep() const { return m_page == -1 ? m_pageDownStep : m_page; }
    void Fire(int32_t code, const char* type);
    // A reference on the bar for the length of a step: an "onscroll"
    // handler may let the bar's last holder go. None for a bar nobody
    // holds yet (a reference would end it on release).
    Cy_ObjectPtr HoldDuringStep() { return GetRefCount() > 0 ? Cy_ObjectPtr(this) : Cy_ObjectPtr(); }
    void PlaceTrackBarKeepingDrag();
    void ChangePush(int16_t status, Cy_WinMsgEventInfo* info);
    void ChangeTrack(int16_t status, Cy_WinMsgEventInfo* info);
    Cy_Rect TrackBarRect() const;
    Cy_Point PointerOf(Cy_Object* info);
    Cy_Component* MakeSubButton(const char* name, int flags);
    void InstallHandlers(bool install);

    Cy_ObjectPtrT<Cy_Component> m_incButton;
    Cy_ObjectPtrT<Cy_Component> m_decButton;
    Cy_ObjectPtrT<Cy_Component> m_trackBar;
    Cy_ObjectPtrT<Cy_Component> m_subIncButton;
    Cy_ObjectPtrT<Cy_Component> m_subDecButton;
    int16_t m_pushStatus = CY_SCROLLBAR_RELEASED, m_previousPushStatus = CY_SCROLLBAR_RELEASED;
    int16_t m_hoverStatus = CY_SCROLLBAR_HOVER_OUT, m_previousHoverStatus = CY_SCROLLBAR_HOVER_OUT;
    int16_t m_trackStatus = CY_SCROLLBAR_TRACK_IDLE, m_previousTrackStatus = CY_SCROLLBAR_TRACK_IDLE;
    // The direction's keyword, an index into g_Enum_ScrollDirection; its
    // value is m_direction.
    int32_t m_directionName = 0;
    int32_t m_direction = CY_SCROLLBAR_VERT;
    int32_t m_min = 0, m_max = 0, m_pos = 0;
    int32_t m_line = 1;
    int32_t m_lineDownStep = 1, m_lineUpStep = 1;
    int32_t m_page = 3;
    int32_t m_pageUpStep = 3, m_pageDownStep = 3;
    int32_t m_view = -1;
    int32_t m_useSubButtons = 0;
    int32_t m_subPos = 0;
#define CY_DECLARE_SCROLLBAR_HOLDER(name) Cy_StyleProperty m_##name;
    CY_SCROLLBAR_SIZES(CY_DECLARE_SCROLLBAR_HOLDER)
#undef CY_DECLARE_SCROLLBAR_HOLDER
    Cy_ObjectPtrT<Cy_ScrollEventInfo> m_info;
    Cy_ObjectPtrT<Cy_EventObject> m_onscroll;
    // During a drag: 1 the first position was reported, 2 the last.
    uint8_t m_trackFlags = 0;
    Cy_Point m_dragAnchor;
    Cy_Rect m_shaft;
};
