// The test peers: temporary folders, started programs, the scripted server,
// nginx and the test certificates.
#include "tests/Cy_TestPeers.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts the outside programs that the tests talk to and waits for them by polling with a limit.
// Spawn starts each child with its output in a log file; RunProgram waits for its end, while
// PeerProcess holds it until Stop. The scripted server gets its input through a temporary folder,
// reports its port there and leaves each captured request there. For nginx the port is chosen
// first and written into its configuration. The certificates come from openssl runs that build on
// each other's files, the authority first. Steps that can fail return false and put the reason,
// often with the log, into why.
extern char** environ;

namespace lumtest {

namespace {

// Both the pause between two looks and the amount the loops add to their waited time. Time spent
// in the calls themselves is not counted, so a real wait can last somewhat longer than its limit.
constexpr int kPollMs = 10;

void Pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
}

// Returns the child's process id, or -1 if it could not be started. The caller has to collect the
// child with waitpid. argv must not be empty, and its first element must be a path, because
// posix_spawn does not search PATH.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& logFile)
{
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which outlive the spawn call. The cast only meets
    // the signature, as posix_spawn does not change the arguments.
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The argument array has to end with a null pointer, as for exec.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = logFile.empty() ? "/dev/null" : logFile;
    // A program that asks for input gets end of file at once instead of waiting on the terminal of
    // the test run.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Appending lets several runs share one log, as the openssl commands do, so a failure report
    // still holds the earlier messages.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Has to follow the opening of descriptor 1. In the other order, errors would go to the output
    // of the test run and not to the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, and pid means nothing unless that is 0.
    return rc == 0 ? pid : -1;
}

std::string JsonText(const std::string& bytes)
{
    std::string out = "\"";
    // With a signed char, 0xE9 would be negative and print as ffffffe9, too long for the buffer.
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            // Backslash, "u", four digits and the closing NUL take 7 bytes.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

}  // namespace

// ---------------------------------------------------------------- TempDir

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lumnet-peer-XXXXXX").string();
    // On failure m_path stays empty, which the destructor and the start methods take to mean that
    // there is no folder.
    if (mkdtemp(pattern.data()))
        m_path = pattern;
}

TempDir::~TempDir()
{
    if (m_path.empty())
        return;
    // The overload with an error code does not throw for file system errors, which must not leave
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

bool TempDir::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

std::string TempDir::Read(const std::string& name) const
{
    // A missing file reads as an empty string, just like an empty one. Launch relies on this while
    // it waits for the port file.
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// ------------------------------------------------------------- programs

std::string FindProgram(const std::string& name)
{
    std::string folders = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Servers such as nginx often sit in an sbin folder that an ordinary user's PATH leaves out.
    // These folders come last, so a program found through PATH wins.
    folders += ":/usr/sbin:/sbin:/usr/bin:/bin";
    std::stringstream list(folders);
    std::string folder;
    while (std::getline(list, folder, ':')) {
        // An empty PATH element would mean the current folder. It is skipped, as is the one in
        // front of the first colon when PATH is not set.
        if (folder.empty())
            continue;
        const std::string path = folder + "/" + name;
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

// Returns the exit code of the program. -1 covers the rest: not started, ended by a signal, or
// still running at the limit.
int RunProgram(const std::vector<std::string>& argv, const std::string& logFile, int limitMs)
{
    const pid_t pid = Spawn(argv, logFile);
    if (pid < 0)
        return -1;
    for (int waited = 0;; waited += kPollMs) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child runs, so the loop can watch the limit.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        // Tested after waitpid, so even a limit of 0 looks at the child once.
        if (waited >= limitMs) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie until the tests
            // end.
            waitpid(pid, &status, 0);
            return -1;
        }
        Pause();
    }
}

// Binding to port 0 makes the kernel pick a free port, and getsockname reads which one. The socket
// is closed again, so the port is free but not reserved. Returns 0 on failure.
int FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Opens a connection and closes it without sending anything, so the server sees one connection
// that carries no request. On loopback a port without a listener refuses at once, which keeps
// polling quick.
bool CanConnect(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

bool PeerProcess::Start(const std::vector<std::string>& argv, const std::string& logFile)
{
    // An object holds one child at most. Without this, the id of an earlier child would be
    // overwritten and nobody could end or collect it.
    Stop();
    m_pid = Spawn(argv, logFile);
    return m_pid > 0;
}

bool PeerProcess::IsRunning()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    // A child that has ended is collected here and its id forgotten. The system may give that
    // number to another process, which a later kill in Stop would then hit.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

void PeerProcess::Stop()
{
    if (m_pid <= 0)
        return;
    // The child gets about 5 seconds to end by itself, 500 looks of 10 ms each, before it is
    // killed.
    kill(m_pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 5000; waited += kPollMs) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        Pause();
    }
    // SIGKILL cannot be caught or ignored, so the waitpid without WNOHANG does not wait on the
    // child's goodwill.
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}

bool PeerProcess::WaitForPort(int port, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += kPollMs) {
        // A child that has exited, for example because it could not bind its port, ends the wait
        // at once and does not use up the limit.
        if (!IsRunning())
            return false;
        if (CanConnect(port))
            return true;
        Pause();
    }
    return false;
}

// ------------------------------------------------------- scripted server

std::string ScriptedHttpPeer::Answer(const std::string& bytes, bool close, double delay)
{
    // Answer("ok", true, 0) gives {"parts": [{"data": "ok", "delay": 0}], "close": true}.
    std::ostringstream out;
    out << "{\"parts\": [{\"data\": " << JsonText(bytes) << ", \"delay\": " << delay << "}], \"close\": "
        << (close ? "true" : "false") << "}";
    return out.str();
}

std::string ScriptedHttpPeer::Early(const std::string& bytes)
{
    return "{\"parts\": [{\"data\": " + JsonText(bytes) + "}], \"close\": true, \"early\": true}";
}

std::string ScriptedHttpPeer::Parts(const std::vector<std::pair<std::string, double>>& parts, bool close)
{
    std::ostringstream out;
    out << "{\"parts\": [";
    // The comma goes before each part but the first, as JSON allows none after the last. An empty
    // list gives "parts": [].
    for (size_t i = 0; i < parts.size(); ++i)
        out << (i ? ", " : "") << "{\"data\": " << JsonText(parts[i].first) << ", \"delay\": " << parts[i].second
            << "}";
    out << "], \"close\": " << (close ? "true" : "false") << "}";
    return out.str();
}

std::string ScriptedHttpPeer::Endless(const std::string& head, const std::string& piece, int repeat)
{
    // Only the second part carries the repeat count, so head is listed once and piece once with
    // its number of repeats.
    std::ostringstream out;
    out << "{\"parts\": [{\"data\": " << JsonText(head) << "}, {\"data\": " << JsonText(piece)
        << ", \"repeat\": " << repeat << "}], \"close\": false}";
    return out.str();
}

std::string ScriptedHttpPeer::Script(const std::vector<std::string>& answers)
{
    // The answers go in unquoted, so each must already be a JSON object such as Answer, Early,
    // Parts or Endless return.
    std::string out = "{\"answers\": [";
    for (size_t i = 0; i < answers.size(); ++i)
        out += (i ? ", " : "") + answers[i];
    return out + "]}";
}

bool ScriptedHttpPeer::Start(const std::string& script, std::string& why)
{
    if (m_dir.Path().empty() || !m_dir.Write("script.json", script)) {
        why = "cannot prepare a temporary folder";
        return false;
    }
    return Launch({"--script", m_dir.File("script.json")}, why);
}

bool ScriptedHttpPeer::StartServing(std::string& why)
{
    std::error_code failed;
    // create_directory also returns false when the folder already exists. PutFile would create it
    // and PutAnswer needs it, so both belong after StartServing, and StartServing works once per
    // object.
    if (m_dir.Path().empty() || !std::filesystem::create_directory(Root(), failed)) {
        why = "cannot prepare a temporary folder";
        return false;
    }
    return Launch({"--root", Root()}, why);
}

bool ScriptedHttpPeer::PutFile(const std::string& path, const std::string& bytes)
{
    // The leading slashes have to go, because joining a path with an absolute one drops the left
    // side: the root joined with "/a" would be "/a". The path must contain something other than
    // slashes, or substr throws.
    const std::filesystem::path file = std::filesystem::path(Root()) / path.substr(path.find_first_not_of('/'));
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

bool ScriptedHttpPeer::PutAnswer(const std::string& target, const std::string& answer)
{
    // A known target has its answer replaced, so no key appears twice in the JSON object.
    auto listed = std::find_if(m_answers.begin(), m_answers.end(), [&](const auto& entry) { return entry.first == target; });
    if (listed == m_answers.end())
        m_answers.emplace_back(target, answer);
    else
        listed->second = answer;
    // The whole list is written anew from m_answers each time. Targets are quoted as keys, while
    // answers are JSON already and go in as they are.
    std::string document = "{";
    for (size_t i = 0; i < m_answers.size(); ++i)
        document += (i ? ", " : "") + JsonText(m_answers[i].first) + ": " + m_answers[i].second;
    document += "}";
    // The server reads the list for every request: it must never see half
    // of it.
    if (!m_dir.Write("answers.tmp", document))
        return false;
    std::error_code failed;
    // The rename replaces an existing list in one step, so the server opens either the old list or
    // the new one.
    std::filesystem::rename(m_dir.File("answers.tmp"), Root() + "/_answers.json", failed);
    return !failed;
}

std::string ScriptedHttpPeer::Body(const std::string& request)
{
    // Takes what follows the blank line, which is 4 bytes long itself. The result is empty both
    // for a request without a body and for one whose header never ends.
    const size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : request.substr(end + 4);
}

bool ScriptedHttpPeer::Launch(const std::vector<std::string>& mode, std::string& why)
{
    const std::string python = FindProgram("python3");
    if (python.empty()) {
        why = "python3 is not installed";
        return false;
    }
    // Returns false if the folder exists, so an object can be launched only once. A second start
    // would also find the old port file and take its number for the new server's.
    if (!std::filesystem::create_directory(m_dir.File("capture"))) {
        why = "cannot prepare a temporary folder";
        return false;
    }
    const std::string peer = std::string(LUMNET_PEER_DIR) + "/scripted_http_peer.py";
    std::vector<std::string> argv{python, peer};
    argv.insert(argv.end(), mode.begin(), mode.end());
    // No port is passed in. The server reports its own through the port file, so there is no gap
    // in which another program could take a port chosen here.
    argv.insert(argv.end(), {"--port-file", m_dir.File("port"), "--capture", m_dir.File("capture")});
    if (!m_process.Start(argv, m_dir.File("peer.log"))) {
        why = "cannot start " + peer;
        return false;
    }
    for (int waited = 0; waited < 10000; waited += kPollMs) {
        // Empty until the server has written the file, so this doubles as the sign that it is up.
        // The wait ends after about 10 seconds.
        const std::string port = m_dir.Read("port");
        if (!port.empty()) {
            m_port = std::atoi(port.c_str());
            return true;
        }
        // Asked only when there is no port yet. If the server has ended, the loop stops early and
        // the log goes into the message.
        if (!m_process.IsRunning())
            break;
        Pause();
    }
    why = "the scripted server did not start: " + m_dir.Read("peer.log");
    // Needed when the time ran out with the server still running; after an early exit it does
    // nothing.
    m_process.Stop();
    return false;
}

std::string ScriptedHttpPeer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string ScriptedHttpPeer::Request(int index, int limitMs) const
{
    char name[32];
    // Index 7 becomes "capture/req-007.bin".
    std::snprintf(name, sizeof name, "capture/req-%03d.bin", index);
    // The "<=" gives one look even with a limit of 0. An empty result means that the request did
    // not arrive in time.
    for (int waited = 0; waited <= limitMs; waited += kPollMs) {
        if (std::filesystem::exists(m_dir.File(name)))
            return m_dir.Read(name);
        Pause();
    }
    return {};
}

int ScriptedHttpPeer::RequestConnection(int index) const
{
    // Also serves as the wait for the capture. The .conn file is then read once, without polling,
    // and -1 stands for a missing or empty one.
    if (Request(index).empty())
        return -1;
    char name[32];
    std::snprintf(name, sizeof name, "capture/req-%03d.conn", index);
    const std::string text = m_dir.Read(name);
    return text.empty() ? -1 : std::atoi(text.c_str());
}

int ScriptedHttpPeer::RequestCount() const
{
    int count = 0;
    // With an error code, a folder that does not exist yet gives an empty range, so the count is 0
    // and nothing is thrown.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.File("capture"), ignored))
        if (entry.path().extension() == ".bin")
            ++count;
    return count;
}

// ----------------------------------------------------------------- nginx

bool NginxPeer::Start(const Options& options, std::string& why)
{
    const std::string nginx = FindProgram("nginx");
    if (nginx.empty()) {
        why = "nginx is not installed (Debian package nginx-light)";
        return false;
    }
    // The port is chosen before nginx binds it; another program may take it
    // in between, so a start that fails is tried again on a new port.
    for (int tries = 0; tries < 5; ++tries) {
        m_port = FreeLoopbackPort();
        const std::string temp = m_dir.Path();
        std::ostringstream conf;
        // Without the daemon and the master process nginx stays the very process that was spawned,
        // so its id remains valid for IsRunning and Stop. All the files it writes are pointed into
        // the temporary folder, because the built-in locations usually need more rights than a
        // test has.
        conf << "daemon off;\nmaster_process off;\nworker_processes 1;\npid " << temp << "/nginx.pid;\n"
             << "error_log " << temp << "/error.log warn;\n"
             << "events { worker_connections 64; }\n"
             << "http {\n  log_format peer '$connection $status $request';\n  access_log " << temp << "/access.log peer;\n  default_type text/plain;\n  keepalive_timeout 30;\n"
             << "  client_body_temp_path " << temp << "/body;\n  proxy_temp_path " << temp << "/proxy;\n"
             << "  fastcgi_temp_path " << temp << "/fastcgi;\n  uwsgi_temp_path " << temp << "/uwsgi;\n"
             << "  scgi_temp_path " << temp << "/scgi;\n"
             << "  server {\n    listen 127.0.0.1:" << m_port << (options.certificate.empty() ? "" : " ssl")
             << ";\n    server_name localhost;\n    root " << options.root << ";\n";
        // An empty certificate path means plain HTTP. The "ssl" in the listen line hangs on the
        // same test, so the two go together.
        if (!options.certificate.empty())
            conf << "    ssl_certificate " << options.certificate << ";\n    ssl_certificate_key " << options.key
                 << ";\n";
        // nginx compresses only text/html by default and skips very short bodies. These lines
        // include the text/plain type set above and bodies from 1 byte up.
        if (options.gzip)
            conf << "    gzip on;\n    gzip_min_length 1;\n    gzip_types text/plain;\n";
        // Placed last inside the server block, so extra must hold directives that are valid there.
        conf << options.extra;
        conf << "  }\n}\n";
        if (!m_dir.Write("nginx.conf", conf.str())) {
            why = "cannot write nginx.conf";
            return false;
        }
        // The log is also named with -e, so that messages from before the configuration is read
        // land in the same file.
        if (!m_process.Start({nginx, "-e", m_dir.File("error.log"), "-p", temp, "-c", m_dir.File("nginx.conf")},
                             m_dir.File("nginx.log"))) {
            why = "cannot start nginx";
            return false;
        }
        // If the port was taken, nginx exits, the wait ends early, and the next round tries
        // another port.
        if (m_process.WaitForPort(m_port))
            return true;
        m_process.Stop();
    }
    // Both logs are appended to, so the message can show the errors of all five tries.
    why = "nginx did not start: " + m_dir.Read("error.log") + m_dir.Read("nginx.log");
    return false;
}

std::string NginxPeer::WaitForAccessLog(int lines, int limitMs) const
{
    std::string log = AccessLog();
    // nginx logs a request once it has been handled, so a client can hold the whole answer before
    // the line exists. Counting newlines leaves out a line that is only half written. At the limit
    // the log is returned as it is, so the caller must check it.
    for (int waited = 0; waited < limitMs && std::count(log.begin(), log.end(), '\n') < lines; waited += kPollMs) {
        Pause();
        log = AccessLog();
    }
    return log;
}

// ----------------------------------------------------------- certificates

bool TestCertificates::Issue(const std::string& name, const std::string& altNames, int days, std::string& why)
{
    const std::string openssl = FindProgram("openssl");
    const std::string log = m_dir.File("openssl.log");
    const std::string key = m_dir.File(name + ".key");
    const std::string request = m_dir.File(name + ".csr");
    const std::string certificate = m_dir.File(name + ".pem");
    // The names go through an extension file, because "x509 -req" does not take them over from the
    // request by default. The chain stops at the first failure: write the file, make key and
    // request, then sign with ca.pem and ca.key, which Make must have created before. "-nodes"
    // leaves the key without a passphrase, so a server can load it unattended.
    if (!m_dir.Write(name + ".ext", "subjectAltName=" + altNames + "\n") ||
        RunProgram({openssl, "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request, "-subj",
                    "/CN=" + name},
                   log) != 0 ||
        RunProgram({openssl, "x509", "-req", "-in", request, "-CA", m_dir.File("ca.pem"), "-CAkey",
                    m_dir.File("ca.key"), "-CAcreateserial", "-out", certificate, "-days", std::to_string(days),
                    "-extfile", m_dir.File(name + ".ext")},
                   log) != 0) {
        why = "openssl could not issue " + name + ": " + m_dir.Read("openssl.log");
        return false;
    }
    return true;
}

bool TestCertificates::Make(std::string& why)
{
    const std::string openssl = FindProgram("openssl");
    if (openssl.empty()) {
        why = "openssl is not installed";
        return false;
    }
    const std::string log = m_dir.File("openssl.log");
    // "-x509" makes a certificate signed with its own key instead of a request. It comes first,
    // since Issue signs everything else with it.
    if (RunProgram({openssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", m_dir.File("ca.key"),
                    "-out", m_dir.File("ca.pem"), "-days", "2", "-subj", "/CN=Lumnet Test CA"},
                   log) != 0) {
        why = "openssl could not make the test authority: " + m_dir.Read("openssl.log");
        return false;
    }
    // A negative validity ends before it starts: the certificate has expired.
    if (!Issue("localhost", "DNS:localhost,IP:127.0.0.1", 2, why) ||
        !Issue("wrong.example", "DNS:wrong.example", 2, why) ||
        !Issue("expired", "DNS:localhost,IP:127.0.0.1", -1, why))
        return false;
    // The paths are set only after all three certificates have been issued, so a failure before
    // this point does not change them.
    caCertificate = m_dir.File("ca.pem");
    goodCertificate = m_dir.File("localhost.pem");
    goodKey = m_dir.File("localhost.key");
    wrongNameCertificate = m_dir.File("wrong.example.pem");
    wrongNameKey = m_dir.File("wrong.example.key");
    // It carries the same names as the good certificate, so only its dates can make a check fail.
    // The one with the wrong name is in turn within its dates.
    expiredCertificate = m_dir.File("expired.pem");
    expiredKey = m_dir.File("expired.key");

    // A revocation list of another authority.
    const std::string other = m_dir.File("other");
    std::error_code ignored;
    std::filesystem::create_directory(other, ignored);
    // "openssl ca" needs a database and a number file even for a list without entries. The empty
    // index means that nothing is revoked, and numbering starts at 01.
    m_dir.Write("other/index.txt", "");
    m_dir.Write("other/crlnumber", "01\n");
    // The paths are written out in full, because openssl takes relative ones from the folder the
    // tests run in.
    m_dir.Write("other/ca.cnf", "[ca]\ndefault_ca=own\n[own]\ndatabase=" + other + "/index.txt\ncrlnumber=" + other +
                                    "/crlnumber\ndefault_md=sha256\ndefault_crl_days=2\n");
    // This authority has its own key and issued none of the certificates above, so the list it
    // signs does not speak for them.
    if (RunProgram({openssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", other + "/ca.key", "-out",
                    other + "/ca.pem", "-days", "2", "-subj", "/CN=Lumnet Other CA"},
                   log) != 0 ||
        RunProgram({openssl, "ca", "-gencrl", "-config", other + "/ca.cnf", "-keyfile", other + "/ca.key", "-cert",
                    other + "/ca.pem", "-out", other + "/crl.pem"},
                   log) != 0) {
        why = "openssl could not make a revocation list: " + m_dir.Read("openssl.log");
        return false;
    }
    foreignRevocationList = other + "/crl.pem";
    return true;
}

}  // namespace lumtest
