// Cy_PopupDiv's class object, its script rows (merged with the div's) and
// its popping up and closing. It repeats the component's z-order methods
// and two of the form's with the flag 0x80: scripts still call them, the
// design tools leave them out of completion.
#include "lumwidgets/Container/Cy_PopupDiv.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <strings.h>
#include <vector>

// Shows a division in a popup window of its own, either waiting until it closes or returning at
// once. The track methods check the call, make the window when needed, fit the rectangle to the
// screen, reset and show the division, then open the window. The window's events come back to
// handlers here, which fire the division's own events, close the popup when focus or activation
// leaves, and after a close hide the division and run the callback. The stored return value
// carries the answer from closePopup to the waiting caller or the callback, so it is cleared at
// each opening.
CY_IMPLEMENT_WIDGET_CLASS(Cy_PopupDiv, Cy_Div, 0, 1)

using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;

template <>
struct Cy_ScriptTable<Cy_PopupDiv> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTabOrderRow,
        Row<&Cy_PopupDiv::get_returnvalue>("returnvalue", CY_PROPFLAG_READONLY, 0, "", "null", 2,
                                            "ReturnValue Property", 1),
        cy_widget_rows::kTextRow,
        EventRow<&Cy_PopupDiv::oncloseup, "oncloseup">("oncloseup(obj:Object,e:lumetra.EventInfo)"),
        EventRow<&Cy_PopupDiv::onpopup, "onpopup">("onpopup(obj:Object,e:lumetra.EventInfo)"),
        Row<&Cy_PopupDiv::get_popupwindow>("popupwindow", CY_PROPFLAG_READONLY, 100, "", "", 2,
                                            "PopupDiv Pupup Property", 1),
        cy_widget_rows::kTabStopRow,
    };
    // Optional arguments are read by position: width and height count only when both are given,
    // and the callback is the fifth argument of trackPopupAsync, so it can't be given without a
    // size.
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_PopupDiv::method_trackPopup>("trackPopup", "trackPopup(nLeft,nTop[,nWidth,nHeight],[strCallBackFunc])", 1, 0, 1,
                             0x0),
        CyMethodRow<&Cy_PopupDiv::method_trackPopupByComponent>("trackPopupByComponent",
                             "trackPopupByComponent(objComp, Left,nTop[,nWidth,nHeight],[strCallBackFunc])", 1, 0, 1,
                             0x0),
        CyMethodRow<&Cy_PopupDiv::method_trackPopupAsync>("trackPopupAsync", "trackPopupAsync(nLeft,nTop[,nWidth,nHeight],[callBackFunc])", 1, 0,
                             0, 0x0),
        CyMethodRow<&Cy_PopupDiv::method_trackPopupByComponentAsync>("trackPopupByComponentAsync",
                             "trackPopupByComponentAsync(objComp, nLeft,nTop[,nWidth,nHeight],[callBackFunc])", 1, 0,
                             0, 0x0),
        CyMethodRow<&Cy_PopupDiv::method_closePopup>("closePopup", "closePopup([varReturn])", 0, 1, 1, 0x0),
        CyMethodRow<&Cy_PopupDiv::method_isPopup>("isPopup", "isPopup()", 0, 1, 1, 0x0),
        CyMethodRow<&Cy_PopupDiv::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
        CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)",
                                                      0, 1, 0, 0x80),
        CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)",
                                                      0, 1, 0, 0x80),
        CyMethodRow<&Cy_FormBase::method_getFirstComponent>("getFirstComponent", "getFirstComponent()", 0, 0, 1,
                                                            0x80),
        CyMethodRow<&Cy_FormBase::method_getType>("getType", "getType(strType)", 1, 0, 0, 0x80),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupDiv, Cy_Div, Cy_ScriptTable<Cy_PopupDiv>::properties,
                         Cy_ScriptTable<Cy_PopupDiv>::methods)

namespace {

// The codes with the top bit set turn negative as int32_t, while kNegativeSize and kLoopFailed are
// positive, so a caller must test for non-zero and not for below zero.
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoComponent = static_cast<int32_t>(0x85000001u);
constexpr int32_t kAlreadyPoppedUp = static_cast<int32_t>(0x8700004Du);
constexpr int32_t kNegativeSize = 0x05000002;
constexpr int32_t kLoopFailed = 16;
constexpr uint32_t kDisplayChange = 1816;

}  // namespace

// --- construction ---------------------------------------------------------------------------

Cy_PopupDiv::Cy_PopupDiv()
{
    m_returnValue.SetNULL();
}

Cy_PopupDiv::~Cy_PopupDiv()
{
    if (m_popupWindow) {
        // The window may outlive this object if something else still holds it, so its link back is
        // cleared before the reference is dropped.
        m_popupWindow->ownerComponent = nullptr;
        m_popupWindow.Release();
    }
}

void Cy_PopupDiv::OnDestroy()
{
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&onpopup, &oncloseup})
        if (*event) {
            // A negative result ends the loop too, so a handler that can't be removed doesn't keep
            // it turning for good.
            while ((*event)->GetHandlerCount() > 0 && (*event)->RemoveHandlerByIndex(0) >= 0) {
            }
            event->Release();
        }
    const Cy_ObjectPtrT<Cy_PopupComponent> popup = m_popupWindow;
    // The member is emptied before the base teardown, so IsPopup answers 0 from here on and a
    // message handled meanwhile can't close the window through it. The local reference keeps the
    // window alive for the steps below.
    m_popupWindow.Release();
    Cy_Div::OnDestroy();
    if (popup) {
        // The handlers come off before Destroy, so events the window fires while it goes down
        // don't reach a division already torn down.
        for (Cy_EventObject* event : {popup->ondropdown.Get(), popup->oncloseup.Get(), popup->ondeactivate.Get(),
                                       popup->onkillfocus.Get()})
            if (event)
                event->RemoveHandler(this);
        popup->ownerComponent = nullptr;
        popup->Destroy();
    }
}

// The popup window: a top-level window of its own holding the division's
// canvas, with its three events wired to the division.
int Cy_PopupDiv::EnsurePopupWindow()
{
    if (m_popupWindow && m_popupWindow->GetComponentCanvas())
        return 1;
    Cy_ObjectPtrT<Cy_PopupComponent> made(
        static_cast<Cy_PopupComponent*>(Cy_PopupComponent::GetClassObject()->CreateInstanceObject()));
    if (!made)
        return 0;
    made->SetName(Cy_XString("popupwindow"));
    made->ownerComponent = this;
    Cy_Object* parent = GetParentObject();
    (void)made->OnCreate(parent ? parent : this, nullptr, nullptr, 0);
    made->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 1, 1));
    if (!made->CreateComponentCanvas(nullptr, nullptr, nullptr))
        return 0;
    (void)made->RunOnCreated();
    if (Cy_Canvas* host = made->GetComponentCanvas())
        (void)host->SetFocusAcceptable(1);
    // Each row ties one event of the window to the method that answers it. The event is held by
    // reference, so a newly made event object lands in the window's own field.
    struct Wire {
        Cy_ObjectPtrT<Cy_EventObject>& event;
        const char* name;
        int32_t (Cy_PopupDiv::*handler)(const Cy_Object*, Cy_Object*);
    };
    const Wire wires[] = {{made->ondropdown, "ondropdown", &Cy_PopupDiv::OnPopupDropDown},
                          {made->oncloseup, "oncloseup", &Cy_PopupDiv::OnPopupCloseUp},
                          {made->onkillfocus, "onkillfocus", &Cy_PopupDiv::OnPopupKillFocus},
                          {made->ondeactivate, "ondeactivate", &Cy_PopupDiv::OnPopupDeactivate}};
    for (const Wire& wire : wires) {
        if (!wire.event) {
            wire.event = new Cy_EventObject;
            if (wire.event)
                wire.event->SetName(wire.name);
        }
        if (wire.event)
            (void)wire.event->AddHandler(this, CyEventHandler(wire.handler));
    }
    // Stored only now, so a failure above leaves the member as it was and the next call tries
    // again.
    m_popupWindow = made;
    return 1;
}

Cy_Canvas* Cy_PopupDiv::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    // In design the division gets its canvas on the given parent like a plain div, and no popup
    // window is made.
    if (IsDesign())
        return Cy_Div::CreateComponentCanvas(owner, parentCanvas, baseForm);
    SetBaseFormObject(baseForm);
    if (!EnsurePopupWindow())
        return nullptr;
    // The popup window's canvas takes the place of parentCanvas, which is why the window has to
    // exist first.
    return Cy_Div::CreateComponentCanvas(owner, m_popupWindow->GetComponentCanvas(), baseForm);
}

int32_t Cy_PopupDiv::ProcessMessageMap(void* message, int& handled)
{
    const auto* record = static_cast<const CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (record && record->code == kDisplayChange && IsPopup())
        (void)m_popupWindow->ClosePopup();
    return Cy_Div::ProcessMessageMap(message, handled);
}

// --- opening ----------------------------------------------------------------------------------

int Cy_PopupDiv::IsPopup() const
{
    return m_popupWindow && m_popupWindow->IsPopup() ? 1 : 0;
}

Cy_Rect Cy_PopupDiv::PopupRect(const Cy_Variant* args, int argc)
{
    // Callers must have checked for two arguments, as CheckTrack does. Three arguments count as no
    // size: the division's own width and height are used until both are given.
    const int left = args[0].Deref().ToInt32();
    const int top = args[1].Deref().ToInt32();
    const Cy_Rect own = GetRect();
    const int width = argc >= 4 ? args[2].Deref().ToInt32() : own.Width();
    const int height = argc >= 4 ? args[3].Deref().ToInt32() : own.Height();
    Cy_Rect rect(left, top, left + width, top + height);
    Cy_Rect screen;
    Cy_SystemUtil::GetScreenRect(Cy_SystemUtil::GetMonitorIndex(left, top), screen);
    if (screen.Width() <= 0 || screen.Height() <= 0)
        return rect;
    // Left then right, top then bottom: a popup larger than the screen
    // ends at its right and bottom edges.
    if (rect.left < screen.left)
        rect.Offset(screen.left - rect.left, 0);
    // With a screen from 0 to 1920, a left of 1800 and a width of 300 end at 2100, so the popup
    // shifts by -180 to 1620.
    if (rect.right > screen.right)
        rect.Offset(screen.right - rect.right, 0);
    if (rect.top < screen.top)
        rect.Offset(0, screen.top - rect.top);
    if (rect.bottom > screen.bottom)
        rect.Offset(0, screen.bottom - rect.bottom);
    return rect;
}

int32_t Cy_PopupDiv::CheckTrack(int argc, Cy_Variant& result)
{
    if (argc < 2)
        return kWrongArguments;
    if (IsPopup())
        return CyReturnErrorInfo(result, kAlreadyPoppedUp, Cy_XString(GetName() ? GetName() : ""));
    if (!EnsurePopupWindow())
        return kLoopFailed;
    return 0;
}

void Cy_PopupDiv::Prepare(const Cy_Rect& rect)
{
    // Clearing the value keeps an answer from the last opening out of this one. The window carries
    // the screen position, so the division itself sits at 0, 0 inside it and takes just the size.
    // OnPopupCloseUp undoes the SetVisible.
    m_returnValue.SetNULL();
    (void)MovePosition(Cy_Rect(0, 0, rect.Width(), rect.Height()));
    (void)SetVisible(1);
}

int32_t Cy_PopupDiv::method_trackPopup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t refused = CheckTrack(argc, result))
        return refused;
    // Scripts and events can run while TrackPopup waits and may drop the last other reference to
    // the division; this one keeps it alive until m_returnValue is read.
    const Cy_ObjectPtrT<Cy_PopupDiv> keep(this);
    const Cy_Rect rect = PopupRect(args, argc);
    Prepare(rect);
    Cy_Variant ignored;
    if (m_popupWindow->TrackPopup(rect.left, rect.top, rect.Width(), rect.Height(), ignored, 1) == kLoopFailed)
        return kLoopFailed;
    // Read after TrackPopup is back, so it holds what closePopup was given in the meantime, or
    // null when it was given nothing.
    result = m_returnValue;
    return 0;
}

int32_t Cy_PopupDiv::method_trackPopupAsync(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t refused = CheckTrack(argc, result))
        return refused;
    if (argc >= 5)
        m_callbackName = args[4].Deref().ToString();
    const Cy_Rect rect = PopupRect(args, argc);
    Prepare(rect);
    if (m_popupWindow->Popup(rect.left, rect.top, rect.Width(), rect.Height(), nullptr) == 1) {
        (void)SetFocus();
        result.SetBoolean(1);
        return 0;
    }
    result.SetBoolean(0);
    return -1;
}

int32_t Cy_PopupDiv::ByComponent(const Cy_Variant* args, int argc, Cy_Variant& result, bool async)
{
    // One more than CheckTrack wants, since the component comes first and is dropped before the
    // call is passed on.
    if (argc < 3)
        return kWrongArguments;
    Cy_Object* object = args[0].Deref().ToObject();
    auto* component = object && object->IsDerivedFrom(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object)
                                                                                  : nullptr;
    if (!component)
        return kNoComponent;
    const Cy_Point screen =
        component->Component2Screen(Cy_Point(args[1].Deref().ToInt32(), args[2].Deref().ToInt32()));
    // The arguments component, 5, 10, 200, 100, callback become x, y, 200, 100, callback, where x
    // and y are the screen point of 5, 10 in the component. The callback thus lands at index 4,
    // where method_trackPopupAsync reads it.
    std::vector<Cy_Variant> rest(args + 1, args + argc);
    rest[0] = Cy_Variant(int32_t(screen.x));
    rest[1] = Cy_Variant(int32_t(screen.y));
    return async ? method_trackPopupAsync(rest.data(), int(rest.size()), result)
                 : method_trackPopup(rest.data(), int(rest.size()), result);
}

int32_t Cy_PopupDiv::method_trackPopupByComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ByComponent(args, argc, result, false);
}

int32_t Cy_PopupDiv::method_trackPopupByComponentAsync(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ByComponent(args, argc, result, true);
}

// --- closing ----------------------------------------------------------------------------------

int32_t Cy_PopupDiv::method_closePopup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    // Stored before the close, because the close-up handler passes the value on to the callback.
    // It is kept even when no popup is open, though the result is then false.
    if (argc == 1)
        m_returnValue = args[0].Deref();
    if (IsPopup()) {
        (void)m_popupWindow->ClosePopup();
        result.SetBoolean(1);
    }
    return 0;
}

int32_t Cy_PopupDiv::method_isPopup(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(IsPopup());
    return 0;
}

int32_t Cy_PopupDiv::method_resize(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2)
        return kWrongArguments;
    const int width = args[0].Deref().ToInt32();
    const int height = args[1].Deref().ToInt32();
    if (width < 0 || height < 0)
        return kNegativeSize;
    // The left and top edges stay: a rectangle at 10, 20 resized to 200 by 100 ends at 210, 120.
    // Zero is accepted as a size.
    Cy_Rect rect = position ? position->GetRect() : GetRect();
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    (void)MovePosition(rect);
    return 0;
}

int32_t Cy_PopupDiv::get_returnvalue(Cy_Variant& out)
{
    out = m_returnValue;
    return 0;
}

int32_t Cy_PopupDiv::get_popupwindow(Cy_Variant& out)
{
    out.SetObject(m_popupWindow.Get(), 0);
    return 0;
}

int32_t Cy_PopupDiv::Fire(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info)
{
    if (!cy_widget_events::CanFire(*this, event))
        return 0;
    // A handler may clear or replace the event field while it runs, so a second reference keeps
    // the event object alive until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return hold->FireEvent(this, info, 0);
}

int32_t Cy_PopupDiv::OnPopupDropDown(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_PopupDiv> keep(this);
    return Fire(onpopup, info);
}

int32_t Cy_PopupDiv::OnPopupCloseUp(const Cy_Object*, Cy_Object* info)
{
    // Script handlers run below and may release the division, whose members are still used after
    // them. The division is hidden before the callback runs, so a callback that opens it again
    // isn't undone by the hiding.
    const Cy_ObjectPtrT<Cy_PopupDiv> keep(this);
    (void)Fire(oncloseup, info);
    (void)SetVisible(0);
    if (!m_callbackName.IsEmpty()) {
        // Taken first: the callback may open the popup again with another.
        const Cy_XString callback = m_callbackName;
        m_callbackName = Cy_XString();
        // The callback gets the division's name and the return value, and is called by name on the
        // base form; without a base form nothing is called.
        Cy_Variant args[2] = {Cy_Variant(Cy_XString(GetName() ? GetName() : "")), m_returnValue};
        Cy_Variant ignored;
        if (Cy_Object* base = GetBaseForm())
            (void)base->CallMethod(callback, args, 2, ignored);
    }
    return 0;
}

// The focus went elsewhere: the popup stays while it is on the division
// or one of its components.
int32_t Cy_PopupDiv::OnPopupKillFocus(const Cy_Object*, Cy_Object* info)
{
    // An event object of another kind, or one without a component, gives null here and counts as
    // focus gone elsewhere, so the popup closes.
    auto* killed = dynamic_cast<Cy_KillFocusEventInfo*>(info);
    Cy_Component* next = killed ? killed->GetRefComponent() : nullptr;
    if (next && (next == this || IsChildComponent(next)))
        return 0;
    if (IsPopup())
        (void)m_popupWindow->ClosePopup();
    return 0;
}

int Cy_PopupDiv::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupDiv> keep(this);
    (void)Cy_Div::OnMouseWheel(target, info);
    return 1;
}

// The activation went elsewhere: to a window that is not the popup's.
int32_t Cy_PopupDiv::OnPopupDeactivate(const Cy_Object*, Cy_Object*)
{
    // The event's details aren't examined, unlike in OnPopupKillFocus: whichever window took over,
    // an open popup is told to close.
    if (IsPopup())
        (void)m_popupWindow->ClosePopup();
    return 0;
}
