// What the components read of a window message and how they fire their
// events over it: the message record an event info carries, its pointer or
// key part when it has one, and firing an event with a new info of a given
// class over the record (only while events are enabled and the event has a
// handler). An info a handler kept answers what it read of the record
// once the firing is over.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <initializer_list>

namespace cy_widget_events {

inline CY_WINDOW_MESSAGE_ARGUMENT* RecordOf(void* info)
{
    return info ? static_cast<Cy_WinMsgEventInfo*>(info)->GetMessageArgument() : nullptr;
}

inline const CY_WINMSG_MOUSE_ARG* MouseOf(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_MOUSE_ARG) && CyIsPointerCode(record->code)
               ? static_cast<const CY_WINMSG_MOUSE_ARG*>(record)
               : nullptr;
}

inline int VirtualKeyOf(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_KEY_ARG)
               ? static_cast<const CY_WINMSG_KEY_ARG*>(record)->virtualKey
               : 0;
}

// The modifier keys held with a key message; 0 for any other record.
inline int32_t HeldKeysOf(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_KEY_ARG) ? static_cast<const CY_WINMSG_KEY_ARG*>(record)->keys
                                                               : 0;
}

// The record as the message argument Arg, when it is at least that large;
// null otherwise.
template <class Arg>
Arg* ArgumentOf(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    return record && record->size >= sizeof(Arg) ? static_cast<Arg*>(record) : nullptr;
}

inline bool CanFire(const Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event)
{
    return component.enableEvent != 0 && event && event->GetHandlerCount() > 0;
}

// Fires event with a new info of class Info over the record; 0 when it
// does not fire. The firing holds the event: a handler may drop the
// component's own reference.
template <class Info>
int32_t Fire(Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!CanFire(component, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Info> info(new Info(record));
    if (!info)
        return 0;
    if constexpr (Cy_KeepsMessageRecord<Info>) {
        const Cy_KeptAfterFiring<Info> kept(info.Get());
        return hold->FireEvent(&component, info.Get(), 0);
    } else {
        return hold->FireEvent(&component, info.Get(), 0);
    }
}

// A component's own event objects at its end: each drops its script
// handlers and is let go.
inline void ReleaseEvents(std::initializer_list<Cy_ObjectPtrT<Cy_EventObject>*> events)
{
    for (Cy_ObjectPtrT<Cy_EventObject>* event : events) {
        if (*event) {
            (void)(*event)->ClearScriptHandlers();
            event->Release();
        }
    }
}

}  // namespace cy_widget_events
