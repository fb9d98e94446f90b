// Cy_TouchScrollManager and its tracking record Cy_TouchTrack: turn a
// press-drag-release of the left button (or a touch that arrives as one)
// into scroll requests for the canvas that was pressed, and the release into
// a kinetic scroll request carrying the drag's velocity.
//
// Nothing here scrolls. Every engine window feeds the one tracking record
// its converted left-button presses, moves and releases; the record sends
// the pressed canvas, synchronously, with an array of values:
//
//   2880  [0] horizontal movement in pixels (int), [1] direction flags
//   2881  [0] vertical movement in pixels (int),   [1] direction flags
//   2882  [0] horizontal velocity, [1] vertical velocity (doubles, pixels
//         per 35 ms; 0.0 on an axis the flags leave out), [2] flags
//
// The component that takes them scrolls its content and may start the
// kinetic phase with BeginKineticScroll; the window then decays the
// canvas's velocities every 20 ms and sends 2880/2881 with flags 255.
//
// Record states:
//   1. idle: no target;
//   2. tracking: an accepted press sets the target and "pressed"; the
//      first moves decide the direction flags (0 while undecided, and
//      nothing is sent), later moves send the movement since the newest
//      sample;
//   3. the release writes the velocities into the target, sends 2882 and
//      goes back to idle. A refused press leaves the state as it was; a
//      target canvas that is destroyed puts the record back to idle.
//
// UI thread only; nothing is locked (the window guards its kinetic list).
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Window;
struct CY_WINDOW_MESSAGE_ARGUMENT;

// The engine messages sent to the pressed canvas.
enum : uint32_t {
    CYWM_HTOUCHSCROLL = 2880,
    CYWM_VTOUCHSCROLL = 2881,
    CYWM_KINETICSCROLL = 2882,
};

// Direction flags: what a drag scrolls, and the flag value of every message.
enum : uint32_t {
    CY_TOUCHSCROLL_HORZ = 0x001,
    CY_TOUCHSCROLL_VERT = 0x010,
    CY_TOUCHSCROLL_VERTMAIN = 0x100,  // both ways, vertical movement dominant: 0x111
    CY_TOUCHSCROLL_HORZMAIN = 0x200,  // both ways, horizontal movement dominant: 0x211
    CY_TOUCHSCROLL_BOTH_VERTMAIN = CY_TOUCHSCROLL_VERTMAIN | CY_TOUCHSCROLL_VERT | CY_TOUCHSCROLL_HORZ,
    CY_TOUCHSCROLL_BOTH_HORZMAIN = CY_TOUCHSCROLL_HORZMAIN | CY_TOUCHSCROLL_VERT | CY_TOUCHSCROLL_HORZ,
    CY_TOUCHSCROLL_KINETIC = 255,  // the window's kinetic steps
};

// One pointer position with its tick time in milliseconds.
struct Cy_TouchSample {
    int32_t x = 0;
    int32_t y = 0;
    double time = 0;
};

class Cy_TouchTrack {
public:
    static constexpr int kSampleCount = 5;

    // Fed by the window with the converted pointer record; each answers 0.
    // A press names the window it came through, which ForgetWindow reads.
    int TrackButtonDown(const CY_WINDOW_MESSAGE_ARGUMENT* message, const Cy_Window* window = nullptr);
    int TrackMouseMove(const CY_WINDOW_MESSAGE_ARGUMENT* message);
    int TrackButtonUp(const CY_WINDOW_MESSAGE_ARGUMENT* message);

    // Keeps the last five samples, oldest first.
    void AddSample(int32_t x, int32_t y, double time);
    void ResetSamples();
    // The newest and the oldest sample's point; (0, 0) when there is none.
    Cy_Point GetNewestPoint() const;
    Cy_Point GetOldestPoint() const;
    // The oldest sample, null when there is none.
    const Cy_TouchSample* GetOldestSample() const;
    // -1 when empty, else 0 to 4.
    int32_t GetNewestIndex() const { return m_newest; }

    int IsPressed() const { return m_pressed; }
    uint32_t GetDirection() const { return m_direction; }
    Cy_Canvas* GetTarget() const { return m_target; }
    const Cy_Point& GetStartPoint() const { return m_start; }

    // The canvas is going away: when it is the target, back to idle.
    void ForgetCanvas(const Cy_Canvas* canvas);
    // The window is going away: when the press came through it, back to
    // idle, since its canvases may be freed after it and can no longer
    // reach it to say so.
    void ForgetWindow(const Cy_Window* window);
    // Back to idle whatever the state.
    void Reset();

    // The flags a drag of (dx, dy) from the press decides; 0 while it is
    // too short or too diagonal to tell.
    static uint32_t DecideDirection(int64_t dx, int64_t dy);

private:
    int32_t m_newest = -1;
    Cy_TouchSample m_samples[kSampleCount];
    int m_pressed = 0;
    uint32_t m_direction = 0;
    // Not counted: a destroyed canvas resets the record (ForgetCanvas).
    Cy_Canvas* m_target = nullptr;
    const Cy_Window* m_window = nullptr;
    Cy_Point m_start;
};

class Cy_TouchScrollManager {
public:
    // The process's tracking record, fed by every engine window.
    static Cy_TouchTrack& Track();

    // Adds the canvas to its root window's kinetic list (whose 20 ms timer
    // decays the canvas's velocities); nothing without a canvas or window.
    static void BeginKineticScroll(Cy_Canvas* canvas);
    // Takes it off that list again.
    static void EndKineticScroll(Cy_Canvas* canvas);

    // 2880 with movement.x when flags has 0x001, then 2881 with movement.y
    // when it has 0x010; nothing without a canvas.
    static void SendMessage_SetScroll(Cy_Canvas* canvas, const Cy_Point& movement, uint32_t flags);
    // 2882 with the canvas's velocities masked by the flags.
    static void SendMessage_KineticScroll(Cy_Canvas* canvas, uint32_t flags);

    // The values of a received 2880 or 2881 (movement, flags) and of a
    // received 2882 (velocities, flags), as a component's handler reads
    // them from its message record; false for any other record.
    static bool ReadSetScroll(const CY_WINDOW_MESSAGE_ARGUMENT* message, int32_t& movement, uint32_t& flags);
    static bool ReadKineticScroll(const CY_WINDOW_MESSAGE_ARGUMENT* message, double& velocityX, double& velocityY,
                                  uint32_t& flags);

    // The tick clock the samples are timed with, in milliseconds.
    static double Now();
};
