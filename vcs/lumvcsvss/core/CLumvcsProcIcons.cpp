// The status icons (CLumvcsProc::DrawStatusIcon).
#include "core/CLumvcsProc.h"

#include "resources/VssResources.h"

#include "lummfc/gdi/CDC.h"

namespace lumvss {

namespace {

// The status strip's transparent colour.
constexpr COLORREF kStripTransparent = RGB(76, 255, 0);

}  // namespace

int CLumvcsProc::DrawStatusIcon(int word, CDC* dc, int left, int top)
{
    const int cell = VssStatusIconCell(word & 0xFFFF);
    if (!m_connected || cell < 0 || !dc)
        return 0;
    if (m_statusStrip.IsEmpty()) {
        const VssStripBytes strip = FindVssStrip(kVssStatusStripId);
        if (!strip.data || !m_statusStrip.LoadFromMemory(strip.data, strip.size))
            return 0;
    }
    CDC source;
    if (!source.CreateCompatibleDC(dc))
        return 0;
    CBitmap* old = source.SelectObject(&m_statusStrip);
    dc->TransparentBlt(left, top + 8, 8, 8, &source, cell * 16, 0, 16, 16, kStripTransparent);
    source.SelectObject(old);
    return 0;
}

}  // namespace lumvss
