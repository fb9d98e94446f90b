// A top-level test window that keeps the messages of one number it gets
// (a control's notification to its parent), a pump that dispatches what
// is queued as the framework's loop does (pre-translation first), and a
// click with modifier keys.
#pragma once

#include "lummfc/window/CWnd.h"

#include <utility>
#include <vector>

class TiHostWindow : public CWnd {
public:
    explicit TiHostWindow(UINT kept) : m_kept(kept) {}
    std::vector<std::pair<WPARAM, LPARAM>> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == m_kept)
            received.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    UINT m_kept;
};

void TiPumpMessages();
// A headless click at a screen point with Ctrl and Shift held as asked,
// apart in time from the click before (never a double click), and what it
// queued taken.
void TiClickWithKeys(POINT screen, bool control = false, bool shift = false);
