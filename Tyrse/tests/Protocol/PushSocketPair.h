// A connected stream pair for reading tests: reader is a Cy_Socket over one
// end, the test writes the other end whole, in pieces from a writer thread,
// or closes it. What the reader left unread can be taken back, to show that
// a read stopped exactly at the end of its frame.
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/text/Cy_Buffer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class PushSocketPair {
public:
    PushSocketPair()
    {
        int fds[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            reader.AttachSocket(fds[0]);
            m_peer = fds[1];
        }
    }
    ~PushSocketPair()
    {
        StopWriter();
        ClosePeer();
    }
    PushSocketPair(const PushSocketPair&) = delete;
    PushSocketPair& operator=(const PushSocketPair&) = delete;

    bool IsOpen() const { return m_peer >= 0 && reader.GetHandle() >= 0; }

    bool Send(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(m_peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += size_t(n);
        }
        return true;
    }

    // Sends the pieces from a thread, gapMs apart, then closes the peer when
    // asked; StopWriter ends it early.
    void SendPieces(std::vector<std::string> pieces, int gapMs, bool closeAfter = false)
    {
        StopWriter();
        m_stop = false;
        m_writer = std::thread([this, pieces = std::move(pieces), gapMs, closeAfter] {
            for (const std::string& piece : pieces) {
                if (m_stop)
                    return;
                Send(piece);
                for (int waited = 0; waited < gapMs && !m_stop; waited += 5)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (closeAfter)
                ::shutdown(m_peer, SHUT_WR);
        });
    }
    void StopWriter()
    {
        m_stop = true;
        if (m_writer.joinable())
            m_writer.join();
    }
    void ClosePeer()
    {
        if (m_peer >= 0)
            ::close(m_peer);
        m_peer = -1;
    }

    // The next count bytes the reader has not taken (within a second).
    std::string Unread(int32_t count)
    {
        Cy_Buffer rest;
        const int32_t got = reader.RecvPacket(rest, count, 1);
        if (got <= 0)
            return std::string();
        return std::string(reinterpret_cast<const char*>(rest.GetData()), size_t(got));
    }

    Cy_Socket reader;

private:
    int m_peer = -1;
    std::thread m_writer;
    std::atomic<bool> m_stop{false};
};
