// Fuzzes the cutting and the reading of push frames over arbitrary bytes,
// hunting for crashes, undefined behaviour, leaks, reads outside a frame
// and hangs. The first byte picks the read variant, the rest is the stream.
// It aborts when a law breaks:
//   - ParseFrame of any bytes gives a command of zero or four bytes and a
//     body that lies inside the bytes and inside what L announces;
//   - ReadFrame over the stream (the peer closed after it) stops exactly
//     where each frame ends: every record it gives holds the stream's own
//     bytes at the frame's place, and every -6 or 0 leaves the next read on
//     the next frame, so the frames are those a plain walk of the stream
//     finds.
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Protocol/Cy_PushFrameReader.h"

#include "lumbase/net/Cy_Socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

void CheckParse(const uint8_t* data, size_t size)
{
    PushFrameRecord record;
    const int32_t result = ParseFrame(data, size, record);
    Check(result == 0 || result == -1);
    const int command = record.command.GetLength();
    Check(command == 0 || command == 4);
    if (command == 4) {
        Check(std::memcmp(record.command.GetString(), data + 6, 4) == 0);
        Check(size_t(record.body.GetLength()) <= size - 10);
        Check(record.body.GetLength() <= record.length - 4);
        Check(record.body.IsEmpty() || std::memcmp(record.body.GetData(), data + 10, size_t(record.body.GetLength())) == 0);
    } else {
        Check(record.body.IsEmpty());
    }
}

Cy_PushReadVariant PickVariant(uint8_t pick)
{
    switch (pick % 4) {
    case 0:
        return PushAuthReplyRead(1);
    case 1:
        return PushControlReplyRead(1);
    case 2:
        return PushDataReceiverRead(1);
    default:
        return PushSingleReceiverRead(1);
    }
}

void CheckRead(uint8_t pick, const uint8_t* data, size_t size)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return;
    // Fuzz inputs are far below a socket's buffer: written whole, then the
    // end of the stream.
    size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fds[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += size_t(n);
    }
    ::close(fds[1]);
    Cy_Socket reader;
    reader.AttachSocket(fds[0]);
    const Cy_PushReadVariant variant = PickVariant(pick);
    PushFrameRecord record;
    size_t at = 0;
    for (;;) {
        const int32_t result = ReadFrame(reader, variant, record, nullptr);
        if (result != 0 && result != PUSH_NO_TERMINATOR) {
            Check(result == variant.failure);
            break;
        }
        // The frame a plain walk finds at this place.
        Check(at + 6 <= sent);
        const int32_t length = ParsePushLength(data + at);
        const size_t frame = 6 + size_t(length > 0 ? length : 0);
        Check(at + frame <= sent);
        Check(record.length == length);
        if (record.command.GetLength() == 4) {
            Check(result == 0 && length >= 5);
            Check(std::memcmp(record.command.GetString(), data + at + 6, 4) == 0);
            Check(size_t(record.body.GetLength()) + 10 <= frame);
            Check(record.body.IsEmpty() ||
                  std::memcmp(record.body.GetData(), data + at + 10, size_t(record.body.GetLength())) == 0);
        } else {
            Check(record.command.IsEmpty() && record.body.IsEmpty());
        }
        at += frame;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckParse(data, size);
    if (size > 0 && size <= 65536)
        CheckRead(data[0], data + 1, size - 1);
    return 0;
}
