// GDI regions: the shapes windows are cut to (SetWindowRgn) and that window
// code builds from rectangles, ellipses, rounded rectangles and polygons.
//
// A region is kept as Win32 keeps it: horizontal bands sorted by y, each a
// sorted list of disjoint x spans, bands with equal spans merged when they
// touch. Coordinates are half-open (a region never holds its right and
// bottom edge) and limited to +-2^27, as GDI's are. Handles live in a
// process table and are never reused; any thread may use them. A call
// given a handle that names no region answers Win32's failure result with
// the last error ERROR_INVALID_HANDLE.
#pragma once

#include "platform/window/WinDef.h"

#include <vector>

using HGDIOBJ = void*;

// Region kinds answered by CombineRgn, OffsetRgn, GetRgnBox, GetWindowRgn.
// Win32's ERROR macro is left out: a macro of that name breaks any enum
// that uses the word; RGN_ERROR is the same 0.
enum : int {
    RGN_ERROR = 0,
    NULLREGION = 1,
    SIMPLEREGION = 2,
    COMPLEXREGION = 3,
};

// CombineRgn modes.
enum : int {
    RGN_AND = 1,
    RGN_OR = 2,
    RGN_XOR = 3,
    RGN_DIFF = 4,
    RGN_COPY = 5,
};

// Polygon fill modes.
enum : int {
    ALTERNATE = 1,
    WINDING = 2,
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// Ellipses and rounded rectangles leave out the last column and row of
// their box (a box of 10 x 10 gives a shape of 9 x 9), as GDI does.
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
// A pixel belongs to a polygon when its centre lies inside (left and top
// edges in, right and bottom edges out), by the fill mode's rule.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);
// Deletes a region or a DIB section; any other handle goes to the object
// deleter a drawing library installed (plat::SetGdiObjectDeleter), and
// without one, or when it does not know the handle, gives FALSE.
BOOL DeleteObject(HGDIOBJ object);

// The window takes the region (window coordinates) and owns it from then
// on: the handle stops naming a region. A null region removes the shape.
// With redraw the window is invalidated.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
// Copies the window's region into `region`; RGN_ERROR when the window has
// none.
int GetWindowRgn(HWND hwnd, HRGN region);

namespace plat {

// The window's region as disjoint rectangles in window coordinates (its
// bands' spans, top to bottom): what the back ends cut a shaped window's
// pixels to. False, with `rects` emptied, when the window has no region;
// true with no rectangles for an empty one, which shows nothing.
bool GetWindowRegionRects(HWND hwnd, std::vector<RECT>* rects);
// The same moved into the window's client coordinates, where its pixels
// are presented.
bool GetWindowRegionClientRects(HWND hwnd, std::vector<RECT>* rects);

// A region as disjoint rectangles (its bands' spans, top to bottom); false,
// with `rects` emptied, when the handle names no region.
bool GetRegionRects(HRGN region, std::vector<RECT>* rects);

// The deleter of the GDI objects a drawing library keeps in its own table
// (pens, brushes, fonts, palettes): DeleteObject hands it the handles that
// name no region or bitmap, and it answers whether it deleted one. Null
// removes it.
using GdiObjectDeleter = bool (*)(HGDIOBJ object);
void SetGdiObjectDeleter(GdiObjectDeleter deleter);

// What DefWindowProcW's WM_ERASEBKGND does with the class's background
// brush (a brush handle, or a system colour index + 1): the drawing
// library that draws the window DCs fills the client area with it through
// the message's DC. Without a hook nothing is drawn; either way the
// message answers 1 when the class has a brush. Null removes it.
using EraseBackgroundHook = void (*)(HWND hwnd, HDC dc, HBRUSH brush);
void SetEraseBackgroundHook(EraseBackgroundHook hook);

}  // namespace plat
