// Cy_PopupDiv: the script class "PopupDiv", a division that is not shown in
// its form but pops up in a borderless top-level window of its own at a
// screen place. trackPopup opens it modally (the call returns, with the
// value given to closePopup, once it closes); trackPopupAsync returns at
// once and, when a callback was named, calls that function of the form
// with the division's name and the value when it closes. It closes on
// closePopup, when the activation leaves it, and on a display change.
//
//   hidden ──trackPopup / trackPopupAsync──▶ shown
//     ▲                                        │ closePopup, deactivation,
//     └───── oncloseup (callback once) ◀───────┘ display change
#pragma once

#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/value/Cy_Variant.h"

class Cy_EventObject;
class Cy_PopupComponent;

class Cy_PopupDiv : public Cy_Div {
    CY_DECLARE_WIDGET_CLASS(Cy_PopupDiv, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PopupDiv();
    ~Cy_PopupDiv() override;

    void OnDestroy() override;
    // Outside design mode the division's canvas lives in the popup window's.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    int32_t ProcessMessageMap(void* message, int& handled) override;
    // The form's wheel handling; the wheel never reaches the form behind
    // the popup (1).
    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations this class adds, in their fixed order ---------------------------------
    virtual int32_t OnPopupCloseUp(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnPopupDropDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnPopupKillFocus(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnPopupDeactivate(const Cy_Object* sender, Cy_Object* info);
    // --- end of the added operations ----------------------------------------------------------

    // Script natives.
    int32_t method_trackPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trackPopupByComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trackPopupAsync(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trackPopupByComponentAsync(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_closePopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_resize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t get_returnvalue(Cy_Variant& out);
    int32_t get_popupwindow(Cy_Variant& out);

    Cy_PopupComponent* GetPopupWindow() const { return m_popupWindow.Get(); }
    int IsPopup() const;
    // The screen rectangle a track call opens at: its size kept, moved
    // inside the screen of the monitor holding its top-left corner.
    Cy_Rect PopupRect(const Cy_Variant* args, int argc);

    Cy_ObjectPtrT<Cy_EventObject> onpopup;
    Cy_ObjectPtrT<Cy_EventObject> oncloseup;

private:
    int EnsurePopupWindow();
    int32_t CheckTrack(int argc, Cy_Variant& result);
    // Shows the division at rect; the track calls' common start.
    void Prepare(const Cy_Rect& rect);
    // The arguments after objComp with (nLeft, nTop) made screen points.
    int32_t ByComponent(const Cy_Variant* args, int argc, Cy_Variant& result, bool async);
    int32_t Fire(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info);

    Cy_ObjectPtrT<Cy_PopupComponent> m_popupWindow;
    Cy_XString m_callbackName;
    Cy_Variant m_returnValue;
};
