// The web site of the media and web end-to-end form: a folder under the
// system's temporary folder holding a help page (a block of one known
// colour, a title and a link), the page the link leads to and a training
// clip made at test time, served on 127.0.0.1 by loopback_server.py under
// the system's Python (/usr/bin/python3).
//
// Programs start through argument vectors (plat::StartProcess, and
// LoopbackPythonServer.h for the server), never a shell. Waits are bounded
// loops over a state (the port file written, a
// request noted in the server's log), never fixed sleeps. A missing
// program is reported by name so that the test can skip with it.
//
//   LoopbackSite site;
//   std::string why;
//   if (!site.Start(why)) GTEST_SKIP() << why;
//   site.Url("/help/index.html");   // http://127.0.0.1:<port>/help/index.html
#pragma once

#include "LoopbackPythonServer.h"
#include "platform/process/Process.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace olewidgets_test {

// The help page's colour block: where it lies in the page and its colour
// as the window shows it (0xAARRGGBB).
inline constexpr int kBlockLeft = 8, kBlockTop = 8, kBlockWidth = 64, kBlockHeight = 40;
inline constexpr uint32_t kBlockShown = 0xFF28A050;
inline constexpr char kHelpTitle[] = "Order entry help";
inline constexpr char kSecondTitle[] = "Order entry, step two";

// The clip: red frames, 320 by 240 at 25 frames a second for three seconds.
inline constexpr int kClipWidth = 320, kClipHeight = 240, kClipFrames = 75;

class LoopbackSite {
public:
    LoopbackSite() = default;
    LoopbackSite(const LoopbackSite&) = delete;
    LoopbackSite& operator=(const LoopbackSite&) = delete;

    // Writes the pages, makes the clip and starts the server; false with
    // why filled when a program is missing or the server never listened.
    bool Start(std::string& why)
    {
        if (m_process.Folder().empty()) {
            why = "no temporary folder";
            return false;
        }
        std::filesystem::create_directories(Root() + "/help");
        std::filesystem::create_directories(Root() + "/media");
        std::ofstream(Root() + "/help/index.html") << HelpPage();
        std::ofstream(Root() + "/help/second.html") << SecondPage();
        if (!MakeClip(Root() + "/media/training.ogv", why))
            return false;
        return StartServer(why);
    }

    void Stop() { m_process.Stop(); }

    int Port() const { return m_port; }
    // The folder served as "/".
    std::string Root() const { return m_process.Folder() + "/root"; }
    std::string ClipPath() const { return Root() + "/media/training.ogv"; }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    // The requests noted so far, one compact JSON line each.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> lines;
        std::ifstream log(m_process.Folder() + "/requests.log");
        for (std::string line; std::getline(log, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
    // Waits (bounded) until a request for target has been noted.
    bool WaitForRequest(const std::string& target, int limitMs = 10000) const
    {
        const std::string wanted = "\"target\":\"" + target + "\"";
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        do {
            for (const std::string& line : Requests())
                if (line.find(wanted) != std::string::npos)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    // The clip of the form made with GStreamer's command line; false with
    // why when gst-launch-1.0 is missing or failed.
    static bool MakeClip(const std::string& path, std::string& why)
    {
        const std::string launch = "/usr/bin/gst-launch-1.0";
        if (access(launch.c_str(), X_OK) != 0) {
            why = "gst-launch-1.0 is not installed";
            return false;
        }
        const std::vector<std::string> args = {
            "-q", "videotestsrc", "num-buffers=" + std::to_string(kClipFrames), "pattern=red", "!",
            "video/x-raw,width=" + std::to_string(kClipWidth) + ",height=" + std::to_string(kClipHeight) +
                ",framerate=25/1",
            "!", "theoraenc", "!", "oggmux", "!", "filesink", "location=" + path};
        plat::ProcessId id = 0;
        int32_t code = -1;
        if (!plat::StartProcess(launch, args, nullptr, id) || !plat::WaitProcess(id, code) || code != 0 ||
            !std::filesystem::exists(path)) {
            why = "gst-launch-1.0 could not make the clip";
            return false;
        }
        return true;
    }

private:
    static std::string HelpPage()
    {
        return std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + kHelpTitle +
               "</title><style>html,body{margin:0;padding:0;background:#ffffff;}"
               "#block{position:absolute;left:" + std::to_string(kBlockLeft) + "px;top:" +
               std::to_string(kBlockTop) + "px;width:" + std::to_string(kBlockWidth) + "px;height:" +
               std::to_string(kBlockHeight) + "px;background:#28a050;}"
               "#next{position:absolute;left:8px;top:56px;font:13px sans-serif;}</style></head>"
               "<body><div id=\"block\"></div><a id=\"next\" href=\"second.html\">Step two</a></body></html>";
    }
    static std::string SecondPage()
    {
        return std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + kSecondTitle +
               "</title></head><body><p>Enter the quantity.</p></body></html>";
    }

    bool StartServer(std::string& why)
    {
        const std::string script =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumolewidgets/tests/EndToEnd/loopback_server.py";
        const std::string portFile = m_process.Folder() + "/port";
        const std::vector<std::string> args = {"--root", Root(), "--port-file", portFile, "--log",
                                               m_process.Folder() + "/requests.log"};
        std::string port;
        if (!m_process.Start(script, args, portFile, "the loopback server", port, why))
            return false;
        m_port = std::atoi(port.c_str());
        return m_port > 0;
    }

    plat_test::LoopbackPythonServer m_process{"lum-site"};
    int m_port = 0;
};

}  // namespace olewidgets_test
