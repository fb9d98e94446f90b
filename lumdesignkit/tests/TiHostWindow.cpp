// TiPumpMessages (TiHostWindow.h).
#include "tests/TiHostWindow.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

// Empties the message queue without waiting for more, dispatching what pre-translation has not
// consumed.
void TiPumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (CWnd::WalkPreTranslateTree(nullptr, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void TiClickWithKeys(POINT screen, bool control, bool shift)
{
    plat::headless::AdvanceClock(1000);
    if (control)
        plat::headless::KeyDown(VK_CONTROL);
    if (shift)
        plat::headless::KeyDown(VK_SHIFT);
    plat::headless::Click(screen.x, screen.y);
    // Pumped while the keys are still down, so a handler that asks for the key state during the
    // click finds them held. The second pump takes the key releases.
    TiPumpMessages();
    if (shift)
        plat::headless::KeyUp(VK_SHIFT);
    if (control)
        plat::headless::KeyUp(VK_CONTROL);
    TiPumpMessages();
}
