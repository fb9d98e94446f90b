// Real peers for the HTTP client's tests: a scripted Python server, nginx,
// and a test certificate authority made with the openssl command line.
//
// Every peer listens on 127.0.0.1 at an ephemeral port, keeps its files in
// a temporary folder of its own and is stopped by its destructor. Waits are
// bounded loops over a state (a port file, a connect that succeeds), never
// fixed sleeps. A peer whose program is missing reports why, so that the
// test can skip with that text (LUM_SKIP_WITHOUT_PEER).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace lumtest {

// Skips the test when a peer did not start, naming what is missing.
#define LUM_SKIP_WITHOUT_PEER(started, why)                 \
    do {                                                    \
        if (!(started))                                     \
            GTEST_SKIP() << "peer not available: " << (why); \
    } while (0)

// A folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    bool Write(const std::string& name, const std::string& bytes) const;
    // The file's bytes; empty when it cannot be read.
    std::string Read(const std::string& name) const;

private:
    std::string m_path;
};

// The program's full path from PATH (and the system folders /usr/sbin and
// /sbin); empty when it is not installed.
std::string FindProgram(const std::string& name);

// Runs a program to its end, its output into logFile (null device when
// empty): its exit status, or -1 when it did not start or ran longer than
// limitMs (it is then killed).
int RunProgram(const std::vector<std::string>& argv, const std::string& logFile, int limitMs = 30000);

// A port on 127.0.0.1 that was free a moment ago.
int FreeLoopbackPort();
// Whether a TCP connection to 127.0.0.1:port succeeds.
bool CanConnect(int port);

// A started program, stopped (SIGTERM, then SIGKILL after a bounded wait)
// by Stop or the destructor.
class PeerProcess {
public:
    PeerProcess() = default;
    ~PeerProcess() { Stop(); }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Start(const std::vector<std::string>& argv, const std::string& logFile);
    void Stop();
    bool IsRunning();
    // Waits (bounded) until port accepts connections; false when the
    // program ended or the limit ran out first.
    bool WaitForPort(int port, int limitMs = 10000);

private:
    pid_t m_pid = -1;
};

// The scripted server (tests/peers/scripted_http_peer.py). script is its
// JSON answer list; Request(i) gives the bytes of the i-th request received.
// Started with StartServing instead, it answers by request target: the
// answers given to PutAnswer first, then the files given to PutFile, then
// 404.
class ScriptedHttpPeer {
public:
    // Builds a one-part answer from raw response bytes.
    static std::string Answer(const std::string& bytes, bool close = false, double delay = 0.0);
    // The answer to a request that expects "100 Continue", sent as soon as
    // its head is in, without reading its body; the connection then closes.
    static std::string Early(const std::string& bytes);
    // An answer sent in parts, each (bytes, seconds to wait before it).
    static std::string Parts(const std::vector<std::pair<std::string, double>>& parts, bool close = false);
    // An answer that does not end: head, then piece sent repeat times at
    // once, then nothing, the connection held open until the client goes.
    // A stand-in for a server that streams forever, bounded so that it
    // stops by itself.
    static std::string Endless(const std::string& head, const std::string& piece, int repeat);
    // Builds the script document from answers made by Answer (or by hand).
    static std::string Script(const std::vector<std::string>& answers);

    bool Start(const std::string& script, std::string& why);
    bool StartServing(std::string& why);
    // A file served at path ("/app/start.jadl"); folders are made.
    bool PutFile(const std::string& path, const std::string& bytes);
    // The answer (made by Answer, or by hand) to every request for target,
    // path and query as sent ("/svc?f=list"); it stands until replaced.
    bool PutAnswer(const std::string& target, const std::string& answer);
    // The folder the files are served from.
    std::string Root() const { return m_dir.File("root"); }
    void Stop() { m_process.Stop(); }
    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;
    // The i-th request, waiting (bounded) for it to arrive; empty when none.
    std::string Request(int index, int limitMs = 5000) const;
    // How many requests have arrived so far.
    int RequestCount() const;
    // The number of the connection the i-th request came on (from 0, in the
    // order connections were accepted); -1 when it has not arrived.
    int RequestConnection(int index) const;

    // The body of a captured request: what follows its empty line.
    static std::string Body(const std::string& request);

private:
    bool Launch(const std::vector<std::string>& mode, std::string& why);

    TempDir m_dir;
    PeerProcess m_process;
    int m_port = 0;
    std::vector<std::pair<std::string, std::string>> m_answers;
};

// nginx serving a folder over plain HTTP or TLS.
class NginxPeer {
public:
    struct Options {
        std::string root;         // the folder served at "/"
        std::string certificate;  // PEM chain; TLS when set
        std::string key;
        bool gzip = false;        // compress text/plain answers
        std::string extra;        // more directives for the server block
    };

    bool Start(const Options& options, std::string& why);
    void Stop() { m_process.Stop(); }
    int Port() const { return m_port; }
    // The access log so far: one line per request served, "connection
    // status request-line".
    std::string AccessLog() const { return m_dir.Read("access.log"); }
    // The access log once it holds at least lines lines: nginx writes a
    // line after the answer has gone out. Waits at most limitMs.
    std::string WaitForAccessLog(int lines, int limitMs = 5000) const;

private:
    TempDir m_dir;
    PeerProcess m_process;
    int m_port = 0;
};

// A certificate authority for the tests and the certificates it signs:
// one for localhost and 127.0.0.1, one for another name, and an expired one
// for localhost. A second authority's revocation list stands for a list
// that does not cover the first.
class TestCertificates {
public:
    bool Make(std::string& why);

    std::string caCertificate;
    std::string goodCertificate, goodKey;
    std::string wrongNameCertificate, wrongNameKey;
    std::string expiredCertificate, expiredKey;
    std::string foreignRevocationList;

private:
    bool Issue(const std::string& name, const std::string& altNames, int days, std::string& why);
    TempDir m_dir;
};

}  // namespace lumtest
