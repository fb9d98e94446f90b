// Cy_GraphicPathTracker: building a tracker from segments and values, its
// handles, hit box and marker, and its fragment of the path text.
#include "lumdesignkit/designsurface/Cy_GraphicPathTracker.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// Represents the points of a graphic path as movable trackers and writes them back as path text. A
// tracker is filled from a parsed segment or from plain values and linked to the one before it;
// its end point is held in absolute form coordinates, whatever the letter's case. MakeHandleFor
// adds handles for control points, and OffsetTracker carries a handle's movement back into its
// parent. ToPathText subtracts the reference point again for relative letters, while hit testing
// and drawing convert the absolute point through the surface.
CY_IMPLEMENT_TYPE(Cy_GraphicPathTracker, Cy_Object, "GraphicpathTracker")

namespace pathtracker {

// Indexed by tracker kind, so the order must follow the CYGPTRCK values. Kinds without a letter
// hold a question mark, and ToPathText returns before looking those up.
constexpr const char* kLetters = "?MLHVC???SQTA?Z";

// A whole number as "%d"; any other value in the shortest text that reads
// back as the same single-precision number (no exponent), so that
// fractions survive an edit.
void AppendNumber(std::string& out, double value)
{
    // The bound is tested before the cast. So 12.0 becomes "12" and 2.5 goes on to the fraction
    // branch.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 2147483648.0) {
        out += std::to_string(static_cast<long long>(value));
        return;
    }
    // A float in shortest fixed notation needs about fifty characters at most, so the buffer
    // cannot run out.
    char text[96];
    // Fixed notation: the path reader takes no exponents.
    const auto result = std::to_chars(text, text + sizeof text, static_cast<float>(value), std::chars_format::fixed);
    out.append(text, result.ptr);
}

// A number the path text can hold: what is not finite reads as 0.
double Finite(double value)
{
    return std::isfinite(value) ? value : 0;
}

int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

}  // namespace pathtracker

Cy_GraphicPathTracker::Cy_GraphicPathTracker(Cy_GraphicPathLayout* layout) : m_pLayout(layout) {}

Cy_GraphicPathTracker::~Cy_GraphicPathTracker() = default;

const char* Cy_GraphicPathTracker::GetTypeName() const
{
    return _TypeName();
}

// Both cases of a letter give the same kind; the case itself is kept apart, in m_bRelative.
int Cy_GraphicPathTracker::KindOfLetter(char letter)
{
    switch (letter) {
    case 'M': case 'm': return CYGPTRCK_MOVETO;
    case 'L': case 'l': return CYGPTRCK_LINETO;
    case 'H': case 'h': return CYGPTRCK_HLINETO;
    case 'V': case 'v': return CYGPTRCK_VLINETO;
    case 'C': case 'c': return CYGPTRCK_CURVETO;
    case 'S': case 's': return CYGPTRCK_SMOOTHCURVE;
    case 'Q': case 'q': return CYGPTRCK_QUADRATIC;
    case 'T': case 't': return CYGPTRCK_SMOOTHQUAD;
    case 'A': case 'a': return CYGPTRCK_ARC;
    case 'Z': case 'z': return CYGPTRCK_CLOSE;
    default: return CYGPTRCK_UNKNOWN;
    }
}

// Skips back over closes, whose own coordinates are only a place for their marker, to the nearest
// tracker of another kind. A close with nothing before it returns itself.
const Cy_GraphicPathTracker* Cy_GraphicPathTracker::ReferenceTracker() const
{
    const Cy_GraphicPathTracker* at = this;
    while (at->m_nKind == CYGPTRCK_CLOSE && at->m_pPrevious)
        at = at->m_pPrevious;
    return at;
}

void Cy_GraphicPathTracker::SetControl(int which, double x, double y)
{
    (which ? m_c2x : m_c1x) = x;
    (which ? m_c2y : m_c1y) = y;
}

// Flags are reduced to 0 or 1 because ToPathText prints them as they are.
void Cy_GraphicPathTracker::SetArc(double rx, double ry, double rotation, int large, int sweep)
{
    m_rx = rx;
    m_ry = ry;
    m_dRotation = rotation;
    m_bLargeArc = large ? 1 : 0;
    m_bSweep = sweep ? 1 : 0;
}

int Cy_GraphicPathTracker::InitFromValues(int kind, double x, double y, double c1x, double c1y, double c2x,
                                          double c2y, const Cy_GraphicPathTracker* previous)
{
    m_nKind = kind;
    // The link is kept, not copied: the previous tracker must outlive this one, since
    // ReferenceTracker and the drawing follow it later.
    m_pPrevious = previous;
    if (kind == CYGPTRCK_CLOSE && previous) {
        // A close has no point of its own, so its marker sits beside the previous one: after (100,
        // 50) it goes to (108, 42).
        m_x = previous->m_x + 8;
        m_y = previous->m_y - 8;
    } else {
        m_x = x;
        m_y = y;
    }
    m_c1x = c1x;
    m_c1y = c1y;
    m_c2x = c2x;
    m_c2y = c2y;
    // Trackers made from values are written with lower-case letters.
    m_bRelative = 1;
    return 1;
}

int Cy_GraphicPathTracker::InitFromSegment(int kind, const Cy_GraphicPathSegment* segment,
                                           const Cy_GraphicPathTracker* previous)
{
    m_pPrevious = previous;
    // Any kind but -1 sets only the kind and the link; the segment is ignored and the coordinates
    // stay untouched. With -1 everything comes from the segment, and a null one returns 0.
    if (kind != -1) {
        m_nKind = kind;
        return 1;
    }
    if (!segment)
        return 0;
    using pathtracker::Finite;
    const char letter = segment->GetType();
    m_nKind = KindOfLetter(letter);
    m_bRelative = letter >= 'a' && letter <= 'z' ? 1 : 0;
    if (m_nKind == CYGPTRCK_CLOSE && previous) {
        m_x = previous->m_x + 8;
        m_y = previous->m_y - 8;
    } else if (m_bRelative && previous) {
        // Relative end points become absolute here: "l 10 -5" after (100, 50) is stored as (110,
        // 45). A relative segment with no tracker before it is taken as it stands.
        const Cy_GraphicPathTracker* reference = previous->ReferenceTracker();
        m_x = Finite(segment->GetX()) + reference->m_x;
        m_y = Finite(segment->GetY()) + reference->m_y;
    } else {
        m_x = Finite(segment->GetX());
        m_y = Finite(segment->GetY());
    }
    // Only the end point was shifted. A relative segment's control points stay offsets from its
    // start, the form MakeHandleFor adds to the start and ToPathText writes out.
    m_c1x = Finite(segment->GetCx1());
    m_c1y = Finite(segment->GetCy1());
    m_c2x = Finite(segment->GetCx2());
    m_c2y = Finite(segment->GetCy2());
    if (m_nKind == CYGPTRCK_ARC)
        SetArc(Finite(segment->GetRx()), Finite(segment->GetRy()), Finite(segment->GetAngle()),
               segment->GetLargeArcFlag(), segment->GetSweepFlag());
    return 1;
}

// Places a new handle at the start point plus the control offset, with a null start counting as
// (0, 0). Kinds other than curve and line get a handle right on the start. The handle points back
// to this tracker, which must therefore outlive it.
Cy_GraphicPathTracker* Cy_GraphicPathTracker::MakeHandleFor(int which, const Cy_GraphicPathTracker* start)
{
    auto* handle = new Cy_GraphicPathTracker(m_pLayout);
    handle->m_nKind = which ? CYGPTRCK_HANDLE2 : CYGPTRCK_HANDLE1;
    handle->m_pParent = this;
    handle->m_pPrevious = start;
    const double sx = start ? start->m_x : 0, sy = start ? start->m_y : 0;
    double ox = 0, oy = 0;
    if (m_nKind == CYGPTRCK_CURVETO) {
        ox = which ? m_c2x : m_c1x;
        oy = which ? m_c2y : m_c1y;
    } else if (m_nKind == CYGPTRCK_LINETO) {
        // A line has no control points yet, so asking for its second handle stores one at the
        // line's end: from (10, 10) to (50, 30) the offset becomes (40, 20) and the handle lands
        // on (50, 30). This changes the line tracker itself, not just the handle.
        if (which && m_c2x == 0 && m_c2y == 0) {
            m_c2x = m_x - sx;
            m_c2y = m_y - sy;
        }
        ox = which ? m_c2x : m_c1x;
        oy = which ? m_c2y : m_c1y;
    }
    handle->m_x = sx + ox;
    handle->m_y = sy + oy;
    return handle;
}

void Cy_GraphicPathTracker::OffsetTracker(double dx, double dy)
{
    m_x += dx;
    m_y += dy;
    // An ordinary tracker moves alone; handles already made for it are not moved here.
    if (!IsHandle() || !m_pParent)
        return;
    // The parent's control offset takes the same step, which keeps the handle's position equal to
    // start plus offset.
    if (m_nKind == CYGPTRCK_HANDLE1) {
        m_pParent->m_c1x += dx;
        m_pParent->m_c1y += dy;
    } else {
        m_pParent->m_c2x += dx;
        m_pParent->m_c2y += dy;
    }
    // Moving either handle turns a line into a curve, even when the step is zero.
    if (m_pParent->m_nKind == CYGPTRCK_LINETO)
        m_pParent->m_nKind = CYGPTRCK_CURVETO;
}

// The letter in the tracker's case; coordinates relative to the reference
// point when relative and after a tracker other than the origin; every
// fragment ends with one blank.
std::string Cy_GraphicPathTracker::ToPathText(const Cy_GraphicPathTracker* previous) const
{
    using pathtracker::AppendNumber;
    // These kinds have no text and give an empty string. The range test also keeps the letter
    // lookup inside its table.
    if (m_nKind < 0 || m_nKind > CYGPTRCK_CLOSE || m_nKind == CYGPTRCK_ORIGIN || m_nKind == CYGPTRCK_UNKNOWN ||
        (m_nKind >= CYGPTRCK_HANDLE && m_nKind <= CYGPTRCK_HANDLE2))
        return std::string();
    if (m_nKind == CYGPTRCK_CLOSE)
        return m_bRelative ? "z " : "Z ";
    double x = m_x, y = m_y;
    // Undoes the shift made on reading: (110, 45) against a reference of (100, 50) is written as
    // "l 10 -5 ". Right after the origin the coordinates go out unshifted.
    if (m_bRelative && previous && previous->m_nKind != CYGPTRCK_ORIGIN) {
        const Cy_GraphicPathTracker* reference = previous->ReferenceTracker();
        x -= reference->m_x;
        y -= reference->m_y;
    }
    char letter = pathtracker::kLetters[m_nKind];
    if (m_bRelative)
        letter = char(letter - 'A' + 'a');
    std::string out(1, letter);
    const auto add = [&out](double value) {
        out += ' ';
        AppendNumber(out, value);
    };
    switch (m_nKind) {
    case CYGPTRCK_HLINETO:
        add(x);
        break;
    case CYGPTRCK_VLINETO:
        add(y);
        break;
    case CYGPTRCK_CURVETO:
        // Control points are written as stored; only the end point went through the subtraction.
        // From (10, 10) to (50, 30) with offsets (10, 0) and (30, 20), a relative curve gives "c
        // 10 0 30 20 40 20 ".
        for (const double v : {m_c1x, m_c1y, m_c2x, m_c2y, x, y})
            add(v);
        break;
    case CYGPTRCK_SMOOTHCURVE:
        // The first control point is left out, as a smooth curve takes it from the curve before.
        for (const double v : {m_c2x, m_c2y, x, y})
            add(v);
        break;
    case CYGPTRCK_QUADRATIC:
        for (const double v : {m_c1x, m_c1y, x, y})
            add(v);
        break;
    case CYGPTRCK_ARC: {
        // The rotation has six decimals, unlike the other numbers, and pairs are joined by commas,
        // for example "a 25,25 30.000000 0,1 50,-25 ".
        char rotation[64];
        (void)std::snprintf(rotation, sizeof rotation, "%f", m_dRotation);
        add(m_rx);
        out += ',';
        AppendNumber(out, m_ry);
        out += ' ';
        out += rotation;
        out += ' ' + std::to_string(m_bLargeArc) + ',' + std::to_string(m_bSweep);
        add(x);
        out += ',';
        AppendNumber(out, y);
        break;
    }
    default:  // move, line, smooth quadratic
        add(x);
        add(y);
        break;
    }
    out += ' ';
    return out;
}

int Cy_GraphicPathTracker::HitTrackerBox(Cy_PIDFormBase* surface, Cy_Point corner, int x, int y) const
{
    if (!surface)
        return 0;
    const int px = pathtracker::Trunc(m_x) + corner.x, py = pathtracker::Trunc(m_y) + corner.y;
    Cy_Rect box(px - 4, py - 4, px + 4, py + 4);
    surface->ConvertToBaseRect(box, 0, 1);
    // The margin is added after the conversion, so it stays 3 pixels at any zoom, while the 8-unit
    // box scales. The x and y passed in must be in the converted coordinates.
    box.Inflate(3, 3);
    return box.Contains(x, y) ? 1 : 0;
}

void Cy_GraphicPathTracker::DrawTrackerMarker(Cy_Painter& painter, Cy_PIDFormBase* surface, Cy_Point corner,
                                              int selected) const
{
    if (!surface)
        return;
    // Form to window with the zoom, as the box is.
    const auto toWindow = [&](double x, double y) {
        const int px = pathtracker::Trunc(x) + corner.x, py = pathtracker::Trunc(y) + corner.y;
        // An empty rectangle serves to convert a single point; its left and top are the result.
        Cy_Rect at(px, py, px, py);
        surface->ConvertToBaseRect(at, 0, 1);
        return Cy_Point(at.left, at.top);
    };
    const Cy_Brush brush(selected ? Cy_Colorref(50, 50, 50) : Cy_Colorref(150, 150, 150));
    const Cy_Pen pen(selected ? Cy_Colorref(0, 0, 0) : Cy_Colorref(100, 100, 100));
    const Cy_Point p = toWindow(m_x, m_y);
    if (m_nKind >= CYGPTRCK_HANDLE && m_nKind <= CYGPTRCK_HANDLE2) {
        const Cy_Pen dotted(Cy_Colorref(0, 0, 255, 200), CY_PS_DOT);
        const Cy_GraphicPathTracker* anchor = nullptr;
        if (m_pParent)
            anchor = m_nKind == CYGPTRCK_HANDLE2 ? m_pParent : m_pPrevious;
        if (anchor) {
            const Cy_Point a = toWindow(anchor->m_x, anchor->m_y);
            painter.DrawLine(dotted, p, a);
        }
        // The circle sizes are applied after the conversion, so handles do not grow with the zoom.
        painter.FillCircle(brush, p.x, p.y, 16);
        painter.DrawCircle(pen, p.x, p.y, 16);
        painter.DrawCircle(dotted, p.x, p.y, 32);
        return;
    }
    const int px = pathtracker::Trunc(m_x) + corner.x, py = pathtracker::Trunc(m_y) + corner.y;
    // The same square HitTrackerBox tests before widening it; a change to one size needs the other
    // to follow.
    Cy_Rect box(px - 4, py - 4, px + 4, py + 4);
    surface->ConvertToBaseRect(box, 0, 1);
    painter.FillRectangle(brush, box);
    painter.DrawRectangle(pen, box);
    if (m_nKind == CYGPTRCK_CLOSE) {
        Cy_Rect inner = box;
        // One pixel in from each side, so the white cross that marks a close leaves the outline
        // whole.
        inner.Inflate(-1, -1);
        const Cy_Pen white(Cy_Colorref(255, 255, 255));
        painter.DrawLine(white, inner.left, inner.top, inner.right, inner.bottom);
        painter.DrawLine(white, inner.left, inner.bottom, inner.right, inner.top);
    }
}
