// The communication tests' loopback server: peers/comm_http_peer.py on a
// free port, with its routes file, its request log and a served folder.
// Tests write the routes as JSON, run their requests and read back what
// the server saw.
#pragma once

#include "platform/tests/support/LoopbackPythonServer.h"

#include <strings.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lumrt_test {

// One request as the server logged it.
struct LoggedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name (any case), or "" with found false.
    std::string Header(const std::string& name, bool* found = nullptr) const
    {
        for (const auto& header : headers)
            if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
                if (found)
                    *found = true;
                return header.second;
            }
        if (found)
            *found = false;
        return std::string();
    }
};

// The strings of a log line in order (the line's keys are fixed, so the
// strings alone give the record); ASCII escapes only, as the server
// writes them.
inline std::vector<std::string> JsonStrings(const std::string& line)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"')
            continue;
        std::string text;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                if (next == 'u' && i + 4 < line.size()) {
                    text += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                } else {
                    text += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
                }
            } else {
                text += line[i];
            }
        }
        out.push_back(text);
    }
    return out;
}

inline std::string DecodeBase64(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const size_t value = alphabet.find(c);
        if (value == std::string::npos)
            continue;
        bits = (bits << 6) | uint32_t(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

inline LoggedRequest ParseLogLine(const std::string& line)
{
    const std::vector<std::string> strings = JsonStrings(line);
    LoggedRequest request;
    if (strings.size() < 7)
        return request;
    request.method = strings[1];
    request.target = strings[3];
    size_t i = 5;
    for (; i + 1 < strings.size() - 2; i += 2)
        request.headers.emplace_back(strings[i], strings[i + 1]);
    request.body = DecodeBase64(strings.back());
    return request;
}

class CommPeer {
public:
    CommPeer() : m_server("lum-comm-peer") {}

    // False with why when the server could not start (the test skips).
    // With extra arguments (the TLS certificate and key, say).
    bool Start(std::string& why, const std::vector<std::string>& extra = {})
    {
        const std::string folder = m_server.Folder();
        std::filesystem::create_directories(folder + "/root");
        SetRoutes("{}");
        std::string portText;
        std::vector<std::string> args = {"--port-file", folder + "/port", "--log", folder + "/log", "--routes",
                                         folder + "/routes.json", "--root", folder + "/root"};
        args.insert(args.end(), extra.begin(), extra.end());
        if (!m_server.Start(std::string(LUMENGINE_COMM_PEERS) + "/comm_http_peer.py", args, folder + "/port",
                            "the communication peer", portText, why))
            return false;
        m_port = std::stoi(portText);
        return true;
    }

    void SetRoutes(const std::string& json)
    {
        std::ofstream(m_server.Folder() + "/routes.json.tmp") << json;
        std::filesystem::rename(m_server.Folder() + "/routes.json.tmp", m_server.Folder() + "/routes.json");
    }

    // A file under the served folder.
    void PutFile(const std::string& relative, const std::string& bytes)
    {
        const std::filesystem::path path = Root() + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string Root() const { return m_server.Folder() + "/root"; }
    std::string Folder() const { return m_server.Folder(); }
    int Port() const { return m_port; }
    std::string Url(const std::string& target) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + target;
    }

    // The request log, one JSON line a request, in arrival order.
    std::vector<std::string> LogLines() const
    {
        std::ifstream file(m_server.Folder() + "/log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    std::vector<LoggedRequest> Requests() const
    {
        std::vector<LoggedRequest> out;
        for (const std::string& line : LogLines())
            out.push_back(ParseLogLine(line));
        return out;
    }

private:
    plat_test::LoopbackPythonServer m_server;
    int m_port = 0;
};

}  // namespace lumrt_test
