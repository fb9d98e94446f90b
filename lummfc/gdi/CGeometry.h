// CPoint, CSize and CRect: the window layer's POINT, SIZE and RECT with the
// arithmetic window and drawing code does on them. A rectangle is half
// open (it holds its left and top edge, not its right and bottom one); an
// empty rectangle has no width or no height; a normalized one has its
// left at most its right and its top at most its bottom.
#pragma once

#include "platform/window/WinDef.h"

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int x, int y) : SIZE{x, y} {}
    CSize(const SIZE& size) : SIZE(size) {}
    bool operator==(const SIZE& other) const { return cx == other.cx && cy == other.cy; }
    CSize operator+(const SIZE& other) const { return CSize(cx + other.cx, cy + other.cy); }
    CSize operator-(const SIZE& other) const { return CSize(cx - other.cx, cy - other.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(const POINT& point) : POINT(point) {}
    explicit CPoint(const SIZE& size) : POINT{size.cx, size.cy} {}
    // The point of a mouse message's lParam: signed 16-bit x low, y high.
    explicit CPoint(LPARAM packed)
        : POINT{static_cast<int16_t>(packed & 0xFFFF), static_cast<int16_t>((packed >> 16) & 0xFFFF)}
    {
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(const SIZE& size) { Offset(size.cx, size.cy); }
    bool operator==(const POINT& other) const { return x == other.x && y == other.y; }
    CPoint operator+(const SIZE& size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(const SIZE& size) const { return CPoint(x - size.cx, y - size.cy); }
    CSize operator-(const POINT& other) const { return CSize(x - other.x, y - other.y); }
    CPoint& operator+=(const SIZE& size)
    {
        Offset(size);
        return *this;
    }
    CPoint& operator-=(const SIZE& size)
    {
        Offset(-size.cx, -size.cy);
        return *this;
    }
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}
    CRect(const RECT* rect) : RECT(rect ? *rect : RECT{0, 0, 0, 0}) {}
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    bool EqualRect(const RECT& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator==(const RECT& other) const { return EqualRect(other); }
    bool operator!=(const RECT& other) const { return !EqualRect(other); }
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(const RECT* rect) { *this = CRect(rect); }
    void OffsetRect(int dx, int dy);
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    void MoveToX(int x) { OffsetRect(x - left, 0); }
    void MoveToY(int y) { OffsetRect(0, y - top); }
    // Grows each side outward by the amounts (negative amounts shrink).
    void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(int l, int t, int r, int b);
    void InflateRect(const RECT* sides) { InflateRect(sides->left, sides->top, sides->right, sides->bottom); }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy, -dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void DeflateRect(const RECT* sides) { DeflateRect(sides->left, sides->top, sides->right, sides->bottom); }
    void NormalizeRect();
    // The overlap of the two; empty (all zero) with false when they do not
    // overlap.
    bool IntersectRect(const RECT* a, const RECT* b);
    // The smallest rectangle holding both; an empty one adds nothing.
    bool UnionRect(const RECT* a, const RECT* b);

    CRect operator&(const RECT& other) const;
    CRect operator|(const RECT& other) const;
    CRect& operator&=(const RECT& other) { return *this = *this & other; }
    CRect& operator|=(const RECT& other) { return *this = *this | other; }
    CRect operator+(POINT point) const;
    CRect operator-(POINT point) const;
    CRect& operator+=(POINT point)
    {
        OffsetRect(point.x, point.y);
        return *this;
    }
    CRect& operator-=(POINT point)
    {
        OffsetRect(-point.x, -point.y);
        return *this;
    }
};
