// The media player's three event infos: "MediaPlayStateChangedEventInfo"
// (newstate, the player's new play state), "MediaCurrentTimeChangedEventInfo"
// (currenttime, the new position in whole seconds) and "MediaErrorEventInfo"
// (error, a text). Each is made by the player's FireEvent from the control
// event's arguments (Make); arguments past those are kept in the info's
// list and read by nothing of its own.
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedEventInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_MediaPlayStateChangedEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_MediaPlayStateChangedEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) of the event id with the control's arguments,
    // newstate their first as a number; null when memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    int32_t m_nNewState = 0;
};

class Cy_MediaCurrentTimeChangedEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_MediaCurrentTimeChangedEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info of the event id with the control's arguments (old and new
    // position), currenttime the new one cut to whole seconds.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    int32_t m_nCurrentTime = 0;
};

class Cy_MediaErrorEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_MediaErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info of the event id with the control's arguments, error the
    // first as text (the player's Error event brings none: empty).
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    // The same with a fixed error text (the media error's "Media error").
    static Cy_EventInfo* MakeWithText(const Cy_XString& id, const Cy_VariableArray* args, const Cy_XString& text);
    Cy_XString m_strError;
};
