// Cy_KeptAfterFiring: the guard a firing puts around an event info made
// over a dispatch's message record. The record lives only as long as its
// dispatch, yet a script handler may keep the info. When the guard goes
// out of scope and someone besides the firing code still holds the info,
// the info keeps its own copy of what it answers (KeepMessageRecord) and
// lets the record go; an info nobody kept is freed with its firing and
// needs none. An info that hands out objects reading the same record (the
// touch info's points) says through PartsHeldElsewhere() whether a script
// holds one of those apart from the info; it is kept then as well.
//
// Any code that builds and fires such an info itself (a component library
// firing its own pointer, wheel or drag infos) puts this guard around the
// firing, after the info and before the call that fires it.
#pragma once

#include "lumbase/object/Cy_Object.h"

template <class Info>
class Cy_KeptAfterFiring {
public:
    explicit Cy_KeptAfterFiring(Info* info) : m_info(info) {}
    ~Cy_KeptAfterFiring()
    {
        if (m_info && (m_info->GetRefCount() > 1 || PartsHeld(*m_info)))
            m_info->KeepMessageRecord();
    }
    Cy_KeptAfterFiring(const Cy_KeptAfterFiring&) = delete;
    Cy_KeptAfterFiring& operator=(const Cy_KeptAfterFiring&) = delete;

private:
    static bool PartsHeld(const Info& info)
    {
        if constexpr (requires { info.PartsHeldElsewhere(); })
            return info.PartsHeldElsewhere();
        else
            return false;
    }

    Info* m_info;
};

// Whether infos of class Info read a record they can keep.
template <class Info>
concept Cy_KeepsMessageRecord = requires(Info& info) { info.KeepMessageRecord(); };
