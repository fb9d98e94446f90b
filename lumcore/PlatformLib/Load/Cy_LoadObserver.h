// Cy_LoadObserver: who hears of the end of every load the load manager
// runs: what it was for, its address, how it ended and how long it took. A
// host that reports its start-up step by step (a verbose launcher, a
// benchmark) sets one for the process; nothing in the engine depends on it.
//
// The load manager calls LoadEnded on the thread that ran the load (a queue
// handler, or the caller of a synchronous load), after its response has
// been told; an observer must be safe to call from several threads at once
// and must not call back into the load manager.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_LoadObserver {
public:
    // kind: the load's CY_LOAD_* number; status: the HTTP status of the
    // answer (200 for an answer from the cache, 0 for a load that was
    // stopped or never sent); ms: from the start of the load to its end.
    virtual void LoadEnded(int32_t kind, const Cy_XString& url, int32_t status, double ms) = 0;
    // A transaction's end as its callback hears it: its id, its full
    // address, and the error code and message the callback is given (0 and
    // empty when it succeeded). Called on the thread that runs the
    // callback, just before it, after the load's own LoadEnded.
    virtual void TransactionEnded(const Cy_XString& id, const Cy_XString& url, int32_t errorCode,
                                  const Cy_XString& message)
    {
        (void)id, (void)url, (void)errorCode, (void)message;
    }

protected:
    ~Cy_LoadObserver() = default;
};

// The process's observer (null: nobody). Setting it is not synchronised
// with loads in flight: set it before the first load and clear it after
// the managers have stopped.
void CySetLoadObserver(Cy_LoadObserver* observer);
Cy_LoadObserver* CyGetLoadObserver();
