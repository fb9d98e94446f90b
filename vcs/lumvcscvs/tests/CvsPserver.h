// The pserver road of the tests: the scratch repository served through
// the loopback service wrapper (vcs/tests/peers/loopback_service/), one
// account "tester" with the password "pw 1". The account maps to the
// system user lumvcscvs when the tests run as root (pserver refuses root),
// else to the user running them. Ready() is false, and Why() says why,
// when the service cannot be had; the tests then skip.
#pragma once

#include "CvsScratch.h"

#include <chrono>
#include <csignal>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <thread>

extern char** environ;

class CvsPserver {
public:
    explicit CvsPserver(const CvsScratch& scratch)
    {
        const std::string account = ::getuid() == 0 ? "lumvcscvs" : Self();
        const passwd* entry = ::getpwnam(account.c_str());
        if (!entry) {
            m_why = "no system user " + account + " to serve the repository as";
            return;
        }
        const std::string hash = scratch.Shell("openssl passwd -1 'pw 1'");
        if (!scratch.LastSucceeded() || hash.empty()) {
            m_why = "openssl could not hash the password";
            return;
        }
        scratch.Write("cvsroot/CVSROOT/passwd", "tester:" + hash.substr(0, hash.find('\n')) + ":" + account + "\n");
        scratch.Shell("printf 'SystemAuth=no\\n' >> cvsroot/CVSROOT/config");
        // The served account reaches the repository through the scratch.
        ::chmod(scratch.Folder().c_str(), 0711);
        scratch.Shell("chown -R " + account + " cvsroot");
        const std::string portFile = scratch.Path("pserver.port");
        const std::string script = std::string(LUMVCSCVS_PEERS) + "/loopback_service/loopback_service.py";
        const std::string allow = "--allow-root=" + scratch.Root();
        const char* argv[] = {"python3", script.c_str(), portFile.c_str(), "cvs", "-f", allow.c_str(), "pserver",
                              nullptr};
        if (::posix_spawnp(&m_service, "python3", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            m_service = 0;
            m_why = "python3 could not start the service wrapper";
            return;
        }
        for (int i = 0; i < 100 && !scratch.Exists("pserver.port"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string port = scratch.Read("pserver.port");
        if (port.empty()) {
            m_why = "the service wrapper wrote no port";
            return;
        }
        m_root = ":pserver:tester@127.0.0.1:" + port.substr(0, port.find('\n')) + scratch.Root();
    }
    ~CvsPserver()
    {
        if (m_service > 0) {
            ::kill(m_service, SIGTERM);
            int status = 0;
            ::waitpid(m_service, &status, 0);
        }
    }
    CvsPserver(const CvsPserver&) = delete;
    CvsPserver& operator=(const CvsPserver&) = delete;

    bool Ready() const { return !m_root.empty(); }
    const std::string& Why() const { return m_why; }
    // ":pserver:tester@127.0.0.1:<port>/<scratch>/cvsroot"
    const std::string& Root() const { return m_root; }

private:
    static std::string Self()
    {
        const passwd* entry = ::getpwuid(::getuid());
        return entry ? entry->pw_name : "";
    }

    pid_t m_service = 0;
    std::string m_why;
    std::string m_root;
};
