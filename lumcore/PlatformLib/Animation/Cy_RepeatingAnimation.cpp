// Repeats and events of move and property animations. Keywords compare
// exactly: "Reverse" is not "reverse".
#include "lumcore/PlatformLib/Animation/Cy_RepeatingAnimation.h"

#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "lumbase/object/Cy_EventObject.h"

#include <cstring>

// Keeps the repeat settings of an animation and fires its events. The setters for count and type
// each store their value and then let UpdateRepeatMode derive the mode that AdvancePasses tests at
// the end of a pass. A clone receives these fields through CopyRepeatsTo and shares the event
// handlers with its source.
Cy_RepeatingAnimation::~Cy_RepeatingAnimation()
{
    m_events.Release();
}

const Cy_EnumInfo Cy_RepeatingAnimation::s_repeatTypeKeywords(2, "normal", 0, 0, "reverse", 1, 0);

// The events are left alone here, so handlers already attached outlive a reset.
void Cy_RepeatingAnimation::InitRepeats()
{
    m_started = 0;
    m_repeatType = 0;
    m_repeatMode = 0;
    m_repeat = 1;
    m_passesLeft = 1;
    m_forward = 1;
    m_passesDone = 0;
}

void Cy_RepeatingAnimation::CopyRepeatsTo(Cy_RepeatingAnimation& clone) const
{
    clone.m_started = m_started;
    clone.m_repeatMode = m_repeatMode;
    clone.m_repeatType = m_repeatType;
    clone.m_repeat = m_repeat;
    // The setters do not touch m_passesLeft, so a new count takes effect here. A repeat of 3
    // counts 2, 1, 0: three passes with two "onrepeat" events between them.
    clone.m_passesLeft = m_repeat;
    clone.m_forward = m_forward;
    clone.m_passesDone = m_passesDone;
    m_events.ShareTo(clone.m_events);
}

// A count set after an endless one counts again: the mode follows both
// settings whichever is set last.
void Cy_RepeatingAnimation::UpdateRepeatMode()
{
    // Example: "reverse" with repeat 0 gives mode 3; setting repeat to 2 afterwards brings it back
    // to 1.
    m_repeatMode = m_repeatType;
    if (m_repeat == 0)
        m_repeatMode = m_repeatType == 0 ? 2 : 3;
}

int32_t Cy_RepeatingAnimation::get_repeat(Cy_Variant& out) const
{
    out.Set(m_repeat);
    return 0;
}

int32_t Cy_RepeatingAnimation::set_repeat(const Cy_Variant& value)
{
    // A negative count is stored as given. It ends after one pass, since the passes left are
    // already below zero.
    m_repeat = value.ToInt32();
    UpdateRepeatMode();
    return 0;
}

int32_t Cy_RepeatingAnimation::get_repeattype(Cy_Variant& out) const
{
    if (m_repeatType == 0)
        out.Set(Cy_XString("normal"));
    else if (m_repeatType == 1)
        out.Set(Cy_XString("reverse"));
    else
        out.Clear();
    return 0;
}

int32_t Cy_RepeatingAnimation::set_repeattype(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // Any other value, the number 1 included, silently means "normal".
    m_repeatType = given.GetTag() == CY_VT_STRING && std::strcmp(given.ToString().GetString(), "reverse") == 0 ? 1 : 0;
    UpdateRepeatMode();
    return 0;
}

int32_t Cy_RepeatingAnimation::get_onstart(Cy_Variant& out) const
{
    out.SetObjectValue(m_events.Get(Cy_AnimationEvents::kStart, "onstart"), 0);
    return 0;
}

int32_t Cy_RepeatingAnimation::get_onend(Cy_Variant& out) const
{
    out.SetObjectValue(m_events.Get(Cy_AnimationEvents::kEnd, "onend"), 0);
    return 0;
}

int32_t Cy_RepeatingAnimation::get_onrepeat(Cy_Variant& out) const
{
    out.SetObjectValue(m_events.Get(Cy_AnimationEvents::kRepeat, "onrepeat"), 0);
    return 0;
}

int32_t Cy_RepeatingAnimation::OnStartEvent()
{
    m_events.Fire(Cy_AnimationEvents::kStart, this, 0);
    return 0;
}

int32_t Cy_RepeatingAnimation::OnEndEvent()
{
    m_events.Fire(Cy_AnimationEvents::kEnd, this, 0);
    return 0;
}

int32_t Cy_RepeatingAnimation::OnRepeatEvent()
{
    // AdvancePasses raises m_passesDone before calling this, so the first repeat reports 1.
    m_events.Fire(Cy_AnimationEvents::kRepeat, this, m_passesDone);
    return 0;
}

bool Cy_RepeatingAnimation::IsStepEvent(const Cy_Object* info)
{
    return info && info->IsInstanceOf(Cy_AnimationEventInfo::_TypeCode()) &&
           static_cast<const Cy_AnimationEventInfo*>(info)->GetMode() == CY_ANIMATION_PROPERTY;
}
