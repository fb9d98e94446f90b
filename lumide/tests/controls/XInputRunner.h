// xdotool beside a test's message loop: one command at a time, on a
// thread of its own, so that the loop running meanwhile takes what the
// display sends. A road's steps wait while Busy. Each command ends with a
// pause of the shell's (xdotool's own "sleep" would be typed by "type").
#pragma once

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace controlscenes {

class XInputRunner {
public:
    ~XInputRunner() { Join(); }
    // "xdotool <step>", then the pause in seconds.
    void Run(const std::string& step, const char* pause = "0.2")
    {
        Join();
        m_running = true;
        const std::string command = "xdotool " + step + "; sleep " + pause;
        m_thread = std::thread([this, command] {
            (void)std::system(command.c_str());
            m_running = false;
        });
    }
    bool Busy() const { return m_running; }

private:
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};

}  // namespace controlscenes
