// Cy_ContainerNcComponent: the base of the containers that scroll their
// content (the list box, the text area, the file upload, the grid). Beside
// what Cy_ContainerComponent gives it owns a non-client area: a horizontal
// and a vertical scroll bar and a resize button in the corner between them,
// made as its sub-controls and laid out from its scroll type and the
// content extent a derived class reports through the four scroll hooks
// (GetScrollType, CheckHScroll, CheckVScroll, CheckNScroll). It turns the
// mouse wheel into vertical scroll steps, touch drags (engine messages 2880
// and 2881) into position changes and a kinetic release (2882) into the
// window's kinetic phase, each reported through the bars' "onscroll".
//
// The sub-controls exist from OnCreateSubCanvas to OnDestroySubCanvas; the
// layout and the wheel and touch handlers do nothing (-1 or 0) without them.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include <cstdint>

class Cy_ScrollBar;
class Cy_ScrollEventInfo;
class Cy_WinMsgEventInfo;

class Cy_ContainerNcComponent : public Cy_ContainerComponent {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContainerNcComponent();
    ~Cy_ContainerNcComponent() override;

    const char* GetTypeName() const override;

    // Makes the two bars and the resize button inside the component's
    // canvas, as non-client children, hidden until the layout shows them.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnCreated() override;
    // Client, non-client, the non-client controls, then the controls.
    int32_t OnRecalcLayout() override;

    // The border's widths, and the room of the bars that show.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;
    // The border; the bars and the button draw themselves.
    int32_t OnDrawNC(Cy_Object* painter) override;
    // The bars' track bars show only while the component is enabled.
    void OnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnVTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKineticScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;

    // --- the operations this class adds, in their order -------------------------
    // Calls the five resets below, title bar first, scroll bars last.
    virtual int32_t OnRecalcNcControls();
    // Hooks for bars no class of the library has; nothing here.
    virtual int32_t OnResetTitleBar();
    virtual int32_t OnResetMenuBar();
    virtual int32_t OnResetButtonBar();
    virtual int32_t OnResetStatusBar();
    // Lays out the bars and the corner button (see the source); -1, nothing
    // changed, without a scroll type or a sub-control.
    virtual int32_t OnResetScrollBar();
    // The scroll type bits in effect (CY_SCROLL_*); 0 here.
    virtual int32_t GetScrollType();
    // Fill the direction's range for the client rectangle given and answer
    // 1 when the content needs that bar; 1 here. CheckNScroll fills both
    // when the scroll type shows no bar.
    virtual int32_t CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal);
    virtual int32_t CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& vertical);
    virtual int32_t CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical);
    // --- end of the added operations ----------------------------------------------

    // 1 when drags scroll: select scroll mode "scroll", or "default" on a
    // touch device.
    int32_t IsScrollMode();

    Cy_ScrollBar* GetHScrollBar() const { return hscrollbar.Get(); }
    Cy_ScrollBar* GetVScrollBar() const { return vscrollbar.Get(); }
    Cy_Component* GetResizeButton() const { return resizebutton.Get(); }
    Cy_Enum* GetScrollTypeValue() const { return scrollType.Get(); }
    int32_t GetSelectScrollMode() const { return selectScrollMode; }
    int32_t GetDragScrollType() const { return dragScrollType; }

    // Script accessors. The keyword ones store 0 ("default") and 3
    // ("both") for a keyword their table lacks.
    int32_t get_selectscrollmode(Cy_Variant& out);
    int32_t set_selectscrollmode(const Cy_Variant& value);
    int32_t get_dragscrolltype(Cy_Variant& out);
    int32_t set_dragscrolltype(const Cy_Variant& value);
    int32_t get_hscrollbar(Cy_Variant& out);
    int32_t get_vscrollbar(Cy_Variant& out);
    int32_t get_resizebutton(Cy_Variant& out);
    // The scroll type by keyword, for the derived classes that publish it
    // (the list box's "scrollbars"); setting it lays out again.
    int32_t get_scrolltype(Cy_Variant& out);
    int32_t set_scrolltype(const Cy_Variant& value);

protected:
    // Fires the vertical or horizontal bar's "onscroll" with info, as the
    // bar itself reports a step.
    void FireBarScroll(Cy_ScrollBar* bar, Cy_ScrollEventInfo& info);

    Cy_ObjectPtrT<Cy_ScrollBar> hscrollbar;
    Cy_ObjectPtrT<Cy_ScrollBar> vscrollbar;
    Cy_ObjectPtrT<Cy_Component> resizebutton;
    // Made by the derived class over the scroll type keywords; null here.
    Cy_ObjectPtrT<Cy_Enum> scrollType;
    int32_t selectScrollMode = 0;
    int32_t dragScrollType = 3;
    Cy_ObjectPtrT<Cy_EventObject> ondragscroll;

private:
    int TouchScroll(Cy_WinMsgEventInfo* info, bool horizontal);
};
