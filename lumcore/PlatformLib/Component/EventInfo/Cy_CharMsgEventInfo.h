// Cy_CharMsgEventInfo: the window-message info of a character message, the
// base of the character and text-change infos of the edit components. Next
// to the message record it points at the text record the creating
// component fills (the character entered, the texts before and after it);
// the component owns the record and keeps using it after the handlers
// return, so the pointer is not counted and a handler's write lands in it.
//
// The record lives only while the component fires, yet a script may keep
// the info. So a firing has two steps:
//   1. while the handlers run, the info points at the component's record;
//   2. when the firing ends, the component calls KeepTextRecord() and the
//      info goes on reading its own copy of the texts it was fired with.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"

class Cy_CharMsgEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_TYPE()
public:
    Cy_CharMsgEventInfo() = default;
    Cy_CharMsgEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord)
        : Cy_WinMsgEventInfo(record), m_textRecord(textRecord)
    {
    }
    ~Cy_CharMsgEventInfo() override;

    const char* GetTypeName() const override;

    Cy_CharObject* GetTextRecord() const { return m_textRecord; }
    void SetTextRecord(Cy_CharObject* textRecord) { m_textRecord = textRecord; }
    // Copies the shared record into the info and reads the copy from now
    // on; without a record the info keeps reading none.
    void KeepTextRecord();

private:
    Cy_CharObject* m_textRecord = nullptr;
    Cy_CharObject m_keptRecord;
};
