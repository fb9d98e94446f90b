// Reading one frame from a socket. A frame costs two reads: the six digits,
// then exactly the L bytes they announce (three when the digits arrive
// short). Nothing is read ahead, so the socket is always left on the first
// byte of the next frame, also after a frame that fails its terminator.
//
// The body is read straight into the record's body buffer and cut there in
// place (command off the front, terminator off the end), so a record that
// is read again and again keeps its block.
#include "Tyrse/Protocol/Cy_PushFrameReader.h"

#include "Tyrse/Protocol/Cy_PushTrace.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/net/Cy_Socket.h"
#include "platform/clock/Clock.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kDataRequestReplySize = 13;

// Bounds the socket's receives to seconds from now for as long as it
// lives, then puts back the receive deadline that was in force; an earlier
// one already set stays. Only the receives see it: a request another
// thread sends on the same connection meanwhile is not cut short by this
// frame's deadline. seconds 0: no deadline of its own.
class FrameDeadline {
public:
    FrameDeadline(Cy_Socket& socket, int32_t seconds) : m_socket(socket), m_deadline(socket.GetRecvDeadline())
    {
        if (seconds <= 0)
            return;
        uint64_t deadline = plat::GetTickCount64() + uint64_t(seconds) * 1000;
        if (m_deadline != 0)
            deadline = std::min(deadline, m_deadline);
        m_socket.SetRecvDeadline(deadline);
    }
    ~FrameDeadline() { m_socket.SetRecvDeadline(m_deadline); }
    FrameDeadline(const FrameDeadline&) = delete;
    FrameDeadline& operator=(const FrameDeadline&) = delete;

private:
    Cy_Socket& m_socket;
    uint64_t m_deadline;
};

int32_t Fail(Cy_Socket& socket, int32_t result, bool storeText, Cy_XString* errorText)
{
    if (storeText && errorText)
        *errorText = PushSocketErrorText(socket.GetLastError());
    return result;
}

void EmptyRecord(PushFrameRecord& record, int32_t length)
{
    record.reserved = 0;
    record.length = length;
    record.command.ReleaseBuffer();
    record.body.SetDataLength(0);
}

// The six digits. A read that brings nothing (the peer closed) is
// tried again up to the variant's count; a read that brings part of the
// field is completed by one more read within the frame's deadline. scratch
// is the record's body, whose block the body read reuses.
int32_t ReadLengthField(Cy_Socket& socket, const Cy_PushReadVariant& variant, Cy_Buffer& scratch,
                        uint8_t (&digits)[kPushLengthDigits], int32_t& got)
{
    got = 0;
    for (int32_t reads = 0; got == 0; ++reads) {
        if (reads >= std::max(1, variant.headerReads))
            return -1;
        const int32_t n = socket.RecvPacket(scratch, kPushLengthDigits, variant.headerWait);
        if (n < 0)
            return -1;
        if (n > 0) {
            std::memcpy(digits, scratch.GetData(), size_t(n));
            got = n;
        }
    }
    return 0;
}

int32_t CompleteLengthField(Cy_Socket& socket, const Cy_PushReadVariant& variant, Cy_Buffer& scratch,
                            uint8_t (&digits)[kPushLengthDigits], int32_t got)
{
    if (got == kPushLengthDigits)
        return 0;
    const int32_t missing = kPushLengthDigits - got;
    const int32_t n = socket.RecvPacket(scratch, missing, variant.bodyWait);
    if (n != missing)
        return -1;
    std::memcpy(digits + got, scratch.GetData(), size_t(n));
    return 0;
}

bool IsDataCommand(const uint8_t* bytes, int32_t count)
{
    return count >= 4 && std::memcmp(bytes, "DATA", 4) == 0;
}

// Over the L bytes in the record's body: the terminator check, then the
// cut in place.
int32_t CutInPlace(const Cy_PushReadVariant& variant, int32_t length, PushFrameRecord& record)
{
    const uint8_t* bytes = record.body.GetData();
    int32_t rest = length - 1;
    if (bytes[length - 1] != kPushTerminator) {
        if (!(variant.dataRule && IsDataCommand(bytes, length))) {
            if (variant.traceFailure)
                TracePushLastByteFail();
            EmptyRecord(record, length);
            return PUSH_NO_TERMINATOR;
        }
        rest = length;
    }
    record.reserved = 0;
    record.length = length;
    const int32_t body = PushBodyLength(length, size_t(rest));
    if (body < 0) {
        EmptyRecord(record, length);
        return PUSH_OK;
    }
    record.command.Set(reinterpret_cast<const char*>(bytes), 4);
    char* data = record.body.SetDataLength(-1);
    std::memmove(data, data + 4, size_t(body));
    record.body.SetDataLength(body);
    return PUSH_OK;
}

}  // namespace

Cy_PushReadVariant PushAuthReplyRead(int32_t timeout)
{
    return {timeout, 1, timeout, PUSH_IO_FAILED, true, true, false, false, false};
}

Cy_PushReadVariant PushControlReplyRead(int32_t timeout)
{
    return {timeout, 5, timeout, PUSH_IO_FAILED, false, false, false, false, false};
}

Cy_PushReadVariant PushDataReceiverRead(int32_t timeout)
{
    return {0, 5, timeout, PUSH_LOST, false, true, false, true, true};
}

Cy_PushReadVariant PushSingleReceiverRead(int32_t timeout)
{
    return {0, 5, timeout, PUSH_LOST, false, true, true, true, false};
}

int32_t ReadFrame(Cy_Socket& socket, const Cy_PushReadVariant& variant, PushFrameRecord& record,
                  Cy_XString* errorText)
{
    uint8_t digits[kPushLengthDigits];
    int32_t got = 0;
    if (ReadLengthField(socket, variant, record.body, digits, got) != 0) {
        EmptyRecord(record, 0);
        return Fail(socket, variant.failure, variant.headerErrorText, errorText);
    }
    FrameDeadline deadline(socket, variant.bodyWait);
    if (CompleteLengthField(socket, variant, record.body, digits, got) != 0) {
        EmptyRecord(record, 0);
        return Fail(socket, variant.failure, variant.headerErrorText, errorText);
    }
    const int32_t length = ParsePushLength(digits);
    if (length <= 0) {
        EmptyRecord(record, length);
        return PUSH_OK;
    }
    if (socket.RecvPacket(record.body, length, variant.bodyWait) != length) {
        EmptyRecord(record, 0);
        return Fail(socket, variant.failure, variant.bodyErrorText, errorText);
    }
    const int32_t result = CutInPlace(variant, length, record);
    if (result == PUSH_OK && variant.traceRecv)
        TracePushRecv(digits, record);
    return result;
}

int32_t ReadDataRequestReply(Cy_Socket& socket, int32_t timeout, Cy_Buffer& raw, Cy_XString* errorText)
{
    FrameDeadline deadline(socket, timeout);
    const int32_t got = socket.RecvPacket(raw, kDataRequestReplySize, timeout);
    if (got < kPushLengthDigits) {
        raw.SetDataLength(0);
        return Fail(socket, PUSH_IO_FAILED, true, errorText);
    }
    const int32_t length = ParsePushLength(raw.GetData());
    int32_t frame = length > 0 ? kPushLengthDigits + length : kPushLengthDigits;
    if (got == kDataRequestReplySize && frame > got) {
        // A longer reply (a refusal with its reason): read up to its end so
        // that the next read starts on the next frame.
        Cy_Buffer rest;
        const int32_t missing = frame - got;
        if (socket.RecvPacket(rest, missing, timeout) != missing || !raw.Append(rest.GetData(), missing)) {
            raw.SetDataLength(0);
            return Fail(socket, PUSH_IO_FAILED, true, errorText);
        }
    }
    frame = std::min(frame, raw.GetLength());
    if (frame > kPushLengthDigits && raw.GetAt(frame - 1) == kPushTerminator)
        --frame;
    raw.SetDataLength(frame);
    return PUSH_OK;
}

Cy_XString PushSocketErrorText(int32_t error)
{
    Cy_XString text;
    text.Format("%s (%d)", CySysErrorStr(error).GetString(), error);
    return text;
}
