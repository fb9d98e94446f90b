// The datagram socket: sends to a target address and receives one datagram
// at a time, up to a largest size.
#include "lumbase/net/Cy_Socket.h"

#include "lumbase/text/Cy_Buffer.h"
#include "net/Cy_SocketWatch_p.h"

#include "platform/net/Socket.h"

namespace {

// Opens one IPv4 datagram socket, sends single datagrams to a remembered or given target, and
// receives them one at a time under a time limit. CreateServerPort and Connect both end in
// OpenBound, which replaces the held socket with a freshly bound one; sending and receiving are
// refused until one of them has succeeded. Nothing is exchanged with the target when connecting:
// its name is kept as text and looked up at each send that uses it. Failing calls return -1, and
// Fail moves the platform's last error into m_lastError before another call can change it.
constexpr int32_t kSmallestPacket = 128;

}  // namespace

// A port of -1 means not set yet. The size limit starts at 40960 bytes and bounds both what is
// sent and the room made for a receive.
Cy_UdpSocket::Cy_UdpSocket()
    : m_socket(plat::INVALID_SOCKET), m_lastError(0), m_port(-1), m_maxPacketSize(40960), m_targetPort(-1),
      m_senderPort(-1)
{
}

Cy_UdpSocket::~Cy_UdpSocket()
{
    m_targetAddr.ReleaseBuffer();
    m_senderAddr.ReleaseBuffer();
    m_targetPort = -1;
    if (m_socket != plat::INVALID_SOCKET)
        Close();
}

int32_t Cy_UdpSocket::Fail()
{
    // Must run right after the failing platform call, since a later platform call may replace the
    // thread's last error.
    m_lastError = plat::WSAGetLastError();
    return -1;
}

int32_t Cy_UdpSocket::InitWSA()
{
    // The start-up call hands its error back as its result, so that is stored directly and not
    // fetched through Fail.
    m_lastError = plat::WSAStartup(0x0002);
    return m_lastError;
}

void Cy_UdpSocket::SetMaxPacketSize(int32_t bytes)
{
    m_maxPacketSize = bytes < kSmallestPacket ? kSmallestPacket : bytes;
}

int32_t Cy_UdpSocket::SetPortW(int32_t port)
{
    // A negative port changes nothing and so serves as a query: after SetPortW(5000), SetPortW(-1)
    // still returns 5000. Zero is stored, but reads back as -1.
    if (port >= 0)
        m_port = port;
    return m_port > 0 ? m_port : -1;
}

int32_t Cy_UdpSocket::SetTargetPort(int32_t port)
{
    // Zero or less keeps the earlier port; the result then tells whether a usable one was already
    // there. The upper bound is tested when sending.
    if (port > 0)
        m_targetPort = port;
    return m_targetPort > 0 ? 0 : -1;
}

int32_t Cy_UdpSocket::SetTargetAddr(const char* address)
{
    m_targetAddr.Set(address ? address : "");
    return 0;
}

int32_t Cy_UdpSocket::OpenBound(int32_t localPort)
{
    // A socket already held would otherwise stay open and unreachable.
    if (m_socket != plat::INVALID_SOCKET)
        Close();
    plat::SOCKET s = plat::SocketOpen(plat::kFamilyIPv4, plat::kDatagramSocket, 0);
    // Opens again only when the first try failed because the socket library was not started. If
    // starting it fails too, the second open reports the error through Fail.
    if (s == plat::INVALID_SOCKET && plat::WSAGetLastError() == plat::WSANOTINITIALISED) {
        InitWSA();
        s = plat::SocketOpen(plat::kFamilyIPv4, plat::kDatagramSocket, 0);
    }
    if (s == plat::INVALID_SOCKET)
        return Fail();
    if (plat::BindSocket(s, plat::MakeSockAddr(0, static_cast<uint16_t>(localPort))) != 0) {
        // The bind error is saved before the close, which could overwrite it. m_socket is assigned
        // only after a successful bind, so a failure leaves the object without a socket.
        Fail();
        plat::CloseSocket(s);
        return -1;
    }
    m_socket = s;
    m_lastError = 0;
    return 0;
}

int32_t Cy_UdpSocket::CreateServerPort(int32_t port)
{
    // A negative port reuses the one from SetPortW. Zero is stored and then refused below, because
    // a server needs a port its peers can know.
    if (port >= 0)
        m_port = port;
    if (m_port <= 0 || m_port > 0xFFFF) {
        m_lastError = plat::WSAEINVAL;
        return -1;
    }
    return OpenBound(m_port);
}

int32_t Cy_UdpSocket::Connect(const char* address, int32_t port)
{
    SetTargetAddr(address);
    if (port > 0)
        m_targetPort = port;
    // Local port 0 lets the system choose a free one.
    return OpenBound(0);
}

int32_t Cy_UdpSocket::SendPacket(const Cy_Buffer& data, int32_t count)
{
    if (m_socket == plat::INVALID_SOCKET) {
        m_lastError = plat::WSAENOTSOCK;
        return -1;
    }
    // A negative count sends the whole buffer; the size checks that follow then work on the real
    // length.
    if (count < 0)
        count = data.GetLength();
    if (count > m_maxPacketSize) {
        m_lastError = plat::WSAEMSGSIZE;
        return -1;
    }
    // Never read past the buffer's bytes.
    if (count > data.GetLength()) {
        m_lastError = plat::WSAEFAULT;
        return -1;
    }
    // A target port never set (or out of range) is no place to send to.
    if (m_targetPort <= 0 || m_targetPort > 0xFFFF) {
        m_lastError = plat::WSAEADDRNOTAVAIL;
        return -1;
    }
    // The range was checked above because the cast to 16 bits would wrap: 65616 would become port
    // 80. A failed lookup leaves its error where Fail reads it.
    uint32_t addr = 0;
    if (Cy_SocketResolve(m_targetAddr.GetString(), &addr) != 0)
        return Fail();
    int32_t sent =
        plat::SendTo(m_socket, data.GetData(), count, plat::MakeSockAddr(addr, static_cast<uint16_t>(m_targetPort)));
    if (sent < 0)
        return Fail();
    m_lastError = 0;
    return sent;
}

int32_t Cy_UdpSocket::SendPacket(const Cy_Buffer& data, const plat::SockAddrIn* to)
{
    if (m_socket == plat::INVALID_SOCKET) {
        m_lastError = plat::WSAENOTSOCK;
        return -1;
    }
    // This form goes to the given address only; the stored target is neither used nor changed.
    if (data.GetLength() > m_maxPacketSize) {
        m_lastError = plat::WSAEMSGSIZE;
        return -1;
    }
    plat::SockAddrIn target{};
    if (to)
        target = *to;
    int32_t sent = plat::SendTo(m_socket, data.GetData(), data.GetLength(), target);
    if (sent < 0)
        return Fail();
    m_lastError = 0;
    return sent;
}

int32_t Cy_UdpSocket::SendPacket(const Cy_Buffer& data, const char* address, int32_t port)
{
    if (m_socket == plat::INVALID_SOCKET) {
        m_lastError = plat::WSAENOTSOCK;
        return -1;
    }
    // The address, and a port above 0, become the stored target, so later sends without an address
    // go there too.
    SetTargetAddr(address);
    if (port > 0)
        m_targetPort = port;
    if (m_targetPort <= 0)
        return -1;
    return SendPacket(data, -1);
}

int32_t Cy_UdpSocket::RecvPacket(Cy_Buffer& out, int32_t timeLimit, bool keepSender)
{
    if (m_socket == plat::INVALID_SOCKET) {
        m_lastError = plat::WSAENOTSOCK;
        return -1;
    }
    // Waiting comes before out is resized, so a timeout leaves the caller's buffer as it was. A
    // timeLimit of 3 waits up to 3000 ms; 0 or less waits without limit.
    int32_t readable = plat::WaitReadable(m_socket, Cy_SocketLimitMs(timeLimit));
    if (readable == 0) {
        m_lastError = plat::WSAETIMEDOUT;
        return -1;
    }
    if (readable < 0)
        return Fail();
    char* buffer = out.SetDataLength(m_maxPacketSize);
    if (!buffer) {
        m_lastError = plat::WSAENOBUFS;
        return -1;
    }
    plat::SockAddrIn from{};
    int32_t got = plat::RecvFrom(m_socket, buffer, m_maxPacketSize, &from);
    if (got < 0)
        return Fail();
    // The sender is kept apart from the target, so receiving never redirects later sends. Without
    // keepSender, the previous sender's address and port stay.
    if (keepSender) {
        char text[plat::kDottedIPv4Size];
        plat::FormatDottedIPv4(from.addr, text, sizeof text);
        m_senderAddr.Set(text);
        m_senderPort = plat::SockAddrPort(from);
    }
    // The caller reads the datagram's bytes, not the largest size.
    out.SetDataLength(got);
    m_lastError = 0;
    return got;
}

int32_t Cy_UdpSocket::Close()
{
    if (m_socket == plat::INVALID_SOCKET) {
        m_lastError = plat::WSAENOTSOCK;
        return -1;
    }
    int32_t rc = plat::CloseSocket(m_socket);
    // The handle is forgotten even when closing fails, so it is never closed twice; a second Close
    // returns -1 with WSAENOTSOCK.
    m_socket = plat::INVALID_SOCKET;
    if (rc != 0)
        return Fail();
    m_lastError = 0;
    return 0;
}
