// The push frame: how the client and its push server cut a TCP stream into
// messages, in both directions.
//
//   offset 0   six ASCII digits, "%06d": L, the bytes that follow
//   offset 6   four command characters          (absent when L is 1)
//   offset 10  the body, L - 5 bytes            (absent when L is 1)
//   last       the terminator 0xFF
//
// The empty frame "000001" 0xFF is the keep-alive. Inside bodies 0x11
// separates fields and 0x12 records. Replies of the server start their body
// with "OK" or "NG", one byte the client skips, then the reply text.
//
// This header holds the record a frame is cut into, the writers of every
// frame the client sends and the cutting of a received frame; reading from
// a socket is Cy_PushFrameReader.h, classifying replies Cy_PushReply.h.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class Cy_XStrArrayBase;

// Bytes of the frame format.
inline constexpr uint8_t kPushTerminator = 0xFF;
inline constexpr uint8_t kPushFieldSeparator = 0x11;
inline constexpr uint8_t kPushRecordSeparator = 0x12;
inline constexpr int32_t kPushLengthDigits = 6;
// The most the six digits carry: command, body and terminator together.
inline constexpr int32_t kPushMaxLength = 999999;

// The results of the exchanges on a push connection.
enum : int32_t {
    PUSH_OK = 0,
    PUSH_LOST = -1,             // the connection closed or failed; unexpected reply
    PUSH_REFUSED = -2,          // "HEAD" with "NG": the caller may retry
    PUSH_AUTH_REFUSED = -3,     // "AUTH" answered with anything but "OK"
    PUSH_CONNECT_FAILED = -4,   // opening the connection failed
    PUSH_IO_FAILED = -5,        // a send failed, or reading a reply failed
    PUSH_NO_TERMINATOR = -6,    // the frame's last byte was not 0xFF
    PUSH_SESSION_OK = 11,
    PUSH_SESSION_REFUSED = -11,
    PUSH_DATA_OK = 12,
    PUSH_DATA_REFUSED = -12,
};

// A frame cut into its parts. command and body are empty when L <= 1.
struct PushFrameRecord {
    int32_t reserved = 0;
    Cy_XString command;
    int32_t length = 0;   // L as read from the length field
    Cy_Buffer body;       // the bytes after the command, without the terminator
};
using PushFrameRecordPtr = std::unique_ptr<PushFrameRecord>;

// The kinds of control request, which select the frame the control writer
// builds and how the channels wait for the reply.
enum : int32_t {
    PUSH_KIND_ADD = 0,        // "ADDF"
    PUSH_KIND_DELETE = 1,     // "DELF"
    PUSH_KIND_RESTORE = 2,    // "ADDF" of a registered server key, after a reconnect
    PUSH_KIND_KEEPALIVE = 3,  // the empty frame
    PUSH_KIND_DATA = 4,       // "DATA" with the text unchanged
};

// --- writers --------------------------------------------------------------
// Each appends one whole frame to out and answers 0, or -1 without writing
// anything when L would need a seventh digit (or memory runs out).

// The frame of a record whose length holds the body length (not L); -1 as
// well when length is negative or passes the body's bytes.
int32_t MakeFrame(Cy_Buffer& out, const PushFrameRecord& record);
// The control writer: kinds 0 "ADDF" and 1 "DELF" (type, 0x11, then each
// key and 0x11), 3 the empty frame, 4 "DATA" with keys as the body; -1
// for any other kind.
int32_t BuildFilterFrame(Cy_Buffer& out, const Cy_XString& type, const Cy_XString& keys, int32_t kind);
// "ADDF" for a type and keys already split (a registered server key).
int32_t BuildServerKeyFrame(Cy_Buffer& out, const Cy_XString& type, const Cy_XStrArrayBase* keys);
// "AUTH": user, 0x11, the second credential.
int32_t BuildAuthFrame(Cy_Buffer& out, const Cy_XString& user, const Cy_XString& credential);
// "SESS" with the session value; "REQD" with the payload.
int32_t BuildSessionFrame(Cy_Buffer& out, const Cy_XString& session);
int32_t BuildDataRequestFrame(Cy_Buffer& out, const Cy_XString& payload);
// "BYEC" with "FINAL" for final 1, "TRY" for anything else.
int32_t BuildByeFrame(Cy_Buffer& out, int32_t final);

// Splits a key text at commas the way the control writer and the server-key
// registry do: every comma ends a key (so ",a" starts with an empty key and
// "a," has no trailing one), quoted text keeps its commas and loses its
// quotes, spaces stay. The number of keys.
int32_t SplitPushKeys(const Cy_XString& text, Cy_XStrArrayBase& keys);

// --- cutting ----------------------------------------------------------------
// L of a six-digit field: the text up to its first zero byte read as the
// engine reads a decimal integer (so "+00012" and "  0012" are 12), 0 when
// it is not one.
int32_t ParsePushLength(const uint8_t* digits);
// The body length of a frame of L length whose rest bytes follow the
// digits (terminator removed): -1 when the frame has no command (L below 5,
// or fewer than four bytes), else at most L - 4.
int32_t PushBodyLength(int32_t length, size_t rest);
// Cuts the bytes of one frame without its terminator (length field
// included) into record: 0; -1 with record empty for fewer than six bytes.
// A frame of L 2 to 4 cuts into an empty record holding only L.
int32_t ParseFrame(const uint8_t* bytes, size_t count, PushFrameRecord& record);
