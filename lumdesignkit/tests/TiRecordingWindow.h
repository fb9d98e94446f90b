// A window that stands in for the project pane, the editor views and the
// design surface's parent in the tests: it logs every message of its list
// it receives (1501 to 1504 unless told otherwise), answers 1503 with its
// "modified" value and everything else with 0. For 1502 the log keeps the
// four values the first parameter points to.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct TiRecordedMessage {
    unsigned message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    intptr_t values[4] = {0, 0, 0, 0};  // 1502 only
};

class TiRecordingWindow {
public:
    // The numbers of the messages to log.
    explicit TiRecordingWindow(std::initializer_list<unsigned> messages = {1501, 1502, 1503, 1504});
    ~TiRecordingWindow();
    TiRecordingWindow(const TiRecordingWindow&) = delete;
    TiRecordingWindow& operator=(const TiRecordingWindow&) = delete;

    HWND Handle() const { return m_window; }
    std::vector<TiRecordedMessage> m_log;
    int m_modified = 0;
    // Called with each logged message after it is logged, when set.
    std::function<void(const TiRecordedMessage&)> m_onMessage;
    // The messages received, as "1501 1504 ..." for a compact comparison.
    std::string Sequence() const;

private:
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_window = nullptr;
    std::vector<unsigned> m_messages;
};
