// The Flash player's three event infos: "FlashProgressEventInfo"
// (percentdone), "FlashReadyStateChangeEventInfo" (newstate) and
// "FlashFSCommandEventInfo" (command, args), each filled by the player's
// FireEvent from the control event's arguments (Make): the first argument
// as a number or a text, the FSCommand's second as its argument text
// (empty when the control sent none). Arguments past those are kept in the
// info's list and read by nothing of its own.
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedEventInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_FlashProgressEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FlashProgressEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) of the control event id with its arguments,
    // its percent done filled from them; null when memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    int32_t m_nPercentDone = 0;
};

class Cy_FlashReadyStateChangeEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FlashReadyStateChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) of the control event id with its arguments,
    // its new state filled from them; null when memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    int32_t m_nNewState = 0;
};

class Cy_FlashFSCommandEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FlashFSCommandEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) of the control event id with its arguments,
    // its command and argument texts filled from them; null when memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    Cy_XString m_strCommand;
    Cy_XString m_strArgs;
};
