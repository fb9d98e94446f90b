// Proxy servers for end-to-end tests: tinyproxy (absolute-form requests,
// CONNECT tunnels, Basic proxy authentication) and squid asking for NTLM
// (the three-leg NTLM proxy handshake).
//
// Each peer runs on 127.0.0.1 at a free port, with its configuration and logs
// in a temporary folder of its own, and is stopped when the object goes. A
// test that needs a peer whose program is not installed skips with the reason
// Start gave.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class Cy_TestProxyPeer {
public:
    Cy_TestProxyPeer() = default;
    ~Cy_TestProxyPeer() { Stop(); }
    Cy_TestProxyPeer(const Cy_TestProxyPeer&) = delete;
    Cy_TestProxyPeer& operator=(const Cy_TestProxyPeer&) = delete;

    struct TinyproxyOptions {
        // Both set: every request must carry Basic proxy credentials.
        std::string basicUser;
        std::string basicPassword;
    };

    // Start a peer. An empty text when it runs; otherwise why not (a missing
    // program's text begins with "not installed").
    std::string StartTinyproxy(const TinyproxyOptions& options = TinyproxyOptions());
    // Squid asking every request for NTLM proxy credentials. Its helper
    // (tests/peers/ntlm_test_auth.py) sends a well-formed challenge and
    // accepts an NTLMv2 answer only when its proof matches password; it logs
    // "accepted DOMAIN\user" or "refused: <reason>". (The fake helper that
    // comes with squid sends a challenge whose target-name offset points
    // outside the message, which a careful client refuses.)
    std::string StartSquidNtlm(const std::string& password);

    int Port() const { return m_port; }
    // The peer's logs so far (access and error logs), for checks on what it saw.
    std::string Log() const;
    void Stop();

private:
    std::string Start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& configName, const std::string& config,
                      const std::string& companion = std::string());

    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_folder;
};
