// Everything the library writes to the debug output between Start and
// Stop, for tests that check its trace. The receive and queue threads
// write too, hence the lock.
#pragma once

#include "platform/debug/DebugOutput.h"

#include <mutex>
#include <string>
#include <string_view>

namespace tyrse_test {

class DebugCapture {
public:
    void Start()
    {
        m_previous = plat::SetDebugSink([this](std::string_view text) {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_text += text;
        });
    }
    // Gives the output back to the sink it had before Start.
    void Stop() { plat::SetDebugSink(m_previous); }
    std::string Text()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return m_text;
    }

private:
    std::mutex m_lock;
    std::string m_text;
    plat::DebugSink m_previous;
};

}  // namespace tyrse_test
