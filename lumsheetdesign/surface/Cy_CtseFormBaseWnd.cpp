// The grid contents editor's window: its message map, the dispatch that
// lets the design grid have the mouse, and the forwarding of presses and
// grid events to the IDE's host window.
#include "lumsheetdesign/surface/Cy_CtseFormBaseWnd.h"

#include "lumsheetdesign/grid/Cy_DesignGrid.h"
#include "lumsheetdesign/surface/Cy_CtseFormBase.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "platform/window/WinUser.h"

namespace ctse_window {

using EventHandler = int32_t (Cy_CtseFormBaseWnd::*)(const Cy_Object*, Cy_Object*);

// The ten events the window listens to on a design grid, by name.
struct Event {
    // Used twice: as the key for the lookup on the grid and, on attaching, as the name set on the
    // event object.
    const char* name;
    EventHandler handler;
};
// AttachCtseEvents and DetachCtseEvents both walk this one table, so whatever is registered can
// also be removed. A new event needs a row here as well as its forwarding handler; without the row
// the handler is never registered.
constexpr Event kEvents[] = {
    {"oncolselect", &Cy_CtseFormBaseWnd::oncolselect},
    {"onrowselect", &Cy_CtseFormBaseWnd::onrowselect},
    {"oncellselect", &Cy_CtseFormBaseWnd::oncellselect},
    {"onheadselect", &Cy_CtseFormBaseWnd::onheadselect},
    {"onbodyselect", &Cy_CtseFormBaseWnd::onbodyselect},
    {"onsummselect", &Cy_CtseFormBaseWnd::onsummselect},
    {"oncolresizing", &Cy_CtseFormBaseWnd::oncolresizing},
    {"onrowresizing", &Cy_CtseFormBaseWnd::onrowresizing},
    {"onsubselectchanged", &Cy_CtseFormBaseWnd::onsubselectchanged},
    {"onrbuttondown", &Cy_CtseFormBaseWnd::onrbuttondown},
};

// Gives null both for an empty pointer and for an object of another type. The type code is checked
// before the static_cast, which does no check of its own.
Cy_DesignGrid* DesignGridOf(const Cy_ObjectPtr& object)
{
    Cy_Object* grid = object.Get();
    return grid && grid->IsInstanceOf(Cy_DesignGrid::_TypeCode()) ? static_cast<Cy_DesignGrid*>(grid) : nullptr;
}

}  // namespace ctse_window

const char* Cy_CtseFormBaseWnd::_TypeName()
{
    static const char name[] = "CtseFormBaseWnd";
    return name;
}

// The code is the address of the name's static array, not a value computed from its text. Two
// classes with equal names would still have different codes, and a code means nothing outside the
// running process.
uintptr_t Cy_CtseFormBaseWnd::_TypeCode() { return reinterpret_cast<uintptr_t>(_TypeName()); }

// The chain of types is written out here and then goes straight on to Cy_Object, without asking
// the direct base. A class put between this one and Cy_Window has to be added to both overloads.
int Cy_CtseFormBaseWnd::IsInstanceOf(uintptr_t code) const
{
    for (const uintptr_t own : {_TypeCode(), Cy_PIDFormBaseWnd::_TypeCode(), Cy_Window::_TypeCode()})
        if (code == own)
            return 1;
    return Cy_Object::IsInstanceOf(code);
}

int Cy_CtseFormBaseWnd::IsInstanceOf(const char* name) const
{
    for (const char* own : {_TypeName(), Cy_PIDFormBaseWnd::_TypeName(), Cy_Window::_TypeName()})
        if (cy_strcmp(name, own) == 0)
            return 1;
    return Cy_Object::IsInstanceOf(name);
}

Cy_CtseFormBaseWnd::Cy_CtseFormBaseWnd() = default;

Cy_CtseFormBaseWnd::~Cy_CtseFormBaseWnd() = default;

int32_t Cy_CtseFormBaseWnd::OnCreateCanvas(Cy_Object* form, Cy_Object*)
{
    // A null form or one of another type leaves the owner surface as it was, and the answer is 0
    // all the same.
    if (auto* surface = dynamic_cast<Cy_PIDFormBase*>(form))
        SetPIDFormBase(surface);
    return 0;
}

Cy_Canvas* Cy_CtseFormBaseWnd::HitTestCanvases(Cy_Point point) const
{
    return Cy_Window::HitTestCanvases(point);
}

int32_t Cy_CtseFormBaseWnd::DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    Cy_Canvas* canvas = record ? record->target : nullptr;
    Cy_Object* component = canvas ? canvas->GetAttachedObject() : nullptr;
    if (!component) {
        handled = 0;
        return 0;
    }
    // The component and its canvas may go while they handle the message.
    const Cy_ObjectPtrT<Cy_Canvas> holdCanvas(canvas);
    const Cy_ObjectPtr holdComponent(component);
    // A message the component takes here ends the dispatch: neither its message map nor the
    // window's handlers run, so a left press taken at this point sends no 2025 to the host.
    if (component->ProcessPreTranslateMsg(record)) {
        handled = 1;
        return 0;
    }
    // This flag is thrown away on purpose of the flow below: the window's own handlers run even
    // when the component has handled the message. Events the grid fires from its map therefore
    // reach the host before the window's button message does.
    int taken = 0;
    (void)component->ProcessMessageMap(record, taken);
    // The design window's map reaches the mouse and key handlers; the size
    // of the window is this window's own.
    const int32_t answer = Cy_Window::ProcessMessageMap(record, handled);
    // A size message calls OnSize directly, and its 1 replaces whatever the map stored in handled.
    // The returned answer is still the one from the map.
    if (record->code == CYWM_SIZE) {
        const Cy_WinMsgEventInfoLease info(record);
        handled = OnSize(canvas, info.Get());
    }
    return answer;
}

// --- the mouse and the keys ------------------------------------------------------------------

HWND Cy_CtseFormBaseWnd::GetHostWindow() const
{
    // The host is looked up afresh for each message and not cached, so there is no stored handle
    // to keep up to date when the surface gets or loses its window.
    const Cy_PIDFormBase* surface = GetPIDFormBase();
    const HWND own = surface ? surface->GetWindowHandle() : nullptr;
    return own ? ::GetParent(own) : nullptr;
}

// The send returns only after the host has handled the message, which is what lets callers pass
// bare pointers. The host's own result is dropped: 0 means that a host window was found, not that
// it acted on the message.
int32_t Cy_CtseFormBaseWnd::Forward(UINT message, WPARAM wParam, LPARAM lParam) const
{
    const HWND host = GetHostWindow();
    if (!host)
        return -1;
    (void)::SendMessageW(host, message, wParam, lParam);
    return 0;
}

int Cy_CtseFormBaseWnd::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    // The shared body of the handlers that only ask for a repaint: double clicks, the right button
    // and the size change all come here.
    InvalidateWindow();
    return 1;
}

int Cy_CtseFormBaseWnd::OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    // The host is told first, so the repaint asked for afterwards can show what it changed on the
    // grid. Without a host the method leaves with -1 and asks for no repaint.
    if (Forward(kLButtonDownMessage, reinterpret_cast<WPARAM>(canvas), reinterpret_cast<LPARAM>(info)) != 0)
        return -1;
    InvalidateWindow();
    return 1;
}

int Cy_CtseFormBaseWnd::OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (Forward(kLButtonUpMessage, reinterpret_cast<WPARAM>(canvas), reinterpret_cast<LPARAM>(info)) != 0)
        return -1;
    InvalidateWindow();
    return 1;
}

int Cy_CtseFormBaseWnd::OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return OnMouseMove(canvas, info);
}

int Cy_CtseFormBaseWnd::OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    // Sends nothing to the host. A right press gets there by the other route, the grid's
    // onrbuttondown event, as message 2026.
    return OnMouseMove(canvas, info);
}

int Cy_CtseFormBaseWnd::OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return OnMouseMove(canvas, info);
}

int Cy_CtseFormBaseWnd::OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return OnMouseMove(canvas, info);
}

int Cy_CtseFormBaseWnd::OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return OnMouseMove(canvas, info);
}

int Cy_CtseFormBaseWnd::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // The base's key handling is not called, so the key stops here; the result depends only on
    // whether there is an info.
    return info ? 1 : 0;
}

int Cy_CtseFormBaseWnd::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? 1 : 0;
}

// --- the grid's events ---------------------------------------------------------------------------

void Cy_CtseFormBaseWnd::AttachCtseEvents(Cy_ObjectPtr& grid)
{
    Cy_DesignGrid* design = ctse_window::DesignGridOf(grid);
    if (!design)
        return;
    for (const ctse_window::Event& event : ctse_window::kEvents) {
        Cy_EventObject* object = design->GetEventObject(Cy_XString(event.name));
        if (!object)
            continue;
        // The handler is registered together with this window, and that pair is what
        // DetachCtseEvents relies on when it removes handlers by passing the window alone.
        object->SetName(event.name);
        (void)object->SetHandler(this, CyEventHandler(event.handler));
    }
}

void Cy_CtseFormBaseWnd::DetachCtseEvents(Cy_ObjectPtr& grid)
{
    Cy_DesignGrid* design = ctse_window::DesignGridOf(grid);
    if (!design)
        return;
    // The lookup makes an event object that was not there: it is made
    // empty, which changes nothing the grid fires.
    for (const ctse_window::Event& event : ctse_window::kEvents)
        if (Cy_EventObject* object = design->GetEventObject(Cy_XString(event.name)))
            object->RemoveHandler(this);
}

// Each expansion defines one handler that passes its two pointers unchanged and returns what
// Forward returns. For example, oncellselect sends 2127 with the sender in wParam and the info in
// lParam. WPARAM and LPARAM are as wide as a pointer, so the casts lose nothing.
#define CY_CTSE_FORWARD(name, message)                                                                     \
    int32_t Cy_CtseFormBaseWnd::name(const Cy_Object* sender, Cy_Object* info)                              \
    {                                                                                                      \
        return Forward(message, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(info));         \
    }
CY_CTSE_FORWARD(oncolselect, kColSelectMessage)
CY_CTSE_FORWARD(onrowselect, kRowSelectMessage)
CY_CTSE_FORWARD(oncellselect, kCellSelectMessage)
CY_CTSE_FORWARD(onheadselect, kHeadSelectMessage)
CY_CTSE_FORWARD(onbodyselect, kBodySelectMessage)
CY_CTSE_FORWARD(onsummselect, kSummSelectMessage)
CY_CTSE_FORWARD(oncolresizing, kColResizingMessage)
CY_CTSE_FORWARD(onrowresizing, kRowResizingMessage)
CY_CTSE_FORWARD(onsubselectchanged, kSubSelectChangedMessage)
CY_CTSE_FORWARD(onrbuttondown, kRButtonDownEventMessage)
#undef CY_CTSE_FORWARD
