// The handle forms of the drawing calls, over CDC and the object table.
#include "lummfc/gdi/GdiCalls.h"

#include "lummfc/gdi/CDC.h"
#include "gdi/GdiTable_p.h"
#include "platform/window/WinUser.h"

using namespace lummfc::gdi;

namespace {

// A made object handed over to the caller: the wrapper lets it go.
template <class T>
HGDIOBJ Release(T& wrapper)
{
    // Without Detach the wrapper's destructor would delete the object as the creating function
    // returns, and the caller would hold a dead handle.
    return wrapper.Detach();
}

}  // namespace

// Stock objects are shared, so the caller does not delete them, unlike the results of the Create
// functions below.
HGDIOBJ GetStockObject(int index) { return StockObject(index); }

// The Create functions share one pattern: a local wrapper makes the object, and Release hands it
// over only on success. On failure the result is null. The caller owns the handle and has to
// delete it.
HBRUSH CreateSolidBrush(COLORREF colour)
{
    CBrush brush;
    return brush.CreateSolidBrush(colour) ? static_cast<HBRUSH>(Release(brush)) : nullptr;
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour)
{
    CBrush brush;
    return brush.CreateHatchBrush(hatch, colour) ? static_cast<HBRUSH>(Release(brush)) : nullptr;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* record)
{
    CBrush brush;
    return brush.CreateBrushIndirect(record) ? static_cast<HBRUSH>(Release(brush)) : nullptr;
}

// As with stock objects, the brush belongs to the system and not to the caller.
HBRUSH GetSysColorBrush(int index) { return SysColorBrush(index); }

HPEN CreatePen(int style, int width, COLORREF colour)
{
    CPen pen;
    return pen.CreatePen(style, width, colour) ? static_cast<HPEN>(Release(pen)) : nullptr;
}

HFONT CreateFontIndirectW(const LOGFONTW* record)
{
    CFont font;
    return font.CreateFontIndirect(record) ? static_cast<HFONT>(Release(font)) : nullptr;
}

int GetObjectW(HGDIOBJ object, int count, LPVOID buffer)
{
    CGdiObject* wrapper = CGdiObject::FromHandle(object);
    // 0 bytes copied is how an unknown handle is reported.
    return wrapper ? wrapper->GetObject(count, buffer) : 0;
}

DWORD GetObjectType(HGDIOBJ object)
{
    CGdiObject* wrapper = CGdiObject::FromHandle(object);
    return wrapper ? wrapper->GetObjectType() : 0;
}

// The 1 tells that the arguments were usable, not that pixels changed: a rectangle wholly outside
// the clip gives 1 as well.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    // The handle forms find the CDC that stands for the handle and draw through it, so they share
    // its selected objects, origins and clip with code that uses the CDC directly.
    CDC* d = CDC::FromHandle(dc);
    if (!d || !rect || !brush)
        return 0;
    d->FillRect(rect, CBrush::FromHandle(brush));
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    CDC* d = CDC::FromHandle(dc);
    if (!d || !rect || !brush)
        return 0;
    d->FrameRect(rect, CBrush::FromHandle(brush));
    return 1;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    CDC* d = CDC::FromHandle(dc);
    if (!d || !rect)
        return FALSE;
    d->DrawFocusRect(rect);
    return TRUE;
}

// The rectangle is not const because BF_ADJUST shrinks it to the area inside the edge.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->DrawEdge(rect, edge, flags) : FALSE;
}

// With DT_CALCRECT the rectangle is written to instead of text being drawn, so it cannot be const.
// The result is the text height, hence 0 for failure.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->DrawText(text, count, rect, format) : 0;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->TextOut(x, y, text, count) : FALSE;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const int* widths)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->ExtTextOut(x, y, options, rect, text, count, widths) : FALSE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size)
{
    CDC* d = CDC::FromHandle(dc);
    // The count must be a real length: a negative one, which DrawTextW takes as "up to the
    // terminator", is refused here.
    if (!d || !size || count < 0)
        return FALSE;
    *size = d->GetTextExtent(text, count);
    return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->GetTextMetrics(metrics) : FALSE;
}

COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    CDC* d = CDC::FromHandle(dc);
    // CLR_INVALID and not 0 marks failure, since 0 is black and a valid previous colour.
    // SetBkColor, GetPixel and SetPixel do the same.
    return d ? d->SetTextColor(colour) : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->SetBkColor(colour) : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode)
{
    CDC* d = CDC::FromHandle(dc);
    // 0 is free to mean failure because both modes, TRANSPARENT and OPAQUE, are non-zero.
    return d ? d->SetBkMode(mode) : 0;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->PatBlt(x, y, width, height, rop) : FALSE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop)
{
    CDC* d = CDC::FromHandle(dest);
    // Only the destination decides here whether the call goes ahead; the source is looked up and
    // passed on as found. TransparentBlt and AlphaBlend follow the same pattern.
    return d ? d->StretchBlt(x, y, width, height, CDC::FromHandle(source), sourceX, sourceY, sourceWidth,
                             sourceHeight, rop)
             : FALSE;
}

BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent)
{
    CDC* d = CDC::FromHandle(dest);
    return d ? d->TransparentBlt(x, y, width, height, CDC::FromHandle(source), sourceX, sourceY, sourceWidth,
                                 sourceHeight, transparent)
             : FALSE;
}

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend)
{
    CDC* d = CDC::FromHandle(dest);
    return d ? d->AlphaBlend(x, y, width, height, CDC::FromHandle(source), sourceX, sourceY, sourceWidth,
                             sourceHeight, blend)
             : FALSE;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->GetPixel(x, y) : CLR_INVALID;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->SetPixel(x, y, colour) : CLR_INVALID;
}

int SaveDC(HDC dc)
{
    CDC* d = CDC::FromHandle(dc);
    // The number identifies the saved level for RestoreDC. Levels count from 1, so 0 can stand for
    // failure.
    return d ? d->SaveDC() : 0;
}

BOOL RestoreDC(HDC dc, int savedDC)
{
    CDC* d = CDC::FromHandle(dc);
    // As in Win32, a positive savedDC names a level from SaveDC and a negative one counts back
    // from the latest, -1 being the last save.
    return d ? d->RestoreDC(savedDC) : FALSE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    CDC* d = CDC::FromHandle(dc);
    // RGN_ERROR differs from NULLREGION, which reports a clip that is valid but empty.
    return d ? d->IntersectClipRect(left, top, right, bottom) : RGN_ERROR;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->ExcludeClipRect(left, top, right, bottom) : RGN_ERROR;
}

int SelectClipRgn(HDC dc, HRGN region)
{
    CDC* d = CDC::FromHandle(dc);
    // A null region is a request of its own, to drop the selected clip, so it is passed on as null
    // and not looked up as a handle.
    return d ? d->SelectClipRgn(region ? CRgn::FromHandle(region) : nullptr) : RGN_ERROR;
}

int GetClipBox(HDC dc, RECT* rect)
{
    CDC* d = CDC::FromHandle(dc);
    return d ? d->GetClipBox(rect) : RGN_ERROR;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old)
{
    CDC* d = CDC::FromHandle(dc);
    if (!d)
        return FALSE;
    // The CDC member returns the old origin, which is handed out only when the caller asks for it.
    // SetWindowOrgEx and MoveToEx work alike, so a caller can restore the earlier value later.
    const CPoint previous = d->SetViewportOrg(x, y);
    if (old)
        *old = previous;
    return TRUE;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old)
{
    CDC* d = CDC::FromHandle(dc);
    if (!d)
        return FALSE;
    const CPoint previous = d->SetWindowOrg(x, y);
    if (old)
        *old = previous;
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* old)
{
    CDC* d = CDC::FromHandle(dc);
    if (!d)
        return FALSE;
    const CPoint previous = d->MoveTo(x, y);
    if (old)
        *old = previous;
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    CDC* d = CDC::FromHandle(dc);
    // Draws from the current position, which MoveToEx sets, and leaves the position at the end
    // point, so successive calls join up. The end pixel itself is not drawn.
    return d ? d->LineTo(x, y) : FALSE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    CDC* d = CDC::FromHandle(dc);
    // Outlines with the selected pen and fills with the selected brush; the right and bottom edges
    // lie outside the figure.
    return d ? d->Rectangle(left, top, right, bottom) : FALSE;
}
