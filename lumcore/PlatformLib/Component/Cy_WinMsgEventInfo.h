// Cy_WinMsgEventInfo: the event info a message-map handler receives, and
// the base of the infos that read a window message. It points at the
// engine message record being dispatched; the record belongs to the
// dispatcher and lives only for the length of the dispatch, so the pointer
// is not counted and what derived infos read from it is defined only while
// that dispatch's handlers run. An info made without a record (by its class
// object) points at none until the firing code gives it one.
//
// Cy_WinMsgEventInfoLease: the info one dispatch hands its handlers. Every
// component message is dispatched with an info, several dispatches nested
// at a time, so the infos are kept per thread and lent out again:
//   1. a dispatch takes a kept info when one is free, else makes one (null
//      when memory runs out: the dispatch then handles nothing);
//   2. at its end the info stops pointing at the record, whose life ends
//      with the dispatch;
//   3. it is kept again only when the lease holds its last reference: an
//      info a handler or a script holds on to stays theirs and is never
//      lent again;
//   4. a kept info is built afresh in its own storage before it is lent
//      again, so a handler sees what a new info shows (no event id, no
//      sender, no variables a script added to the last one).
// A nested dispatch finds the outer dispatch's info lent and takes another.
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

class Cy_WinMsgEventInfoLease {
public:
    explicit Cy_WinMsgEventInfoLease(CY_WINDOW_MESSAGE_ARGUMENT* record) noexcept;
    ~Cy_WinMsgEventInfoLease();
    Cy_WinMsgEventInfoLease(const Cy_WinMsgEventInfoLease&) = delete;
    Cy_WinMsgEventInfoLease& operator=(const Cy_WinMsgEventInfoLease&) = delete;

    Cy_WinMsgEventInfo* Get() const { return m_info; }
    explicit operator bool() const { return m_info != nullptr; }

    // The infos the calling thread keeps for its next dispatches.
    static int KeptCount();
    // At most this many are kept; a deeper nesting makes and frees its own.
    static constexpr int kMaxKept = 8;

private:
    Cy_WinMsgEventInfo* m_info;
};
