// Cy_AppletWindowThread: where LiveConnect work runs. The natives are
// called on Java threads (the applet's event thread or its own), but the
// form's script objects belong to the window thread. A native therefore
// hands its script work over:
//
//   1. On the window thread itself (a call back from inside a Java method
//      that a script called) the work runs at once.
//   2. On any other thread it is posted to the window thread through the
//      installed poster, and the caller waits at most the given time
//      (10 s by default). On time-out, or when nothing can be posted, the
//      caller gets false; work that had not started by then never runs,
//      and work that had started finishes into state the caller no longer
//      reads.
//
// Work that may be abandoned must own what it writes (a shared record, not
// the caller's stack): it may finish after its caller stopped waiting.
// The work never touches JNI: the native converts its Java arguments with
// its own environment before the hand-over and its results after it.
#pragma once

#include "platform/window/WinDef.h"

#include <chrono>
#include <functional>

class Cy_AppletWindowThread {
public:
    using Work = std::function<void()>;
    // Hands run to the window thread, which calls it once; false when it
    // cannot be posted (run is then never called).
    using Poster = std::function<bool(Work run)>;

    static constexpr std::chrono::milliseconds kDefaultWait{10000};

    // The calling thread becomes the window thread, with the poster that
    // reaches it; an empty poster leaves only rule 1.
    static void Install(Poster poster);
    // The calling thread becomes the window thread, reached through control
    // messages posted to window (one of the thread's engine windows): each
    // unit of work is a ticket, run by the message's callback on the
    // window's thread after dispatch (also when the window dies with it
    // still queued).
    static void InstallWindow(HWND window);
    // Forgets thread and poster (the last applet component went).
    static void Uninstall();
    static bool OnWindowThread();

    // Rules 1 and 2: true when the work ran to its end in time.
    static bool Run(const Work& work, std::chrono::milliseconds wait = kDefaultWait);
};
