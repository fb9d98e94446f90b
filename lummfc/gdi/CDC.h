// CDC: a device context, the one road every window, control and dialog
// face draws by. It draws into 32-bit pixels (B, G, R, A, top-down) through
// the engine's painter for shapes and text, and directly for pixel work
// (fills of rectangles, blits, XOR frames, pixels), always inside the
// clip.
//
// Two kinds of surface:
// 1. a memory DC (CreateCompatibleDC): the window layer's memory DC with
//    the bitmap selected into it (SelectObject of a CBitmap); GDI's 1 x 1
//    default before one is selected;
// 2. a window DC (CPaintDC, CClientDC, CWindowDC in window/CPaintDC.h, or
//    FromHandle of the HDC BeginPaint and GetDC answer): the window's back
//    buffer, one per window at its client size, which paint DCs present
//    in EndPaint and client DCs when they are released.
//
// Coordinates are logical units of MM_TEXT: a pixel each, moved by the
// viewport and window origins (device = logical - window origin +
// viewport origin). The clip is kept in device pixels, cut to the surface.
// Drawn pixels are opaque (alpha 255) except where AlphaBlend,
// TransparentBlt or a blit copies alpha from a source.
//
// Text is UTF-16; the selected font resolves through fontconfig (see
// CGdiObject.h). A DC is used on one thread at a time.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lumstrings/strings/CString.h"

#include <memory>

class CWnd;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    // The DC wrapping the handle: the live CDC that holds it (the innermost
    // for a window's HDC), else a temporary one kept until DeleteTempMap.
    // Handles of memory DCs and of windows (BeginPaint, GetDC) are taken;
    // anything else answers null.
    static CDC* FromHandle(HDC dc);
    // Frees the temporary DCs of FromHandle (window ones present what they
    // drew first) and the temporary drawing objects.
    static void DeleteTempMap();

    // Wraps a memory DC's handle, or a window's (BeginPaint, GetDC,
    // DRAWITEMSTRUCT): drawn like the window DC that holds it now, if any.
    // Detach presents what a window DC drew.
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // The window a window DC draws on, null for a memory DC.
    HWND GetWindowHandle() const;
    // The same as a window object (window/CPaintDC.cpp defines it).
    CWnd* GetWindow() const;
    // Whether this DC is a window DC.
    bool IsWindowDC() const;

    int SaveDC();
    // A positive level restores that SaveDC's state (dropping the later
    // ones), -1 the last one.
    BOOL RestoreDC(int savedDC);

    // Objects. Each answers the object selected before (null on failure).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // The region becomes the clip: the region kind, RGN_ERROR on failure.
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();

    // Colours and modes.
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int GetROP2() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    // Where hatch and pattern brushes start their tiles, in device pixels
    // (0, 0 at first); answers the origin before.
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }
    CPoint GetBrushOrg() const;
    COLORREF SetDCBrushColor(COLORREF colour);
    COLORREF SetDCPenColor(COLORREF colour);
    COLORREF GetNearestColor(COLORREF colour) const { return colour & 0x00FFFFFF; }

    // Coordinates.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const;
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;

    // Clipping. Answers are region kinds (NULLREGION, SIMPLEREGION,
    // COMPLEXREGION, RGN_ERROR). Regions given are in device units; a null
    // region removes the clip (the whole surface).
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    int OffsetClipRgn(int dx, int dy);
    // The clip's bounding box in logical units.
    int GetClipBox(LPRECT rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    BOOL RectVisible(LPCRECT rect) const;

    // Lines with the selected pen (R2_COPYPEN, R2_XORPEN, R2_NOT...).
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // From the current position to the point, the end pixel left out.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);

    // Shapes: outlined with the pen, filled with the brush; the box holds
    // its left and top edge, not its right and bottom one.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);
    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL RoundRect(LPCRECT rect, POINT ellipse);
    BOOL Polygon(const POINT* points, int count);
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;

    // Rectangles.
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    // Top and left edges in topLeft, bottom and right in bottomRight.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight);
    // The system colours' 3-D edges; with BF_ADJUST the rectangle shrinks
    // by what was drawn.
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    // A dotted frame drawn by XOR: drawn again at the same place it leaves
    // the pixels exactly as they were.
    void DrawFocusRect(LPCRECT rect);
    // XOR frames of a moving rectangle: the last one (when given) is
    // erased, the new one drawn, each `size` thick, with the halftone brush
    // unless brushes are given.
    void DrawDragRect(LPCRECT rect, SIZE size, LPCRECT lastRect, SIZE lastSize, CBrush* brush = nullptr,
                      CBrush* lastBrush = nullptr);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
    BOOL PaintRgn(CRgn* region);
    BOOL InvertRgn(CRgn* region);

    // Pixels: the colour before (SetPixel) or at the point; CLR_INVALID
    // outside the clip or the surface.
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF SetPixel(POINT point, COLORREF colour) { return SetPixel(point.x, point.y, colour); }
    BOOL SetPixelV(int x, int y, COLORREF colour);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    // Blits. Every ternary raster operation of the pattern (the selected
    // brush), the source and the destination is computed bit by bit
    // (SRCCOPY, PATCOPY, SRCINVERT, DSTINVERT, PATINVERT, SRCAND, SRCPAINT,
    // BLACKNESS, WHITENESS and the rest); SRCCOPY also copies the source's
    // alpha. The source may be this DC (overlapping parts copy as if
    // through a buffer).
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // Nearest pixel under COLORONCOLOR (and the other stretch modes except
    // HALFTONE), the area average of the source under HALFTONE. Negative
    // sizes mirror.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);
    // Nearest pixel; source pixels of the key colour leave the destination
    // as it is.
    BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                        int sourceHeight, UINT transparent);
    // dest = src * constant + dest * (1 - srcAlpha * constant), with the
    // source premultiplied under AC_SRC_ALPHA (else every source pixel's
    // alpha counts as 255), nearest pixel when the sizes differ.
    BOOL AlphaBlend(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, BLENDFUNCTION blend);

    // An icon made by plat::CreateIconFromPixels at its size, blended by
    // its alpha; FALSE for another handle.
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }

    // Text. The background is filled with the background colour under
    // OPAQUE mode.
    BOOL TextOut(int x, int y, LPCWSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }
    // ETO_OPAQUE fills rect with the background colour first; ETO_CLIPPED
    // clips the text to rect. widths (when given) place each unit.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, const int* widths);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* widths)
    {
        return ExtTextOut(x, y, options, rect, text.GetString(), UINT(text.GetLength()), widths);
    }
    // Tabs go to the stops (every 8 average characters without any; one
    // stop repeats at its interval), measured from tabOrigin. The extent
    // drawn.
    CSize TabbedTextOut(int x, int y, LPCWSTR text, int count, int tabCount, const int* tabStops, int tabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& text, int tabCount, const int* tabStops, int tabOrigin)
    {
        return TabbedTextOut(x, y, text.GetString(), text.GetLength(), tabCount, tabStops, tabOrigin);
    }
    // The text in the rectangle by the format (DT_ flags): alignment,
    // single line or lines broken at the width (DT_WORDBREAK), ellipses,
    // '&' prefixes underlined (unless DT_NOPREFIX; "&&" is one '&'), tabs
    // (DT_EXPANDTABS, 8 average characters). count -1 takes the text to its
    // end. Answers the height of the text; with DT_CALCRECT nothing is
    // drawn and the rectangle's right and bottom become the text's.
    int DrawText(LPCWSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format)
    {
        return DrawText(text.GetString(), text.GetLength(), rect, format);
    }
    // DrawText inside the rectangle less the record's left and right
    // margins, with DT_TABSTOP's tab length taken from the record (when
    // given and above 0); the record's uiLengthDrawn gets the characters
    // handled.
    int DrawTextEx(LPWSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params);
    // Driver escapes: this platform's contexts support none, so every
    // escape, QUERYESCSUPPORT included, answers 0.
    int Escape(int escape, int count, const char* input, LPVOID output);
    // Text drawn grey (the disabled look): the callback draws (when given)
    // or the text is drawn in COLOR_GRAYTEXT. brush null: the default.
    BOOL GrayString(CBrush* brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                    int height);

    // Measures with the selected font, one line: width and line height.
    CSize GetTextExtent(LPCWSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }
    CSize GetOutputTextExtent(LPCWSTR text, int count) const { return GetTextExtent(text, count); }
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    CSize GetTabbedTextExtent(LPCWSTR text, int count, int tabCount, const int* tabStops) const;
    CSize GetTabbedTextExtent(const CString& text, int tabCount, const int* tabStops) const
    {
        return GetTabbedTextExtent(text.GetString(), text.GetLength(), tabCount, tabStops);
    }
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const;
    BOOL GetOutputTextMetrics(TEXTMETRICW* metrics) const { return GetTextMetrics(metrics); }
    int GetTextFace(int count, LPWSTR face) const;

    // What the surface is: a window DC's client size or the selected
    // bitmap's size; 96 pixels an inch (LOGPIXELSX/Y), 32 bits a pixel.
    int GetDeviceCaps(int index) const;

    struct State;
    State* GetState() const { return m_state.get(); }

protected:
    // Binds a window's back buffer: paint and client DCs call it.
    BOOL AttachWindow(HWND hwnd, bool paint);
    // Limits a window DC's visible part to the rectangles (client
    // coordinates): a paint DC's update rectangles, outside the visible
    // children of a window that clips them (WS_CLIPCHILDREN).
    void LimitVisible(const RECT* rects, int count);
    // Presents what was drawn on a window DC since the last present, and
    // `also` (device pixels) when given.
    void PresentDrawn(const RECT* also = nullptr);

private:
    BOOL AttachWindowHandle(HDC dc);

    std::unique_ptr<State> m_state;
};

// GetDeviceCaps indices.
enum : int {
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMCOLORS = 24,
    RASTERCAPS = 38,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    SIZEPALETTE = 104,
};
