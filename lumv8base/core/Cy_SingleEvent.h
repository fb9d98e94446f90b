// One in-process event behind a handle: the form the runtime's hand-overs
// between threads take (a wake-up, a destroy acknowledgement).
//
// The handle is the first field, null while no event exists; Set and Wait
// on a closed event do nothing and report failure.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <cstdint>

namespace plat {
class Event;
}

namespace lumrt {

class LUMV8BASE_API Cy_SingleEvent {
public:
    Cy_SingleEvent() = default;
    ~Cy_SingleEvent();
    Cy_SingleEvent(const Cy_SingleEvent&) = delete;
    Cy_SingleEvent& operator=(const Cy_SingleEvent&) = delete;

    // Closes the event held, then makes a new unnamed, initially not
    // signalled one (automatic reset unless manualReset); 0, or -1.
    int Create(int manualReset = 0);
    void Close();
    // 1 when signalled, 0 without an event.
    int Set();
    // 1 when the event let this thread through, 0 on time-out or without
    // an event (timeoutMs 0xFFFFFFFF: no limit).
    int Wait(uint32_t timeoutMs);
    plat::Event* GetHandle() const { return m_hEvent; }

private:
    plat::Event* m_hEvent = nullptr;
};

}  // namespace lumrt
