// The character event infos of the edit components: Cy_CharEventInfo
// ("onchar"), whose handlers may replace the text being entered, and
// Cy_CanCharEventInfo ("cancharchange"), which shows the same texts
// read-only. Both read the component's text record; an info without one
// (made by script) fails every read and write of its texts.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharMsgEventInfo.h"

#include <cstdint>

class Cy_CharEventInfo : public Cy_CharMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CharEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CharEventInfo() = default;
    Cy_CharEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord)
        : Cy_CharMsgEventInfo(record, textRecord)
    {
    }
    ~Cy_CharEventInfo() override;

    const char* GetTypeName() const override;

    int32_t get_chartext(Cy_Variant& out) const;
    int32_t set_chartext(const Cy_Variant& value);
    int32_t get_pretext(Cy_Variant& out) const;
    int32_t get_posttext(Cy_Variant& out) const;
};

class Cy_CanCharEventInfo : public Cy_CharMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CanCharEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CanCharEventInfo() = default;
    Cy_CanCharEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord)
        : Cy_CharMsgEventInfo(record, textRecord)
    {
    }
    ~Cy_CanCharEventInfo() override;

    const char* GetTypeName() const override;

    int32_t get_chartext(Cy_Variant& out) const;
    int32_t get_pretext(Cy_Variant& out) const;
    int32_t get_posttext(Cy_Variant& out) const;
};
