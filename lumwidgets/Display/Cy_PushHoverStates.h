// The press and hover states of the display components that react to the
// pointer like a button without looking pushed (the progress bar, the shape,
// the graphic path). Each component decides its own looks and events; this
// keeps the states and their transitions in one place:
//
//   push   70 released ──press──▶ 71 pressed inside
//                                  │▲ pointer found outside / back inside
//                                  ▼│
//                                 72 pressed outside ──release──▶ 70
//   hover  81 outside ◀──▶ 80 inside
//
// Every change keeps the value it replaces as the previous one, which is
// what tells a release of a press (71 or 72 back to 70) and a fresh entry
// (81 to 80) from a repeated message.
#pragma once

#include <cstdint>

struct Cy_PushHoverStates {
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
    };

    void SetPush(int value)
    {
        previousPushStatus = pushStatus;
        pushStatus = static_cast<int16_t>(value);
    }
    void SetHover(int value)
    {
        previousHoverStatus = hoverStatus;
        hoverStatus = static_cast<int16_t>(value);
    }

    // The press the last push change ended: kPressed or kPressedOutside,
    // or 0 when it was no release.
    int EndedPress() const
    {
        if (pushStatus != kReleased)
            return 0;
        return previousPushStatus == kPressed || previousPushStatus == kPressedOutside ? previousPushStatus : 0;
    }

    // While a press lasts, the pointer's side of the component moves it
    // between 71 and 72. The new push state, or 0 when it stayed.
    int FollowPointer(int inside)
    {
        const int next = pushStatus == kPressed && !inside          ? kPressedOutside
                         : pushStatus == kPressedOutside && inside ? kPressed
                                                                    : 0;
        if (next)
            SetPush(next);
        return next;
    }

    int FreshEntry() const { return hoverStatus == kHoverInside && previousHoverStatus == kHoverOutside ? 1 : 0; }

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;
};
