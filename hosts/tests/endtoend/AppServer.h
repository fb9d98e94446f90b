// The sample application's server for the hosts' end-to-end tests: starts
// appserver.py on the loopback address over the www folder beside it, in
// a fresh folder of its own, and reads back the requests it answered.
// The application: /boot/start.json names the framework, the button
// component, the form "Main" and /app/app.jadl; once shown, the form's
// button reports /report/click and ends the application. Every report of
// the scripts (load, shown, duplicate, click, exit, error) is a request
// in the log (README.md beside this file). Header-only, for any host's test program; needs python3.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace lumrt::hosttest {

class AppServer {
public:
    // script: appserver.py's path; folder: a fresh work folder (made, and
    // removed again by the destructor).
    AppServer(const std::string& script, std::filesystem::path folder) : m_folder(std::move(folder))
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        const std::string log = LogPath(), port = (m_folder / "port").string();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execlp("python3", "python3", script.c_str(), "--log", log.c_str(), "--port-file", port.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 1000 && !std::filesystem::exists(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string number = Read(port);
        if (!number.empty())
            m_origin = "http://127.0.0.1:" + number;
    }
    ~AppServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    AppServer(const AppServer&) = delete;
    AppServer& operator=(const AppServer&) = delete;

    // "http://127.0.0.1:<port>", empty when the server did not start.
    const std::string& Origin() const { return m_origin; }
    std::string BootstrapUrl() const { return m_origin + "/boot/start.json"; }
    const std::filesystem::path& Folder() const { return m_folder; }
    std::string LogPath() const { return (m_folder / "requests.log").string(); }

    // The requests answered so far, path and query, in order.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> lines;
        std::istringstream in(Read(LogPath()));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Waits up to ms for a request starting with prefix; true when seen.
    bool WaitFor(const std::string& prefix, int ms) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            for (const std::string& line : Requests())
                if (line.rfind(prefix, 0) == 0)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    // The first requests of every start, in order: the bootstrap and the
    // scripts the engine runs. The definition and the form script follow
    // (the bootstrap's fetch of each, then the framework's own), then the
    // reports: /report/load?text=<key> <definition URL> before the
    // framework's fetches, /report/shown?text=Main once the form shows.
    static std::vector<std::string> StartRequests()
    {
        return {"/boot/start.json", "/fw/Framework.js", "/comp/Button.js"};
    }
    // A report's query as the sample writes it: "?text=" and the text
    // escaped as the script's encodeURIComponent does.
    static std::string ReportText(const std::string& text)
    {
        std::string out = "?text=";
        for (unsigned char c : text) {
            if (std::isalnum(c) || std::strchr("-_.!~*'()", c)) {
                out.push_back(char(c));
            } else {
                static const char digits[] = "0123456789ABCDEF";
                out += '%';
                out += digits[c >> 4];
                out += digits[c & 15];
            }
        }
        return out;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_folder;
    std::string m_origin;
    pid_t m_pid = -1;
};

}  // namespace lumrt::hosttest
