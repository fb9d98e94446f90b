// A stand-in for the IDE window's socket in the tests: listens under a
// private runtime folder, keeps every record of every connection and
// answers each with a fixed word.
#pragma once

#include "platform/ipc/HostReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumrt::testide {

inline uint32_t Get32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// The IDE's socket under a private runtime folder: takes every record of
// every connection and answers each with answerWord.
class Ide {
public:
    Ide(int number, uint32_t answerWord) : m_answer(answerWord)
    {
        char pattern[] = "/tmp/lumrt-ide-XXXXXX";
        m_root = mkdtemp(pattern);
        setenv("XDG_RUNTIME_DIR", m_root.c_str(), 1);
        const std::string folder = m_root + "/lumetra";
        ::mkdir(folder.c_str(), 0700);
        const std::string path = folder + "/host-" + std::to_string(number) + ".sock";
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 8), 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~Ide()
    {
        Stop();
        unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_root);
    }
    // Each record as its data word followed by its 4636 bytes.
    std::vector<std::vector<uint8_t>> Received()
    {
        Stop();
        return m_received;
    }

private:
    void Stop()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
    }
    void Serve()
    {
        for (;;) {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
            std::vector<uint8_t> message(4 + plat::kHostRecordSize);
            for (;;) {
                size_t got = 0;
                while (got < message.size()) {
                    const ssize_t n = ::recv(peer, message.data() + got, message.size() - got, 0);
                    if (n <= 0)
                        break;
                    got += size_t(n);
                }
                if (got < message.size())
                    break;
                m_received.push_back(message);
                const uint8_t word[4] = {uint8_t(m_answer), uint8_t(m_answer >> 8), uint8_t(m_answer >> 16),
                                         uint8_t(m_answer >> 24)};
                ::send(peer, word, sizeof word, MSG_NOSIGNAL);
            }
            ::close(peer);
        }
    }

    uint32_t m_answer;
    std::string m_root;
    int m_listener = -1;
    std::thread m_thread;
    std::vector<std::vector<uint8_t>> m_received;
};

}  // namespace lumrt::testide
