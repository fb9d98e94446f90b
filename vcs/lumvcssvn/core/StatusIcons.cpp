// The status icons (StatusIcons.h).
#include "core/StatusIcons.h"

#include "resources/SvnResources.h"

#include "lummfc/gdi/CDC.h"

namespace lumvcssvn {

namespace {

constexpr COLORREF kTransparent = 0xFFFFFF;

void Load(CBitmap& bitmap, int id)
{
    const StripBytes strip = FindStrip(id);
    if (strip.data)
        bitmap.LoadFromMemory(strip.data, strip.size);
}

}  // namespace

int StatusCell(int code)
{
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 2;
    case 5:
        return 4;
    case 7:
        return 5;
    default:
        return 6;
    }
}

int LockCell(int lock)
{
    return lock >= 0 && lock <= 2 ? lock : -1;
}

StatusIcons::StatusIcons()
{
    Load(m_status, kStatusStripId);
    Load(m_lock, kLockStripId);
}

void StatusIcons::Draw(int word, CDC& dc, int left, int top)
{
    if (!Loaded())
        return;
    CDC strip;
    CDC small;
    if (!strip.CreateCompatibleDC(&dc) || !small.CreateCompatibleDC(&dc))
        return;
    CBitmap shrunk;
    if (!shrunk.CreateCompatibleBitmap(&dc, 8, 8))
        return;
    CBitmap* oldStrip = strip.SelectObject(&m_status);
    CBitmap* oldSmall = small.SelectObject(&shrunk);
    const int status = StatusCell(int((unsigned(word) >> 16) & 0xFFFFu));
    small.StretchBlt(0, 0, 8, 8, &strip, status * 16, 0, 16, 16, SRCCOPY);
    dc.TransparentBlt(left, top + 8, 8, 8, &small, 0, 0, 8, 8, kTransparent);
    const int lock = LockCell(int(int16_t(unsigned(word) & 0xFFFFu)));
    if (lock >= 0) {
        strip.SelectObject(&m_lock);
        dc.TransparentBlt(left, top, 8, 8, &strip, lock * 8, 0, 8, 8, kTransparent);
    }
    strip.SelectObject(oldStrip);
    small.SelectObject(oldSmall);
}

}  // namespace lumvcssvn
