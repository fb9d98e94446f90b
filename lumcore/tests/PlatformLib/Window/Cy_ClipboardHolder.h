// Another thread holding the clipboard open, as another program does while
// it reads or writes it: for as long as the holder lives, this thread's
// OpenClipboard fails, so tests can see what a copy does when the
// clipboard cannot be set.
#pragma once

#include "platform/window/Clipboard.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cy_window_test {

class ClipboardHolder {
public:
    ClipboardHolder()
        : m_thread([this] {
              const bool opened = OpenClipboard(nullptr) != FALSE;
              std::unique_lock lock(m_mutex);
              m_opened = opened;
              m_state = kHolding;
              m_changed.notify_all();
              m_changed.wait(lock, [this] { return m_state == kReleasing; });
              if (opened)
                  CloseClipboard();
          })
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != kStarting; });
    }
    ~ClipboardHolder()
    {
        {
            std::lock_guard lock(m_mutex);
            m_state = kReleasing;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // Whether the other thread got the clipboard (it is free when a test
    // starts).
    bool Holding()
    {
        std::lock_guard lock(m_mutex);
        return m_opened;
    }

private:
    enum State { kStarting, kHolding, kReleasing };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = kStarting;
    bool m_opened = false;
    std::thread m_thread;
};

}  // namespace cy_window_test
