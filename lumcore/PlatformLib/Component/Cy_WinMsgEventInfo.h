// Cy_WinMsgEventInfo: the event info a message-map handler receives. It
// wraps the engine message record being dispatched; the record belongs to
// the dispatcher and outlives the info only for the length of the call.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"

struct CY_WINDOW_MESSAGE_ARGUMENT;

class Cy_WinMsgEventInfo : public Cy_EventInfo {
public:
    explicit Cy_WinMsgEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : m_record(record) {}
    CY_WINDOW_MESSAGE_ARGUMENT* GetMessageArgument() const { return m_record; }

private:
    CY_WINDOW_MESSAGE_ARGUMENT* m_record;
};
