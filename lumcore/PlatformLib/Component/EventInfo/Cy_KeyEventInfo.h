// Cy_KeyEventInfo: the argument of "onkeydown", "onkeyup", "onenterdown"
// and the application's "onaccessibilitykey". The key code and the
// modifiers are read from the key record being dispatched. Its source is
// the component a key message means: a key typed into a sub-control (the
// edit of a combo) reports the component that made it.
//
// The record lives only while its dispatch runs; when the firing code is
// done with an info someone still holds, it calls KeepMessageRecord(): the
// info works out once what its getters answer, lets go of the record and
// answers those values from then on.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>
#include <optional>

struct CY_WINMSG_KEY_ARG;

class Cy_KeyEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_KeyEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_KeyEventInfo() = default;
    explicit Cy_KeyEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_KeyEventInfo() override;

    const char* GetTypeName() const override;

    // The object of the outermost component the record's canvas is a part
    // of / the object attached to that canvas; no value without a record
    // or canvas (what the firing stamped is not shown).
    int32_t get_fromobject(Cy_Variant& out) const override;
    int32_t get_fromreferenceobject(Cy_Variant& out) const override;

    int32_t get_keycode(Cy_Variant& out) const;
    // Modifier bits; these fail (-1) without a record.
    int32_t get_ctrlKey(Cy_Variant& out) const;
    int32_t get_shiftKey(Cy_Variant& out) const;
    int32_t get_altKey(Cy_Variant& out) const;

    // Keeps what the getters answer and drops the record; without a
    // record, or once kept, nothing changes.
    virtual void KeepMessageRecord();

private:
    const CY_WINMSG_KEY_ARG* KeyRecord() const;
    int32_t Modifier(int32_t bit, Cy_Variant& out) const;

    // What a kept info answers; no pointer into the record or its canvas.
    struct Kept {
        int32_t virtualKey = 0;
        int32_t keys = 0;
        Cy_Variant fromObject;
        Cy_Variant fromReferenceObject;
    };
    std::optional<Kept> m_kept;
};
