// A receive item: what travels from the receive side (the receive thread,
// the control worker, the UI thread's own notices) to the UI thread. An
// item owns its frame record; the request that carries it owns the item, so
// both are freed in one place whether or not the UI thread saw them.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"

#include <cstdint>
#include <memory>

enum : int32_t {
    PUSH_ITEM_DATA = 1,        // a "DATA" frame
    PUSH_ITEM_KEY_RESTORED = 2,// a server key registered again after a reconnect
    PUSH_ITEM_TIMER_START = 4, // start the keep-alive timers
    PUSH_ITEM_LOST = 5,        // the connection is lost: reset, then onerror
    PUSH_ITEM_KEEPALIVE = 6,   // fire onkeepalive
    PUSH_ITEM_KEYED = 7,       // a keyed message frame whose check sum held
    PUSH_ITEM_GOODBYE = 8,     // our good-bye was answered: reset, quietly
};

struct PushRecvItem {
    int32_t kind = 0;
    Cy_XString text;           // kind 7: the message key
    PushFrameRecordPtr frame;  // kinds 1 and 7
    Cy_ObjectPtr value;        // kind 2: the server key
};
using PushRecvItemPtr = std::unique_ptr<PushRecvItem>;

// The item of a received frame other than "BYEC": kind 1 for "DATA" (any
// case); otherwise kind 7 when the keyed body's CRC-32 and its 0xFF hold,
// the record's command becoming the message type, its body the records
// and the item's text the message key. Null for a keyed frame that fails
// its check (dropped silently).
PushRecvItemPtr MakeFrameItem(PushFrameRecordPtr record);
