// The pointer event infos: Cy_MouseEventInfo, the argument of the mouse
// events of components, forms and frames, and the infos that add to it:
// Cy_ClickEventInfo ("onclick"), Cy_MouseWheelEventInfo ("onmousewheel",
// with the wheel amount and getLine) and Cy_StepMouseEventInfo (a step
// control's mouse events, with the step index).
//
// Everything except the step index is read from the pointer record being
// dispatched each time a script asks, so it answers the state of that
// dispatch; an info without a record (one a script made) answers -1 for
// every coordinate and no value for the rest. Its source objects are the
// component of the record's canvas, so a handler of a sub-control's event
// sees the component that made the sub-control.
//
// The record lives only while its dispatch runs, yet a script may keep the
// info. So a firing has two steps:
//   1. while the handlers run, the info reads the dispatch's record;
//   2. when the firing code is done with the info, it calls
//      KeepMessageRecord(): the info works out once what its getters
//      answer (coordinates in every space, buttons, keys, wheel, source
//      objects), lets go of the record and answers those values from then
//      on, whatever happens to the record, its canvas or its window.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>
#include <optional>

class Cy_MouseEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MouseEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MouseEventInfo() = default;
    explicit Cy_MouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_MouseEventInfo() override;

    const char* GetTypeName() const override;

    // The component of the record's canvas / the object attached to it;
    // without that canvas (or, for the first, its component), what the
    // firing stamped.
    int32_t get_fromobject(Cy_Variant& out) const override;
    int32_t get_fromreferenceobject(Cy_Variant& out) const override;

    int32_t get_button(Cy_Variant& out) const;

    // The second half of a firing (above); without a record, or once
    // kept, nothing changes. Derived infos keep what they read of the
    // record first.
    virtual void KeepMessageRecord();

protected:
    // The pointer form of the record, or null when there is none; once the
    // record was kept, the info's own copy of its plain values.
    const CY_WINMSG_MOUSE_ARG* PointerRecord() const;

private:
    enum class Space { Screen, Canvas, Client };
    int32_t Coordinate(Space space, bool vertical) const;
    int32_t ReadCoordinate(const CY_WINMSG_MOUSE_ARG& record, Space space, bool vertical) const;
    int32_t Modifier(int32_t bit, Cy_Variant& out) const;

    // What a kept info answers. The record copy holds no pointer: its
    // canvases and window may be gone by the time a script reads it.
    struct Kept {
        CY_WINMSG_MOUSE_ARG record;
        int32_t coordinates[3][2] = {};
        Cy_Variant fromObject;
        Cy_Variant fromReferenceObject;
    };
    std::optional<Kept> m_kept;
};

class Cy_ClickEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ClickEventInfo)
public:
    Cy_ClickEventInfo() = default;
    explicit Cy_ClickEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) {}
    ~Cy_ClickEventInfo() override;

    const char* GetTypeName() const override;
};

class Cy_MouseWheelEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MouseWheelEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MouseWheelEventInfo() = default;
    explicit Cy_MouseWheelEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) {}
    ~Cy_MouseWheelEventInfo() override;

    const char* GetTypeName() const override;

    int32_t get_amount(Cy_Variant& out) const;
    // The system's lines per wheel notch; -1 without a record.
    int32_t method_getLine(const Cy_Variant* args, int argc, Cy_Variant& result);
};

class Cy_StepMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_StepMouseEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_StepMouseEventInfo() = default;
    explicit Cy_StepMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) {}
    ~Cy_StepMouseEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetIndex() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }

private:
    int32_t m_index = 0;
};
