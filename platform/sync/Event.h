// In-process events (the role of CreateEvent without a name).
//
// An auto-reset event lets exactly one waiter through per Set and turns
// itself off again; a manual-reset event stays set, letting every waiter
// through, until Reset. Events shared between processes are NamedEvent.
#pragma once

#include "platform/sync/EventCore.h"
#include "platform/sync/Wait.h"

#include <cstdint>

namespace plat {

class Event {
public:
    Event(bool manualReset, bool initialState);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    bool Set();
    bool Reset();
    // WAIT_OBJECT_0 when the event let this thread through, WAIT_TIMEOUT when
    // timeoutMs passed first (0 polls, INFINITE never expires).
    uint32_t Wait(uint32_t timeoutMs);

private:
    EventCore core_;
};

}  // namespace plat
