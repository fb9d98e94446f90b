// Cy_TouchGestureAnalyzer: turns WM_TOUCH batches into touch results
// (slide, fling, tap, pinch, spread, rotation, new touches, long presses)
// by comparing each frame of points with the one before, and matches the
// recent results against touch gesture codes such as "2W" (a two-finger
// spread). A match goes to the component under the first touch as the
// gesture message with the gesture's id and the measurements. One per
// application state; UI thread only.
//
// A touch sequence:
//   1. the first frame after a reset starts it (result "touch start");
//   2. later frames are analysed; a frame that only repeats the previous
//      one is dropped;
//   3. results are compacted and matched after a non-tap frame, when the
//      tap countdown (500 ms) or the long-press countdown (300 ms) runs out;
//   4. seven idle ticks (100 ms each) end the sequence.
#pragma once

#include "lumcore/PlatformLib/Touch/Cy_MultiTouchTimer.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/window/Touch.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <vector>

class Cy_MultiTouchTimer;
class Cy_TouchGestureInfos;
class Cy_Window;

class Cy_TouchGestureAnalyzer {
public:
    enum PointState : int32_t { Down = 1, Move = 2, Up = 3 };
    enum PointMark : int32_t {
        MarkMoved = 0x1,
        MarkSliding = 0x2,
        MarkZooming = 0x4,
        MarkRotating = 0x8,
        MarkHoldRunning = 0x10,
        MarkHoldStopped = 0x20,
        MarkHoldFired = 0x40,
    };
    enum ResultFlag : int32_t {
        Hold = 0x1,
        Slide = 0x2,
        Fling = 0x4,
        Tap = 0x8,
        Rotate = 0x10,
        ZoomIn = 0x20,
        ZoomOut = 0x40,
        TouchStart = 0x80,
    };

    struct Point {
        int32_t x = 0, y = 0;
        int32_t id = 0;
        int32_t state = 0;
        int32_t time = 0;
        int32_t dx = 0, dy = 0;
        int32_t downTime = 0;
        int32_t marks = 0;
        int32_t holdTimer = -1;
    };
    using Frame = std::vector<Point>;

    struct Result {
        int32_t flags = 0;
        int32_t time = 0;
        int32_t slidingFingers = 0;
        int32_t rotation = 0;
        int32_t touchedFingers = 0;
        int32_t mark = 0;  // -1: dropped while compacting
        int32_t count = 0;  // fling or tap count
        int32_t heldFingers = 0;
        int32_t centerX = 0, centerY = 0;
        int32_t offsetX = 0, offsetY = 0;
        int32_t preDistance = 0, postDistance = 0;
    };

    Cy_TouchGestureAnalyzer() = default;
    ~Cy_TouchGestureAnalyzer() { Stop(); }
    Cy_TouchGestureAnalyzer(const Cy_TouchGestureAnalyzer&) = delete;
    Cy_TouchGestureAnalyzer& operator=(const Cy_TouchGestureAnalyzer&) = delete;

    // Resets the state and, on a system with a ready digitizer, starts the
    // timer window's tick.
    void Start();
    // Makes the timer window and starts its 100 ms tick; 1 when it runs.
    int StartTimerWindow();
    void Stop();
    Cy_MultiTouchTimer* GetTimerWindow() const { return m_timerWindow.Get(); }

    // One WM_TOUCH batch: the frame's result flags, 0 when nothing was
    // found or read, -1 for a frame that repeats the previous one.
    [[nodiscard]] int32_t AddTouchFrame(Cy_Window* window, int count, HTOUCHINPUT input);
    // The same for points already read (x and y in hundredths of a pixel).
    int32_t AddTouchInputs(Cy_Window* window, const TOUCHINPUT* inputs, int count);

    // Every 100 ms.
    void OnTick();
    // A finger's 500 ms hold timer ran out.
    void OnHoldTimer(int32_t id);

    // Matches the results against one touch gesture text; 1 when it matched
    // and the gesture message was sent to the target.
    int MatchGesture(const Cy_XString& text, int32_t id);

    // The next hold timer id, 2 to 999 in turn.
    int32_t StartHoldTimer();

    // The change of direction from (ox, oy) to (wx, wy) about the origin,
    // in whole degrees within -180...180.
    static int32_t AngleChange(int32_t ox, int32_t oy, int32_t wx, int32_t wy);

    int32_t GetTolerance() const { return m_tolerance; }
    int32_t GetCountdown() const { return m_countdown; }
    int32_t GetIdleTicks() const { return m_idleTicks; }
    const std::vector<Result>& GetResults() const { return m_results; }
    const std::vector<Frame>& GetFrames() const { return m_frames; }
    Cy_Object* GetTarget() const { return m_target.Get(); }
    void SetTarget(Cy_Object* target) { m_target = target; }

    // Drops the target, the frames and the results.
    void Reset();
    // Drops tap sequences' in-between records and folds multi-finger taps.
    void Compact();

private:
    Result Analyse(const Frame& previous, Frame& current);
    void KillHoldTimer(int32_t id);
    void Match();
    Cy_TouchGestureInfos* BuildInfos(const std::vector<const Result*>& matched) const;

    Cy_ObjectPtr m_target;
    std::vector<Result> m_results;
    std::vector<Frame> m_frames;
    int32_t m_nextHoldTimer = 2;
    // Held apart from the analyser (not embedded): a window is a counted
    // object that dispatch references while it runs.
    Cy_ObjectPtrT<Cy_MultiTouchTimer> m_timerWindow;
    int32_t m_idleTicks = 0;
    int32_t m_tolerance = 0;
    int32_t m_countdown = 0;
};
