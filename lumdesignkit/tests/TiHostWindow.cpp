// TiPumpMessages (TiHostWindow.h).
#include "tests/TiHostWindow.h"

#include "platform/window/WinUser.h"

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
