// The Python socket peer (socket_peer.py) as the socket tests start it: one
// process listening on 127.0.0.1, ready once its port file is written, each
// byte it receives kept in a capture file.
#pragma once

#include "tests/Cy_TestPeers.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace lum_socket_test {

class SocketPeer {
public:
    // hold: the peer accepts nothing, so that a connect never completes.
    bool Start(bool hold, std::string& why)
    {
        const std::string python = lumtest::FindProgram("python3");
        if (python.empty()) {
            why = "python3";
            return false;
        }
        const std::string script = std::string(LUM_ENGINE_SOURCE_DIR) + "/lumwidgets/tests/Net/socket_peer.py";
        std::vector<std::string> argv{python, script, "--port-file", m_dir.File("port"), "--capture",
                                      m_dir.File("capture")};
        if (hold)
            argv.push_back("--hold");
        if (!m_process.Start(argv, m_dir.File("log"))) {
            why = "the peer did not start";
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            const std::string port = m_dir.Read("port");
            if (!port.empty()) {
                m_port = std::stoi(port);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        why = "the peer never listened";
        return false;
    }
    int Port() const { return m_port; }
    std::string Captured() const { return m_dir.Read("capture"); }

private:
    lumtest::TempDir m_dir;
    lumtest::PeerProcess m_process;
    int m_port = 0;
};

}  // namespace lum_socket_test
