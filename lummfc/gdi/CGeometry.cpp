// The members of CRect that compare or combine rectangles.
#include "lummfc/gdi/CGeometry.h"

#include <algorithm>

// Shifts, grows, orders and combines rectangles in place. The operators leave their operands
// alone: & and | fill a fresh result through IntersectRect and UnionRect, and + and - shift a copy
// through OffsetRect.
void CRect::OffsetRect(int dx, int dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void CRect::InflateRect(int l, int t, int r, int b)
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

bool CRect::IntersectRect(const RECT* a, const RECT* b)
{
    // Computed apart from this rectangle, so a or b may point to it. Edges 0 to 10 and 10 to 20
    // give left 10 and right 10, which counts as empty.
    CRect overlap(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                  std::min(a->bottom, b->bottom));
    if (overlap.IsRectEmpty() || CRect(a).IsRectEmpty() || CRect(b).IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    *this = overlap;
    return true;
}

bool CRect::UnionRect(const RECT* a, const RECT* b)
{
    // An empty rectangle is left out wherever it lies; otherwise its position would stretch the
    // result.
    bool aEmpty = CRect(a).IsRectEmpty(), bEmpty = CRect(b).IsRectEmpty();
    if (aEmpty && bEmpty) {
        SetRectEmpty();
        return false;
    }
    if (aEmpty || bEmpty) {
        *this = aEmpty ? CRect(b) : CRect(a);
        return true;
    }
    SetRect(std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom));
    return true;
}

CRect CRect::operator&(const RECT& other) const
{
    CRect result;
    result.IntersectRect(this, &other);
    return result;
}

CRect CRect::operator|(const RECT& other) const
{
    CRect result;
    result.UnionRect(this, &other);
    return result;
}

CRect CRect::operator+(POINT point) const
{
    CRect result(*this);
    result.OffsetRect(point.x, point.y);
    return result;
}

CRect CRect::operator-(POINT point) const
{
    CRect result(*this);
    result.OffsetRect(-point.x, -point.y);
    return result;
}
