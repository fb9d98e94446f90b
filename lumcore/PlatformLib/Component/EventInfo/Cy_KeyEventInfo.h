// Cy_KeyEventInfo: the argument of "onkeydown", "onkeyup", "onenterdown"
// and the application's "onaccessibilitykey". The key code and the
// modifiers are read from the key record being dispatched. Its source is
// the component a key message means: a key typed into a sub-control (the
// edit of a combo) reports the component that made it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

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

private:
    const CY_WINMSG_KEY_ARG* KeyRecord() const;
    int32_t Modifier(int32_t bit, Cy_Variant& out) const;
};
