// The test side of push_server.py: starts the scripted push server on
// loopback ports of its own choosing, reads the ports it wrote, reads its
// log of frames and stops it.
//
// The server runs under the system's Python (LoopbackPythonServer.h).
// Every wait is a bounded loop over a state (the port file written, a
// frame noted in the log), never a fixed sleep. A missing Python is
// reported so that a test can skip.
//
//   PushServer server;
//   std::string why;
//   ASSERT_TRUE(server.Start({.script = R"({"auth": ["headng"]})"}, why)) << why;
//   channel.Connect("127.0.0.1", server.Port(), 1, 5);
//   server.WaitForFrames("AUTH", 1);
//   server.Received("AUTH");   // the bytes of each "AUTH" the server got
#pragma once

#include "LoopbackPythonServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace tyrse_test {

// One line of the server's log.
struct PushLogEntry {
    std::string dir;    // "in" (a frame the server got), "out" (one it sent), or empty
    std::string event;  // "open" / "close" for a connection, else empty
    std::string role;   // "control", "data" or "single"
    std::string bad;    // why a received frame was broken, else empty
    int port = 0;
    int conn = 0;
    std::string bytes;  // the frame's bytes

    // The frame's four command characters, upper case; empty for the
    // keep-alive frame.
    std::string Command() const
    {
        if (bytes.size() <= 7)
            return std::string();
        std::string command = bytes.substr(6, 4);
        for (char& c : command)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return command;
    }
};

class PushServer {
public:
    struct Options {
        int ports = 1;
        int closed = 0;              // ports nothing listens on
        std::string mode = "dual";   // or "single"
        std::string script = "{}";   // the JSON script (see push_server.py)
        int seed = 1;
    };

    PushServer() = default;
    PushServer(const PushServer&) = delete;
    PushServer& operator=(const PushServer&) = delete;

    // Starts the server; false with why filled when Python is missing or
    // the server never listened.
    bool Start(const Options& options, std::string& why)
    {
        const std::string& folder = m_process.Folder();
        if (!folder.empty())
            std::ofstream(folder + "/script.json") << options.script;
        const std::string portFile = folder + "/ports.json";
        const std::vector<std::string> args = {
            "--port-file", portFile, "--log", LogPath(), "--ports", std::to_string(options.ports),
            "--closed", std::to_string(options.closed), "--mode", options.mode,
            "--script", folder + "/script.json", "--seed", std::to_string(options.seed)};
        std::string text;
        if (!m_process.Start((std::filesystem::path(TYRSE_ORACLES) / "push_server.py").string(), args, portFile,
                             "the push server", text, why))
            return false;
        m_ports = Numbers(text, "\"ports\"");
        m_closed = Numbers(text, "\"closed\"");
        return !m_ports.empty();
    }

    // Ends the server; its connections close with it.
    void Stop() { m_process.Stop(); }

    int Port(size_t index = 0) const { return index < m_ports.size() ? m_ports[index] : 0; }
    const std::vector<int>& Ports() const { return m_ports; }
    const std::vector<int>& ClosedPorts() const { return m_closed; }

    std::vector<PushLogEntry> Log() const
    {
        std::vector<PushLogEntry> entries;
        std::ifstream log(LogPath());
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        // A line without its new line is still being written: left for the
        // next look.
        for (size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            if (end > from)
                entries.push_back(Parse(text.substr(from, end - from)));
        return entries;
    }

    // The bytes of every frame received with this command ("" for the
    // keep-alive frame), in arrival order.
    std::vector<std::string> Received(const std::string& command) const
    {
        std::vector<std::string> frames;
        for (const PushLogEntry& entry : Log())
            if (entry.dir == "in" && entry.Command() == command)
                frames.push_back(entry.bytes);
        return frames;
    }
    std::vector<PushLogEntry> ReceivedEntries(const std::string& command) const
    {
        std::vector<PushLogEntry> frames;
        for (const PushLogEntry& entry : Log())
            if (entry.dir == "in" && entry.Command() == command)
                frames.push_back(entry);
        return frames;
    }

    // Waits (bounded) until the log satisfies done.
    bool WaitFor(const std::function<bool(const std::vector<PushLogEntry>&)>& done, int limitMs = 10000) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        do {
            if (done(Log()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    // Waits until at least count frames of this command were received.
    bool WaitForFrames(const std::string& command, size_t count, int limitMs = 10000) const
    {
        return WaitFor([&](const std::vector<PushLogEntry>&) { return Received(command).size() >= count; },
                       limitMs);
    }

private:
    std::string LogPath() const { return m_process.Folder() + "/frames.log"; }

    // The integers of the array that follows key in a line of JSON.
    static std::vector<int> Numbers(const std::string& text, const std::string& key)
    {
        std::vector<int> numbers;
        size_t at = text.find(key);
        if (at == std::string::npos || (at = text.find('[', at)) == std::string::npos)
            return numbers;
        const size_t end = text.find(']', at);
        for (size_t i = at + 1; i < end && i < text.size();) {
            char* next = nullptr;
            const long value = std::strtol(text.c_str() + i, &next, 10);
            if (next == text.c_str() + i) {
                ++i;
                continue;
            }
            numbers.push_back(int(value));
            i = size_t(next - text.c_str());
        }
        return numbers;
    }

    // The log's lines are json.dumps of plain ASCII fields: a string value
    // holds no quote or escape.
    static std::string Field(const std::string& line, const std::string& key)
    {
        const std::string marker = "\"" + key + "\":\"";
        const size_t at = line.find(marker);
        if (at == std::string::npos)
            return std::string();
        const size_t from = at + marker.size();
        return line.substr(from, line.find('"', from) - from);
    }
    static int Integer(const std::string& line, const std::string& key)
    {
        const std::string marker = "\"" + key + "\":";
        const size_t at = line.find(marker);
        return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + marker.size());
    }
    static std::string FromHex(const std::string& hex)
    {
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes.push_back(char(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)));
        return bytes;
    }
    static PushLogEntry Parse(const std::string& line)
    {
        PushLogEntry entry;
        entry.dir = Field(line, "dir");
        entry.event = Field(line, "event");
        entry.role = Field(line, "role");
        entry.bad = Field(line, "bad");
        entry.port = Integer(line, "port");
        entry.conn = Integer(line, "conn");
        entry.bytes = FromHex(Field(line, "hex"));
        return entry;
    }

    plat_test::LoopbackPythonServer m_process{"tyrse-push"};
    std::vector<int> m_ports;
    std::vector<int> m_closed;
};

}  // namespace tyrse_test
