// Cy_WinMsgEventInfo: the event info a message-map handler receives, and
// the base of the infos that read a window message. It points at the
// engine message record being dispatched; the record belongs to the
// dispatcher and lives only for the length of the dispatch, so the pointer
// is not counted and what derived infos read from it is defined only while
// that dispatch's handlers run. An info made without a record (by its class
// object) points at none until the firing code gives it one.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"

struct CY_WINDOW_MESSAGE_ARGUMENT;

class Cy_WinMsgEventInfo : public Cy_EventInfo {
    CY_DECLARE_TYPE()
public:
    Cy_WinMsgEventInfo() : Cy_WinMsgEventInfo(nullptr) {}
    explicit Cy_WinMsgEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record);
    ~Cy_WinMsgEventInfo() override;

    const char* GetTypeName() const override;

    CY_WINDOW_MESSAGE_ARGUMENT* GetMessageArgument() const { return m_messageArgument; }
    void SetMessageArgument(CY_WINDOW_MESSAGE_ARGUMENT* record) { m_messageArgument = record; }

private:
    CY_WINDOW_MESSAGE_ARGUMENT* m_messageArgument;
};
