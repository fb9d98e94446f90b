// The "msctls_progress32" window class: how far along a range a task is,
// as a row of blocks or a smooth bar (PBS_SMOOTH), or, with PBS_MARQUEE
// and PBM_SETMARQUEE, a block that keeps moving on a timer. Setting
// messages answer the previous value; PBM_STEPIT past the upper end
// starts over from the lower.
#include "controlwindows/ProgressControl_p.h"

#include <algorithm>

namespace lummfc::controls {

namespace {

// Answers the messages of a progress bar by changing a few fields and asking for a repaint.
// Position changes pass through SetPos, which keeps the position within the range and redraws only
// on a change; the range messages call it again after moving the limits. Marquee mode runs apart
// from the position: a timer advances an offset that Paint turns into moving blocks.
constexpr UINT_PTR kMarqueeTimer = 1;
constexpr UINT kMarqueeDefaultMs = 30;

}  // namespace

int ProgressControl::SetPos(int pos)
{
    int previous = m_pos;
    // The limits are sorted first because a range may be set with low above high, and std::clamp
    // is undefined for reversed bounds.
    m_pos = std::clamp(pos, std::min(m_low, m_high), std::max(m_low, m_high));
    if (m_pos != previous)
        Redraw();
    return previous;
}

LRESULT ProgressControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
    case WM_ENABLE:
        Redraw();
        return 0;
    case WM_TIMER:
        // A WM_TIMER already queued can arrive after KillTimer, so the flag is checked too.
        if (wParam == kMarqueeTimer && m_marquee) {
            RECT client;
            GetClientRect(m_hwnd, &client);
            // In a client area 200 wide the offset runs 0, 2 and so on to 238, then wraps to 0.
            m_marqueeOffset = (m_marqueeOffset + 2) % std::max(1, static_cast<int>(client.right) + 40);
            Redraw();
        }
        return 0;
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        LRESULT previous = MAKELRESULT(static_cast<uint32_t>(m_low), static_cast<uint32_t>(m_high));
        if (message == PBM_SETRANGE) {
            m_low = LOWORD(static_cast<uintptr_t>(lParam));
            m_high = HIWORD(static_cast<uintptr_t>(lParam));
        } else {
            m_low = static_cast<int>(wParam);
            m_high = static_cast<int>(lParam);
        }
        // Brings the old position inside the new range. The redraw is needed even if it stays, as
        // the filled share changes.
        SetPos(m_pos);
        Redraw();
        return previous;
    }
    case PBM_GETRANGE:
        if (lParam != 0) {
            auto* range = reinterpret_cast<PBRANGE*>(lParam);
            range->iLow = m_low;
            range->iHigh = m_high;
        }
        return wParam ? m_low : m_high;
    case PBM_SETPOS:
        return SetPos(static_cast<int>(wParam));
    case PBM_DELTAPOS:
        return SetPos(m_pos + static_cast<int>(wParam));
    case PBM_GETPOS:
        return m_pos;
    case PBM_SETSTEP: {
        int previous = m_step;
        m_step = static_cast<int>(wParam);
        return previous;
    }
    case PBM_GETSTEP:
        return m_step;
    case PBM_STEPIT: {
        int previous = m_pos;
        // Sums in 64 bits so that a large step can't overflow. In 0 to 100, position 95 and step
        // 10 give 105, which wraps to 0 + 5 % 100 = 5; landing on 100 exactly stays there.
        int64_t next = static_cast<int64_t>(m_pos) + m_step;
        int64_t span = static_cast<int64_t>(m_high) - m_low;
        if (span > 0 && next > m_high)
            next = m_low + (next - m_high) % span;
        else if (span > 0 && next < m_low)
            next = m_high - (m_low - next) % span;
        SetPos(static_cast<int>(next));
        return previous;
    }
    case PBM_SETMARQUEE:
        m_marquee = wParam != 0 && (Style() & PBS_MARQUEE);
        if (m_marquee)
            SetTimer(m_hwnd, kMarqueeTimer, lParam > 0 ? static_cast<UINT>(lParam) : kMarqueeDefaultMs, nullptr);
        else
            KillTimer(m_hwnd, kMarqueeTimer);
        Redraw();
        return TRUE;
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        COLORREF& slot = message == PBM_SETBARCOLOR ? m_barColor : m_backColor;
        COLORREF previous = slot;
        slot = static_cast<COLORREF>(lParam);
        Redraw();
        return static_cast<LRESULT>(previous);
    }
    default:
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void RegisterProgressClass()
{
    RegisterControlClass(PROGRESS_CLASSW, ControlProc<ProgressControl>, CS_PARENTDC);
}

}  // namespace lummfc::controls
