// Cy_Form: the script class "Form", the form a form definition describes
// and that frames, divisions and tab pages show. Beside what the form base
// owns (components, scripts, layouts) it brings what a form shows and does
// on screen: two scroll bars and the resize button between them, a step
// control floating over the form for paged layouts, an overlay canvas, the
// frame border, the forwarding of events its own script does not handle
// to the form around it, Tab cycling, scrolling (Cy_FormScroll.cpp) and
// the slide between layout steps (Cy_FormStep.cpp), and the context menu
// it opens for its components (Cy_FormContextMenu.cpp). Input is in
// Cy_FormInput.cpp, painting in Cy_FormPaint.cpp.
//
// The parts exist from OnCreateSubCanvas to OnDestroySubCanvas; the layout,
// the wheel and the step handlers do nothing (-1 or 0) without them.
//
// Forwarding: an event the form cannot fire itself (its events are off or
// the event has no handler) fires on the parent form instead, with that
// form as sender, when the parent is a Form with events on and handlers
// for it; otherwise nothing fires and the result is 0.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Common/Cy_ContextMenuHost.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Animation;
class Cy_Button;
class Cy_Canvas;
class Cy_ContainerCanvas;
class Cy_EventObject;
class Cy_NormalDataset;
class Cy_Painter;
class Cy_PopupMenu;
class Cy_ScrollBar;
class Cy_ScrollEventInfo;
class Cy_Step;
class Cy_WinMsgEventInfo;
struct CY_WINDOW_MESSAGE_ARGUMENT;

class Cy_Form : public Cy_FormBase, public Cy_ContextMenuHost {
    CY_DECLARE_WIDGET_CLASS(Cy_Form, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Form();
    ~Cy_Form() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and canvases (Cy_Form.cpp) -----------------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // The parts first, then the form base.
    int32_t OnCreated() override;
    // Lets the step transition go, then the form base.
    void OnDestroy() override;
    // The form's container canvas over parentCanvas with the form's
    // rectangle, then the canvases of its components; null on failure.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* parent, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    [[nodiscard]] int32_t CreateCanvas(Cy_Object* owner, Cy_Canvas* parentContainer, Cy_Object* baseForm,
                                       const Cy_Rect& rect, int position, int flags) override;
    int32_t DestroyCanvas() override;
    // The parts: the two bars, the resize button, the step control (in the
    // container that holds the form's canvas) and the overlay canvas.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    // Wires the bars' "onscroll" and the step control's two events to the
    // form's handlers, and unwires them.
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int GetSize(int& width, int& height) const override;
    // The frame border's width on every side (the form's own border's side
    // values replace it), plus the room of the visible bars. 1.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    // A form shows no title or status bar of its own.
    void ShowTitleBar(int show, uint32_t style, int redraw) override;
    void ShowStatusBar(int show) override;
    void ShowScrollBar(int show) override;
    void Initialize(Cy_VariantArray* args) override;
    int GetAccessibleRole(int child) override;
    // The owner frame's title, else the component's value.
    Cy_XString GetAccessibleValue(int child) override;
    int32_t onchange_focus(void* info) override;
    // The form base's contents, then (for a form not loaded from a URL)
    // its invisible objects in an "Objects" element; -1 without a node.
    int32_t SerializeXML_Contents(Cy_XmlNode* node) override;
    // Passed on to every component of the form.
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t OnActivatedForm() override;
    int32_t OnDeActivatedForm() override;
    int32_t OnRecalcWindowedControl() override;

    // --- input (Cy_FormInput.cpp) -------------------------------------------------------------
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnTimer(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The event, then (when it answered 0) the control-arrow scrolling.
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // -1 (transparent) over the form's own canvas, 1 over anything else.
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drag starts for the form's own ondrag or, without one, for its
    // parent form's; the other drag events are forwarded as the rest are.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The device buttons fire the form's own events only, with the key.
    int OnDeviceButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeviceButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeviceButtonPush(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_FormPaint.cpp) ----------------------------------------------------------
    // The text of an empty form inside its padding; a form with components
    // draws nothing here (1).
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    int32_t OnSetRegion(Cy_Object* painter) override;
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnSetRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;

    // --- scrolling and layout (Cy_FormScroll.cpp) ---------------------------------------------
    int32_t OnRecalcLayout() override;
    int32_t OnRecalcClient() override;
    int32_t OnRecalcNC() override;
    int32_t OnMoveChildPosition(Cy_Component* child) override;
    int32_t ResetScrollPos(const Cy_Component* component) override;
    void AutoScrollByZoom(int oldZoom, int newZoom, int x, int y) override;
    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnVTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKineticScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations this class adds, in their fixed order ---------------------------------
    // 1 when the message was a Tab key-down and the focus moved on.
    virtual int PreTranslateMessage(CY_WINDOW_MESSAGE_ARGUMENT* message);
    virtual int32_t onchange_formmouse(void* info);
    // The click rule over the press status (see the source).
    virtual int32_t onchange_formpush(void* info);
    virtual int32_t onchange_invalidtitlebar(void* info);
    virtual int32_t OnDrawOverlay(Cy_Painter* painter);
    virtual int32_t OnSetOverlayRegion(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int32_t OnRecalcContents();
    virtual int32_t RecalcBars();
    virtual int32_t ApplyAnchors(int reason);
    virtual int32_t FormHookA();
    virtual int32_t BarsHookA();
    virtual int32_t BarsHookB();
    virtual int32_t FormHookB();
    // Shows, hides, places and enables the bars; -1 without them.
    virtual int32_t RecalcScrollBars();
    virtual int32_t get_frameborder(Cy_Variant& out);
    virtual int32_t set_frameborder(const Cy_Variant& value);
    virtual int32_t get_framebordertype(Cy_Variant& out);
    virtual int32_t set_framebordertype(const Cy_Variant& value);
    virtual int32_t OnHScrollBarScroll(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnVScrollBarScroll(const Cy_Object* sender, Cy_Object* info);
    // The context menu's item click: the item's id goes to the component
    // the menu was opened for, while it lives (Cy_FormContextMenu.cpp). 0.
    virtual int32_t OnContextMenuClick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnStepCanChange(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnStepChanged(const Cy_Object* sender, Cy_Object* info);
    virtual void OnWindowPosChanged();
    virtual void OnActiveApp();
    // The "scrollbars" bits (none 0, autovert 1, autohorz 2, fixedvert 4,
    // fixedhorz 8 and their sums).
    virtual int32_t GetScrollType();
    // Fill the record for the client rectangle; 1 when the contents do
    // not fit in that direction.
    virtual int32_t CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal);
    virtual int32_t CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& vertical);
    virtual int32_t CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical);
    virtual int32_t RedrawCanvas();
    virtual int32_t RedrawSystemButton();
    // --- end of the added operations ----------------------------------------------------------

    // Sets up the slide between steps (Cy_FormStep.cpp).
    void PrepareStepTransition(int forward);

    // The parts (null outside the sub-canvas span).
    Cy_ScrollBar* GetHScrollBar() const { return m_hscrollbar.Get(); }
    Cy_ScrollBar* GetVScrollBar() const { return m_vscrollbar.Get(); }
    Cy_Button* GetResizeButton() const { return m_resizebutton.Get(); }
    Cy_Step* GetStepControlPart() const { return m_stepcontrol.Get(); }
    Cy_Canvas* GetOverlayCanvas() const { return m_overlay.Get(); }
    Cy_Animation* GetStepTransition() const { return m_stepTransition.Get(); }
    int16_t GetFormPushStatus() const { return m_formPushStatus; }
    int16_t GetFormMouseStatus() const { return m_formMouseStatus; }
    int32_t IsActiveForm() const { return m_active; }

    // Script natives.
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_Form*>(this)->*Getter)(out);
    }
    int32_t get_contextmenu(Cy_Variant& out);
    int32_t get_hscrollbar(Cy_Variant& out);
    int32_t get_vscrollbar(Cy_Variant& out);
    int32_t get_resizebutton(Cy_Variant& out);
    int32_t get_stepcontrol(Cy_Variant& out);
    int32_t method_resetScroll(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateWindow(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- the context menu (Cy_FormContextMenu.cpp) ------------------------------------------
    // Lists the commands of component (a component, else nothing happens)
    // in the form's popup menu "contextmenu" opened at the screen point;
    // an id ending in 0 is a disabled entry. The menu and its dataset are
    // made on first use and kept. 0.
    int32_t OpenContextMenu(Cy_Object* component, Cy_Point point) override;
    Cy_PopupMenu* GetContextMenu() const { return m_contextmenu.Get(); }
    Cy_NormalDataset* GetContextMenuDataset() const { return m_contextDataset.Get(); }
    Cy_Component* GetContextMenuTarget() const { return m_contextTarget.Get(); }

    // Forwarding (see the top). The event is a slot of the component or,
    // with slot null, the form event of that name.
    using EventSlot = Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*;
    // The form that fires the event: this one, its parent form, or null.
    Cy_Form* ForwardTarget(EventSlot slot, const char* formEvent);
    // The event object of slot or formEvent on this form; null when none.
    Cy_EventObject* EventOf(EventSlot slot, const char* formEvent);
    // Fires info on the forward target, the target as sender; 0 when
    // nothing fires.
    int32_t FireForwarded(EventSlot slot, const char* formEvent, Cy_Object* info);
    // Runs between the entering (or leaving) pointer's event and the mouse
    // status change on the form's own canvas; a form plays nothing.
    virtual void OnPointerEffect(bool /*entering*/) {}
    // The parent object when it is a Form, else null.
    Cy_Form* GetParentFormObject() const;

    Cy_StyleProperty frameborder;
    Cy_StyleProperty framebordertype;

private:
    // The menu part and its dataset, made on first use, gone with the
    // other parts.
    Cy_PopupMenu* EnsureContextMenu();
    void FillContextMenu(Cy_Component& target);
    void DestroyContextMenu();
    // The scroll steps the form takes itself (Cy_FormScroll.cpp).
    void ReplaceChildren(bool& changed);
    int ControlArrowScroll(Cy_WinMsgEventInfo* info);
    int TouchScroll(Cy_WinMsgEventInfo* info, bool horizontal);
    int32_t BarScrolled(Cy_ScrollBar* bar, const char* formEvent, Cy_Object* info, bool horizontal);
    // A record of bar's range written back and reported through its
    // "onscroll" with the code and type.
    void StepBar(Cy_ScrollBar& bar, Cy_ScrollEventInfo& record, int32_t code, const char* type);
    int32_t ExtentOf(bool horizontal);
    bool IsPartCanvas(const Cy_Canvas* canvas) const;
    bool IsModalPromptOpen();
    // Whether canvas is one of the form's scroll bars or lies in one.
    bool IsInScrollBar(const Cy_Canvas* canvas) const;
    void WireEvents(bool on);
    int FireDeviceButton(const char* event, Cy_WinMsgEventInfo* info);
    void ApplyStepVisibility(int shown);

    int16_t m_formMouseStatus = 81, m_previousFormMouseStatus = 81;
    int16_t m_formPushStatus = 100, m_previousFormPushStatus = 100;
    Cy_ObjectPtrT<Cy_ScrollBar> m_hscrollbar;
    Cy_ObjectPtrT<Cy_ScrollBar> m_vscrollbar;
    Cy_ObjectPtrT<Cy_Button> m_resizebutton;
    Cy_ObjectPtrT<Cy_Step> m_stepcontrol;
    // The container the step control's canvas lies in (not the form's own
    // canvas), held so that it can be left safely whichever goes first.
    Cy_ObjectPtrT<Cy_Canvas> m_stepHolder;
    Cy_ObjectPtrT<Cy_Canvas> m_overlay;
    Cy_ObjectPtrT<Cy_PopupMenu> m_contextmenu;
    Cy_ObjectPtrT<Cy_NormalDataset> m_contextDataset;
    // Not held: a component that goes while its menu is open reads null.
    Cy_ComponentRef m_contextTarget;
    int32_t m_active = 0;
    Cy_ObjectPtrT<Cy_Animation> m_stepTransition;
};
