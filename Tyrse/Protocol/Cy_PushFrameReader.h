// Reading one frame from a push connection: the length field (in as many
// pieces as it arrives), then exactly L bytes, never a byte of the next
// frame. Each exchange reads with its own waits and failure result (the
// variants below). Once the first bytes of a frame are in hand the rest of
// it (the missing digits and the body) must arrive within one deadline of
// the body wait, however steadily a slow peer trickles bytes.
#pragma once

#include "Tyrse/Protocol/Cy_PushFrame.h"

#include <cstdint>

class Cy_Socket;

struct Cy_PushReadVariant {
    int32_t headerWait;    // seconds for each header read; 0 without limit
    int32_t headerReads;   // reads allowed for a header that arrives empty
    int32_t bodyWait;      // seconds the rest of the frame may take; 0 without limit
    int32_t failure;       // the result of a read that fails
    bool headerErrorText;  // a failed header read stores the socket's error text
    bool bodyErrorText;    // a failed body read stores it
    bool dataRule;         // the single receiver keeps an unterminated "DATA"
    bool traceFailure;     // a receiver traces "Last Byte Fail"
    bool traceRecv;        // the data receiver traces each frame it cut
};

// The variants of the exchanges; timeout is the owner's setting.
Cy_PushReadVariant PushAuthReplyRead(int32_t timeout);
Cy_PushReadVariant PushControlReplyRead(int32_t timeout);
Cy_PushReadVariant PushDataReceiverRead(int32_t timeout);
Cy_PushReadVariant PushSingleReceiverRead(int32_t timeout);

// Reads one frame into record: 0, the variant's failure, or -6 (the frame's
// bytes consumed, the stream still aligned, record empty). A length field of
// zero or less, or one that is not a number, is a frame of its six digits
// alone; L 2 to 4 consumes its L bytes and gives an empty record. errorText,
// when given, takes "%s (%d)" of the socket's last error where the variant
// asks for it. The record's buffers are reused: a warm record reads frames
// without allocating.
int32_t ReadFrame(Cy_Socket& socket, const Cy_PushReadVariant& variant, PushFrameRecord& record,
                  Cy_XString* errorText);
// The "REQD" reply: one read of exactly 13 bytes within timeout. Fewer than
// six bytes: -5 with the error text. Otherwise 0 with raw holding the frame
// (length field, command, body; a final 0xFF dropped, never required). When
// the 13 bytes announce a longer frame its rest is read too, within the
// same deadline, so that the stream stays on the next frame.
int32_t ReadDataRequestReply(Cy_Socket& socket, int32_t timeout, Cy_Buffer& raw, Cy_XString* errorText);
// "%s (%d)" of a socket error number.
Cy_XString PushSocketErrorText(int32_t error);
