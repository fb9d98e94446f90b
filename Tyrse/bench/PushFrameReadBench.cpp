// What reading push frames costs beside reading the same bytes bare: a
// loopback TCP connection carries 100,000 frames of 200 bytes ("DATA", an
// eight-digit frame number, filler, 0xFF), sent by a writer thread as fast
// as the socket takes them.
//
//   frame   ReadFrame with the single receiver's variant into one record
//   bare    Cy_Socket::RecvPacket of the six digits, then of the L bytes
//           they announce, into one buffer
//
// Both sides make two reads per frame and never read ahead, so the figure
// is what the frame layer adds to the socket: parsing the digits, the
// frame deadline, the terminator check and the cut in place. Each side
// checks every frame's number and terminator as it goes; a wrong frame ends
// the run. The sides alternate, round by round, each over a fresh
// connection. Printed are the min and median milliseconds per side, the
// frames per second at the median and frame's median rate as a share of
// bare's (the goal is 80 % or more).
//
//   Tyrse_frame_bench [rounds]      (7 by default)
#include "Cy_BenchKit.h"
#include "Tyrse/Protocol/Cy_PushFrameReader.h"

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/text/Cy_Buffer.h"
#include "platform/net/Socket.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

constexpr int kFrames = 100000;
constexpr int kFrameSize = 200;
constexpr int kLength = kFrameSize - 6;  // L: command, body, terminator
constexpr int32_t kTimeout = 30;

// The whole stream, frame i carrying i in decimal at the start of its body.
Cy_Buffer MakeStream()
{
    Cy_Buffer stream;
    char* at = stream.SetDataLength(kFrames * kFrameSize);
    if (!at)
        Fail("memory for the stream");
    for (int i = 0; i < kFrames; ++i) {
        char* frame = at + i * kFrameSize;
        std::snprintf(frame, 19, "%06dDATA%08d", kLength, i);
        std::memset(frame + 18, 'x', kFrameSize - 19);
        frame[kFrameSize - 1] = char(0xFF);
    }
    return stream;
}

// The frame number at the start of a body; -1 when it is not one.
int FrameNumber(const unsigned char* body)
{
    int value = 0;
    for (int i = 0; i < 8; ++i) {
        if (body[i] < '0' || body[i] > '9')
            return -1;
        value = value * 10 + (body[i] - '0');
    }
    return value;
}

// A loopback connection: reader connected to a listener whose accepted end
// a writer thread fills with the stream.
class Connection {
public:
    explicit Connection(const Cy_Buffer& stream)
    {
        if (m_listener.Listen(0, "127.0.0.1", 0, 1) != 0)
            Fail("listen");
        const int32_t handle = m_listener.Detach();
        plat::SockAddrIn at{};
        plat::SocketName(handle, &at);
        m_listener.AttachSocket(handle);
        if (reader.Connect("127.0.0.1", plat::SockAddrPort(at), 1, 5) != 0)
            Fail("connect");
        Cy_XString address;
        const int32_t accepted = m_listener.Accept(address);
        if (accepted < 0)
            Fail("accept");
        m_writer.AttachSocket(accepted);
        m_thread = std::thread([this, &stream] {
            if (m_writer.SendPacket(stream) != 0)
                Fail("send");
        });
    }
    ~Connection() { m_thread.join(); }

    Cy_Socket reader;

private:
    Cy_Socket m_listener;
    Cy_Socket m_writer;
    std::thread m_thread;
};

void ReadFrames(Cy_Socket& socket)
{
    const Cy_PushReadVariant variant = PushSingleReceiverRead(kTimeout);
    PushFrameRecord record;
    for (int i = 0; i < kFrames; ++i) {
        if (ReadFrame(socket, variant, record, nullptr) != 0 || record.length != kLength)
            Fail("frame: read", i);
        if (record.body.GetLength() != kLength - 5 || FrameNumber(record.body.GetData()) != i)
            Fail("frame: content", i);
    }
}

void ReadBare(Cy_Socket& socket)
{
    Cy_Buffer buffer;
    for (int i = 0; i < kFrames; ++i) {
        if (socket.RecvPacket(buffer, 6, kTimeout) != 6)
            Fail("bare: digits", i);
        const unsigned char* digits = buffer.GetData();
        int32_t length = 0;
        for (int d = 0; d < 6; ++d)
            length = length * 10 + (digits[d] - '0');
        if (length != kLength || socket.RecvPacket(buffer, length, kTimeout) != length)
            Fail("bare: body", i);
        if (buffer.GetAt(length - 1) != 0xFF || FrameNumber(buffer.GetData() + 4) != i)
            Fail("bare: content", i);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    if (rounds < 1)
        Fail("rounds");
    const Cy_Buffer stream = MakeStream();
    Samples frame, bare;
    for (int round = 0; round < rounds; ++round) {
        const bool frameFirst = round % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            const bool isFrame = (side == 0) == frameFirst;
            Connection connection(stream);
            const double ms = Millis([&] {
                if (isFrame)
                    ReadFrames(connection.reader);
                else
                    ReadBare(connection.reader);
            });
            (isFrame ? frame : bare).values.push_back(ms);
        }
    }
    const double frameRate = kFrames / (frame.Median() / 1000.0);
    const double bareRate = kFrames / (bare.Median() / 1000.0);
    std::printf("%-6s min %8.1f ms  median %8.1f ms  %10.0f frames/s\n", "frame", frame.Min(), frame.Median(),
                frameRate);
    std::printf("%-6s min %8.1f ms  median %8.1f ms  %10.0f frames/s\n", "bare", bare.Min(), bare.Median(), bareRate);
    std::printf("frame / bare: %.1f %% (goal >= 80 %%)\n", 100.0 * frameRate / bareRate);
    return 0;
}
