// The passes, repeats and events that move and property animations share.
// A run is a sequence of passes of `duration` milliseconds; only the first
// waits for `starttime`. At the end of each pass the passes left count
// down; while some are left (or forever when `repeat` is 0) the pass
// restarts, "onrepeat" fires with the number of passes done, and a
// "reverse" animation turns round.
//
//   repeat mode  0/1   the repeat type, a counted number of passes
//                2/3   endless, normal or reverse
//                -1    ended
//
// The class has no type identity of its own: scripts and type tests see
// the concrete classes and Cy_Animation.
#pragma once

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"

#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"

#include "lumbase/object/Cy_EnumTables.h"

#include <cstdint>

class Cy_RepeatingAnimation : public Cy_Animation {
public:
    ~Cy_RepeatingAnimation() override;

    // The script members the concrete classes list in their tables.
    int32_t get_repeat(Cy_Variant& out) const;
    int32_t set_repeat(const Cy_Variant& value);
    int32_t get_repeattype(Cy_Variant& out) const;
    int32_t set_repeattype(const Cy_Variant& value);
    int32_t get_onstart(Cy_Variant& out) const;
    int32_t get_onend(Cy_Variant& out) const;
    int32_t get_onrepeat(Cy_Variant& out) const;

    int32_t OnStartEvent();
    int32_t OnEndEvent();
    int32_t OnRepeatEvent();

    int32_t GetRepeat() const { return m_repeat; }
    int32_t GetRepeatType() const { return m_repeatType; }
    int32_t GetRepeatMode() const { return m_repeatMode; }
    int32_t GetPassesDone() const { return m_passesDone; }

    static const Cy_EnumInfo& RepeatTypeKeywords() { return s_repeatTypeKeywords; }
    // "normal" 0, "reverse" 1 (a static member, so that rows can point at it).
    static const Cy_EnumInfo s_repeatTypeKeywords;

protected:
    // The defaults of a new animation (and of Init).
    void InitRepeats();
    // The repeat fields and shared events a clone takes over.
    void CopyRepeatsTo(Cy_RepeatingAnimation& clone) const;
    // Advances the run to now. 0 while waiting for starttime, -1 when the
    // last pass is over, 1 with the progress of this step; onPassRestart
    // runs when a pass of a normal animation starts again.
    template <class Restart>
    int AdvancePasses(double& progress, Restart onPassRestart);
    // Whether an event info asks this clone to step (mode 1).
    static bool IsStepEvent(const Cy_Object* info);

    int32_t m_started = 0;
    int32_t m_forward = 1;
    int32_t m_repeatType = 0;
    int32_t m_repeatMode = 0;
    int32_t m_passesLeft = 1;
    int32_t m_repeat = 1;
    int32_t m_passesDone = 0;
    mutable Cy_AnimationEvents m_events;

private:
    void UpdateRepeatMode();
};

template <class Restart>
int Cy_RepeatingAnimation::AdvancePasses(double& progress, Restart onPassRestart)
{
    const double now = Cy_AnimationManager::Now();
    double elapsed = now - m_startTick;
    const int32_t d = m_duration;
    if (!(elapsed - m_startTime >= 0))
        return 0;
    if (!m_started) {
        m_started = 1;
        OnStartEvent();
    }
    if (d > 0 && elapsed < double(m_startTime) + d) {
        const double t = elapsed - m_startTime;
        progress = (m_repeatType == 1 && !m_forward) ? Ease(d - t, d) : Ease(t, d);
        return 1;
    }
    --m_passesLeft;
    if (m_passesLeft <= 0 && m_repeatMode != 2 && m_repeatMode != 3)
        return -1;
    ++m_passesDone;
    OnRepeatEvent();
    if (m_passesLeft < 0)
        m_passesLeft = 999;
    // Only the first pass waits for the delay.
    m_startTime = 0;
    m_startTick = now;
    elapsed = 0;
    m_forward = m_forward ? 0 : 1;
    progress = Ease(elapsed, d);
    if (m_repeatType == 0)
        onPassRestart();
    else if (!m_forward)
        progress = Ease(d - elapsed, d);
    return 1;
}
