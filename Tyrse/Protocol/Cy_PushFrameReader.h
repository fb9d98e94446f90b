// Reading one frame from a push connection: the length field (in as many
// pieces as it arrives), then exactly L bytes, never a byte of the next
// frame. Each exchange reads with its own waits and failure result (the
// variants below); the whole body must arrive within one deadline.
#pragma once

#include "Tyrse/Protocol/Cy_PushFrame.h"

#include <cstdint>

class Cy_Socket;

struct Cy_PushReadVariant {
    int32_t headerWait;   // seconds for each header read; 0 without limit
    int32_t headerReads;  // reads allowed for a header that arrives empty
    int32_t bodyWait;     // seconds the whole body may take; 0 without limit
    int32_t failure;      // the result of a read that fails
    bool errorText;       // a failed body read stores the socket's error text
    bool dataRule;        // the single receiver keeps an unterminated "DATA"
    bool traceFailure;    // a receiver traces "Last Byte Fail"
};

// The variants of the exchanges; timeout is the owner's setting.
Cy_PushReadVariant PushAuthReplyRead(int32_t timeout);
Cy_PushReadVariant PushControlReplyRead(int32_t timeout);
Cy_PushReadVariant PushDataReceiverRead(int32_t timeout);
Cy_PushReadVariant PushSingleReceiverRead(int32_t timeout);

// Reads one frame into record: 0, the variant's failure, or -6 (the frame's
// bytes consumed, the stream still aligned). errorText, when given, takes
// "%s (%d)" of the socket's last error where the variant asks for it.
int32_t ReadFrame(Cy_Socket& socket, const Cy_PushReadVariant& variant, PushFrameRecord& record,
                  Cy_XString* errorText);
// The "REQD" reply: one read of exactly 13 bytes; 0 with raw filled, or -5.
int32_t ReadDataRequestReply(Cy_Socket& socket, int32_t timeout, Cy_Buffer& raw, Cy_XString* errorText);
// "%s (%d)" of a socket error number.
Cy_XString PushSocketErrorText(int32_t error);
