// Proxy servers for end-to-end tests, beside the peers of Cy_TestPeers.h:
// tinyproxy (absolute-form requests, CONNECT tunnels, Basic proxy
// authentication) and squid asking for NTLM (the three-leg NTLM proxy
// handshake).
//
// Each runs on 127.0.0.1 at a free port, with its configuration and logs in
// a temporary folder of its own, and is stopped by its destructor; a missing
// program makes Start give false with the reason (LUM_SKIP_WITHOUT_PEER).
#pragma once

#include "tests/Cy_TestPeers.h"

#include <string>

namespace lumtest {

class ProxyPeer {
public:
    // Both set: every request must carry these Basic proxy credentials.
    struct TinyproxyOptions {
        std::string basicUser;
        std::string basicPassword;
    };

    bool StartTinyproxy(const TinyproxyOptions& options, std::string& why);
    // Squid asking every request for NTLM proxy credentials. Its helper
    // (tests/peers/ntlm_test_auth.py) sends a well-formed challenge and
    // accepts an NTLMv2 answer only when its proof matches password; it logs
    // "accepted DOMAIN\user" or "refused: <reason>". (The fake helper that
    // comes with squid sends a challenge whose target-name offset points
    // outside the message, which a careful client refuses.)
    bool StartSquidNtlm(const std::string& password, std::string& why);
    void Stop() { m_process.Stop(); }

    int Port() const { return m_port; }
    // The peer's logs so far, for checks on what it saw.
    std::string Log() const;

private:
    bool Start(const std::vector<std::string>& argv, const std::string& configName, const std::string& config,
               std::string& why);

    TempDir m_dir;
    PeerProcess m_process;
    int m_port = 0;
};

}  // namespace lumtest
