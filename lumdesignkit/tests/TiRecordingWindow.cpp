// The recording window of the tests.
#include "tests/TiRecordingWindow.h"

#include "platform/window/WinUser.h"

#include <algorithm>
#include <map>

namespace {

// Gives tests a real window whose chosen messages end up in a log. The window procedure is static,
// so this map leads it from a handle to its object: the constructor enters the handle and the
// destructor takes it out. Proc logs a listed message, runs the callback and answers; everything
// else goes to the default procedure.
std::map<HWND, TiRecordingWindow*>& Windows()
{
    static std::map<HWND, TiRecordingWindow*> windows;
    return windows;
}

} // namespace

TiRecordingWindow::TiRecordingWindow(std::initializer_list<unsigned> messages) : m_messages(messages)
{
    // Registered again when the window layer was reset since.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    bool registered = GetClassInfoExW(nullptr, u"TiRecordingWindow", &wc) != 0;
    if (!registered) {
        wc.lpfnWndProc = &TiRecordingWindow::Proc;
        wc.lpszClassName = u"TiRecordingWindow";
        registered = RegisterClassExW(&wc) != 0;
    }
    if (registered)
        m_window = CreateWindowExW(0, u"TiRecordingWindow", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                   nullptr);
    // Messages sent during creation arrive before this entry exists, so they get default handling
    // and are not logged.
    if (m_window)
        Windows()[m_window] = this;
}

TiRecordingWindow::~TiRecordingWindow()
{
    if (m_window) {
        // Removed before the window is destroyed, so the messages of its destruction no longer
        // reach this object.
        Windows().erase(m_window);
        DestroyWindow(m_window);
    }
}

std::string TiRecordingWindow::Sequence() const
{
    std::string text;
    for (const auto& entry : m_log)
        text += (text.empty() ? "" : " ") + std::to_string(entry.message);
    return text;
}

LRESULT TiRecordingWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto found = Windows().find(window);
    if (found == Windows().end())
        return DefWindowProcW(window, message, wParam, lParam);
    const std::vector<unsigned>& logged = found->second->m_messages;
    if (std::find(logged.begin(), logged.end(), message) == logged.end())
        return DefWindowProcW(window, message, wParam, lParam);
    TiRecordedMessage entry;
    entry.message = message;
    entry.wParam = wParam;
    entry.lParam = lParam;
    // The parameter points to the sender's memory, so the four values are copied while the call is
    // still running. With a null pointer they stay 0.
    if (message == 1502 && wParam)
        for (int i = 0; i < 4; ++i)
            entry.values[i] = reinterpret_cast<const intptr_t*>(wParam)[i];
    TiRecordingWindow* self = found->second;
    self->m_log.push_back(entry);
    if (self->m_onMessage)
        self->m_onMessage(entry);
    // m_modified is read after the callback has run, so a callback can still set the answer to the
    // message it was given.
    return message == 1503 ? self->m_modified : 0;
}
