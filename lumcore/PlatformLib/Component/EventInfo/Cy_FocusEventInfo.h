// The focus event infos: Cy_SetFocusEventInfo ("onsetfocus"), which names
// the component that had the focus, and Cy_KillFocusEventInfo
// ("onkillfocus"), which names the one that takes it. A focus record
// carries two canvases for each side: the canvas itself and its reference
// canvas, the canvas of the component a sub-control belongs to (the combo
// of a combo's edit). Each property answers the component of one of them,
// or no value when the info has no record or the canvas is missing.
//
// The record lives only while its dispatch runs; when the firing code is
// done with an info someone still holds, it calls KeepMessageRecord(): the
// info keeps the two components it answers (held, so they outlive their
// canvases' messages) and lets go of the record.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>
#include <optional>

class Cy_Component;
struct CY_WINMSG_FOCUS_ARG;

// What a kept focus info answers: the component of the focus canvas and
// the component of its reference canvas, each no value when there was none.
struct Cy_KeptFocusComponents {
    Cy_Variant component;
    Cy_Variant referenceComponent;
};

class Cy_SetFocusEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SetFocusEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SetFocusEventInfo() = default;
    explicit Cy_SetFocusEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_SetFocusEventInfo() override;

    const char* GetTypeName() const override;

    // The component of the previous focus's reference canvas, or null.
    Cy_Component* GetRefComponent() const;

    int32_t get_oldcomponent(Cy_Variant& out) const;
    int32_t get_oldreferencecomponent(Cy_Variant& out) const;

    // Keeps what the getters answer and drops the record; without a
    // record, or once kept, nothing changes.
    virtual void KeepMessageRecord();

private:
    std::optional<Cy_KeptFocusComponents> m_kept;
};

class Cy_KillFocusEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_KillFocusEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_KillFocusEventInfo() = default;
    explicit Cy_KillFocusEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_KillFocusEventInfo() override;

    const char* GetTypeName() const override;

    // The component of the next focus's reference canvas, or null.
    Cy_Component* GetRefComponent() const;

    int32_t get_newcomponent(Cy_Variant& out) const;
    int32_t get_newreferencecomponent(Cy_Variant& out) const;

    // Keeps what the getters answer and drops the record; without a
    // record, or once kept, nothing changes.
    virtual void KeepMessageRecord();

private:
    std::optional<Cy_KeptFocusComponents> m_kept;
};
