// The edit's own input: keys, typed text and compositions, and drags of
// the selection. Focus, the mouse, the pointer entering and leaving and
// the context menu are the text input base's. The edit fires the
// component-level events and hands everything else to its edit context,
// which does the editing and fires the text events.
//
// One typed character: onkeydown, then (from the context) ontextchange,
// cancharchange, onchar, ontextchanged, then oncharend from here, then
// onkeyup. Enter: onkeydown, onenterdown, onkeyup; nothing is inserted.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventFocus = 0x8005;
constexpr int kKeyBackspace = 8, kKeyLeft = 37, kKeyRight = 39, kKeyDelete = 46;

}  // namespace

// --- keys -------------------------------------------------------------------------------------

int Cy_Edit::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeydown, record);
    CY_WINMSG_KEY_ARG* key = ArgumentOf<CY_WINMSG_KEY_ARG>(info);
    if (!key || !canvas || (target && target != canvas.Get()))
        return result;
    const int virtualKey = key->virtualKey;
    if (!m_context || IsControl()) {
        // A part of another component: only a grid's editor handles keys
        // itself, and not those its onkeydown answered; the grid hears
        // the deleting and sideways keys announced. Any other owner takes
        // the key from its part.
        Cy_Component* owner = GetParentComponent();
        while (owner && owner->IsControl())
            owner = owner->GetParentComponent();
        if (!m_context || !owner || !owner->IsInstanceOf("Grid") || (IsControl() && result)) {
            Redraw(1);
            return 0;
        }
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        const int announced = virtualKey == kKeyBackspace || virtualKey == kKeyDelete;
        NoteKeyNavigation(announced || virtualKey == kKeyLeft || virtualKey == kKeyRight);
        if (announced)
            NotifyEvent(kEventFocus, 0, 1);
        (void)context->OnKeyDown(key);
        return result;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    NoteKeyNavigation(1);
    if (virtualKey == kKeyBackspace || virtualKey == kKeyDelete)
        NotifyEvent(kEventFocus, 0, 1);
    (void)context->OnKeyDown(key);
    Redraw(1);
    return result;
}

// --- typed text -------------------------------------------------------------------------------

void Cy_Edit::OnCharChange(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_ARG* change = ArgumentOf<CY_WINMSG_CHARCHANGE_ARG>(info);
    if (!change)
        return;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const Cy_XString typed = change->resultText ? *change->resultText : Cy_XString();
    // A tab is never inserted into a single line.
    if (typed == "\t")
        return;
    if (TypingWaitsForMouse())
        return;
    const int32_t entered = FireEnterDown(*change, typed, -1);
    if (!m_context || entered != 0)
        return;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int32_t result = context->OnCharChange(change);
    change->reply = result;
    if (result > 0 && CanFire(*this, oncharend)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(oncharend);
        const Cy_ObjectPtrT<Cy_EventInfo> plain(new Cy_EventInfo);
        if (plain)
            (void)hold->FireEvent(this, plain.Get(), 0);
    }
    if (result != 0)
        Redraw(1);
}

// --- drags ------------------------------------------------------------------------------------

int Cy_Edit::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_DRAG_ARG* drag = ArgumentOf<CY_WINMSG_DRAG_ARG>(info);
    if (!drag)
        return 0;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    int result = 0;
    if (m_password) {
        drag->dragSource = nullptr;
        if (drag->dragData)
            drag->dragData->SetNULL();
    } else {
        // The component's drag carries its text: here, the selection.
        const Cy_XString own = text;
        text = m_context ? m_context->Method_GetSelectedText() : Cy_XString();
        result = Cy_Component::OnDrag(target, info);
        text = own;
    }
    if (!m_context || !canvas || (target && target != canvas.Get()))
        return result;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    return context->OnDrag(drag, ComponentPoint(drag), result);
}
