// FrameRecoverySite: the auto-recovery copies of the open views, written
// on the main frame's timer 4097. The frame keeps the timer's rule (on,
// with a view open) and says when the timer stays off; the assembly
// implements the copies over the project model's recovery and hands the
// site to the application, which gives it to the frame it makes. A frame
// made without one gets the answers below: no copy is written, so the
// timer stays off after its first tick.
#pragma once

#include "platform/window/WinDef.h"

class CMainFrame;

namespace lumide {

class FrameRecoverySite {
public:
    virtual ~FrameRecoverySite() = default;
    // Writes every open view's copy; answers how many views are open.
    virtual int WriteRecoveryCopies(CMainFrame& /*frame*/) { return 0; }
    // The frame's window the timer runs on, at its creation (null as the
    // window goes).
    virtual void AttachTimerWindow(HWND /*window*/) {}
    // The timer stopped until the project explorer starts it again.
    virtual void TimerStopped() {}
};

}  // namespace lumide
