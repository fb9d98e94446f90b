// A loopback listener that answers every connection it accepts with the
// same bytes, counting the connections: a server for the transports'
// connect and reconnect roads whose replies never change (the connect
// fuzz target, the teardown races). It closes each connection at once, or
// keeps them open until told, so that the client is the one to close them
// (a peer that hangs up makes the client's next send fail with a reset).
// One connection, named by its place in the order of arrival, may be left
// unanswered, so that the client waits in its read.
// Stop, or destruction, wakes the accept with a connection of its own and
// joins the thread.
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/net/Socket.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CannedReplyListener {
public:
    // keepOpen: the connections answered stay open until CloseAnswered.
    explicit CannedReplyListener(std::string stream, bool keepOpen = false)
        : m_stream(std::move(stream)), m_keepOpen(keepOpen)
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
    // The connections accepted so far.
    int Connections() const { return m_connections.load(); }
    // The connection accepted as ordinal (0 the first) is sent nothing.
    void LeaveUnanswered(int ordinal) { m_unanswered.store(ordinal); }
    // Closes the connections kept open (once their client is done).
    void CloseAnswered()
    {
        const std::lock_guard<std::mutex> hold(m_openLock);
        for (const auto& peer : m_open)
            peer->Close();
        m_open.clear();
    }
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
                break;
            }
            auto peer = std::make_unique<Cy_Socket>();
            peer->AttachSocket(accepted);
            Cy_Buffer bytes;
            bytes.Set(reinterpret_cast<const unsigned char*>(m_stream.data()), int(m_stream.size()));
            if (m_connections.load() != m_unanswered.load())
                (void)peer->SendPacket(bytes);
            if (m_keepOpen) {
                const std::lock_guard<std::mutex> hold(m_openLock);
                m_open.push_back(std::move(peer));
            } else {
                peer->Close();
            }
            m_connections.fetch_add(1);
        }
        CloseAnswered();
    }

    std::string m_stream;
    bool m_keepOpen;
    std::mutex m_openLock;
    std::vector<std::unique_ptr<Cy_Socket>> m_open;
    Cy_Socket m_socket;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_unanswered{-1};
    std::thread m_thread;
};
