// Touch: the points of one WM_TOUCH fire "ontouchstart", "ontouchmove" and
// "ontouchend" in three passes, each point in the pass of its phase.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "platform/window/Touch.h"
#include "platform/window/WinUser.h"

#include <iterator>

#include <vector>

namespace lumrt {
namespace {

// Turns one touch message into script calls, one per point. OnTouch copies the points into a
// buffer and scans it once per phase, with PhaseOf choosing the points of that pass, so starts run
// before moves and moves before ends whatever their order in the message. The input handle stays
// open until the handlers have returned.
int PhaseOf(const TOUCHINPUT& point)
{
    if (point.dwFlags & TOUCHEVENTF_DOWN)
        return 0;
    if (point.dwFlags & TOUCHEVENTF_MOVE)
        return 1;
    if (point.dwFlags & TOUCHEVENTF_UP)
        return 2;
    // Matches no pass, so a point with none of these flags fires nothing.
    return -1;
}

}  // namespace

void Cy_Window::OnTouch(WPARAM wParam, LPARAM lParam)
{
    auto input = reinterpret_cast<HTOUCHINPUT>(lParam);
    const UINT count = UINT(wParam & 0xFFFF);
    std::vector<TOUCHINPUT> points(count);
    if (count && Cy_TouchApiHandler::GetTouchInputInfo(input, count, points.data(), int(sizeof(TOUCHINPUT)))) {
        static const char16_t* const kNames[3] = {u"ontouchstart", u"ontouchmove", u"ontouchend"};
        for (int phase = 0; phase < 3; ++phase) {
            Cy_ScriptFunction fn = Handler(kNames[phase]);
            if (!fn)
                continue;
            // The final event argument marks the closing point of a pass. With phases move, down,
            // move, the move pass has last = 2: false for point 0, true for point 2.
            size_t last = points.size();
            for (size_t i = 0; i < points.size(); ++i)
                if (PhaseOf(points[i]) == phase)
                    last = i;
            for (size_t i = 0; i < points.size(); ++i) {
                if (PhaseOf(points[i]) != phase)
                    continue;
                // Touch coordinates come in hundredths of a pixel: 12345 becomes 123.
                const POINT screen{points[i].x / 100, points[i].y / 100};
                POINT client = screen;
                ::ScreenToClient(hwnd, &client);
                const Cy_EventArg args[] = {
                    Cy_EventArg::Handle(scriptObject), ElementArg(ElementAt(client)),
                    Cy_EventArg::Int(intptr_t(points[i].dwID)), Cy_EventArg::Int(intptr_t(points[i].dwTime)),
                    Cy_EventArg::Int(client.x), Cy_EventArg::Int(client.y),
                    Cy_EventArg::Int(screen.x), Cy_EventArg::Int(screen.y), Cy_EventArg::Bool(i == last)};
                CyCallScriptEvent(fn, scriptObject, int(std::size(args)), args);
            }
        }
    }
    // Reached even when the count is zero or the read failed.
    Cy_TouchApiHandler::CloseTouchInputHandle(input);
}

}  // namespace lumrt
