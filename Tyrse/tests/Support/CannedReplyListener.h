// A loopback listener that answers every connection it accepts with the
// same bytes and then closes it, counting the connections: a server for
// the transports' connect and reconnect roads whose replies never change
// (the connect fuzz target, the teardown races). Stop, or destruction,
// wakes the accept with a connection of its own and joins the thread.
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/net/Socket.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class CannedReplyListener {
public:
    explicit CannedReplyListener(std::string stream) : m_stream(std::move(stream))
    {
        if (m_socket.Listen(0, "127.0.0.1", 0, 4) != 0)
            return;
        const int32_t handle = m_socket.Detach();
        plat::SockAddrIn at{};
        plat::SocketName(handle, &at);
        m_port = plat::SockAddrPort(at);
        m_socket.AttachSocket(handle);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CannedReplyListener() { Stop(); }
    CannedReplyListener(const CannedReplyListener&) = delete;
    CannedReplyListener& operator=(const CannedReplyListener&) = delete;

    // The port listened on, 0 when the listener could not start.
    int Port() const { return m_port; }
    // The connections answered so far.
    int Connections() const { return m_connections.load(); }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) {
            Cy_Socket wake;
            (void)wake.Connect("127.0.0.1", m_port, 1, 1);
            m_thread.join();
        }
        m_socket.Close();
    }

private:
    void Serve()
    {
        while (!m_stop) {
            Cy_XString address;
            const int32_t accepted = m_socket.Accept(address);
            if (accepted < 0 || m_stop) {
                if (accepted >= 0)
                    plat::CloseSocket(accepted);
                return;
            }
            Cy_Socket peer;
            peer.AttachSocket(accepted);
            Cy_Buffer bytes;
            bytes.Set(reinterpret_cast<const unsigned char*>(m_stream.data()), int(m_stream.size()));
            (void)peer.SendPacket(bytes);
            peer.Close();
            m_connections.fetch_add(1);
        }
    }

    std::string m_stream;
    Cy_Socket m_socket;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};
