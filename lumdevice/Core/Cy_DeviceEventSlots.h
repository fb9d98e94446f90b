// Cy_DeviceEventSlots: the event objects of an object that fires device
// events, one slot per event, each made and named on first use (when a
// script first reads the event property) and let go with its handlers
// when the owner is destroyed. The device objects and the map keep their
// events in one.
#pragma once

#include "lumbase/object/Cy_EventObject.h"

template <int N>
class Cy_DeviceEventSlots {
public:
    static constexpr int kCount = N;

    // The event object of slot index, made and named on first use; null
    // outside the slots or when memory ran out.
    Cy_EventObject* At(int index, const char* name)
    {
        if (index < 0 || index >= N)
            return nullptr;
        Cy_ObjectPtrT<Cy_EventObject>& event = m_slots[index];
        if (!event) {
            event = new Cy_EventObject;
            if (event)
                event->SetName(name);
        }
        return event.Get();
    }
    // The event object of slot index when one was made, else null.
    Cy_EventObject* Peek(int index) const { return index >= 0 && index < N ? m_slots[index].Get() : nullptr; }
    // Whether slot index holds an event object with at least one handler.
    bool HasHandler(int index) const
    {
        const Cy_EventObject* event = Peek(index);
        return event && event->GetHandlerCount() > 0;
    }
    // Clears every event object's handlers and lets it go.
    void ReleaseAll()
    {
        for (Cy_ObjectPtrT<Cy_EventObject>& event : m_slots) {
            if (event)
                event->RemoveAllHandlers();
            event = nullptr;
        }
    }

private:
    Cy_ObjectPtrT<Cy_EventObject> m_slots[N];
};
