// The request engine fed from a local socket pair, for the fuzz targets:
// the input is written into one end and that end shut, so every read of
// the engine ends at the input's end instead of waiting.
#pragma once

#include "lumnet/Cy_Http.h"

#include <cstddef>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

namespace lumfuzz {

// Inputs beyond this size are skipped: the whole input must fit into the
// socket pair's buffer before the engine reads it.
constexpr size_t kMaxInput = 64 << 10;

class FedHttp : public Cy_Http {
public:
    // Writes data into the peer end and attaches the other end; false when
    // the pair cannot be made.
    bool Feed(const uint8_t* data, size_t size)
    {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
            return false;
        const int room = 512 << 10;
        setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
        setsockopt(ends[0], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
        size_t sent = 0;
        while (sent < size) {
            const ssize_t n = send(ends[1], data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        shutdown(ends[1], SHUT_WR);
        close(ends[1]);
        m_socket.AttachSocket(ends[0]);
        m_scheme = "http";
        return true;
    }

    using Cy_Http::BeginBody;
    using Cy_Http::HeadResult;
    using Cy_Http::ParseHeader;
    using Cy_Http::ReadResponseHead;
    Cy_HttpContents& Contents() { return m_contents; }
    Cy_XString& ResponseHead() { return m_responseHead; }
};

}  // namespace lumfuzz
