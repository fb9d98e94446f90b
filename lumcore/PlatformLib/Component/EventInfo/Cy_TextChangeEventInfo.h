// The text-change event infos of the edit components: Cy_TextChangeEventInfo
// ("ontextchange"), whose handlers may replace the entered text and the
// composition text, and Cy_TextChangedEventInfo ("ontextchanged"), which
// shows the text before and after the change. Both read the component's
// text record; an info without one fails every read and write.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharMsgEventInfo.h"

#include <cstdint>

class Cy_TextChangeEventInfo : public Cy_CharMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_TextChangeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TextChangeEventInfo() = default;
    Cy_TextChangeEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord)
        : Cy_CharMsgEventInfo(record, textRecord)
    {
    }
    ~Cy_TextChangeEventInfo() override;

    const char* GetTypeName() const override;

    int32_t get_chartext(Cy_Variant& out) const;
    int32_t set_chartext(const Cy_Variant& value);
    int32_t get_postimetext(Cy_Variant& out) const;
    int32_t set_postimetext(const Cy_Variant& value);
    int32_t get_preimetext(Cy_Variant& out) const;
    int32_t get_pretext(Cy_Variant& out) const;
    int32_t get_posttext(Cy_Variant& out) const;
};

class Cy_TextChangedEventInfo : public Cy_CharMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_TextChangedEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TextChangedEventInfo() = default;
    Cy_TextChangedEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord)
        : Cy_CharMsgEventInfo(record, textRecord)
    {
    }
    ~Cy_TextChangedEventInfo() override;

    const char* GetTypeName() const override;

    int32_t get_posttext(Cy_Variant& out) const;
    int32_t get_pretext(Cy_Variant& out) const;
};
