// The drawing objects a device context selects: CGdiObject (a handle and
// its lifetime) with CPen, CBrush, CFont, CRgn and CPalette. A wrapper owns
// the handle it created or attached and deletes it with itself; stock
// objects are never deleted. FromHandle answers the wrapper that holds a
// handle, or a temporary one kept until CDC::DeleteTempMap.
//
// Pens, brushes, fonts and palettes live in the framework's object table
// (handles of their own range, never reused); regions are the window
// layer's (WinGdi.h) and bitmaps its DIB sections (WinDib.h).
//
// Fonts: LOGFONTW is resolved to a fontconfig face through the engine's
// font description. "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Segoe UI"
// and "MS Sans Serif" become the sans face, charset 129 (Hangul) a Hangul
// face, a negative height is the character height (em) in pixels and a
// positive one the cell height. Points convert at 96 pixels an inch.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/gdi/GdiTypes.h"

class CBitmap;
class CDC;

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    static CGdiObject* FromHandle(HGDIOBJ object);

    // Takes a handle (FALSE when one is held or the handle is null).
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    // Deletes the held object (a stock object is only let go).
    BOOL DeleteObject();
    // Copies the object's record (LOGPEN, LOGBRUSH, LOGFONTW, BITMAP, or the
    // palette's entry count as a WORD) into buffer: the bytes written, 0
    // when none.
    int GetObject(int count, LPVOID buffer) const;
    // OBJ_PEN, OBJ_BRUSH... or 0.
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);
    BOOL UnrealizeObject() { return m_hObject != nullptr; }

protected:
    // Replaces the held object with a new one (the old deleted).
    BOOL Replace(HGDIOBJ object);
};

// GetObjectType's answers.
enum : UINT {
    OBJ_PEN = 1,
    OBJ_BRUSH = 2,
    OBJ_DC = 3,
    OBJ_PAL = 5,
    OBJ_FONT = 6,
    OBJ_BITMAP = 7,
    OBJ_REGION = 8,
    OBJ_MEMDC = 10,
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    static CPen* FromHandle(HPEN pen);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }

    BOOL CreatePen(int style, int width, COLORREF colour);
    BOOL CreatePenIndirect(const LOGPEN* record);
    int GetLogPen(LOGPEN* record) const;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(int hatch, COLORREF colour) { CreateHatchBrush(hatch, colour); }
    explicit CBrush(CBitmap* pattern) { CreatePatternBrush(pattern); }
    static CBrush* FromHandle(HBRUSH brush);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int hatch, COLORREF colour);
    // The bitmap's pixels are copied: the brush tiles them from the DC's
    // origin.
    BOOL CreatePatternBrush(CBitmap* pattern);
    BOOL CreateBrushIndirect(const LOGBRUSH* record);
    // A solid brush of GetSysColor(index), owned by this wrapper.
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* record) const;
};

class CFont : public CGdiObject {
public:
    static CFont* FromHandle(HFONT font);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONTW* record);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName);
    // pointSize in tenths of a point (80 for 8 points); the DC is not
    // consulted (96 pixels an inch).
    BOOL CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc = nullptr);
    // The record's lfHeight in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONTW* record, CDC* dc = nullptr);
    int GetLogFont(LOGFONTW* record) const;
};

class CRgn : public CGdiObject {
public:
    static CRgn* FromHandle(HRGN region);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreateEllipticRgnIndirect(LPCRECT rect);
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // Sets an existing region to the rectangle.
    void SetRectRgn(int left, int top, int right, int bottom);
    void SetRectRgn(LPCRECT rect);
    // Region kinds (NULLREGION, SIMPLEREGION, COMPLEXREGION, RGN_ERROR).
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* source);
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT delta) { return OffsetRgn(delta.x, delta.y); }
    int GetRgnBox(LPRECT box) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT rect) const;
    BOOL EqualRgn(const CRgn* other) const;
};

class CPalette : public CGdiObject {
public:
    static CPalette* FromHandle(HPALETTE palette);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }

    BOOL CreatePalette(const LOGPALETTE* record);
    // The 20 static colours of the default palette.
    BOOL CreateHalftonePalette(CDC* dc);
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
    UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries);
    // The index of the entry nearest the colour (squared distance), or
    // CLR_INVALID for an empty palette.
    UINT GetNearestPaletteIndex(COLORREF colour) const;
};
